#include "ui/widgets/warning_sign_text.hpp"

#include <QFontMetricsF>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>

namespace varnotel {
namespace {

constexpr char16_t kTriangle = u'\u25B2';
constexpr qreal kSignRoom = 1.3;  // the sign's room, in heights of the font's capitals

// A triangle standing on `baseline` in a box `advance` wide, about as tall as the font's capitals
// and a little more, less an exclamation mark: the sign as the usual fonts draw U+26A0.
QPainterPath warningSign(const QPointF& baseline, qreal advance, const QFontMetricsF& metrics) {
  const qreal height = metrics.capHeight() * 1.1;
  const qreal width = std::min(advance, height * 1.15);
  const qreal left = baseline.x() + (advance - width) / 2;
  QPainterPath triangle;
  triangle.moveTo(left, baseline.y());
  triangle.lineTo(left + width / 2, baseline.y() - height);
  triangle.lineTo(left + width, baseline.y());
  triangle.closeSubpath();
  const qreal bar = std::max(1.0, width * 0.14);
  const qreal middle = left + width / 2;
  QPainterPath mark;
  mark.addRect(QRectF(middle - bar / 2, baseline.y() - height * 0.66, bar, height * 0.4));
  mark.addRect(QRectF(middle - bar / 2, baseline.y() - height * 0.2, bar, bar));
  return triangle.subtracted(mark);
}

}  // namespace

void drawTextWithWarningSigns(QPainter& painter, const QRect& rect, Qt::Alignment alignment,
                              const QString& text) {
  const QFont font = painter.font();
  const QFontMetricsF metrics(font, painter.device());
  // The sign's room: about the width the usual fonts give U+26A0, where the triangle of these
  // faces is a little wider, so that a text takes no more room than it is measured to.
  const qreal room = metrics.capHeight() * kSignRoom;
  QString shown = text;
  shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
  QList<QTextLayout::FormatRange> hidden;  // the triangles the layout places but does not draw
  for (qsizetype i = 0; i < shown.size(); ++i) {
    if (shown[i] != QChar(kWarningSign)) continue;
    shown[i] = QChar(kTriangle);
    QTextLayout::FormatRange range;
    range.start = static_cast<int>(i);
    range.length = 1;
    range.format.setForeground(Qt::transparent);
    range.format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
    range.format.setFontLetterSpacing(room - metrics.horizontalAdvance(QChar(kTriangle)));
    hidden << range;
  }
  QTextLayout layout(shown, font, painter.device());
  QTextOption option(alignment);
  option.setWrapMode(QTextOption::WordWrap);
  layout.setTextOption(option);
  layout.setFormats(hidden);
  // Lines placed as QPainter::drawText places a label's: the font's leading between them.
  const qreal leading = metrics.leading();
  qreal height = -leading;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(rect.width());
    height += leading;
    line.setPosition(QPointF(0, height));
    height += line.height();
  }
  layout.endLayout();
  qreal top = rect.top();
  if (alignment & Qt::AlignBottom) top = rect.bottom() + 1 - height;
  if (alignment & Qt::AlignVCenter) top = rect.top() + (rect.height() - height) / 2;
  const QPointF origin(rect.left(), top);
  layout.draw(&painter, origin);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  for (const QTextLayout::FormatRange& range : hidden) {
    const QTextLine line = layout.lineForTextPosition(range.start);
    const qreal x = line.cursorToX(range.start);
    const qreal advance = line.cursorToX(range.start + 1) - x;
    const QPointF baseline = origin + QPointF(x, line.y() + line.ascent());
    painter.fillPath(warningSign(baseline, advance, metrics), painter.pen().color());
  }
  painter.restore();
}

}  // namespace varnotel
