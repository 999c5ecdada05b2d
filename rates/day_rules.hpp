// The rules a day of published rates must meet to be used: a date the euro's rates can have,
// rates of a plausible size, each currency once.
#pragma once

#include <cstddef>

#include "rates/day_number.hpp"
#include "rates/rate_document.hpp"

namespace varnotel {

// The first day the ECB published euro reference rates, 1999-01-04.
inline constexpr int kFirstRateDay = 10595;

// A rate per euro outside these bounds is refused.
inline constexpr double kLowestRate = 1e-6;
inline constexpr double kHighestRate = 1e9;

// True when `rate` lies within kLowestRate ... kHighestRate.
inline bool plausibleRate(double rate) { return rate >= kLowestRate && rate <= kHighestRate; }

// True for a day from kFirstRateDay to the day after `today` (a clock a little behind Frankfurt's).
inline bool plausibleDay(int day, int today) { return day >= kFirstRateDay && day <= today + 1; }

// How many days plausibleDay admits on `today`, each day from kFirstRateDay to tomorrow: the
// most a history that holds each day once can hold.
inline std::size_t plausibleDayCount(int today) {
  const long long count = static_cast<long long>(today) + 2 - kFirstRateDay;
  return count < 0 ? 0 : static_cast<std::size_t>(count);
}

// A document read without error (checkedDocument) held to the rules: its date plausible
// (DateOutOfRange), every rate plausible (RateOutOfRange), each code once (RepeatedCode).
// The document comes back unchanged when it meets them.
RateReadResult plausibleDocument(RateReadResult read, int today);

}  // namespace varnotel
