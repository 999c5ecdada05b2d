// The main window's key preview: every key typed in the window, before the focused control.
#include <QKeyEvent>
#include <optional>
#include <string>

#include "core/row_navigation.hpp"
#include "engine/key_mapping.hpp"
#include "ui/main_window/calculator_window.hpp"
#include "ui/widgets/message_box.hpp"

namespace varnotel {

namespace {

// The numeric keypad's decimal key, whichever character the keyboard layout gives it ("," on the
// keypads of comma layouts).
bool isKeypadDecimalKey(const QKeyEvent& key) {
  return (key.modifiers() & Qt::KeypadModifier) &&
         (key.key() == Qt::Key_Period || key.key() == Qt::Key_Comma);
}

// The character codes a key press types; Enter types a carriage return and the keypad's decimal
// key a decimal point, whatever text they carry.
std::u16string typedCodes(const QKeyEvent& key) {
  if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) return u"\r";
  if (isKeypadDecimalKey(key)) return u".";
  return key.text().toStdU16String();
}

// Up, Down, Home and End (the keypad's too, with Num Lock off) move the active row.
std::optional<RowStep> rowStepOf(const QKeyEvent& key) {
  if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return std::nullopt;
  switch (key.key()) {
    case Qt::Key_Up:
      return RowStep::Previous;
    case Qt::Key_Down:
      return RowStep::Next;
    case Qt::Key_Home:
      return RowStep::First;
    case Qt::Key_End:
      return RowStep::Last;
    default:
      return std::nullopt;
  }
}

}  // namespace

bool Calculator::previewKey(const QKeyEvent& key) {
  if (key.modifiers() & Qt::AltModifier) {
    // Alt+F4 closes the window where no window manager does it; other Alt keys are access keys.
    if (key.key() != Qt::Key_F4) return false;
    close();
    return true;
  }
  // F6 goes to the result of an update or an import shown beside the window, where Escape closes
  // it without reaching the calculation.
  if (key.key() == Qt::Key_F6 && key.modifiers() == Qt::NoModifier) {
    focusBesideMessage(this);
    return true;
  }
  // The arrows choose the active row as a click on its readout does; the focus stays.
  if (const std::optional<RowStep> step = rowStepOf(key)) {
    if (const std::optional<std::int16_t> row = steppedRow(calc_, *step)) selectRow(*row);
    return true;
  }
  if (key.key() == Qt::Key_Escape) {  // the cancel button's key
    keypad_.cancel->click();
    return true;
  }
  bool discard = false;
  for (const char16_t code : typedCodes(key)) discard = typeKey(engine_, code) || discard;
  drawReadouts();
  return discard;
}

}  // namespace varnotel
