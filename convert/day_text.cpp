#include "convert/day_text.hpp"

#include <string>

#include "rates/day_number.hpp"

namespace varnotel {

std::optional<int> writtenDay(std::string_view text) {
  if (text.size() == 10 && (text[2] == '/' || text[2] == '.' || text[2] == '-') && text[5] == text[2]) {
    std::string iso(text.substr(6, 4));
    iso.append("-").append(text.substr(3, 2)).append("-").append(text.substr(0, 2));
    return dayNumber(iso);
  }
  return dayNumber(text);
}

}  // namespace varnotel
