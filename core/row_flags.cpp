#include "core/row_flags.hpp"

#include <algorithm>

#include "core/ascii_text.hpp"
#include "core/extra_flags.hpp"
#include "core/files/regular_file.hpp"
#include "core/flag_palette.hpp"
#include "core/headed_lines.hpp"

namespace varnotel {
namespace {

constexpr std::string_view kHeader = "varnotel flags 1";

// A tag: two to three ASCII upper-case letters or digits.
bool isTagForm(std::string_view tag) {
  return tag.size() >= 2 && tag.size() <= 3 &&
         std::all_of(tag.begin(), tag.end(), [](char c) { return (c >= 'A' && c <= 'Z') || isDigit(c); });
}

// "TAG<tab>NAME"; the name takes the rest of the line.
std::optional<RowFlag> parseEntry(std::string_view line) {
  const std::size_t tab = line.find('\t');
  if (tab == std::string_view::npos) return std::nullopt;
  const std::string_view tag = line.substr(0, tab);
  const std::string_view name = line.substr(tab + 1);
  if (!isTagForm(tag) || name.empty() || name != rowFlagKey(name)) return std::nullopt;
  return RowFlag{std::string(name), std::string(tag)};
}

}  // namespace

std::string rowFlagKey(std::string_view currencyName) { return asciiUpper(withoutBlanks(currencyName)); }

std::optional<std::string> rowFlagOf(const RowFlags& flags, const CurrencyRow& row) {
  if (!row.used() || row.flagIndex != kEuropeanUnionFlag) return std::nullopt;
  const std::string key = rowFlagKey(row.currencyName);
  for (const RowFlag& entry : flags.entries) {
    if (entry.name == key) return isExtraFlag(entry.tag) ? std::optional(entry.tag) : std::nullopt;
  }
  return std::nullopt;
}

RowFlags withRowFlag(RowFlags flags, std::string_view currencyName, std::string_view tag) {
  const std::string key = rowFlagKey(currencyName);
  std::erase_if(flags.entries, [&](const RowFlag& entry) { return entry.name == key; });
  if (!tag.empty() && !key.empty()) flags.entries.push_back({key, std::string(tag)});
  return flags;
}

std::string rowFlagsText(const RowFlags& flags) {
  std::string text(kHeader);
  text += "\r\n";
  for (const RowFlag& entry : flags.entries) text += entry.tag + '\t' + entry.name + "\r\n";
  return text;
}

std::optional<RowFlags> parseRowFlags(std::string_view text) {
  const std::optional<std::vector<std::string_view>> lines = headedLines(text, kHeader);
  if (!lines || lines->size() > kMaxRecords) return std::nullopt;
  RowFlags flags;
  for (const std::string_view line : *lines) {
    std::optional<RowFlag> entry = parseEntry(line);
    if (!entry) return std::nullopt;
    const bool repeated = std::any_of(flags.entries.begin(), flags.entries.end(),
                                      [&](const RowFlag& e) { return e.name == entry->name; });
    if (repeated) return std::nullopt;
    flags.entries.push_back(std::move(*entry));
  }
  return flags;
}

RowFlags readRowFlags(const std::string& path) {
  const std::optional<std::string> bytes = readRegularFile(path, kRowFlagsReadLimit + 1);
  if (!bytes || bytes->size() > kRowFlagsReadLimit) return {};
  return parseRowFlags(*bytes).value_or(RowFlags{});
}

WriteResult writeRowFlags(const std::string& path, const RowFlags& flags) {
  return replaceFileContent(path, rowFlagsText(flags));
}

}  // namespace varnotel
