#include "ui/layout_font.hpp"

namespace varnotel {

QFont layoutFont(const QString& family, qreal points, bool bold, bool underline) {
  QFont font(family);
  font.setPointSizeF(points);
  font.setBold(bold);
  font.setUnderline(underline);
  return font;
}

LayoutFonts LayoutFonts::resolve() {
  // No font database query here: the first one reads the whole font configuration, which
  // would delay the window's first appearance by about 10 ms.
  const QString system = QStringLiteral("System");
  const QString sansSerif = QStringLiteral("MS Sans Serif");
  const QString arial = QStringLiteral("Arial");
  LayoutFonts fonts;
  fonts.system = layoutFont(system, 9.75, true);
  fonts.name = layoutFont(sansSerif, 12.0);
  fonts.readout = layoutFont(sansSerif, 12.0, true);
  fonts.selectedReadout = layoutFont(sansSerif, 13.5, true);
  fonts.equals = layoutFont(sansSerif, 24.0, true);
  fonts.version = layoutFont(arial, 8.25);
  fonts.notice = layoutFont(sansSerif, 8.25, false, true);
  return fonts;
}

}  // namespace varnotel
