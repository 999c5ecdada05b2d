#include "ui/main_window/tool_buttons.hpp"

#include <array>

#include "ui/main_window/keypad.hpp"
#include "ui/text_contexts.hpp"
#include "ui/widgets/artwork.hpp"
#include "ui/widgets/flat_face_style.hpp"
#include "ui/widgets/twips.hpp"
#include "ui/widgets/widget_helpers.hpp"

namespace varnotel {

namespace {

struct ToolLayout {
  const char* name;
  const char* toolTip;
  const char* accessibleName;  // what the button does, for screen readers
  int left, top, width, height;
  bool grey;  // a flat (192, 192, 192) face; otherwise the system's button face
  Artwork picture;
};

QPushButton* makeTool(QWidget* window, const ToolLayout& tool, qreal devicePixelRatio, QStyle* greyStyle) {
  const QString tip = CalculatorText::tr(tool.toolTip);
  QPushButton* button =
      makeKeypadButton(window, tool.name, QString(), CalculatorText::tr(tool.accessibleName),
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

ToolButtons buildToolButtons(QWidget* window, qreal devicePixelRatio) {
  static constexpr std::array<ToolLayout, 5> kTools = {{
      {"copier", QT_TRANSLATE_NOOP("Calculator", "Copier"),
       QT_TRANSLATE_NOOP("Calculator", "Copier le montant"), 4260, 5400, 315, 315, true, Artwork::Copy},
      {"coller", QT_TRANSLATE_NOOP("Calculator", "Coller"),
       QT_TRANSLATE_NOOP("Calculator", "Coller un montant"), 4680, 5400, 315, 315, true, Artwork::Paste},
      {"Imprimer", QT_TRANSLATE_NOOP("Calculator", "Imprimer"),
       QT_TRANSLATE_NOOP("Calculator", "Imprimer les montants"), 5100, 5400, 315, 315, true, Artwork::Print},
      {"arret", QT_TRANSLATE_NOOP("Calculator", "Quitter"), QT_TRANSLATE_NOOP("Calculator", "Quitter"), 4980,
       5760, 435, 375, true, Artwork::Quit},
      {"calculatrice", QT_TRANSLATE_NOOP("Calculator", "Calculatrice"),
       QT_TRANSLATE_NOOP("Calculator", "Ouvrir la calculatrice du système"), 4260, 5820, 495, 340, false,
       Artwork::Calculator},
  }};
  // The grey faces are flat; the window owns the styles, which draw the focus mark too.
  auto* greyStyle = new FlatFaceStyle;
  greyStyle->setParent(window);
  auto* systemFace = new FocusMarkStyle;
  systemFace->setParent(window);
  ToolButtons tools;
  tools.copier = makeTool(window, kTools[0], devicePixelRatio, greyStyle);
  tools.coller = makeTool(window, kTools[1], devicePixelRatio, greyStyle);
  tools.imprimer = makeTool(window, kTools[2], devicePixelRatio, greyStyle);
  tools.arret = makeTool(window, kTools[3], devicePixelRatio, greyStyle);
  tools.calculatrice = makeTool(window, kTools[4], devicePixelRatio, greyStyle);
  tools.calculatrice->setStyle(systemFace);
  return tools;
}

}  // namespace varnotel
