#include "ui/widgets/fonts.hpp"

#include <QFont>
#include <QStringList>

namespace varnotel {

void installFontSubstitutions() {
  // Liberation Sans (fonts-liberation) has Arial's metrics, so the captions keep the widths the
  // layout was made for; the others stand in where it is missing.
  const QStringList sans = {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                            QStringLiteral("DejaVu Sans")};
  for (const QString& face :
       {QStringLiteral("MS Sans Serif"), QStringLiteral("Arial"), QStringLiteral("System")}) {
    QFont::insertSubstitutions(face, sans);
  }
}

QFont classicFont(const QString& family, qreal points, bool bold, bool underline) {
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
  fonts.system = classicFont(system, 9.75, true);
  fonts.name = classicFont(sansSerif, 12.0);
  fonts.readout = classicFont(sansSerif, 12.0, true);
  fonts.selectedReadout = classicFont(sansSerif, 13.5, true);
  fonts.equals = classicFont(sansSerif, 24.0, true);
  fonts.version = classicFont(arial, 8.25);
  fonts.notice = classicFont(sansSerif, 8.25, false, true);
  return fonts;
}

}  // namespace varnotel
