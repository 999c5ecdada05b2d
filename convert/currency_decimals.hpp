// The number of decimals a currency is usually written with, for a currency outside the table.
#pragma once

#include <cstdint>
#include <string_view>

namespace varnotel {

// The currency's minor unit by ICU (CLDR's data: JPY 0, USD 2, KWD 3, ITL 0), at most 3 as the
// table's rows; 2 for a code ICU does not know.
std::int16_t currencyDecimals(std::string_view code);

}  // namespace varnotel
