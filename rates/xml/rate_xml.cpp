#include "rates/xml/rate_xml.hpp"

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>
#include <optional>
#include <utility>

namespace varnotel {

namespace {

// A rate document nests four elements deep (Envelope, Cube, day, rate).
constexpr int kMaxDepth = 16;

const QLatin1StringView kTime("time");
const QLatin1StringView kCurrency("currency");
const QLatin1StringView kRate("rate");

std::string attributeText(const QXmlStreamAttributes& attributes, QLatin1StringView name) {
  return attributes.value(name).toString().toStdString();
}

// One pass over the whole document.
class DaysReader {
 public:
  explicit DaysReader(QByteArrayView bytes) : xml_(QByteArray::fromRawData(bytes.data(), bytes.size())) {}

  RateXmlDays read() {
    while (!xml_.atEnd()) {
      switch (xml_.readNext()) {
        case QXmlStreamReader::DTD:
          return refused(readError(RateReadError::NotARateDocument, "DTD"));
        case QXmlStreamReader::EntityReference:
          return refused(readError(RateReadError::NotARateDocument, "entity reference"));
        case QXmlStreamReader::StartElement:
          if (auto failure = startElement()) return refused(std::move(*failure));
          break;
        case QXmlStreamReader::EndElement:
          if (dayDepth_ == depth_) dayDepth_ = 0;
          --depth_;
          break;
        default:
          break;
      }
    }
    if (xml_.hasError())
      return refused(readError(RateReadError::NotARateDocument, xml_.errorString().toStdString()));
    if (result_.days.empty()) return refused(readError(RateReadError::NotARateDocument, "no day of rates"));
    return std::move(result_);
  }

 private:
  static RateXmlDays refused(RateReadResult failure) {
    RateXmlDays result;
    result.failure = std::move(failure);
    return result;
  }

  std::optional<RateReadResult> startElement() {
    if (++depth_ > kMaxDepth) return readError(RateReadError::NotARateDocument, "nested too deep");
    if (xml_.name() != u"Cube") return std::nullopt;
    const QXmlStreamAttributes attributes = xml_.attributes();
    if (attributes.hasAttribute(kTime)) {
      if (dayDepth_ != 0) return readError(RateReadError::NotARateDocument, "a day inside a day");
      if (result_.days.size() == kRateDocumentMaxDays) return readError(RateReadError::TooLarge);
      dayDepth_ = depth_;
      result_.days.push_back({attributeText(attributes, kTime), {}});
    } else if (attributes.hasAttribute(kCurrency) || attributes.hasAttribute(kRate)) {
      if (dayDepth_ == 0 || depth_ != dayDepth_ + 1)
        return readError(RateReadError::NotARateDocument, "a rate outside a day");
      std::vector<PublishedRate>& rates = result_.days.back().rates;
      if (rates.size() == kRateDocumentMaxRates) return readError(RateReadError::TooLarge);
      rates.push_back({attributeText(attributes, kCurrency), attributeText(attributes, kRate)});
    }
    return std::nullopt;
  }

  QXmlStreamReader xml_;
  RateXmlDays result_;
  int depth_ = 0;
  int dayDepth_ = 0;  // the depth of the open day's Cube, 0 outside a day
};

}  // namespace

RateXmlDays readRateXmlDays(QByteArrayView bytes) { return DaysReader(bytes).read(); }

}  // namespace varnotel
