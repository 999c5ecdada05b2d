// Applying a rate document to the table: which used rows take a published rate, which keep theirs.
#pragma once

#include <vector>

#include "core/currency_table.hpp"
#include "rates/rate_document.hpp"

namespace varnotel {

// Row numbers (1..19, ascending) of the used rows.
struct RateChanges {
  std::vector<int> updated;  // the name is a code of the document: the row takes its rate
  std::vector<int> kept;     // every other used row (a legacy currency, a name the document lacks)
};

// Gives each used row whose currencyName, without surrounding blanks and in upper case, is a code
// of the document (the first one when a code appears twice) the document's rate as
// readPublishedRate reads it (a number, saved in the table's usual form); every other row stays
// as it was. The document is one read without error; a rate text that is not a published rate
// would leave its row kept. Nothing is to be written when `updated` is empty.
RateChanges applyRates(CurrencyTable& table, const RateDocument& document);

}  // namespace varnotel
