/*
 * Paints a white-to-yellow gradient into a pixmap kept for later repaints, and converts heights
 * from the 512-unit scale to pixels.
 */
#include "ui/background.hpp"

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <cmath>

namespace varnotel {

namespace {
constexpr int kBandCount = 256;
constexpr double kBandUnits = 2.0;
}  // namespace

int scaleUnitsToPixels(double units, int clientHeight) {
  // Halves round away from zero: 2 units at height 384 give 1.5, hence 2.
  return static_cast<int>(std::lround(units * clientHeight / kScaleHeight));
}

void Background::draw(QSize clientSize, qreal devicePixelRatio) {
  QPixmap image(clientSize * devicePixelRatio);
  image.setDevicePixelRatio(devicePixelRatio);
  image.fill(Qt::white);
  QPainter painter(&image);
  // The bands reach across the whole width; each one replaces what lies under it.
  const double unit = clientSize.height() / kScaleHeight;
  for (int i = 0; i < kBandCount; ++i) {
    // Band 255 covers units 510 to 512, ending at the bottom edge.
    const QRectF band(0.0, kBandUnits * i * unit, clientSize.width(), kBandUnits * unit);
    painter.fillRect(band, QColor(255, 255, 255 - i));
  }
  painter.end();
  image_ = std::move(image);
}

}  // namespace varnotel
