// The chart module's root object: the chart windows on Qt Charts, which only this module links.
#include <QObject>

#include "modules/chart/chart_module.hpp"
#include "modules/chart/chart_window.hpp"

namespace varnotel {

class ChartPlugin : public QObject, public ChartModule {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID VARNOTEL_CHART_MODULE_IID)
  Q_INTERFACES(varnotel::ChartModule)

 public:
  QWidget* openChart(const ChartRequest& request, QWidget* parent) override {
    return new ChartWindow(request, parent);
  }
  void setCross(QWidget* chart, const ChartSeries& cross) override {
    if (auto* window = qobject_cast<ChartWindow*>(chart)) window->setCross(cross);
  }
};

}  // namespace varnotel

#include "chart_plugin.moc"
