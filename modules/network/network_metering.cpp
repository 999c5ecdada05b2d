#include "modules/network/network_metering.hpp"

#include <QNetworkInformation>

namespace varnotel {

Metered connectionMetered() {
  using Feature = QNetworkInformation::Feature;
  QNetworkInformation* info = QNetworkInformation::instance();
  if (info == nullptr || !info->supports(Feature::Metered)) {
    if (!QNetworkInformation::loadBackendByFeatures(Feature::Metered)) return Metered::Unknown;
    info = QNetworkInformation::instance();
  }
  if (info == nullptr || !info->supports(Feature::Metered)) return Metered::Unknown;
  return info->isMetered() ? Metered::Yes : Metered::No;
}

}  // namespace varnotel
