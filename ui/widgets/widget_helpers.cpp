#include "ui/widgets/widget_helpers.hpp"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace varnotel {

void setPaletteColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(role, colour);
  widget->setPalette(palette);
}

void centreOnScreen(QWidget& window) {
  const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  window.move(centredInside(window.frameGeometry().size(), screen->availableGeometry()));
}

QPoint centredInside(QSize frame, QRect available) {
  QRect placed(QPoint(), frame);
  placed.moveCenter(available.center());
  return keptInside(placed.topLeft(), frame, available);
}

QPoint keptInside(QPoint at, QSize frame, QRect available) {
  const int x = std::max(available.left(), std::min(at.x(), available.right() + 1 - frame.width()));
  const int y = std::max(available.top(), std::min(at.y(), available.bottom() + 1 - frame.height()));
  return {x, y};
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption, QRect geometry) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setGeometry(geometry);
  return button;
}

}  // namespace varnotel
