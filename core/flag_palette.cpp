#include "core/flag_palette.hpp"

namespace varnotel {

const std::array<std::string_view, kPaletteSize> kFlagTags = {
    "AD", "AT", "CS", "LU", "CZ", "DE", "BE",  //
    "CH", "ES", "FI", "HR", "FR", "DK", "MK",  //
    "NL", "IS", "MT", "LI", "MC", "IE", "RO",  //
    "CY", "EE", "SE", "LV", "UK", "PL", "NO",  //
    "AL", "GR", "LT", "SI", "SK", "PT", "BG",  //
    "VA", "IT", "EU", "TR", "YU", "GB", "HU",
};

std::optional<std::string_view> flagTag(int index) {
  if (index < 0 || index >= kPaletteSize) return std::nullopt;
  return kFlagTags[static_cast<std::size_t>(index)];
}

}  // namespace varnotel
