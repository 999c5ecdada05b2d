#include "convert/amount_text.hpp"

#include <gtest/gtest.h>

#include <string>

namespace varnotel {
namespace {

TEST(AmountText, ANumberStandingAloneInEitherDecimalForm) {
  struct Case {
    const char* typed;
    AmountError error;
    const char* text;
  };
  const Case cases[] = {
      {"250", AmountError::None, "250"},          {" 12,5 ", AmountError::None, "12.5"},
      {"-0.01", AmountError::None, "-0.01"},      {"+3.", AmountError::None, "+3."},
      {"1,234.56", AmountError::None, "1234.56"},  // thousands grouped as a paste reads them
      {"1.234,56", AmountError::None, "1234.56"}, {"1.5E3", AmountError::None, "1.5E3"},
      {"1E400", AmountError::BeyondRange, ""},    {"-1e309", AmountError::BeyondRange, ""},
      {"", AmountError::NotAnAmount, ""},         {"12 EUR", AmountError::NotAnAmount, ""},
      {"1.2.3", AmountError::NotAnAmount, ""},    {"E5", AmountError::NotAnAmount, ""},
      {"12e", AmountError::NotAnAmount, ""},      {"0x10", AmountError::NotAnAmount, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const AmountRead read = readAmount(c.typed);
    EXPECT_EQ(read.error, c.error);
    EXPECT_EQ(read.text, c.text);
  }
}

TEST(AmountText, TenMegabytesOfDigitsAreReadInLinearTime) {
  EXPECT_EQ(readAmount(std::string(std::size_t{10} << 20, '9')).error, AmountError::BeyondRange);
  EXPECT_EQ(readAmount("0." + std::string(std::size_t{10} << 20, '1')).error, AmountError::None);
  EXPECT_EQ(readAmount(std::string(std::size_t{10} << 20, 'x')).error, AmountError::NotAnAmount);
}

}  // namespace
}  // namespace varnotel
