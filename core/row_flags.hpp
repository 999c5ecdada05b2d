// The flags beyond the palette that rows show, kept in "varnotel.flags" beside the settings file.
// The settings file holds the European Union's palette entry for such a row, so that a version
// without this file reads every record and shows that flag; this file then names the row's own.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/currency_table.hpp"
#include "core/files/atomic_file.hpp"

namespace varnotel {

inline constexpr const char* kRowFlagsFileName = "varnotel.flags";

// At most this many bytes of the file are read (19 rows need a few hundred).
inline constexpr std::size_t kRowFlagsReadLimit = std::size_t{64} * 1024;

// The flag a row of name `name` shows. `name` is in key form: without blanks around it, ASCII
// letters in upper case. `tag` may be one this version does not know (a later version's), kept
// as it is and never shown.
struct RowFlag {
  std::string name;
  std::string tag;

  bool operator==(const RowFlag&) const = default;
};

struct RowFlags {
  std::vector<RowFlag> entries;  // each name once

  bool operator==(const RowFlags&) const = default;
};

// The key a row's name is known by in the file.
std::string rowFlagKey(std::string_view currencyName);

// The flag beyond the palette row `row` shows: the file's tag for its name, when the row is used,
// holds the European Union's entry and the tag is one of kExtraFlagTags; nothing otherwise.
std::optional<std::string> rowFlagOf(const RowFlags& flags, const CurrencyRow& row);

// The flags with the entry of `currencyName` set to `tag`, or taken out when `tag` is empty.
RowFlags withRowFlag(RowFlags flags, std::string_view currencyName, std::string_view tag);

// The file's text, and the flags a text holds (nothing for a text that is not such a file).
std::string rowFlagsText(const RowFlags& flags);
std::optional<RowFlags> parseRowFlags(std::string_view text);

// The flags the flag file at `path` holds; none for a missing, damaged or oversized file or one
// that is not a regular file (a named pipe is never opened for reading).
RowFlags readRowFlags(const std::string& path);

// Replaces the file atomically; on failure the old file stays.
WriteResult writeRowFlags(const std::string& path, const RowFlags& flags);

}  // namespace varnotel
