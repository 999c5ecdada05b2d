// What a fixed-size window tells the window manager: only a close box, no resizing.
#pragma once

class QWidget;

namespace varnotel {

// Asks the window manager for a frame without minimise or maximise box and without resize
// handles, whatever it makes of the window's flags; call it once the native window exists and
// before it is mapped. One implementation per platform (window_frame_hints_x11.cpp, _win.cpp);
// where the window's flags are honoured as they stand, or on Wayland, it does nothing.
void offerOnlyCloseBox(QWidget& window);

}  // namespace varnotel
