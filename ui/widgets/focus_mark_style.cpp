#include "ui/widgets/focus_mark_style.hpp"

#include <QPainter>
#include <QStyleOption>

namespace varnotel {

void fillRing(QPainter& painter, const QRect& rect, int width, const QColor& colour) {
  painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), width), colour);
  painter.fillRect(QRect(rect.left(), rect.bottom() - width + 1, rect.width(), width), colour);
  painter.fillRect(QRect(rect.left(), rect.top() + width, width, rect.height() - 2 * width), colour);
  painter.fillRect(QRect(rect.right() - width + 1, rect.top() + width, width, rect.height() - 2 * width),
                   colour);
}

void FocusMarkStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
  QProxyStyle::drawControl(element, option, painter, widget);
  const bool keyboardFocus = (option->state & State_HasFocus) && (option->state & State_KeyboardFocusChange);
  if (element != CE_PushButton || !keyboardFocus) return;
  fillRing(*painter, option->rect, kFocusMarkPixels, kFocusMarkColour);
}

}  // namespace varnotel
