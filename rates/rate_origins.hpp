// Where each row's rate comes from, and the file "varnotel.origins" beside the settings file that
// keeps it from one run to the next.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/currency_table.hpp"
#include "core/files/atomic_file.hpp"
#include "rates/pegged_currencies.hpp"

namespace varnotel {

enum class OriginKind {
  Typed,      // typed in the dialog, or a name no document has given a rate
  Ecb,        // the ECB's rate of `date`
  EcbAbsent,  // the ECB's rate of `date`, which later documents lack (a currency it stopped)
  Fixed,      // a legacy currency's irrevocable rate, since `date` (the day it joined the euro)
  Pegged,     // a pegged currency's parity with the euro, since `date` (the day it took effect)
};

struct RateOrigin {
  OriginKind kind = OriginKind::Typed;
  std::string date;                     // "YYYY-MM-DD"; empty for Typed
  const PeggedCurrency* peg = nullptr;  // for Pegged: the currency whose parity it is

  bool operator==(const RateOrigin&) const = default;
};

// The origin of a rate `rate` held by a row whose name, without blanks and in upper case, is `name`.
struct OriginEntry {
  std::string name;
  double rate = 0;
  RateOrigin origin;
};

struct RateOrigins {
  std::vector<OriginEntry> entries;
  // Set only for a folder without an origin file: the date of "varnotel.date", the date of the
  // last rates an earlier version of the program applied to the rows named by a currency code.
  std::optional<std::string> undividedDate;
};

inline constexpr const char* kRateOriginsFileName = "varnotel.origins";

// At most this many bytes of the origin file are read (19 rows need about 1 KiB).
inline constexpr std::size_t kRateOriginsReadLimit = std::size_t{64} * 1024;

// The key a row's name is known by: without blanks around it, ASCII letters in upper case.
std::string originKey(std::string_view currencyName);

// Where row `row`'s rate comes from: a legacy currency at its fixed rate is Fixed, a pegged one
// at its parity Pegged, whatever the file says; otherwise the entry of the same name and rate (a rate changed
// since, by the dialog or another program, is Typed); without an origin file, a three-letter name took the
// date file's date.
RateOrigin originOf(const RateOrigins& origins, const CurrencyRow& row);

// `made`, then the entries of `before` whose names `made` does not have (rows another program
// holds, whose records it is saving).
RateOrigins withOtherNames(const RateOrigins& made, const RateOrigins& before);

// The rows whose ECB rates are of one earlier day than the rates' date.
struct RowsBehind {
  std::string date;                // "YYYY-MM-DD"
  std::vector<std::string> names;  // as the rows hold them, without blanks around, in row order

  bool operator==(const RowsBehind&) const = default;
};

// The date of the rates in use: the newest day of the ECB rates the used rows hold (fixed, pegged
// and typed rates do not count), and the rows whose ECB rates are older (no later document rated
// them: a currency the ECB stopped, a code of the user's own), by their days, oldest first.
struct RatesDate {
  std::optional<std::string> date;  // nothing when no row holds an ECB rate
  std::vector<RowsBehind> behind;

  bool operator==(const RatesDate&) const = default;
};
RatesDate ratesDate(const CurrencyTable& table, const RateOrigins& origins);

// The file's text, and the origins a text holds (nothing for a text that is not such a file). A
// pegged rate is known by its name and rate, so the text leaves it out like a typed one: an
// earlier version, which knows no parity, still reads the file whole.
std::string originsText(const RateOrigins& origins);
std::optional<RateOrigins> parseOrigins(std::string_view text);

// The origins the origin file at `originsPath` holds, or without a readable one the date of the
// date file at `datePath` for every row (see RateOrigins::undividedDate), or nothing known.
RateOrigins readRateOrigins(const std::string& originsPath, const std::string& datePath);

// Replaces the origin file atomically; on failure the old file stays.
WriteResult writeRateOrigins(const std::string& originsPath, const RateOrigins& origins);

}  // namespace varnotel
