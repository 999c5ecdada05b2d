#include "rates/typed_date.hpp"

#include <array>
#include <cstddef>

#include "core/ascii_text.hpp"
#include "rates/day_number.hpp"

namespace varnotel {

namespace {

struct Field {
  std::string_view text;
  bool digits = false;
};

// The length of the separator at the start of `text`: a blank, ".", "/", "-", ",", or a no-break
// space (U+00A0, U+202F); 0 when none is there.
std::size_t separatorAt(std::string_view text) {
  const char c = text.front();
  if (c == ' ' || c == '\t' || c == '.' || c == '/' || c == '-' || c == ',') return 1;
  if (text.starts_with("\xC2\xA0")) return 2;
  if (text.starts_with("\xE2\x80\xAF")) return 3;
  return 0;
}

// The fields of `text`: runs of digits, and runs of anything else that is no separator; at most
// four are kept (four is already too many).
std::vector<Field> fieldsOf(std::string_view text) {
  std::vector<Field> fields;
  while (!text.empty() && fields.size() < 4) {
    if (const std::size_t separator = separatorAt(text); separator > 0) {
      text.remove_prefix(separator);
      continue;
    }
    const bool digits = isDigit(text.front());
    std::size_t length = 0;
    while (length < text.size() && separatorAt(text.substr(length)) == 0 && isDigit(text[length]) == digits)
      ++length;
    fields.push_back({text.substr(0, length), digits});
    text.remove_prefix(length);
  }
  return fields;
}

std::optional<int> numberOf(const Field& field, std::size_t most) {
  if (!field.digits || field.text.size() > most) return std::nullopt;
  int value = 0;
  for (const char c : field.text) value = value * 10 + (c - '0');
  return value;
}

std::optional<int> yearOf(const Field& field) {
  if (!field.digits || (field.text.size() != 2 && field.text.size() != 4)) return std::nullopt;
  const int value = *numberOf(field, 4);
  if (field.text.size() == 4) return value;
  return value >= 69 ? 1900 + value : 2000 + value;
}

std::optional<int> monthOf(const Field& field, const DateForm& form) {
  if (field.digits) return numberOf(field, 2);
  for (std::size_t i = 0; i < form.monthNames.size(); ++i) {
    if (form.monthNames[i] == field.text) return static_cast<int>(i % 12) + 1;
  }
  return std::nullopt;
}

}  // namespace

std::optional<int> typedDay(std::string_view text, const DateForm& form) {
  const std::vector<Field> fields = fieldsOf(text);
  if (fields.size() != 3) return std::nullopt;
  // Where the year, the month and the day are among the three fields.
  std::array<std::size_t, 3> at{2, 1, 0};  // year, month, day
  const bool iso = fields[0].digits && fields[0].text.size() == 4;
  if (iso || form.order == DateOrder::YearMonthDay) {
    at = {0, 1, 2};
  } else if (form.order == DateOrder::MonthDayYear) {
    at = {2, 0, 1};
  }
  const std::optional<int> year = yearOf(fields[at[0]]);
  const std::optional<int> month = monthOf(fields[at[1]], form);
  const std::optional<int> day = numberOf(fields[at[2]], 2);
  if (!year || !month || !day) return std::nullopt;
  return existingDay(*year, *month, *day);
}

}  // namespace varnotel
