// The fixed palette of 42 flags: palette index and two-letter tag.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace varnotel {

inline constexpr std::int16_t kPaletteSize = 42;

// The entry the configuration dialog offers for a row that has no flag yet ("DE").
inline constexpr std::int16_t kDefaultFlag = 5;

// The European Union's entry ("EU"): what the settings file holds for a row that shows a flag
// beyond the palette.
inline constexpr std::int16_t kEuropeanUnionFlag = 37;

// Tags in index order.
extern const std::array<std::string_view, kPaletteSize> kFlagTags;

// The tag of palette entry `index`; nothing for an index outside 0..41.
std::optional<std::string_view> flagTag(int index);

}  // namespace varnotel
