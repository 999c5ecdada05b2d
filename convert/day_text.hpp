// A day as people write it outside the window: 13/03/2020, 13.03.2020, 13-03-2020 or 2020-03-13.
#pragma once

#include <optional>
#include <string_view>

namespace varnotel {

// The day number (rates/day_number.hpp) of such a date; nothing for any other text or a day that
// does not exist.
std::optional<int> writtenDay(std::string_view text);

}  // namespace varnotel
