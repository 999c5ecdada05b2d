#include "ui/services/rates_address.hpp"

#include <QtGlobal>

namespace varnotel {

QString ratesAddressText() { return qEnvironmentVariable(kRatesUrlVariable); }

std::optional<QUrl> ratesAddress() {
  const QString given = ratesAddressText().trimmed();
  if (given.isEmpty()) return QUrl(QString::fromLatin1(kDefaultRatesUrl));
  const QUrl url(given, QUrl::StrictMode);
  const bool web = url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http");
  if (!url.isValid() || !web || url.host().isEmpty()) return std::nullopt;
  return url;
}

}  // namespace varnotel
