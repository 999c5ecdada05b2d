#include "convert/amount_text.hpp"

#include "core/ascii_text.hpp"
#include "core/grouped_number.hpp"
#include "core/number_text.hpp"

namespace varnotel {
namespace {

// Whether the text is [sign] digits [point digits] [E [sign] digits], with at least one digit
// before the exponent; "." is the only point here (commas are made points before).
bool plainNumber(std::string_view text) {
  std::size_t i = 0;
  const auto digits = [&] {
    const std::size_t start = i;
    while (i < text.size() && isDigit(text[i])) ++i;
    return i - start;
  };
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t mantissa = digits();
  if (i < text.size() && text[i] == '.') {
    ++i;
    mantissa += digits();
  }
  if (mantissa == 0) return false;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (digits() == 0) return false;
  }
  return i == text.size();
}

}  // namespace

AmountRead readAmount(std::string_view text) {
  const std::string ungrouped = withoutThousandsGroups(withoutBlanks(text, " \t\n\r"));
  const std::string number = commasToDots(ungrouped);
  if (!plainNumber(number)) return {AmountError::NotAnAmount, {}};
  if (!isReadable(scanLeadingNumber(number))) return {AmountError::BeyondRange, {}};
  return {AmountError::None, number};
}

}  // namespace varnotel
