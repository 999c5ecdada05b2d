// A clock a widget test sets: the system's time until the test sets one, which then runs on at
// the real pace (a wait planned by it still ends), until the test sets another.
#pragma once

#include <chrono>
#include <optional>

#include "ui/services/clock.hpp"

namespace varnotel {

class TestClock {
 public:
  TestClock() = default;
  TestClock(const TestClock&) = delete;
  TestClock& operator=(const TestClock&) = delete;

  // The clock to hand the window; it reads the time set here.
  const Clock& clock() const { return clock_; }
  void set(std::chrono::sys_seconds now) {
    set_ = now;
    since_ = std::chrono::steady_clock::now();
  }

 private:
  std::chrono::sys_seconds now() const {
    using std::chrono::seconds;
    if (!set_) return std::chrono::time_point_cast<seconds>(std::chrono::system_clock::now());
    return *set_ + std::chrono::duration_cast<seconds>(std::chrono::steady_clock::now() - since_);
  }

  std::optional<std::chrono::sys_seconds> set_;
  std::chrono::steady_clock::time_point since_;
  Clock clock_{[this] { return now(); }};
};

}  // namespace varnotel
