// A currency's name from ICU's data (CLDR), in the interface's language.
#pragma once

#include <QString>
#include <string_view>

namespace varnotel {

// The ICU locale of the interface's language ("fr", "en", "pt_PT", ...), itself a translated text.
QByteArray interfaceIcuLocale();

// The currency's name in `icuLocale` («yen japonais»); the code itself when ICU has none.
QString currencyName(std::string_view code, const char* icuLocale);

}  // namespace varnotel
