#include "ui/widgets/focus_mark_style.hpp"

#include <QPainter>
#include <QStyleOption>

namespace varnotel {

void FocusMarkStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
  QProxyStyle::drawControl(element, option, painter, widget);
  const bool keyboardFocus = (option->state & State_HasFocus) && (option->state & State_KeyboardFocusChange);
  if (element != CE_PushButton || !keyboardFocus) return;
  const QRect whole = option->rect;
  const int ring = kFocusMarkPixels;
  painter->fillRect(QRect(whole.left(), whole.top(), whole.width(), ring), kFocusMarkColour);
  painter->fillRect(QRect(whole.left(), whole.bottom() - ring + 1, whole.width(), ring), kFocusMarkColour);
  painter->fillRect(QRect(whole.left(), whole.top() + ring, ring, whole.height() - 2 * ring),
                    kFocusMarkColour);
  painter->fillRect(QRect(whole.right() - ring + 1, whole.top() + ring, ring, whole.height() - 2 * ring),
                    kFocusMarkColour);
}

}  // namespace varnotel
