// The program's one clock: the current UTC time for whatever depends on the date (the rates' date
// line, the day rules of a document, the history's limits, the automatic update's plan). Made
// once in main and passed down; a test makes one that reads the time it sets.
#pragma once

#include <chrono>
#include <functional>

namespace varnotel {

class Clock {
 public:
  using Source = std::function<std::chrono::sys_seconds()>;

  // The system's clock.
  Clock();
  // A clock that reads `source`.
  explicit Clock(Source source) : source_(std::move(source)) {}

  std::chrono::sys_seconds now() const { return source_(); }
  // The day number (rates/day_number) of now, in UTC.
  int today() const;

 private:
  Source source_;
};

}  // namespace varnotel
