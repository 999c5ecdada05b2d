#include "ui/configuration/decimals_box.hpp"

#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>

namespace varnotel {

DecimalsBox::DecimalsBox(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  // What is typed stays as typed: no completion from the entries and nothing added to the list.
  setCompleter(nullptr);
  setInsertPolicy(QComboBox::NoInsert);
  connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
    typed_ = true;
    picking_ = false;
  });
  // Qt also activates an entry whose text matches the typed text when the field loses the
  // focus; only a pick from the list, the arrow keys or the wheel counts as choosing it.
  connect(this, &QComboBox::activated, this, &DecimalsBox::onActivated);
}

void DecimalsBox::showDecimals(std::int16_t decimals) {
  shown_ = decimals;
  typed_ = false;
  picking_ = false;
  setCurrentIndex(decimals >= 0 && decimals < count() ? decimals : -1);
}

std::int16_t DecimalsBox::chosenDecimals() const {
  if (typed_) return -1;
  const int position = currentIndex();
  return position >= 0 ? static_cast<std::int16_t>(position) : shown_;
}

void DecimalsBox::showPopup() {
  picking_ = true;
  QComboBox::showPopup();
}

void DecimalsBox::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      picking_ = true;
      QComboBox::keyPressEvent(event);
      picking_ = false;
      return;
    default:
      QComboBox::keyPressEvent(event);
  }
}

void DecimalsBox::wheelEvent(QWheelEvent* event) {
  picking_ = true;
  QComboBox::wheelEvent(event);
  picking_ = false;
}

void DecimalsBox::onActivated() {
  if (!picking_) return;
  typed_ = false;
  picking_ = false;
}

}  // namespace varnotel
