#include "convert/answer_csv.hpp"

#include "core/number_text.hpp"

namespace varnotel {
namespace {

void appendRate(std::string& out, const QuotedRate& rate) {
  out += ',';
  out += rateField(rate.rate);
  out += ',';
  out += originWord(rate.kind);
  out += ',';
  out += rate.date;
}

}  // namespace

std::string_view originWord(RateKind kind) {
  switch (kind) {
    case RateKind::Euro:
      return "euro";
    case RateKind::Ecb:
      return "ecb";
    case RateKind::EcbAbsent:
      return "ecb-absent";
    case RateKind::EcbMean:
      return "ecb-mean";
    case RateKind::Fixed:
      return "fixed";
    case RateKind::Pegged:
      return "pegged";
    case RateKind::Typed:
      break;
  }
  return "typed";
}

std::string csvField(std::string_view text, char separator) {
  if (text.find_first_of(std::string{separator, '"', '\r', '\n'}) == std::string_view::npos)
    return std::string(text);
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
  return out;
}

std::string rateField(double rate) { return numberText(rate, "."); }

std::string answerCsv(const ConversionAnswer& answer) {
  std::string out =
      "amount,currency,currency_rate,currency_origin,currency_date,"
      "converted,target,target_rate,target_origin,target_date\n";
  for (const ConvertedLine& line : answer.lines) {
    out += answer.amount + ',' + csvField(answer.source.code);
    appendRate(out, answer.source);
    out += ',' + line.amount + ',' + csvField(line.rate.code);
    appendRate(out, line.rate);
    out += '\n';
  }
  return out;
}

}  // namespace varnotel
