// The days of a rate document (one day or many) after the rules: the newest day by date decides
// whether the document is used; any other day that breaks them is left out and counted.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "rates/history_csv.hpp"
#include "rates/rate_document.hpp"
#include "rates/rate_history.hpp"

namespace varnotel {

struct RateDays {
  RateReadError error = RateReadError::None;  // the document is refused whole
  std::string detail;
  RateHistory days;         // the days kept, never empty without an error
  std::size_t skipped = 0;  // the days left out
};

// The days as a reader found them (dates and rate texts as published, in any order): each one
// is checked (checkedDocument, then plausibleDocument). The newest day whose date reads must pass,
// or the document is refused with its reason; any other failing day, a date given twice (the
// second one) and a date that does not read are left out and counted.
RateDays checkedDays(std::vector<RateDocument> days, int today);

// The outcome of a history CSV read as a document: refused when it failed, or when its newest
// day by date was one of the lines left out.
RateDays daysOfHistoryCsv(HistoryRead read);

// A one-day document read without error, as days.
RateDays daysOfDocument(const RateDocument& document);

// The days of a read that failed.
RateDays refusedDays(const RateReadResult& failed);

}  // namespace varnotel
