#include "ui/widgets/flat_face_style.hpp"

#include <QPainter>
#include <QStyleOption>

namespace varnotel {

void FlatFaceStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const {
  FocusMarkStyle::drawPrimitive(element, option, painter, widget);
  if (element != PE_PanelButtonCommand) return;
  // The face is what lies inside the frame the system style just drew; a pressed button's is a
  // shade darker, as the system style's is.
  const int frame = pixelMetric(PM_DefaultFrameWidth, option, widget);
  const QColor face = option->palette.button().color();
  const bool pressed = option->state & (State_Sunken | State_On);
  painter->fillRect(option->rect.adjusted(frame, frame, -frame, -frame), pressed ? face.darker(110) : face);
}

}  // namespace varnotel
