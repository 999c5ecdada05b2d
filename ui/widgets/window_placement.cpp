#include "ui/widgets/window_placement.hpp"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "ui/widgets/widget_helpers.hpp"

namespace varnotel {

namespace {

QRect availableArea(const QWidget& mainWindow) {
  const QScreen* screen = mainWindow.screen() ? mainWindow.screen() : QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

QPoint placeFor(QSize frame, const QWidget& mainWindow) {
  return besideInside(frame, mainWindow.frameGeometry(), availableArea(mainWindow));
}

// Places its window again by its whole frame at its first exposure, then goes.
class FramePlacement : public QObject {
 public:
  FramePlacement(QWidget& window, const QWidget& mainWindow)
      : QObject(&window), window_(&window), mainWindow_(&mainWindow) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && window_ && window_->windowHandle() == watched &&
        window_->windowHandle()->isExposed()) {
      if (mainWindow_) window_->move(placeFor(window_->frameGeometry().size(), *mainWindow_));
      deleteLater();
    }
    return false;
  }

 private:
  QPointer<QWidget> window_;
  QPointer<const QWidget> mainWindow_;
};

}  // namespace

void placeOnScreenOf(QWidget& window, const QWidget& mainWindow) {
  if (availableArea(mainWindow).isEmpty()) return;
  const QSize frame = mainWindow.frameGeometry().size() - mainWindow.size();
  window.move(placeFor(window.size() + frame, mainWindow));
  window.winId();  // the native window, to be watched from its first exposure
  if (QWindow* handle = window.windowHandle())
    handle->installEventFilter(new FramePlacement(window, mainWindow));
}

QPoint besideInside(QSize frame, QRect mainFrame, QRect available) {
  const int roomRight = available.right() - mainFrame.right();
  const int roomLeft = mainFrame.left() - available.left();
  int x = mainFrame.right() + 1;
  if (frame.width() > roomRight && (frame.width() <= roomLeft || roomLeft > roomRight))
    x = mainFrame.left() - frame.width();
  return keptInside({x, mainFrame.center().y() - frame.height() / 2}, frame, available);
}

}  // namespace varnotel
