// Applying a rate document to the table: which used rows take a published rate, which a legacy
// currency's fixed rate or a pegged currency's parity, which keep theirs, and where each row's rate comes
// from afterwards.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/currency_table.hpp"
#include "rates/rate_document.hpp"
#include "rates/rate_origins.hpp"

namespace varnotel {

// A row that took the document's rate: its rate before and after.
struct RateChange {
  int row = 0;
  Value before;
  double after = 0;

  bool operator==(const RateChange&) const = default;
};

// Row numbers (1..19, ascending) of the used rows, each in one list.
struct RateChanges {
  std::vector<RateChange> updated;  // the name is a code of the document: the row takes its rate
  std::vector<int> fixed;           // a legacy currency on or after its joining day: its fixed rate
  std::vector<int> pegged;          // a pegged currency from its parity's first day: the parity
  std::vector<int> stopped;         // an earlier document's rate that this later one lacks: kept
  std::vector<int> missing;         // every other used row (a name the document lacks): kept
  RateOrigins origins;              // the origin of every used row's rate after the change
  bool fixedChanged = false;        // a fixed or pegged row did not hold its rate before

  // True when the document gives no row a rate it did not hold already at its fixed rate or parity:
  // nothing is to be written.
  bool empty() const { return updated.empty() && !fixedChanged; }
  std::vector<int> updatedRows() const;
};

// Applies `document` to the used rows of `table`, whose rates came from `origins`:
// - a legacy currency's row (any case, blanks around) takes its fixed rate when the document is
//   dated on or after its joining day; before that day it is like any other currency; a pegged
//   currency's row likewise takes its parity from the day the parity took effect;
// - a row whose name, without surrounding blanks and in upper case, is a code of the document
//   takes the document's rate as readPublishedRate reads it (the first one when a code appears
//   twice; an unreadable rate text leaves the row as if the code were missing);
// - every other row keeps its rate: one an earlier document gave is `stopped` (its origin then
//   says later documents lack it), the others are `missing`.
// The rates are saved in the table's usual number form.
RateChanges applyRates(CurrencyTable& table, const RateDocument& document, const RateOrigins& origins = {});

// The newest date of the rates the document would replace, when it is later than the document's
// own date (an old file, the rates of a past day); nothing when the document is as new or newer.
std::optional<std::string> newerHeldDate(const CurrencyTable& table, const RateDocument& document,
                                         const RateOrigins& origins);

}  // namespace varnotel
