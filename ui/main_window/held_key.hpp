// Which key presses of a window are repeats of a key held down since it was pressed in another window.
#pragma once

#include <QtGlobal>

class QKeyEvent;

namespace varnotel {

// A key held down to close a dialog (Escape, Enter) goes on repeating after the dialog has gone,
// and the repeats reach the window below. That window acts on a repeated press only when it
// received the key's first press itself.
class HeldKeyFilter {
 public:
  // Sees every key press of the window; true for a repeat of a key first pressed elsewhere.
  bool isStrayRepeat(const QKeyEvent& press);

  // Sees every key release of the window.
  void keyReleased(const QKeyEvent& release);

  // The window lost the keyboard: a key held from now on was pressed in another window.
  void keyboardLost() { firstPressed_ = 0; }

 private:
  bool isRepeat(const QKeyEvent& press) const;

  int firstPressed_ = 0;  // the key of the last first press the window received, 0 for none
  int released_ = 0;      // the key of the last release, and its time
  quint64 releasedAt_ = 0;
};

}  // namespace varnotel
