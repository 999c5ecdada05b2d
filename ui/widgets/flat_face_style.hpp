// A push-button style whose face is one flat colour, the palette's button colour, instead of the
// gradient the system style paints; the frame and pressed look stay the system style's, the focus
// mark is FocusMarkStyle's.
#pragma once

#include "ui/widgets/focus_mark_style.hpp"

namespace varnotel {

class FlatFaceStyle : public FocusMarkStyle {
 public:
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

}  // namespace varnotel
