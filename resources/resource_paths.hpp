// Where the embedded pictures and texts live inside the program's Qt resources.
#pragma once

#include <QSize>
#include <QString>
#include <QStringView>

namespace varnotel {

// The flag picture of a palette tag ("FR", "UK", ...), as a resource path.
QString flagResourcePath(QStringView tag);

// One of the project's own pictures by its file stem ("copy", "maker_logo", ...).
QString artResourcePath(QStringView name);

// A picture pre-rendered at build time at a size in device pixels: its file name
// ("FR@64x40.argb32": the premultiplied ARGB32 pixels, row after row) and its resource path, which
// exists only for the sizes the build renders. `stem` is a flag's tag or an artwork's file stem.
QString bakedPictureFileName(QStringView stem, QSize pixels);
QString bakedPictureResourcePath(QStringView stem, QSize pixels);

// The maker's name, address and copyright notice (UTF-8 "key=value" lines).
QString makerTextResourcePath();

}  // namespace varnotel
