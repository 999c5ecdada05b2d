// The network module's root object: it makes the fetchers the window uses.
#include <QObject>
#include <memory>

#include "ui/rates/network_fetcher.hpp"
#include "ui/rates/rate_fetcher.hpp"

namespace varnotel {

class NetworkPlugin : public QObject, public NetworkModule {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID "io.github.varnotel.NetworkModule/1")
  Q_INTERFACES(varnotel::NetworkModule)

 public:
  std::unique_ptr<RateFetcher> createFetcher() override { return std::make_unique<NetworkFetcher>(); }
};

}  // namespace varnotel

#include "network_plugin.moc"
