#include "core/exact_conversion.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/converted_reference.hpp"
#include "tests/support/shipped_rates.hpp"

namespace varnotel {
namespace {

const Value kEuro = 1.0;

TEST(ConvertAmount, ThroughTheExactEuroAmount) {
  struct Case {
    const char* name;
    Value amount;
    Value amountRate;
    Value targetRate;
    std::int16_t decimals;
    const char* point;  // "." locale
    const char* comma;  // "," locale
  };
  const Value dem = 1.95583;
  const Value frf = 6.55957;
  const Case cases[] = {
      // Euro amounts that the fixed rates take exactly to a half, which rounds up.
      {"2.50 EUR in SKK", std::string("2.50"), kEuro, 30.126, 2, "75.32", "75,32"},
      {"50 EUR in MTL", std::string("50"), kEuro, 0.4293, 2, "21.47", "21,47"},
      {"25 EUR in EEK", std::string("25"), kEuro, 15.6466, 2, "391.17", "391,17"},
      {"500 EUR in NLG", std::string("500"), kEuro, 2.20371, 2, "1101.86", "1101,86"},
      {"a negative half goes up too", std::string("-2.5"), kEuro, 30.126, 2, "-75.31", "-75,31"},
      // Between two legacy currencies through the unrounded Euro amount.
      {"0.01 DEM in FRF", std::string("0.01"), dem, frf, 2, "0.03", "0,03"},
      {"100 FRF in DEM", std::string("100."), frf, dem, 2, "29.82", "29,82"},
      {"29.81 DEM in FRF", std::string("29.81"), dem, frf, 2, "99.98", "99,98"},
      {"100 FRF in Euro", std::string("100"), frf, kEuro, 2, "15.24", "15,24"},
      {"1950 BEF in Euro", std::string("1950"), 40.3399, kEuro, 2, "48.34", "48,34"},
      // The ECB's rates of 06/07/2026.
      {"100 CHF in SEK", std::string("100"), 0.9201, std::string("11.0150"), 2, "1197.15", "1197,15"},
      {"100 USD in IDR", std::string("100"), 1.1415, std::string("20565.38"), 0, "1801610", "1801610"},
      {"250 GBP in JPY", std::string("250"), 0.85538, 185.31, 0, "54160", "54160"},
      // Texts as the user and the file give them.
      {"comma texts", std::string("2,5"), std::string("1,0"), std::string("30,126"), 2, "75.32", "75,32"},
      {"the leading number of a text", std::string("2.5 EUR"), kEuro, 30.126, 2, "75.32", "75,32"},
      {"whole result gets no zeros", std::string("100"), kEuro, 2.0, 2, "200", "200"},
      {"zeros after the point", std::string("10"), 0.8, 1.0, 2, "12.50", "12,5"},
      {"3 decimals", std::string("100"), kEuro, frf, 3, "655.957", "655,957"},
      {"decimals above 4 count as 4", std::string("1"), 1.5, kEuro, 9, "0.6667", "0,6667"},
      {"decimals below 0 count as 0", std::string("100"), kEuro, frf, -1, "656", "656"},
      {"zero result keeps the point", std::string("0.004"), kEuro, kEuro, 2, "0.", "0."},
      {"a negative result that rounds to 0", std::string("-0.005"), kEuro, kEuro, 2, "0.", "0."},
      {"empty amount", std::string(""), kEuro, frf, 2, "0.", "0."},
      {"the mark as amount", std::string("########"), kEuro, frf, 2, "0.", "0."},
      {"negative rate", std::string("10"), kEuro, -2.5, 2, "-25", "-25"},
      // What cannot be computed.
      {"zero rate of the amount", std::string("100"), 0.0, frf, 2, "########", "########"},
      {"rate of the amount without a number", std::string("100"), std::string("abc"), frf, 2, "########",
       "########"},
      {"empty target rate", std::string("100"), frf, Value{}, 2, "########", "########"},
      {"rate beyond the range of a double", std::string("100"), frf, std::string("1E400"), 2, "########",
       "########"},
      {"amount beyond the range of a double", std::string("1E400"), kEuro, frf, 2, "########", "########"},
      // Bounded whatever the sizes: no hang and no unbounded integer.
      {"tiny amount rate, huge target rate", std::string("999999999999999"), 1e-300, 1e300, 2, "########",
       "########"},
      {"huge amount rate, tiny target rate", std::string("999999999999999"), 1e300, 1e-300, 2, "0.", "0."},
      {"fifteen nines at 4 decimals", std::string("999999999999999"), kEuro, kEuro, 4, "999999999999999",
       "999999999999999"},
      {"rates near the largest double", std::string("1"), 1.7e308, 1.7e308, 2, "1", "1"},
      {"a rate whose text passes the largest double", std::string("1"), kEuro,
       std::numeric_limits<double>::max(), 2, "########", "########"},
      {"the largest readable amount", std::string("1.79769313486231E308"), kEuro, kEuro, 2,
       "1.79769313486231E+308", "1,79769313486231E+308"},
      {"just beyond the largest double", std::string("1.79769313486231E308"), kEuro, 1.00000000000001, 2,
       "########", "########"},
      {"the smallest amounts", std::string("1E-300"), 1e300, 1e-300, 2, "0.", "0."},
      // From 10^15 units on, the nearest double's number text.
      {"amount taken at 15 digits", std::string("123456789012.34567"), kEuro, kEuro, 4, "123456789012.3460",
       "123456789012,346"},
      {"exponent text", std::string("1234567890123456"), kEuro, kEuro, 2, "1.23456789012346E+15",
       "1,23456789012346E+15"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(convertAmount(c.amount, c.amountRate, c.targetRate, c.decimals, "."), c.point);
    EXPECT_EQ(convertAmount(c.amount, c.amountRate, c.targetRate, c.decimals, ","), c.comma);
  }
}

// A decimal text ("1.2345", "-0.01", "340.750") taken apart by the test itself.
reference::Decimal decimalText(std::string_view text) {
  reference::Decimal d;
  if (text.front() == '-') {
    d.negative = true;
    text.remove_prefix(1);
  }
  bool point = false;
  for (const char c : text) {
    if (c == '.') {
      point = true;
      continue;
    }
    d.digits = d.digits * 10 + (c - '0');
    if (point) --d.exponent;
  }
  return d;
}

// Random amounts (0.01 to 10^9 with 0 to 3 decimals, a quarter of them negative) from every
// shipped rate into random shipped rates, the rates as texts or as the numbers a load gives,
// against the reference's exact arithmetic.
TEST(ConvertAmountOracle, AgreesWithTheExactReferenceOverEveryShippedRate) {
  const std::vector<std::string> rates =
      test_rates::shippedRates(VARNOTEL_SHIPPED_HISTORY, VARNOTEL_SHIPPED_DAILY);
  ASSERT_GT(rates.size(), 100'000u);
  std::mt19937_64 random(28);
  std::uniform_int_distribution<std::size_t> anyRate(0, rates.size() - 1);
  std::uniform_int_distribution<int> amountDecimals(0, 3);
  std::uniform_int_distribution<int> rowDecimals(0, 3);
  int failures = 0;
  for (int i = 0; i < 1'000'000; ++i) {
    const std::string& from = rates[static_cast<std::size_t>(i) % rates.size()];
    const std::string& to = rates[anyRate(random)];
    const int decimals = amountDecimals(random);
    // 10^-2 to 10^9 in units of 10^-decimals: digits of a random length, then a random value.
    const int length =
        std::uniform_int_distribution<int>(decimals > 2 ? decimals - 1 : 1, 9 + decimals)(random);
    std::int64_t low = 1;
    for (int k = 1; k < length; ++k) low *= 10;
    const std::int64_t units = std::uniform_int_distribution<std::int64_t>(low, low * 10 - 1)(random);
    const bool negative = random() % 4 == 0;
    const std::string separator = i % 2 == 0 ? "." : ",";

    std::string digits = std::to_string(units);
    while (digits.size() <= static_cast<std::size_t>(decimals)) digits.insert(digits.begin(), '0');
    std::string amount =
        (negative ? "-" : "") + digits.substr(0, digits.size() - static_cast<std::size_t>(decimals));
    if (decimals > 0) amount += separator + digits.substr(digits.size() - static_cast<std::size_t>(decimals));

    const auto places = static_cast<std::int16_t>(rowDecimals(random));
    const reference::Decimal exactAmount{negative, units, -decimals};
    const std::optional<std::string> expected =
        reference::convertedText(exactAmount, decimalText(to), decimalText(from), places, separator);
    ASSERT_TRUE(expected.has_value()) << amount << " from " << from << " to " << to;
    const bool asNumbers = i % 3 == 0;
    const Value fromRate = asNumbers ? Value{std::strtod(from.c_str(), nullptr)} : Value{from};
    const Value toRate = asNumbers ? Value{std::strtod(to.c_str(), nullptr)} : Value{to};
    const std::string got = convertAmount(amount, fromRate, toRate, places, separator);
    if (got != *expected && ++failures <= 10) {
      ADD_FAILURE() << amount << " from " << from << " to " << to << " at " << places << " gave " << got
                    << ", not " << *expected;
    }
  }
  EXPECT_EQ(failures, 0);
}

}  // namespace
}  // namespace varnotel
