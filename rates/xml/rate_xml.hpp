// Reading the ECB's euro reference rates in XML (the daily, 90-day and full-history documents)
// with QXmlStreamReader.
#pragma once

#include <QByteArrayView>
#include <vector>

#include "rates/rate_document.hpp"

namespace varnotel {

struct RateXmlDays {
  RateReadResult failure;          // its error is None when the document was read
  std::vector<RateDocument> days;  // in the document's order, as published (not yet checked)
};

// Every day of the document: gesmes:Envelope / Cube / Cube time="2024-06-28" / Cube
// currency="USD" rate="1.0705". A document with a DTD or an entity reference, nested deeper
// than a rate document is, with more than kRateDocumentMaxDays days or a day of more than
// kRateDocumentMaxRates rates is refused; nothing is ever fetched or expanded.
RateXmlDays readRateXmlDays(QByteArrayView bytes);

}  // namespace varnotel
