// Fonts of the window layout, named by their family, size in points and style.
#pragma once

#include <QFont>
#include <QString>

namespace varnotel {

inline constexpr const char* kSansSerif = "MS Sans Serif";

inline QFont layoutFont(const QString& family, qreal points, bool bold = false, bool underline = false) {
  QFont font(family);
  font.setPointSizeF(points);
  font.setBold(bold);
  font.setUnderline(underline);
  return font;
}

}  // namespace varnotel
