#include "rates/xml/rate_xml.hpp"

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>
#include <utility>

namespace varnotel {

namespace {

// A rate document nests four elements deep (Envelope, Cube, day, rate).
constexpr int kMaxDepth = 16;

// The day's rates plus the outer Cube and the day itself.
constexpr std::size_t kMaxCubes = kRateDocumentMaxRates + 2;

const QLatin1StringView kTime("time");
const QLatin1StringView kCurrency("currency");
const QLatin1StringView kRate("rate");

std::string attributeText(const QXmlStreamAttributes& attributes, QLatin1StringView name) {
  return attributes.value(name).toString().toStdString();
}

// One pass over the document, stopped as soon as the first day is complete.
class DayReader {
 public:
  explicit DayReader(QByteArrayView bytes) : xml_(QByteArray::fromRawData(bytes.data(), bytes.size())) {}

  RateReadResult read() {
    while (!xml_.atEnd()) {
      switch (xml_.readNext()) {
        case QXmlStreamReader::DTD:
          return readError(RateReadError::NotARateDocument, "DTD");
        case QXmlStreamReader::EntityReference:
          return readError(RateReadError::NotARateDocument, "entity reference");
        case QXmlStreamReader::StartElement:
          if (auto refused = startElement()) return std::move(*refused);
          break;
        case QXmlStreamReader::EndElement:
          if (dayDepth_ == depth_) return checkedDocument(std::move(document_));
          --depth_;
          break;
        default:
          break;
      }
    }
    if (xml_.hasError()) return readError(RateReadError::NotARateDocument, xml_.errorString().toStdString());
    return readError(RateReadError::NotARateDocument, "no day of rates");
  }

 private:
  std::optional<RateReadResult> startElement() {
    if (++depth_ > kMaxDepth) return readError(RateReadError::NotARateDocument, "nested too deep");
    if (xml_.name() != u"Cube") return std::nullopt;
    if (++cubes_ > kMaxCubes) return readError(RateReadError::TooLarge);
    const QXmlStreamAttributes attributes = xml_.attributes();
    if (attributes.hasAttribute(kTime)) {
      if (dayDepth_ != 0) return readError(RateReadError::NotARateDocument, "a day inside a day");
      dayDepth_ = depth_;
      document_.date = attributeText(attributes, kTime);
    } else if (attributes.hasAttribute(kCurrency) || attributes.hasAttribute(kRate)) {
      if (dayDepth_ == 0 || depth_ != dayDepth_ + 1)
        return readError(RateReadError::NotARateDocument, "a rate outside a day");
      document_.rates.push_back({attributeText(attributes, kCurrency), attributeText(attributes, kRate)});
    }
    return std::nullopt;
  }

  QXmlStreamReader xml_;
  RateDocument document_;
  int depth_ = 0;
  int dayDepth_ = 0;  // the depth of the day's Cube, 0 before it
  std::size_t cubes_ = 0;
};

}  // namespace

RateReadResult readRateXml(QByteArrayView bytes) { return DayReader(bytes).read(); }

}  // namespace varnotel
