// The flags beyond the palette: a tag for each, the two-letter code of the country it shows, or
// the currency code of a currency several countries share.
#pragma once

#include <array>
#include <string_view>

namespace varnotel {

inline constexpr std::array<std::string_view, 25> kExtraFlagTags = {
    "US",  "JP", "CN", "AU", "BR", "CA", "HK", "ID", "IL", "IN", "KR",
    "MX",  "MY", "NZ", "PH", "SG", "TH", "ZA", "BA", "CV", "KM", "ST",
    "XOF",  // the West African states of the CFA franc
    "XAF",  // the Central African states of the CFA franc
    "XPF",  // the French territories of the Pacific
};

// True for a tag of kExtraFlagTags.
bool isExtraFlag(std::string_view tag);

}  // namespace varnotel
