#include "ui/main_window/held_key.hpp"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

namespace varnotel {

namespace {

// The window that a key event for the native window `window` goes to: an open popup (a context
// menu) takes every key, whichever native window has the keyboard.
QObject* receivingWindow(QObject* window) {
  if (QWidget* popup = QApplication::activePopupWidget()) return popup;
  return window;
}

}  // namespace

// A key is told by its native scan code: the same key shifted or not ("5" and "%") is one key,
// and two keys typing the same character are two. Events made by a program without one (tests)
// fall back to the Qt key.
quint32 HeldKeys::keyOf(const QKeyEvent& key) {
  if (key.nativeScanCode() != 0) return key.nativeScanCode();
  return 0x80000000U | static_cast<quint32>(key.key());
}

HeldKeys::HeldKeys(QObject* parent) : QObject(parent) {
  QCoreApplication::instance()->installEventFilter(this);
}

// A repeat, marked by Qt or coming at the time of the key's last release, acts only in the window
// that received the key's first press (a window that has gone since holds no key). A press without
// a time (0) is told by Qt's mark alone: the screen readers' bridge hands the program copies of
// the keys it has seen, without their time.
bool HeldKeys::isStray(const QKeyEvent& press, const QObject* window) const {
  const quint32 key = keyOf(press);
  const auto release = lastRelease_.find(key);
  if (!press.isAutoRepeat() && press.timestamp() != 0 && release != lastRelease_.end() &&
      release->second.time == press.timestamp())
    return !release->second.window || release->second.window != window;
  if (!press.isAutoRepeat()) return false;
  const auto owner = firstPressedIn_.find(key);
  return owner == firstPressedIn_.end() || !owner->second || owner->second != window;
}

// A release that Qt marks as a repeat is one: the key is still down.
void HeldKeys::released(const QKeyEvent& release, const QObject* window) {
  if (release.isAutoRepeat()) return;
  const quint32 key = keyOf(release);
  Release& last = lastRelease_[key];
  last.time = release.timestamp();
  last.window = nullptr;
  const auto owner = firstPressedIn_.find(key);
  if (owner == firstPressedIn_.end()) return;
  if (owner->second == window) last.window = owner->second;
  firstPressedIn_.erase(owner);
}

// A key held from now on was first pressed for this window, whose keyboard has gone elsewhere.
void HeldKeys::windowLostKeyboard(const QObject* window) {
  std::erase_if(firstPressedIn_, [window](const auto& held) { return held.second == window; });
}

bool HeldKeys::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::ShortcutOverride) {
    // A stray repeat must not fire a shortcut either: claimed here as a plain key, its press then
    // comes to the window below, which discards it.
    const auto& key = *static_cast<QKeyEvent*>(event);
    QObject* window =
        watched->isWidgetType() ? static_cast<QWidget*>(watched)->window()->windowHandle() : watched;
    if (isStray(key, receivingWindow(window))) {
      event->accept();
      return true;
    }
    return false;
  }
  // Every event of the program passes here: the others leave before the cast.
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::FocusOut) return false;
  auto* window = qobject_cast<QWindow*>(watched);
  if (window == nullptr) return false;
  if (type == QEvent::FocusOut) {
    windowLostKeyboard(window);
    return false;
  }
  const auto& key = *static_cast<QKeyEvent*>(event);
  QObject* receiver = receivingWindow(window);
  if (type == QEvent::KeyRelease) {
    released(key, receiver);
    return false;
  }
  if (isStray(key, receiver)) return true;
  pressed(key, receiver);
  return false;
}

}  // namespace varnotel
