// Drawing a picture from its SVG through the SVG module, loaded the first time it is needed.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include "modules/svg/svg_module.hpp"

namespace varnotel {

// The picture drawn by the SVG module, loaded the first time a picture is drawn from its SVG.
// Without the module, a transparent image of that size and a warning on stderr: the window shows
// an empty place, and as the caller's cache keeps the image, the warning comes once per picture.
QImage renderThroughSvgModule(const QString& svgPath, QSize pixels, SvgGround ground);

}  // namespace varnotel
