// A desktop search's text read as a conversion: «250 gbp», «250 gbp usd», «100 usd 13/03/2020».
#pragma once

#include <optional>
#include <string_view>

#include "convert/conversion_answer.hpp"

namespace varnotel {

// An amount, a currency, any further currencies and at most one date (13/03/2020, 13.03.2020,
// 13-03-2020 or 2020-03-13, last), separated by blanks; nothing for any other text, decided without reading a
// file. The currencies are words of one to four characters that are not digits.
std::optional<ConversionRequest> searchRequest(std::string_view text);

}  // namespace varnotel
