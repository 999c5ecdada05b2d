// Where the embedded pictures and texts live inside the program's Qt resources.
#pragma once

#include <QString>
#include <QStringView>

namespace varnotel {

// The flag picture of a palette tag ("FR", "UK", ...), as a resource path.
QString flagResourcePath(QStringView tag);

// The file name of a flag pre-rendered at build time for a whole pixel ratio ("FR@2x.argb32": its
// premultiplied ARGB32 pixels, row after row), and its resource path (which exists only for the
// ratios the build renders).
QString bakedFlagFileName(QStringView tag, int ratio);
QString bakedFlagResourcePath(QStringView tag, int ratio);

// One of the project's own pictures by its file stem ("copy", "maker_logo", ...).
QString artResourcePath(QStringView name);

// The maker's name, address and copyright notice (UTF-8 "key=value" lines).
QString makerTextResourcePath();

}  // namespace varnotel
