// Reading a rate document of any known form (the ECB's XML of one day, 90 days or the whole
// history; its daily CSV or its history CSV) into the days it holds.
#pragma once

#include <QByteArrayView>

#include "rates/rate_days.hpp"

namespace varnotel {

// Reads the first kRateDocumentLimit bytes: XML when the first character after blanks (and a
// byte order mark) is "<", a CSV otherwise. Give it at most kRateDocumentLimit + 1 bytes: an
// input beyond the limit is refused as TooLarge. `today` is the clock's day number: a day after
// tomorrow is not plausible. The newest day must meet the day rules, or the document is refused.
RateDays readRateDays(QByteArrayView bytes, int today);

}  // namespace varnotel
