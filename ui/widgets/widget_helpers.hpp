// Small helpers the windows share: a palette colour, a window centred on its screen or kept inside
// it, and a push button at its layout place.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QWidget>

namespace varnotel {

// Gives the widget `colour` for `role` in its own palette, leaving the other roles as they are.
void setPaletteColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour);

// Moves the window so that its frame is centred on the available area of its screen (or of the
// primary screen when it has none yet), then only as far as needed to lie inside that area.
void centreOnScreen(QWidget& window);

// Where a frame of `frame`'s size goes: centred on `available`, then kept inside it.
QPoint centredInside(QSize frame, QRect available);

// Where a frame of `frame`'s size placed at `at` goes: moved back inside `available` where it
// reaches past an edge; a frame larger than the area keeps its top-left corner inside.
QPoint keptInside(QPoint at, QSize frame, QRect available);

// A push button named `name` with `caption`, at `geometry` in `parent`.
QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption, QRect geometry);

}  // namespace varnotel
