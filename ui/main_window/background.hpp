// The window's persistent background image (bands from white to yellow) and its drawing scale.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

class QPainter;

namespace varnotel {

// The drawing scale set by the load step: the client area is kScaleHeight units tall,
// horizontal units stay pixels.
inline constexpr double kScaleHeight = 512.0;

// A height in units of that scale, as whole device-independent pixels of a client area
// `clientHeight` pixels tall.
int scaleUnitsToPixels(double units, int clientHeight);

// The background is drawn once per load step into an image; painting copies from it.
class Background {
 public:
  // Draws the 256 bands, each 2 units tall and coloured (255, 255, 255 - i), over the whole
  // client area, at the screen's pixel ratio.
  void draw(QSize clientSize, qreal devicePixelRatio);

  // Paints the part `area` of the client area from the image.
  void paint(QPainter& painter, const QRect& area) const;

 private:
  QImage image_;
  QSize size_;
};

}  // namespace varnotel
