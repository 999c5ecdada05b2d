#include "ui/main_window/background.hpp"

#include <QColor>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace varnotel {

namespace {
constexpr int kBandCount = 256;
constexpr double kBandUnits = 2.0;
}  // namespace

int scaleUnitsToPixels(double units, int clientHeight) {
  return static_cast<int>(std::lround(units * clientHeight / kScaleHeight));
}

// The bands are the same across the whole width, so the image holds one column of them and
// painting stretches it sideways; filling it needs no painter and keeps the load step quick.
void Background::draw(QSize clientSize, qreal devicePixelRatio) {
  const int height = qRound(clientSize.height() * devicePixelRatio);
  QImage image(1, height, QImage::Format_RGB32);
  const double rowsPerUnit = height / kScaleHeight;
  // Band i covers units 2i to 2i + 2; each band replaces what lies under it.
  for (int i = 0; i < kBandCount; ++i) {
    const int top = static_cast<int>(std::lround(kBandUnits * i * rowsPerUnit));
    const int bottom = std::min(height, static_cast<int>(std::lround(kBandUnits * (i + 1) * rowsPerUnit)));
    for (int y = top; y < bottom; ++y) image.setPixel(0, y, qRgb(255, 255, 255 - i));
  }
  image_ = std::move(image);
  size_ = clientSize;
}

void Background::paint(QPainter& painter, const QRect& area) const {
  if (image_.isNull()) return;
  const double rowsPerPixel = image_.height() / double(size_.height());
  const QRectF source(0.0, area.top() * rowsPerPixel, 1.0, area.height() * rowsPerPixel);
  painter.drawImage(QRectF(area), image_, source);
}

}  // namespace varnotel
