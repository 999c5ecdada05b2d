#include "rates/options_file.hpp"

#include <optional>
#include <vector>

#include "core/ascii_text.hpp"
#include "core/files/regular_file.hpp"

namespace varnotel {
namespace {

constexpr std::string_view kSection = "[RATES]";
constexpr std::string_view kKey = "AUTOMATICUPDATE";

// The lines of a text, without their line ends; a last line without one is left out.
std::vector<std::string_view> completeLines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    text.remove_prefix(end + 1);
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

std::optional<std::string> fileText(const std::string& path) {
  std::optional<std::string> bytes = readRegularFile(path, kOptionsReadLimit + 1);
  if (!bytes || bytes->size() > kOptionsReadLimit || bytes->find('\0') != std::string::npos)
    return std::nullopt;
  return bytes;
}

}  // namespace

Options parseOptions(std::string_view text) {
  Options options;
  bool inRates = false;
  // A last line without its line end still counts here: a half-written "true" is no "true".
  const std::string whole = std::string(text) + (text.empty() || text.back() == '\n' ? "" : "\n");
  for (const std::string_view line : completeLines(whole)) {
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
  for (const std::string_view line : completeLines(previous)) {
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

Options readOptions(const std::string& path) {
  const std::optional<std::string> text = fileText(path);
  return text ? parseOptions(*text) : Options{};
}

WriteResult writeOptions(const std::string& path, const Options& options) {
  return replaceFileContent(path, optionsText(fileText(path).value_or(std::string()), options));
}

}  // namespace varnotel
