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

// The pasted forms are UTF-8; each helper gives the length of the form at `p`, 0 when none.
constexpr std::string_view kNoBreakSpace = "\xC2\xA0";
constexpr std::string_view kNarrowNoBreakSpace = "\xE2\x80\xAF";
constexpr std::string_view kMinusSign = "\xE2\x88\x92";
constexpr std::string_view kRightSingleQuote = "\xE2\x80\x99";
constexpr std::string_view kCurrencySigns[] = {"\xE2\x82\xAC", "$", "\xC2\xA3", "\xC2\xA5"};

bool isCapital(char c) { return c >= 'A' && c <= 'Z'; }
bool isLetter(char c) { return isCapital(c) || (c >= 'a' && c <= 'z'); }

std::size_t formAt(std::string_view text, std::size_t p, std::string_view form) {
  return text.substr(p).starts_with(form) ? form.size() : 0;
}

std::size_t blankAt(std::string_view text, std::size_t p) {
  if (p < text.size() && isBlank(text[p])) return 1;
  if (const std::size_t n = formAt(text, p, kNoBreakSpace)) return n;
  return formAt(text, p, kNarrowNoBreakSpace);
}

std::size_t skipBlanks(std::string_view text, std::size_t p) {
  while (const std::size_t n = blankAt(text, p)) p += n;
  return p;
}

std::size_t currencyAt(std::string_view text, std::size_t p) {
  for (const std::string_view sign : kCurrencySigns) {
    if (const std::size_t n = formAt(text, p, sign)) return n;
  }
  const bool code = p + 3 <= text.size() && isCapital(text[p]) && isCapital(text[p + 1]) &&
                    isCapital(text[p + 2]) && (p + 3 == text.size() || !isLetter(text[p + 3]));
  return code ? 3 : 0;
}

std::size_t apostropheAt(std::string_view text, std::size_t p) {
  if (p < text.size() && text[p] == '\'') return 1;
  return formAt(text, p, kRightSingleQuote);
}

// A sign at `p`: its length, and "-" or "+" as the scan reads it.
struct Sign {
  std::size_t length = 0;
  char ascii = '+';
};

Sign signAt(std::string_view text, std::size_t p) {
  if (p < text.size() && (text[p] == '+' || text[p] == '-')) return {1, text[p]};
  if (const std::size_t n = formAt(text, p, kMinusSign)) return {n, '-'};
  return {};
}

// True when exactly three digits stand at `p`, with no fourth after them.
bool isGroupOfThree(std::string_view text, std::size_t p) {
  return p + 3 <= text.size() && isDigit(text[p]) && isDigit(text[p + 1]) && isDigit(text[p + 2]) &&
         (p + 3 == text.size() || !isDigit(text[p + 3]));
}

}  // namespace

std::string readablePastedNumber(std::string_view text) {
  std::size_t p = skipBlanks(text, 0);
  Sign sign = signAt(text, p);
  p = skipBlanks(text, p + sign.length);
  if (const std::size_t currency = currencyAt(text, p)) {
    p = skipBlanks(text, p + currency);
    if (sign.length == 0) {
      sign = signAt(text, p);
      p = skipBlanks(text, p + sign.length);
    }
  }

  std::string out;
  if (sign.length > 0) out += sign.ascii;
  // The whole part's digits since its start or its last apostrophe; a "," or "." ends the whole
  // part for the apostrophes.
  std::size_t groupDigits = 0;
  bool firstGroup = true;
  bool wholePart = true;
  while (p < text.size()) {
    const char c = text[p];
    if (isDigit(c)) {
      out += c;
      ++groupDigits;
      ++p;
    } else if (isSeparator(c)) {
      out += c;
      wholePart = false;
      ++p;
    } else if (const std::size_t blank = blankAt(text, p)) {
      out += ' ';
      p += blank;
    } else if (const std::size_t apostrophe = apostropheAt(text, p)) {
      const bool grouping = wholePart && groupDigits > 0 &&
                            (firstGroup ? groupDigits <= 3 : groupDigits == 3) &&
                            isGroupOfThree(text, p + apostrophe);
      if (!grouping) return withoutThousandsGroups(out);
      firstGroup = false;
      groupDigits = 0;
      p += apostrophe;
    } else {
      break;
    }
  }
  out += text.substr(p);
  return withoutThousandsGroups(out);
}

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
