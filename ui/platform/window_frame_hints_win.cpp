// Windows: the window's flags already give a fixed border with a close box only.
#include "ui/platform/window_frame_hints.hpp"

namespace varnotel {

void offerOnlyCloseBox(QWidget&) {}

}  // namespace varnotel
