// A push-button style whose face is one flat colour, the palette's button colour, instead of the
// gradient the system style paints; the frame, focus and pressed look stay the system style's.
#pragma once

#include <QProxyStyle>

namespace varnotel {

class FlatFaceStyle : public QProxyStyle {
 public:
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

}  // namespace varnotel
