// What ICU's data (CLDR) says of a currency: its usual number of decimals and its name in a language.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace varnotel {

// The most decimals a row can show.
inline constexpr std::int16_t kMostDecimals = 3;

// The currency's usual number of decimals, its minor unit (JPY 0, USD 2, KWD 3, ITL 0), at most
// kMostDecimals; 2 for a code ICU does not know or a text that is not a currency code.
std::int16_t currencyDecimals(std::string_view code);

// The currency's name in `icuLocale` ("fr", "pt_PT"): «yen japonais»; for a code ICU has no name
// of, the code itself as ICU gives it; empty for a text that is not a currency code.
std::u16string currencyLongName(std::string_view code, const char* icuLocale);

}  // namespace varnotel
