#include "ui/services/clock.hpp"

#include "rates/day_number.hpp"

namespace varnotel {

namespace {

std::chrono::sys_seconds systemNow() {
  return std::chrono::time_point_cast<std::chrono::seconds>(std::chrono::system_clock::now());
}

}  // namespace

Clock::Clock() : source_(systemNow) {}

int Clock::today() const {
  const std::chrono::year_month_day day{std::chrono::floor<std::chrono::days>(now())};
  return dayNumber(static_cast<int>(day.year()), static_cast<int>(static_cast<unsigned>(day.month())),
                   static_cast<int>(static_cast<unsigned>(day.day())));
}

}  // namespace varnotel
