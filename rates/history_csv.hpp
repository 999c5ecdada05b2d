// The ECB's history CSV, read into a rate history and written from one: a header "Date,USD,...,"
// and one line per day ("2026-04-13,1.1684,...,"), "N/A" where a day has no rate.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "rates/rate_document.hpp"
#include "rates/rate_history.hpp"

namespace varnotel {

struct HistoryRead {
  // NotARateDocument: no "Date" header or a header code that is not three letters; RepeatedCode:
  // a code twice in the header; TooLarge: more good days than asked for. The history is then empty.
  RateReadError error = RateReadError::None;
  std::string detail;
  RateHistory history;
  // Lines that were not used: a field count other than the header's, a date that does not read
  // or is not plausible, a rate that does not read or is not plausible, a date seen before.
  std::size_t skipped = 0;
  // The newest plausible date among the skipped lines and why it was skipped; a document whose
  // newest day is one of these is refused whole.
  std::optional<int> newestSkipped;
  RateReadResult newestSkippedReason;
};

// Reads every line: fields separated by ",", blanks around them skipped, lines ending in LF or
// CR LF, a trailing separator as the ECB writes it, dates as "2024-06-28" or "28 June 2024",
// any order of lines. The first line of a date seen twice is kept.
HistoryRead readHistoryCsv(std::string_view bytes, int today, std::size_t maxDays);

// The history in the ECB's form, newest day first, every line ending in LF.
std::string historyCsvText(const RateHistory& history);

}  // namespace varnotel
