// Reading the ECB's daily euro reference rates in XML (eurofxref-daily.xml) with QXmlStreamReader.
#pragma once

#include <QByteArrayView>

#include "rates/rate_document.hpp"

namespace varnotel {

// The rates of the document's first day: gesmes:Envelope / Cube / Cube time="2024-06-28" /
// Cube currency="USD" rate="1.0705". Later days are not read. A document with a DTD or an
// entity reference, nested deeper than a rate document is, or with more Cube elements than
// kRateDocumentMaxRates allows is refused; nothing is ever fetched or expanded.
RateReadResult readRateXml(QByteArrayView bytes);

}  // namespace varnotel
