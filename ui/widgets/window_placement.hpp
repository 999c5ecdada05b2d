// Where the program's other windows (help, charts) open: beside the main window, on its screen and
// inside that screen's available area, whatever the window manager would choose.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace varnotel {

// Places `window`, before it is first shown, beside `mainWindow` inside the available area of the
// screen the main window is on (see besideInside), its frame taken to be as wide as the main
// window's; once the window manager has framed it, it is placed again by its real frame.
void placeOnScreenOf(QWidget& window, const QWidget& mainWindow);

// Where a frame of `frame`'s size goes beside the main window's frame `mainFrame`: to its right
// when it fits there, else to its left when it fits there, else on the side with more room;
// level with the main window's centre; then moved back inside `available` where it reaches past
// an edge (a frame larger than the area keeps its top-left corner inside).
QPoint besideInside(QSize frame, QRect mainFrame, QRect available);

}  // namespace varnotel
