// The flag a currency's row gets: the palette entry of its country, or a flag beyond the palette
// (the settings file then holds the European Union's entry).
#pragma once

#include <cstdint>
#include <string_view>

#include "core/flag_palette.hpp"

namespace varnotel {

struct FlagChoice {
  std::int16_t paletteIndex = kEuropeanUnionFlag;
  std::string_view extraTag;  // a tag of kExtraFlagTags, or empty for the palette entry alone

  bool operator==(const FlagChoice&) const = default;
};

// The flag of the currency `code` (three upper-case letters): its country's, the shared picture
// of a currency several countries use, or the European Union's for a code without one.
FlagChoice currencyFlag(std::string_view code);

}  // namespace varnotel
