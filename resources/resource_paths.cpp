#include "resources/resource_paths.hpp"

namespace varnotel {

QString flagResourcePath(QStringView tag) { return QStringLiteral(":/flags/%1.svg").arg(tag); }

QString bakedFlagFileName(QStringView tag, int ratio) {
  return QStringLiteral("%1@%2x.argb32").arg(tag).arg(ratio);
}

QString bakedFlagResourcePath(QStringView tag, int ratio) {
  return QStringLiteral(":/flags/") + bakedFlagFileName(tag, ratio);
}

QString artResourcePath(QStringView name) { return QStringLiteral(":/art/%1.svg").arg(name); }

QString makerTextResourcePath() { return QStringLiteral(":/text/maker.txt"); }

}  // namespace varnotel
