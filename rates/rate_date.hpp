// The date of a rate document in its published forms.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace varnotel {

// "2024-06-28" or "28 June 2024" (English month name, any case; blanks around) as "2024-06-28";
// nothing for anything else or a day that does not exist (2023-02-29).
std::optional<std::string> normalisedRateDate(std::string_view text);

}  // namespace varnotel
