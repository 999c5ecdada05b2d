#include "convert/convert_options.hpp"

#include <algorithm>

#include "core/ascii_text.hpp"
#include "rates/day_number.hpp"

namespace varnotel {
namespace {

OptionsRead failed(UsageError error, std::string_view detail = {}) {
  OptionsRead out;
  out.error = error;
  out.detail = std::string(detail);
  return out;
}

bool isOption(std::string_view argument) {
  return argument.size() > 1 && argument[0] == '-' && !isDigit(argument[1]) && argument[1] != '.' &&
         argument[1] != ',';
}

bool asked(std::span<const std::string_view> arguments, std::string_view option) {
  for (const std::string_view argument : arguments) {
    if (argument == "--") return false;
    if (argument == option) return true;
  }
  return false;
}

}  // namespace

OptionsRead readOptions(std::span<const std::string_view> arguments) {
  OptionsRead out;
  ConvertOptions& options = out.options;
  if (asked(arguments, "--help") || asked(arguments, "-h")) {
    options.action = ConvertAction::Help;
    return out;
  }
  if (asked(arguments, "--version")) {
    options.action = ConvertAction::Version;
    return out;
  }
  bool ruleGiven = false;
  bool fileGiven = false;
  bool wordsOnly = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (wordsOnly || !isOption(argument)) {
      options.words.emplace_back(argument);
      continue;
    }
    if (argument == "--") {
      wordsOnly = true;
      continue;
    }
    const std::size_t equals = argument.find('=');
    const std::string_view name = argument.substr(0, equals);
    std::optional<std::string_view> value;
    if (equals != std::string_view::npos) value = argument.substr(equals + 1);
    const bool takesValue = name == "--settings" || name == "--date" || name == "--format" ||
                            name == "--rule" || name == "--file";
    if (!takesValue) return failed(UsageError::UnknownOption, argument);
    if (!value) {
      if (i + 1 == arguments.size()) return failed(UsageError::MissingValue, name);
      value = arguments[++i];
    }
    if (name == "--settings") {
      options.settingsFolder = std::string(*value);
    } else if (name == "--date") {
      const std::optional<int> day = dayNumber(*value);
      if (!day) return failed(UsageError::BadDate, *value);
      options.day = day;
    } else if (name == "--format") {
      if (*value != "csv" && *value != "text") return failed(UsageError::BadFormat, *value);
      options.csv = *value == "csv";
    } else if (name == "--rule") {
      const std::optional<DayRule> rule = ruleNamed(*value);
      if (!rule) return failed(UsageError::BadRule, *value);
      options.rule = *rule;
      ruleGiven = true;
    } else {
      options.file = std::string(*value);
      fileGiven = true;
    }
  }
  if (fileGiven) {
    options.action = ConvertAction::File;
    if (!options.words.empty()) return failed(UsageError::WordsWithFile, options.words.front());
    if (options.day) return failed(UsageError::DateWithFile);
    return out;
  }
  if (ruleGiven) return failed(UsageError::RuleWithoutFile);
  if (options.words.size() < 2) return failed(UsageError::MissingWords);
  return out;
}

}  // namespace varnotel
