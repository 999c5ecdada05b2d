#include "rates/rate_origins.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>

#include "core/ascii_text.hpp"
#include "core/files/regular_file.hpp"
#include "core/headed_lines.hpp"
#include "core/number_text.hpp"
#include "rates/day_number.hpp"
#include "rates/legacy_currencies.hpp"
#include "rates/rate_date.hpp"
#include "rates/rate_date_file.hpp"
#include "rates/rate_document.hpp"
#include "rates/rate_text.hpp"

namespace varnotel {
namespace {

constexpr std::string_view kHeader = "varnotel origins 1";

// Rates are kept to 15 significant digits, so two texts of one rate read back alike; a margin
// far below that keeps a rounding in the last place from telling them apart.
bool sameRate(double a, double b) { return std::fabs(a - b) <= 1e-12 * std::max(std::fabs(a), std::fabs(b)); }

double heldRate(const CurrencyRow& row) { return parseNumber(row.rate, "."); }

char kindLetter(OriginKind kind) {
  switch (kind) {
    case OriginKind::Ecb:
      return 'E';
    case OriginKind::EcbAbsent:
      return 'A';
    case OriginKind::Fixed:
      return 'F';
    case OriginKind::Typed:
    case OriginKind::Pegged:
      break;
  }
  return 'T';
}

std::optional<OriginKind> kindOf(std::string_view letter) {
  if (letter == "E") return OriginKind::Ecb;
  if (letter == "A") return OriginKind::EcbAbsent;
  if (letter == "F") return OriginKind::Fixed;
  return std::nullopt;
}

// The fields of a line separated by tabs, at most `count` of them (the last takes the rest).
std::vector<std::string_view> fields(std::string_view line, std::size_t count) {
  std::vector<std::string_view> out;
  while (out.size() + 1 < count) {
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) break;
    out.push_back(line.substr(0, tab));
    line.remove_prefix(tab + 1);
  }
  out.push_back(line);
  return out;
}

std::optional<OriginEntry> parseEntry(std::string_view line) {
  const std::vector<std::string_view> parts = fields(line, 4);
  if (parts.size() != 4) return std::nullopt;
  const std::optional<OriginKind> kind = kindOf(parts[0]);
  const std::optional<std::string> date = normalisedRateDate(parts[1]);
  const std::optional<double> rate = readPublishedRate(parts[2]);
  if (!kind || !date || *date != parts[1] || !rate || parts[3].empty() || parts[3] != originKey(parts[3]))
    return std::nullopt;
  return OriginEntry{std::string(parts[3]), *rate, RateOrigin{*kind, *date}};
}

}  // namespace

std::string originKey(std::string_view currencyName) { return asciiUpper(withoutBlanks(currencyName)); }

RateOrigin originOf(const RateOrigins& origins, const CurrencyRow& row) {
  const std::string key = originKey(row.currencyName);
  const double rate = heldRate(row);
  if (const LegacyCurrency* legacy = legacyCurrency(key)) {
    const std::optional<double> fixed = readPublishedRate(legacy->rate);
    if (fixed && sameRate(*fixed, rate)) {
      return {OriginKind::Fixed, isoDate(dayNumber(std::chrono::sys_days{legacy->joined}))};
    }
  }
  if (const PeggedCurrency* pegged = peggedCurrency(key)) {
    const std::optional<double> parity = readPublishedRate(pegged->rate);
    if (parity && sameRate(*parity, rate)) {
      return {OriginKind::Pegged, isoDate(dayNumber(std::chrono::sys_days{pegged->since})), pegged};
    }
  }
  for (const OriginEntry& entry : origins.entries) {
    if (entry.name == key && sameRate(entry.rate, rate)) return entry.origin;
  }
  // The ECB publishes neither a legacy nor a pegged currency.
  if (origins.undividedDate && isCurrencyCode(key) && legacyCurrency(key) == nullptr &&
      peggedCurrency(key) == nullptr) {
    return {OriginKind::Ecb, *origins.undividedDate};
  }
  return {};
}

RateOrigins withOtherNames(const RateOrigins& made, const RateOrigins& before) {
  RateOrigins merged = made;
  for (const OriginEntry& entry : before.entries) {
    const bool known = std::any_of(made.entries.begin(), made.entries.end(),
                                   [&](const OriginEntry& e) { return e.name == entry.name; });
    if (!known) merged.entries.push_back(entry);
  }
  return merged;
}

RatesDate ratesDate(const CurrencyTable& table, const RateOrigins& origins) {
  std::map<std::string, std::vector<std::string>> byDate;  // ascending dates
  for (std::size_t r = 1; r < table.size(); ++r) {
    if (!table[r].used()) continue;
    const RateOrigin origin = originOf(origins, table[r]);
    if (origin.kind == OriginKind::Ecb || origin.kind == OriginKind::EcbAbsent)
      byDate[origin.date].emplace_back(withoutBlanks(table[r].currencyName));
  }
  RatesDate result;
  if (byDate.empty()) return result;
  result.date = byDate.rbegin()->first;
  byDate.erase(std::prev(byDate.end()));
  for (auto& [date, names] : byDate) result.behind.push_back({date, std::move(names)});
  return result;
}

std::string originsText(const RateOrigins& origins) {
  std::string text(kHeader);
  text += "\r\n";
  for (const OriginEntry& entry : origins.entries) {
    if (entry.origin.kind == OriginKind::Typed || entry.origin.kind == OriginKind::Pegged) continue;
    text += kindLetter(entry.origin.kind);
    text += '\t' + entry.origin.date + '\t' + numberText(entry.rate, ".") + '\t' + entry.name + "\r\n";
  }
  return text;
}

std::optional<RateOrigins> parseOrigins(std::string_view text) {
  const std::optional<std::vector<std::string_view>> lines = headedLines(text, kHeader);
  if (!lines || lines->size() > kRowCount) return std::nullopt;
  RateOrigins origins;
  for (const std::string_view line : *lines) {
    std::optional<OriginEntry> entry = parseEntry(line);
    if (!entry) return std::nullopt;
    origins.entries.push_back(std::move(*entry));
  }
  return origins;
}

RateOrigins readRateOrigins(const std::string& originsPath, const std::string& datePath) {
  const std::optional<std::string> bytes = readRegularFile(originsPath, kRateOriginsReadLimit + 1);
  if (bytes && bytes->size() <= kRateOriginsReadLimit) {
    if (std::optional<RateOrigins> origins = parseOrigins(*bytes)) return std::move(*origins);
  }
  RateOrigins fallback;
  fallback.undividedDate = readRateDate(datePath);
  return fallback;
}

WriteResult writeRateOrigins(const std::string& originsPath, const RateOrigins& origins) {
  return replaceFileContent(originsPath, originsText(origins));
}

}  // namespace varnotel
