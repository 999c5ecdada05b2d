#include "rates/rate_scale.hpp"

#include <gtest/gtest.h>

namespace varnotel {
namespace {

TEST(RateScale, RoundBoundsAndSteps) {
  struct Case {
    const char* what;
    double lowest, highest;
    double low, high, step;
    int ticks, decimals;
  };
  const Case cases[] = {
      {"a year of GBP", 0.8377, 0.8846, 0.83, 0.89, 0.01, 7, 2},
      {"all of GBP", 0.5711, 0.97855, 0.5, 1.0, 0.1, 6, 1},
      {"rates in the hundreds", 104.3, 178.2, 100, 180, 20, 5, 0},
      {"a single rate", 1.95583, 1.95583, 1.93, 1.98, 0.01, 6, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RateScale scale = rateScale(c.lowest, c.highest, 6);
    EXPECT_NEAR(scale.low, c.low, 1e-9);
    EXPECT_NEAR(scale.high, c.high, 1e-9);
    EXPECT_NEAR(scale.step, c.step, 1e-12);
    EXPECT_EQ(scale.ticks, c.ticks);
    EXPECT_EQ(scale.decimals, c.decimals);
    EXPECT_LE(scale.low, c.lowest);
    EXPECT_GE(scale.high, c.highest);
  }
}

}  // namespace
}  // namespace varnotel
