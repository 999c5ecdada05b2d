#include "ui/main_window/held_key.hpp"

#include <QKeyEvent>

namespace varnotel {

// An X server repeats a held key as a release and a press at the same time, which Qt marks as
// repeats only when both have already arrived; the shared time tells them apart in any case.
bool HeldKeyFilter::isRepeat(const QKeyEvent& press) const {
  return press.isAutoRepeat() || (press.key() == released_ && press.timestamp() == releasedAt_);
}

bool HeldKeyFilter::isStrayRepeat(const QKeyEvent& press) {
  if (!isRepeat(press)) {
    firstPressed_ = press.key();
    return false;
  }
  return press.key() != firstPressed_;
}

void HeldKeyFilter::keyReleased(const QKeyEvent& release) {
  released_ = release.key();
  releasedAt_ = release.timestamp();
}

}  // namespace varnotel
