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

// Why a line of a history was left out.
enum class HistoryLineFault {
  None,
  Fields,          // not as many fields as the header
  Date,            // its first field is no date
  DateOutOfRange,  // a date before the first rates or after tomorrow (detail: the date, "YYYY-MM-DD")
  Rate,            // a rate that does not read or is not plausible (detail: the code and the field)
  NoRates,         // not one rate
};

// A line left out and why; the header is line 1.
struct HistoryLineProblem {
  std::size_t line = 0;  // 0: none
  HistoryLineFault fault = HistoryLineFault::None;
  std::string detail;  // printable ASCII, cut short
};

struct HistoryRead {
  // NotARateDocument: no "Date" header or a header code that is not three letters; RepeatedCode:
  // a code twice in the header; TooLarge: more days than asked for, more codes than a document
  // holds. The history is then empty.
  RateReadError error = RateReadError::None;
  std::string detail;
  RateHistory history;
  // Lines that were not used: a field count other than the header's, a date that does not read
  // or is not plausible, a rate that does not read or is not plausible, a date seen before.
  std::size_t skipped = 0;
  // The first of those lines that was left out for anything but its date being seen before: a
  // history with one did not read whole, and written again it would lose what that line holds.
  HistoryLineProblem firstBadLine;
  // The newest plausible date among the skipped lines and why it was skipped; a document whose
  // newest day is one of these is refused whole.
  std::optional<int> newestSkipped;
  RateReadResult newestSkippedReason;
};

// Reads every line: fields separated by ",", blanks around them skipped, lines ending in LF or
// CR LF, a trailing separator as the ECB writes it, dates as "2024-06-28" or "28 June 2024",
// any order of lines. The first line of a date seen twice is kept; `maxDays` counts each date once.
HistoryRead readHistoryCsv(std::string_view bytes, int today, std::size_t maxDays);

// The history in the ECB's form, newest day first, every line ending in LF.
std::string historyCsvText(const RateHistory& history);

}  // namespace varnotel
