// Where the update fetches the rates: the ECB's 90-day document, or the address the user gives.
#pragma once

#include <QUrl>
#include <optional>

namespace varnotel {

inline constexpr const char* kRatesUrlVariable = "VARNOTEL_RATES_URL";
inline constexpr const char* kDefaultRatesUrl =
    "https://www.ecb.europa.eu/stats/eurofxref/eurofxref-hist-90d.xml";

// VARNOTEL_RATES_URL when it is set and not empty, otherwise the ECB's HTTPS address. Only an
// address given there may be plain HTTP; anything but an http or https address gives nothing.
std::optional<QUrl> ratesAddress();

// The text of VARNOTEL_RATES_URL, for the message when it is not usable.
QString ratesAddressText();

}  // namespace varnotel
