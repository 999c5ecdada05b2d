#include "rates/rate_scale.hpp"

#include <algorithm>
#include <cmath>

namespace varnotel {

namespace {

// 1, 2, 5 or 10 times the power of ten at or below `x` (x > 0): the first at or above x when
// `atLeast`, else the nearest.
double roundNumber(double x, bool atLeast) {
  const double power = std::pow(10.0, std::floor(std::log10(x)));
  const double fraction = x / power;
  double round = 10;
  if (atLeast) {
    if (fraction <= 1) {
      round = 1;
    } else if (fraction <= 2) {
      round = 2;
    } else if (fraction <= 5) {
      round = 5;
    }
  } else {
    if (fraction < 1.5) {
      round = 1;
    } else if (fraction < 3) {
      round = 2;
    } else if (fraction < 7) {
      round = 5;
    }
  }
  return round * power;
}

}  // namespace

RateScale rateScale(double lowest, double highest, int ticks) {
  ticks = std::max(ticks, 2);
  if (highest <= lowest) {
    // A single rate: a hundredth of it either side (a rate of 0 gets a small span).
    const double margin = std::abs(lowest) * 0.01 + 1e-6;
    lowest -= margin;
    highest += margin;
  }
  const double span = roundNumber(highest - lowest, true);
  const double step = roundNumber(span / (ticks - 1), false);
  RateScale scale;
  scale.step = step;
  scale.low = std::floor(lowest / step) * step;
  scale.high = std::ceil(highest / step) * step;
  scale.ticks = static_cast<int>(std::lround((scale.high - scale.low) / step)) + 1;
  scale.decimals = std::max(0, static_cast<int>(-std::floor(std::log10(step) + 1e-9)));
  return scale;
}

}  // namespace varnotel
