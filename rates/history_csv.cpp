#include "rates/history_csv.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/ascii_text.hpp"
#include "rates/day_number.hpp"
#include "rates/day_rules.hpp"
#include "rates/rate_csv.hpp"
#include "rates/rate_date.hpp"
#include "rates/rate_text.hpp"

namespace varnotel {

namespace {

constexpr std::size_t kMaxCodes = kRateDocumentMaxRates;

std::optional<int> lineDay(std::string_view field) {
  if (const std::optional<int> day = dayNumber(field)) return day;
  if (const std::optional<std::string> iso = normalisedRateDate(field)) return dayNumber(*iso);
  return std::nullopt;
}

class Reader {
 public:
  Reader(int today, std::size_t maxDays) : today_(today), maxDays_(maxDays) {}

  HistoryRead read(std::string_view bytes) {
    bytes = withoutByteOrderMark(bytes);
    if (!readHeader(nextCsvLine(bytes))) return std::move(result_);
    for (std::size_t number = 2; !bytes.empty(); ++number) {
      const std::string_view line = nextCsvLine(bytes);
      if (withoutBlanks(line).empty()) continue;
      line_ = number;
      readLine(line);
      if (days_.size() > maxDays_) {
        refuse(RateReadError::TooLarge, {});
        return std::move(result_);
      }
    }
    std::sort(days_.begin(), days_.end(),
              [](const HistoryDay& a, const HistoryDay& b) { return a.day < b.day; });
    result_.history = RateHistory(std::move(codes_), std::move(days_));
    return std::move(result_);
  }

 private:
  // Always false, for the header's checks to return.
  bool refuse(RateReadError error, std::string_view detail) {
    HistoryRead refusal;
    refusal.error = error;
    refusal.detail = readError(error, detail).detail;
    result_ = std::move(refusal);
    return false;
  }

  bool readHeader(std::string_view line) {
    splitCsvFields(line, ',', kMaxCodes + 2, fields_);
    if (fields_.size() > kMaxCodes + 2) return refuse(RateReadError::TooLarge, {});
    if (fields_.front() != kCsvDateHeader) return refuse(RateReadError::NotARateDocument, "no Date header");
    fieldCount_ = fields_.size();
    trailingField_ = fields_.size() > 1 && fields_.back().empty();
    const std::size_t last = fields_.size() - (trailingField_ ? 1 : 0);
    for (std::size_t i = 1; i < last; ++i) {
      const std::optional<std::string> read = currencyCode(fields_[i]);
      if (!read) return refuse(RateReadError::NotARateDocument, "header " + asciiUpper(fields_[i]));
      const std::string& code = *read;
      if (std::find(codes_.begin(), codes_.end(), code) != codes_.end())
        return refuse(RateReadError::RepeatedCode, code);
      codes_.push_back(code);
    }
    return true;
  }

  void readLine(std::string_view line) {
    splitCsvFields(line, ',', fieldCount_, fields_);
    if (fields_.size() != fieldCount_)
      return skip(std::nullopt, RateReadError::NotARateDocument, fieldsFault());
    const std::optional<int> day = lineDay(fields_.front());
    if (!day) return skip(std::nullopt, RateReadError::NotARateDocument, {HistoryLineFault::Date, "date"});
    if (!plausibleDay(*day, today_))
      return skip(day, RateReadError::DateOutOfRange, {HistoryLineFault::DateOutOfRange, isoDate(*day)});
    if (trailingField_ && !fields_.back().empty())
      return skip(day, RateReadError::NotARateDocument, fieldsFault());
    HistoryDay read{*day, std::vector<double>(codes_.size(), NAN)};
    for (std::size_t i = 0; i < codes_.size(); ++i) {
      const std::string_view field = fields_[i + 1];
      if (field.empty() || field == kCsvNotAvailable) continue;
      // Read as every published rate is, by the rule a document's rates follow.
      const std::optional<double> rate = readPublishedRate(field);
      if (!rate || !plausibleRate(*rate)) {
        const RateReadError error = rate ? RateReadError::RateOutOfRange : RateReadError::BadRate;
        return skip(day, error, {HistoryLineFault::Rate, codes_[i] + " " + std::string(field)});
      }
      read.rates[i] = *rate;
    }
    if (std::all_of(read.rates.begin(), read.rates.end(), [](double rate) { return std::isnan(rate); }))
      return skip(day, RateReadError::NoRates, {HistoryLineFault::NoRates, isoDate(*day)});
    // Of a date read twice, the line read first; the other one loses nothing that is kept.
    if (!seen_.insert(*day).second) {
      ++result_.skipped;
      return;
    }
    days_.push_back(std::move(read));
  }

  struct Fault {
    HistoryLineFault fault;
    std::string detail;
  };

  // The line's fields do not match the header's.
  static Fault fieldsFault() { return {HistoryLineFault::Fields, "fields"}; }

  void skip(std::optional<int> day, RateReadError error, const Fault& fault) {
    ++result_.skipped;
    const RateReadResult reason = readError(error, fault.detail);
    if (result_.firstBadLine.line == 0) result_.firstBadLine = {line_, fault.fault, reason.detail};
    if (!day || (result_.newestSkipped && *result_.newestSkipped >= *day)) return;
    result_.newestSkipped = day;
    result_.newestSkippedReason = reason;
  }

  int today_;
  std::size_t maxDays_;
  std::size_t fieldCount_ = 0;
  bool trailingField_ = false;  // the header ends in a separator, as the ECB writes it
  std::size_t line_ = 1;        // the number of the line being read
  std::vector<std::string_view> fields_;
  std::vector<std::string> codes_;
  std::vector<HistoryDay> days_;
  std::unordered_set<int> seen_;  // the dates of days_
  HistoryRead result_;
};

void appendRate(std::string& out, double rate) {
  if (std::isnan(rate)) {
    out += kCsvNotAvailable;
    return;
  }
  std::array<char, 32> buffer{};
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), rate);
  if (error == std::errc()) out.append(buffer.data(), end);
}

}  // namespace

HistoryRead readHistoryCsv(std::string_view bytes, int today, std::size_t maxDays) {
  return Reader(today, maxDays).read(bytes);
}

std::string historyCsvText(const RateHistory& history) {
  std::string out(kCsvDateHeader);
  for (const std::string& code : history.codes()) out += "," + code;
  out += ",\n";
  const std::vector<HistoryDay>& days = history.days();
  for (auto day = days.rbegin(); day != days.rend(); ++day) {
    out += isoDate(day->day);
    for (std::size_t i = 0; i < history.codes().size(); ++i) {
      out += ',';
      appendRate(out, rateAt(*day, i));
    }
    out += ",\n";
  }
  return out;
}

}  // namespace varnotel
