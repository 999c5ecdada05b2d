// The network module's root object: it makes the fetchers the window uses.
#include <QObject>
#include <memory>

#include "modules/network/network_fetcher.hpp"
#include "modules/network/network_metering.hpp"
#include "modules/network/network_module.hpp"

namespace varnotel {

class NetworkPlugin : public QObject, public NetworkModule {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID VARNOTEL_NETWORK_MODULE_IID)
  Q_INTERFACES(varnotel::NetworkModule)

 public:
  std::unique_ptr<RateFetcher> createFetcher() override { return std::make_unique<NetworkFetcher>(); }
  Metered metered() override { return connectionMetered(); }
};

}  // namespace varnotel

#include "network_plugin.moc"
