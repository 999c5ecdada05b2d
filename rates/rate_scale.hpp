// A rate axis's round bounds and step: the fewest round steps (1, 2 or 5 times a power of ten)
// that cover the rates with about as many ticks as asked.
#pragma once

namespace varnotel {

struct RateScale {
  double low = 0;
  double high = 1;
  double step = 1;
  int ticks = 2;     // low, high and every step between
  int decimals = 0;  // enough to tell two ticks apart
};

// The scale of rates from `lowest` to `highest` (lowest <= highest, both finite) with about
// `ticks` ticks (at least 2); a single rate gets a scale around it.
RateScale rateScale(double lowest, double highest, int ticks);

}  // namespace varnotel
