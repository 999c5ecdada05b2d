#include "ui/keypad.hpp"

#include <QCoreApplication>
#include <vector>

#include "ui/artwork.hpp"
#include "ui/flat_face_style.hpp"
#include "ui/twips.hpp"
#include "ui/widget_helpers.hpp"

namespace varnotel {

namespace {

constexpr int kKeySize = 420;

// A keypad or tool button: an up-arrow cursor, and it takes the focus from Tab and clicks alike.
QPushButton* makeKeypadButton(QWidget* window, const char* name, const QString& caption,
                              const QString& accessibleName, QRect geometry) {
  QPushButton* button = makeButton(window, QString::fromLatin1(name), caption, geometry);
  button->setAccessibleName(accessibleName);
  button->setCursor(Qt::UpArrowCursor);
  button->setFocusPolicy(Qt::StrongFocus);
  return button;
}

QPushButton* makeKey(QWidget* window, const char* name, const char* caption, const QString& accessibleName,
                     int left, int top) {
  return makeKeypadButton(window, name, QString::fromLatin1(caption), accessibleName,
                          twipsRect(left, top, kKeySize, kKeySize));
}

struct ToolLayout {
  const char* name;
  const char* toolTip;
  int left, top, width, height;
  bool grey;  // a flat (192, 192, 192) face; otherwise the system's button face
  Artwork picture;
};

QPushButton* makeTool(QWidget* window, const ToolLayout& tool, qreal devicePixelRatio, QStyle* greyStyle) {
  const QString tip = QCoreApplication::translate("Calculator", tool.toolTip);
  QPushButton* button = makeKeypadButton(window, tool.name, QString(), tip,
                                         twipsRect(tool.left, tool.top, tool.width, tool.height));
  button->setToolTip(tip);
  const QSize pictureSize = artworkSize(tool.picture);
  button->setIcon(QIcon(artworkPixmap(tool.picture, pictureSize, devicePixelRatio)));
  button->setIconSize(pictureSize);
  if (tool.grey) {
    button->setStyle(greyStyle);
    setPaletteColour(button, QPalette::Button, QColor(192, 192, 192));
  }
  return button;
}

}  // namespace

Keypad buildKeypad(QWidget* window, const LayoutFonts& fonts) {
  Keypad keypad;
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
  keypad.decimal =
      makeKey(window, "Decimal", ".", QCoreApplication::translate("Calculator", "Point décimal"), 5100, 1320);
  keypad.cancel =
      makeKey(window, "Cancel", "&C", QCoreApplication::translate("Calculator", "Effacer tout"), 4440, 1860);
  keypad.cancelEntry = makeKey(window, "CancelEntry", "C&E",
                               QCoreApplication::translate("Calculator", "Effacer l'entrée"), 4920, 1860);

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
        makeKey(window, name.constData(), op.caption,
                QCoreApplication::translate("Calculator", op.accessibleName), op.left, op.top);
  }
  QPushButton* equals = keypad.operators[kEqualsOperator];
  equals->setGeometry(twipsRect(4320, 3780, 1155, 675));
  equals->setFont(fonts.equals);
  equals->setDefault(true);

  keypad.percent =
      makeKey(window, "Percent", "%", QCoreApplication::translate("Calculator", "Pour cent"), 4680, 3300);
  return keypad;
}

ToolButtons buildToolButtons(QWidget* window, qreal devicePixelRatio) {
  static constexpr std::array<ToolLayout, 5> kTools = {{
      {"copier", QT_TRANSLATE_NOOP("Calculator", "Copier"), 4260, 5400, 315, 315, true, Artwork::Copy},
      {"coller", QT_TRANSLATE_NOOP("Calculator", "Coller"), 4680, 5400, 315, 315, true, Artwork::Paste},
      {"Imprimer", QT_TRANSLATE_NOOP("Calculator", "Imprimer"), 5100, 5400, 315, 315, true, Artwork::Print},
      {"arret", QT_TRANSLATE_NOOP("Calculator", "Quitter"), 4980, 5760, 435, 375, true, Artwork::Quit},
      {"calculatrice", QT_TRANSLATE_NOOP("Calculator", "Calculatrice"), 4260, 5820, 495, 340, false,
       Artwork::Calculator},
  }};
  // The grey faces are flat; the window owns the style they share.
  auto* greyStyle = new FlatFaceStyle;
  greyStyle->setParent(window);
  ToolButtons tools;
  tools.copier = makeTool(window, kTools[0], devicePixelRatio, greyStyle);
  tools.coller = makeTool(window, kTools[1], devicePixelRatio, greyStyle);
  tools.imprimer = makeTool(window, kTools[2], devicePixelRatio, greyStyle);
  tools.arret = makeTool(window, kTools[3], devicePixelRatio, greyStyle);
  tools.calculatrice = makeTool(window, kTools[4], devicePixelRatio, greyStyle);
  return tools;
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
