#include "convert/convert_options.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rates/day_number.hpp"

namespace varnotel {
namespace {

OptionsRead read(std::vector<std::string_view> arguments) { return readOptions(arguments); }

TEST(ConvertOptions, WordsOptionsAndUsageErrors) {
  struct Case {
    std::vector<std::string_view> arguments;
    UsageError error;
    ConvertAction action;
    std::size_t words;
  };
  const Case cases[] = {
      {{"250", "GBP"}, UsageError::None, ConvertAction::Convert, 2},
      {{"-12,5", "gbp", "usd", "jpy"}, UsageError::None, ConvertAction::Convert, 4},  // a negative amount
      {{"--date", "2020-03-13", "100", "USD"}, UsageError::None, ConvertAction::Convert, 2},
      {{"--date=2020-03-13", "--format=csv", "100", "USD"}, UsageError::None, ConvertAction::Convert, 2},
      {{"--file", "a.csv", "--rule", "month-average"}, UsageError::None, ConvertAction::File, 0},
      {{"250", "GBP", "--help"}, UsageError::None, ConvertAction::Help, 0},
      {{"--nonsense", "--version"}, UsageError::None, ConvertAction::Version, 0},
      {{"--", "--help"}, UsageError::MissingWords, ConvertAction::Convert, 0},  // a word after "--"
      {{"250"}, UsageError::MissingWords, ConvertAction::Convert, 0},
      {{"-x", "250", "GBP"}, UsageError::UnknownOption, ConvertAction::Convert, 0},
      {{"250", "GBP", "--date"}, UsageError::MissingValue, ConvertAction::Convert, 0},
      {{"--date", "13/03/2020", "250", "GBP"}, UsageError::BadDate, ConvertAction::Convert, 0},
      {{"--date", "2020-02-30", "250", "GBP"}, UsageError::BadDate, ConvertAction::Convert, 0},
      {{"--format=xml", "250", "GBP"}, UsageError::BadFormat, ConvertAction::Convert, 0},
      {{"--file", "a.csv", "--rule", "monthly"}, UsageError::BadRule, ConvertAction::Convert, 0},
      {{"--file", "a.csv", "250"}, UsageError::WordsWithFile, ConvertAction::File, 0},
      {{"--file", "a.csv", "--date", "2020-03-13"}, UsageError::DateWithFile, ConvertAction::File, 0},
      {{"--rule", "same-day", "250", "GBP"}, UsageError::RuleWithoutFile, ConvertAction::Convert, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::vector<std::string>(c.arguments.begin(), c.arguments.end())));
    const OptionsRead r = read(c.arguments);
    EXPECT_EQ(r.error, c.error);
    if (c.error != UsageError::None) continue;
    EXPECT_EQ(r.options.action, c.action);
    EXPECT_EQ(r.options.words.size(), c.words);
  }
  const OptionsRead dated = read({"--settings=/x/", "--date", "2020-03-13", "--format", "csv", "1", "EUR"});
  EXPECT_EQ(dated.options.day, dayNumber("2020-03-13"));
  EXPECT_EQ(dated.options.settingsFolder, "/x/");
  EXPECT_TRUE(dated.options.csv);
  EXPECT_EQ(read({"--file", "a.csv", "--rule=preceding"}).options.rule, DayRule::Preceding);
}

}  // namespace
}  // namespace varnotel
