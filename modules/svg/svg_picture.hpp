// Renders an SVG picture into an image of a given pixel size (used by the program and at build time).
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace varnotel {

// The picture at `pixels` on a transparent ground; a null image when the file is not a valid SVG.
// A picture of another shape than the box is fitted as `fittedRect` says.
QImage renderPicture(const QString& svgPath, QSize pixels);

// A flag at `pixels` on an opaque white ground. Flags are opaque rectangles; the ground keeps the
// hairline seams between a picture's adjacent shapes from showing through as see-through lines.
QImage renderFlag(const QString& svgPath, QSize pixels);

// Where a picture of `source` shape goes inside a `target` box. The same shape fills the box.
// Otherwise the difference of shape is split evenly between a slight stretch and a centred crop:
// a 4:3 flag in the 32 x 20 palette box fills it, its emblem is distorted by under 10 % and the
// crop takes about one pixel off the top and the bottom.
QRectF fittedRect(QSizeF source, QSizeF target);

}  // namespace varnotel
