// The window's persistent background image (bands from white to yellow) and its drawing scale.
#pragma once

#include <QPixmap>
#include <QSize>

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

  const QPixmap& image() const { return image_; }

 private:
  QPixmap image_;
};

}  // namespace varnotel
