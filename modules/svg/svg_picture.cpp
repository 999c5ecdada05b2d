#include "modules/svg/svg_picture.hpp"

#include <QPainter>
#include <QSvgRenderer>
#include <cmath>

namespace varnotel {
namespace {

QImage render(const QString& svgPath, QSize pixels, QColor ground) {
  if (pixels.isEmpty()) return {};
  QSvgRenderer renderer(svgPath);
  if (!renderer.isValid()) return {};
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(ground);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  renderer.render(&painter, fittedRect(renderer.viewBoxF().size(), QSizeF(pixels)));
  return image;
}

}  // namespace

QImage renderPicture(const QString& svgPath, QSize pixels) {
  return render(svgPath, pixels, Qt::transparent);
}

QImage renderFlag(const QString& svgPath, QSize pixels) { return render(svgPath, pixels, Qt::white); }

QRectF fittedRect(QSizeF source, QSizeF target) {
  const QRectF whole(QPointF(0, 0), target);
  if (source.isEmpty() || target.isEmpty()) return whole;
  const double sourceShape = source.width() / source.height();
  const double targetShape = target.width() / target.height();
  if (std::abs(sourceShape / targetShape - 1.0) < 0.01) return whole;
  const double shownShape = std::sqrt(sourceShape * targetShape);
  QSizeF shown = target;
  if (shownShape < targetShape) {
    shown.setHeight(target.width() / shownShape);
  } else {
    shown.setWidth(target.height() * shownShape);
  }
  return QRectF(QPointF((target.width() - shown.width()) / 2, (target.height() - shown.height()) / 2), shown);
}

}  // namespace varnotel
