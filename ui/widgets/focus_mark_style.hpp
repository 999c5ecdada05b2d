// A push-button style whose focus mark is a clear yellow ring on the button's edge, which stands
// out against the keypad's purple panel as the system style's faint mark does not; the ring's
// drawing, which the palette's focus mark shares.
#pragma once

#include <QColor>
#include <QProxyStyle>

class QPainter;
class QRect;

namespace varnotel {

// The ring's colour: the active row's yellow, 8.8 : 1 against the panel's (128, 0, 128).
inline const QColor kFocusMarkColour(255, 255, 0);
inline constexpr int kFocusMarkPixels = 2;

// Fills a ring `width` pixels wide along the inside edge of `rect`.
void fillRing(QPainter& painter, const QRect& rect, int width, const QColor& colour);

// Draws the system style's button, then, on the button that has the keyboard focus once the
// keyboard has moved it in the window (as the system style shows its own mark), the ring.
class FocusMarkStyle : public QProxyStyle {
 public:
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget = nullptr) const override;
};

}  // namespace varnotel
