// The converter's command line: its options and words, read without touching any file.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "convert/day_rule.hpp"

namespace varnotel {

enum class ConvertAction { Convert, File, Help, Version };

enum class UsageError {
  None,
  UnknownOption,    // detail: the option
  MissingValue,     // detail: the option that needs one
  BadDate,          // detail: the date, which is not a day written YYYY-MM-DD
  BadRule,          // detail: the rule's name
  BadFormat,        // detail: the format's name
  MissingWords,     // an amount and a currency are needed
  WordsWithFile,    // detail: the first word; a file of amounts takes none
  DateWithFile,     // each line of a file has its own date
  RuleWithoutFile,  // a rule chooses the days of a file's lines
};

struct ConvertOptions {
  ConvertAction action = ConvertAction::Convert;
  std::optional<std::string> settingsFolder;  // the settings path's prefix, as the program takes it
  std::optional<int> day;                     // --date, as a day number
  bool csv = false;                           // --format=csv
  DayRule rule = DayRule::OnOrBefore;
  std::string file;                // --file
  std::vector<std::string> words;  // amount, currency, target currencies
};

struct OptionsRead {
  UsageError error = UsageError::None;
  std::string detail;
  ConvertOptions options;
};

// The arguments after the program's name. Options take their value as the next argument or after
// "=" (--date=2020-03-13); "--" ends the options; a word that starts with "-" and a digit is an
// amount («-12,5»), not an option. --help and --version win over everything else.
OptionsRead readOptions(std::span<const std::string_view> arguments);

}  // namespace varnotel
