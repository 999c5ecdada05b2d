#include "core/grouped_number.hpp"

#include <gtest/gtest.h>

#include <string>

#include "core/number_text.hpp"

namespace varnotel {
namespace {

// The pasted text with its groups undone, and the number the paste then reads from it.
TEST(WithoutThousandsGroups, UndoesOnlyWellFormedGroups) {
  struct Case {
    const char* name;
    std::string text;
    std::string rewritten;
    double number;
  };
  const Case cases[] = {
      {"English grouping", "1,234.56", "1234.56", 1234.56},
      {"continental grouping", "1.234,56", "1234.56", 1234.56},
      {"several groups", "12,345,678.9", "12345678.9", 12345678.9},
      {"sign and words kept", "-1,234.5 USD", "-1234.5 USD", -1234.5},
      {"blanks around", " 1 ,234.5\n", " 1 234.5\n", 1234.5},
      {"long first group", "1234,567.5", "1234567.5", 1234567.5},
      {"exponent after the fraction", "1,234.5E3", "1234.5E3", 1234500},
      {"second decimal separator ends the number", "1,234.5.6", "1234.5.6", 1234.5},
      {"one comma is a decimal point", "1,5", "1,5", 1.5},
      {"one point is a decimal point", "1.5", "1.5", 1.5},
      {"two commas alone", "1,234,567", "1,234,567", 1.234},
      {"group of two digits", "1,23.5", "1,23.5", 1.23},
      {"group of four digits", "1.2345,6", "1.2345,6", 1.2345},
      {"short last group", "1,234,56.7", "1,234,56.7", 1.234},
      {"no first group", ",234.5", ",234.5", 0.234},
      {"grouping after the decimal separator", "1,234.5,678", "1,234.5,678", 1.234},
      {"no leading number", "USD 1,234.56", "USD 1,234.56", 0},
      {"empty", "", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string rewritten = withoutThousandsGroups(c.text);
    EXPECT_EQ(rewritten, c.rewritten);
    EXPECT_EQ(parseNumber(rewritten, "."), c.number);
  }
}

}  // namespace
}  // namespace varnotel
