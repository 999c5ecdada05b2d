#include "ui/main_window/keypad.hpp"

#include <vector>

#include "ui/text_contexts.hpp"
#include "ui/widgets/focus_mark_style.hpp"
#include "ui/widgets/twips.hpp"
#include "ui/widgets/widget_helpers.hpp"

namespace varnotel {

namespace {

constexpr int kKeySize = 420;

QPushButton* makeKey(QWidget* window, const char* name, const char* caption, const QString& accessibleName,
                     int left, int top) {
  return makeKeypadButton(window, name, QString::fromLatin1(caption), accessibleName,
                          twipsRect(left, top, kKeySize, kKeySize));
}

}  // namespace

QPushButton* makeKeypadButton(QWidget* window, const char* name, const QString& caption,
                              const QString& accessibleName, QRect geometry) {
  QPushButton* button = makeButton(window, QString::fromLatin1(name), caption, geometry);
  button->setAccessibleName(accessibleName);
  button->setCursor(Qt::UpArrowCursor);
  button->setFocusPolicy(Qt::StrongFocus);
  return button;
}

Keypad buildKeypad(QWidget* window, const LayoutFonts& fonts) {
  Keypad keypad;
  // The keys share one style for their focus mark; the window owns it.
  auto* focusMark = new FocusMarkStyle;
  focusMark->setParent(window);
  struct DigitLayout {
    int left, top;
  };
  static constexpr std::array<DigitLayout, 10> kDigits = {{
      {4260, 1320},  // 0, twice as wide
      {4260, 900},
      {4680, 900},
      {5100, 900},  // 1 2 3
      {4260, 480},
      {4680, 480},
      {5100, 480},  // 4 5 6
      {4260, 60},
      {4680, 60},
      {5100, 60},  // 7 8 9
  }};
  for (int digit = 0; digit < 10; ++digit) {
    const QString caption = QString::number(digit);
    const QByteArray name = "Number_" + caption.toLatin1();
    const DigitLayout& at = kDigits[static_cast<std::size_t>(digit)];
    keypad.number[static_cast<std::size_t>(digit)] =
        makeKeypadButton(window, name.constData(), caption, caption,
                         twipsRect(at.left, at.top, digit == 0 ? 840 : kKeySize, kKeySize));
  }
  keypad.decimal = makeKey(window, "Decimal", ".", CalculatorText::tr("Point décimal"), 5100, 1320);
  keypad.cancel = makeKey(window, "Cancel", "&C", CalculatorText::tr("Effacer tout"), 4440, 1860);
  keypad.cancelEntry =
      makeKey(window, "CancelEntry", "C&E", CalculatorText::tr("Effacer l'entrée"), 4920, 1860);

  struct OperatorLayout {
    const char* caption;
    const char* accessibleName;
    int left, top;
  };
  static constexpr std::array<OperatorLayout, 5> kOperators = {{
      {"/", QT_TRANSLATE_NOOP("Calculator", "Diviser"), 4920, 2820},
      {"+", QT_TRANSLATE_NOOP("Calculator", "Plus"), 4440, 2340},
      {"X", QT_TRANSLATE_NOOP("Calculator", "Multiplier"), 4440, 2820},
      {"-", QT_TRANSLATE_NOOP("Calculator", "Moins"), 4920, 2340},
      {"=", QT_TRANSLATE_NOOP("Calculator", "Égal"), 4320, 3780},
  }};
  for (std::size_t i = 0; i < kOperators.size(); ++i) {
    const OperatorLayout& op = kOperators[i];
    const QByteArray name = "Operator_" + QByteArray::number(static_cast<int>(i));
    keypad.operators[i] =
        makeKey(window, name.constData(), op.caption, CalculatorText::tr(op.accessibleName), op.left, op.top);
  }
  QPushButton* equals = keypad.operators[kEqualsOperator];
  equals->setGeometry(twipsRect(4320, 3780, 1155, 675));
  equals->setFont(fonts.equals);
  equals->setDefault(true);

  keypad.percent = makeKey(window, "Percent", "%", CalculatorText::tr("Pour cent"), 4680, 3300);
  std::vector<QPushButton*> keys(keypad.number.begin(), keypad.number.end());
  keys.insert(keys.end(), keypad.operators.begin(), keypad.operators.end());
  keys.insert(keys.end(), {keypad.decimal, keypad.cancel, keypad.cancelEntry, keypad.percent});
  for (QPushButton* key : keys) key->setStyle(focusMark);
  return keypad;
}

void setKeypadTabOrder(const Keypad& keypad, const ToolButtons& tools) {
  std::vector<QWidget*> order(keypad.number.begin(), keypad.number.end());
  order.insert(order.end(),
               {keypad.cancel, keypad.cancelEntry, keypad.operators[1], keypad.operators[3],
                keypad.operators[2], keypad.operators[0], keypad.operators[kEqualsOperator], keypad.percent,
                keypad.decimal, tools.arret, tools.copier, tools.coller, tools.imprimer, tools.calculatrice});
  for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

}  // namespace varnotel
