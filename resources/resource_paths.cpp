/*
 * Builds the names and Qt resource paths of the embedded files.
 */
#include "resources/resource_paths.hpp"

namespace varnotel {

QString flagResourcePath(QStringView tag) { return QStringLiteral(":/flags/%1.svg").arg(tag); }

QString artResourcePath(QStringView name) { return QStringLiteral(":/art/%1.svg").arg(name); }

QString bakedPictureFileName(QStringView stem, QSize pixels) {
  return QStringLiteral("%1@%2x%3.argb32").arg(stem).arg(pixels.width()).arg(pixels.height());
}

QString bakedPictureResourcePath(QStringView stem, QSize pixels) {
  return QStringLiteral(":/baked/") + bakedPictureFileName(stem, pixels);
}

QString makerTextResourcePath() { return QStringLiteral(":/text/maker.txt"); }

}  // namespace varnotel
