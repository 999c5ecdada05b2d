// Every currency the program can give a rate: the ECB's of a day, the pegged currencies at their
// parity and the euro's legacy currencies at their fixed rate, each with where its rate comes from.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rates/rate_document.hpp"
#include "rates/rate_origins.hpp"

namespace varnotel {

struct CatalogueEntry {
  std::string code;  // three upper-case letters
  double rate = 0;   // units per euro, as readPublishedRate reads the published or fixed text
  RateOrigin origin;

  bool operator==(const CatalogueEntry&) const = default;
};

// The ECB's currencies of `day` (the newest day held, when there is one) in its order, then the
// pegged currencies, then the legacy ones; each code once. A legacy or pegged currency the day
// still lists, dated on or after its fixed rate's first day, is listed at its fixed rate only.
std::vector<CatalogueEntry> currencyCatalogue(const std::optional<RateDocument>& day);

}  // namespace varnotel
