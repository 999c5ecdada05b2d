// Reading a rate document of any known form (the ECB's XML, daily CSV or historical CSV).
#pragma once

#include <QByteArrayView>

#include "rates/rate_document.hpp"

namespace varnotel {

// Reads the first kRateDocumentLimit bytes: XML when the first character after blanks (and a
// byte order mark) is "<", a CSV otherwise. Give it at most kRateDocumentLimit + 1 bytes: a
// longer input is cut, a CSV then keeps only its complete lines (the historical CSV is larger
// than the limit and only its first lines are needed), and an error on a cut input is TooLarge.
RateReadResult readRateDocument(QByteArrayView bytes);

}  // namespace varnotel
