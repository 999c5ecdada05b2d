// Which key presses are repeats of a key held down since its first press reached another window.
#pragma once

#include <QObject>
#include <QPointer>
#include <QtGlobal>
#include <map>

class QKeyEvent;

namespace varnotel {

// A key held down to close a window (Escape on a dialog, a message box or a context menu,
// Enter) goes on repeating after that window has gone, and the repeats reach the window below.
// Every window of the program acts on a press only when it received the key's first press
// itself: each key, told by its native scan code, is remembered with the window that received
// its first press until its real release; a press that is no repeat is a first press wherever
// it goes. Installed on the application, it sees every key event before any window or widget
// does, and discards the stray repeats.
class HeldKeys : public QObject {
 public:
  // A key told by its native scan code (the Qt key for events made without one).
  static quint32 keyOf(const QKeyEvent& key);

  explicit HeldKeys(QObject* parent);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool isStray(const QKeyEvent& press, const QObject* window) const;
  void pressed(const QKeyEvent& press, QObject* window) { firstPressedIn_[keyOf(press)] = window; }
  void released(const QKeyEvent& release, const QObject* window);
  void windowLostKeyboard(const QObject* window);

  struct Release {
    quint64 time = 0;
    QPointer<QObject> window;  // the window that had received the key's first press, if it got the release
  };

  // The window that received each held key's first press.
  std::map<quint32, QPointer<QObject>> firstPressedIn_;
  // The last real release of each key: the X server repeats a held key as a release and a press at
  // the same time, which Qt marks as repeats only when both have already arrived.
  std::map<quint32, Release> lastRelease_;
};

}  // namespace varnotel
