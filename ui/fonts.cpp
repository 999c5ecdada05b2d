#include "ui/fonts.hpp"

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

}  // namespace varnotel
