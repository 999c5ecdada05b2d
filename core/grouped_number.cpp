#include "core/grouped_number.hpp"

#include <cstddef>

#include "core/ascii_text.hpp"

namespace varnotel {

namespace {

// The characters the leading-number scan skips wherever they stand.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool isSeparator(char c) { return c == ',' || c == '.'; }

// Where the leading number's digits and separators begin (after blanks and a sign) and end.
struct NumberSpan {
  std::size_t begin = 0;
  std::size_t end = 0;
};

NumberSpan leadingDigitsAndSeparators(std::string_view text) {
  std::size_t p = 0;
  while (p < text.size() && isBlank(text[p])) ++p;
  if (p < text.size() && (text[p] == '+' || text[p] == '-')) ++p;
  NumberSpan span{p, p};
  while (span.end < text.size() &&
         (isDigit(text[span.end]) || isSeparator(text[span.end]) || isBlank(text[span.end])))
    ++span.end;
  return span;
}

// True when `whole`, split at every `grouping` character, is a first group of at least one digit
// followed by groups of exactly three digits (blanks do not count), and holds at least one split.
bool isGroupedWhole(std::string_view whole, char grouping) {
  std::size_t groups = 0;
  std::size_t digits = 0;
  for (const char c : whole) {
    if (isBlank(c)) continue;
    if (c == grouping) {
      if (digits == 0 || (groups > 0 && digits != 3)) return false;
      ++groups;
      digits = 0;
    } else if (isDigit(c)) {
      ++digits;
    } else {
      return false;  // the decimal separator stands before a grouping character
    }
  }
  return groups > 0 && digits == 3;
}

}  // namespace

std::string withoutThousandsGroups(std::string_view text) {
  const NumberSpan span = leadingDigitsAndSeparators(text);
  const std::string_view number = text.substr(span.begin, span.end - span.begin);
  const std::size_t lastComma = number.rfind(',');
  const std::size_t lastPoint = number.rfind('.');
  if (lastComma == std::string_view::npos || lastPoint == std::string_view::npos) return std::string(text);

  const char decimal = lastComma > lastPoint ? ',' : '.';
  const char grouping = decimal == ',' ? '.' : ',';
  const std::size_t point = number.find(decimal);
  if (!isGroupedWhole(number.substr(0, point), grouping)) return std::string(text);

  std::string out(text.substr(0, span.begin));
  for (const char c : number.substr(0, point)) {
    if (c != grouping) out += c;
  }
  out += '.';
  out += text.substr(span.begin + point + 1);
  return out;
}

}  // namespace varnotel
