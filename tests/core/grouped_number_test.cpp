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
      {"inner group of two digits", "1,23,456.7", "1,23,456.7", 1.23},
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

// A pasted amount as people write it, and the number the paste reads from it. Texts without
// these forms read as withoutThousandsGroups makes them read (the table above).
TEST(ReadablePastedNumber, SkipsCurrenciesSpacesAndGroupingApostrophes) {
  struct Case {
    const char* name;
    std::string text;
    double number;
  };
  const Case cases[] = {
      {"Swiss apostrophe", "1'234.56", 1234.56},
      {"typographic apostrophe", "1\u2019234.56", 1234.56},
      {"several apostrophe groups", "12'345'678,5", 12345678.5},
      {"apostrophe before a group of two ends the number", "12'34", 12},
      {"apostrophe before a group of four ends the number", "1'2345", 1},
      {"apostrophe after a long first group ends the number", "1234'567", 1234},
      {"apostrophe after a group of two inside ends the number", "1'234'56'789", 1234},
      {"apostrophe in the fraction ends the number", "1.234'567", 1.234},
      {"apostrophe first", "'123", 0},
      {"euro sign before", "\u20AC1,234.56", 1234.56},
      {"euro sign and a blank before", "\u20AC 1.234,56", 1234.56},
      {"dollar, pound, yen", "$5", 5},
      {"pound", "\u00A37.5", 7.5},
      {"yen", "\u00A51'000", 1000},
      {"ISO code before", "CHF 1'234.50", 1234.5},
      {"any three capitals", "USD 1,234.56", 1234.56},
      {"four capitals are a word", "EURO 5", 0},
      {"code after", "1'234.56 CHF", 1234.56},
      {"sign after", "12,5 \u20AC", 12.5},
      {"minus before the sign", "-\u20AC5", -5},
      {"minus after the sign", "\u20AC -5", -5},
      {"the minus sign", "\u22125", -5},
      {"the minus sign after a code", "EUR\u22121'000", -1000},
      {"two signs", "-\u20AC-5", 0},
      {"no-break spaces group", "1\u00A0234,56\u00A0\u20AC", 1234.56},
      {"narrow no-break spaces group", "\u202F1\u202F234\u202F567", 1234567},
      {"a sign alone", "\u20AC", 0},
      {"two currency signs", "\u20AC\u20AC5", 0},
      {"sign then words", "\u20AC abc", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(parseNumber(readablePastedNumber(c.text), "."), c.number);
  }
}

// A megabyte of the forms the paste skips: each is read once, and the result is the number
// they leave or none.
TEST(ReadablePastedNumber, MegabytesOfSkippedForms) {
  std::string signsAndApostrophes;
  while (signsAndApostrophes.size() < 1'000'000) signsAndApostrophes += "\u20AC'$\u2019";
  std::string groups = "1";
  while (groups.size() < 1'000'000) groups += "'000";
  std::string spaces = "-\u20AC";
  while (spaces.size() < 1'000'000) spaces += "\u00A0\u202F";
  EXPECT_EQ(parseNumber(readablePastedNumber(signsAndApostrophes), "."), 0);
  EXPECT_FALSE(isReadable(parseNumber(readablePastedNumber(groups), ".")));
  EXPECT_EQ(parseNumber(readablePastedNumber(spaces + "7"), "."), -7);
}

}  // namespace
}  // namespace varnotel
