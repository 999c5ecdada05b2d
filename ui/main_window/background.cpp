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

// Each run of rows of one colour in the image is one solid fill across the area: stretching the
// column as an image would take Qt's threads for an area this tall, and costs more.
void Background::paint(QPainter& painter, const QRect& area) const {
  if (image_.isNull()) return;
  const double rowsPerPixel = image_.height() / double(size_.height());
  const int first = std::clamp(static_cast<int>(area.top() * rowsPerPixel), 0, image_.height() - 1);
  const int last = std::clamp(static_cast<int>(std::ceil((area.bottom() + 1) * rowsPerPixel)) - 1, first,
                              image_.height() - 1);
  int row = first;
  while (row <= last) {
    const QRgb colour = image_.pixel(0, row);
    int end = row + 1;
    while (end <= last && image_.pixel(0, end) == colour) ++end;
    const QRectF band(area.left(), row / rowsPerPixel, area.width(), (end - row) / rowsPerPixel);
    painter.fillRect(band.intersected(QRectF(area)), QColor(colour));
    row = end;
  }
}

}  // namespace varnotel
