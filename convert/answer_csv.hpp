// The converter's answers for scripts: CSV with a header line, ISO dates and "." as the decimal point.
#pragma once

#include <string>
#include <string_view>

#include "convert/conversion_answer.hpp"
#include "convert/quoted_rate.hpp"

namespace varnotel {

// The word a rate's origin is named by: "euro", "ecb", "ecb-absent", "ecb-mean", "fixed",
// "pegged", "typed".
std::string_view originWord(RateKind kind);

// A field as CSV writes it: in double quotes (doubled inside) when it holds a separator, a quote or
// a line end.
std::string csvField(std::string_view text, char separator = ',');

// A rate in the number text's form with "." (15 significant digits at most).
std::string rateField(double rate);

// The header line and one line per converted line of the answer, each ending in LF.
std::string answerCsv(const ConversionAnswer& answer);

}  // namespace varnotel
