#include "rates/options_file.hpp"

#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "core/ascii_text.hpp"
#include "core/files/regular_file.hpp"

namespace varnotel {
namespace {

constexpr std::string_view kSection = "[RATES]";
constexpr std::string_view kKey = "AUTOMATICUPDATE";

// The lines of a text, without their line ends, a last one without its line end included.
std::vector<std::string_view> linesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return lines;
}

bool isSection(std::string_view line) {
  const std::string_view trimmed = withoutBlanks(line);
  return !trimmed.empty() && trimmed.front() == '[';
}

// The value of a "key = value" line when its key is `key` (compared in upper case).
std::optional<std::string_view> valueOf(std::string_view line, std::string_view key) {
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos || asciiUpper(withoutBlanks(line.substr(0, equals))) != key)
    return std::nullopt;
  return withoutBlanks(line.substr(equals + 1));
}

// The file's text, or why it does not read; a missing file reads as empty.
struct FileText {
  std::string text;
  OptionsUnread unread;
};

FileText fileText(const std::string& path) {
  FileText file;
  // One byte more than the limit, so that a longer file is seen to be longer.
  RegularFileRead read = readRegularFileReporting(path, kOptionsReadLimit + 1);
  if (!read.bytes) {
    if (read.error != std::errc::no_such_file_or_directory)
      file.unread = {OptionsFault::CannotOpen, read.error};
  } else if (read.error) {
    file.unread = {OptionsFault::CannotOpen, read.error};
  } else if (read.bytes->size() > kOptionsReadLimit) {
    file.unread.fault = OptionsFault::TooLarge;
  } else if (read.bytes->find('\0') != std::string::npos) {
    file.unread.fault = OptionsFault::NulByte;
  } else {
    file.text = std::move(*read.bytes);
  }
  return file;
}

}  // namespace

Options parseOptions(std::string_view text) {
  Options options;
  bool inRates = false;
  // A last line without its line end counts too: a half-written "true" is no "true".
  for (const std::string_view line : linesOf(text)) {
    if (isSection(line)) {
      inRates = asciiUpper(withoutBlanks(line)) == kSection;
      continue;
    }
    if (!inRates) continue;
    if (const std::optional<std::string_view> value = valueOf(line, kKey)) {
      options.automaticUpdate = asciiUpper(*value) == "TRUE";
    }
  }
  return options;
}

std::string optionsText(std::string_view previous, const Options& options) {
  const std::string setting = std::string("AutomaticUpdate=") + (options.automaticUpdate ? "true" : "false");
  std::string text;
  bool inRates = false;
  bool written = false;
  for (const std::string_view line : linesOf(previous)) {
    if (isSection(line)) {
      inRates = asciiUpper(withoutBlanks(line)) == kSection;
      text += std::string(line) + "\r\n";
      if (inRates && !written) {
        text += setting + "\r\n";
        written = true;
      }
      continue;
    }
    if (inRates && valueOf(line, kKey)) continue;  // the one written after the section's name
    text += std::string(line) + "\r\n";
  }
  if (!written) text += "[Rates]\r\n" + setting + "\r\n";
  return text;
}

OptionsRead readOptions(const std::string& path) {
  const FileText file = fileText(path);
  if (file.unread.fault != OptionsFault::None) return {{}, file.unread};
  return {parseOptions(file.text), {}};
}

OptionsSave writeOptions(const std::string& path, const Options& options) {
  OptionsSave save;
  const FileText file = fileText(path);
  if (file.unread.fault != OptionsFault::None) {
    save.outcome = OptionsSaveOutcome::FileUnread;
    save.unread = file.unread;
    return save;
  }
  save.write = replaceFileContent(path, optionsText(file.text, options));
  if (!save.write.ok()) save.outcome = OptionsSaveOutcome::NotWritten;
  return save;
}

}  // namespace varnotel
