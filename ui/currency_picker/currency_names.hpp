// A currency's name and usual number of decimals, from ICU's data (CLDR), in the interface's
// language.
#pragma once

#include <QString>
#include <string_view>

namespace varnotel {

// The most decimals a row can show.
inline constexpr int kMostDecimals = 3;

// The ICU locale of the interface's language ("fr", "en", "pt_PT", ...), itself a translated text.
QByteArray interfaceIcuLocale();

// The currency's name in `icuLocale` («yen japonais»); the code itself when ICU has none.
QString currencyName(std::string_view code, const char* icuLocale);

// The currency's usual number of decimals (JPY 0, USD 2), at most kMostDecimals; 2 when ICU does
// not know the code.
int currencyDecimals(std::string_view code);

}  // namespace varnotel
