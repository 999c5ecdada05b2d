// The chart module's interface: what the window reaches of it, a window with a currency's rates
// over time (Qt Charts, mapped only once the user opens one).
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "modules/page_drawing.hpp"
#include "rates/rate_history.hpp"

class QWidget;

namespace varnotel {

inline constexpr const char* kChartModuleName = "varnotel_chart";

// The interface's id, named by the interface and by the module's metadata.
#define VARNOTEL_CHART_MODULE_IID "io.github.varnotel.ChartModule/2"

// A series to draw: its currency code and its points (rates/rate_series.hpp).
struct ChartSeries {
  QString code;
  std::vector<SeriesPoint> points;
};

struct ChartRequest {
  ChartSeries euro;       // units of the currency per euro
  std::string separator;  // the decimal separator of the texts shown and copied
  // Prints a page of the window (Ctrl+P) the window draws itself.
  std::function<void(QWidget* chart, const PageDrawing& page)> print;
};

// The chart module's root object implements this.
class ChartModule {
 public:
  ChartModule() = default;
  ChartModule(const ChartModule&) = delete;
  ChartModule& operator=(const ChartModule&) = delete;
  virtual ~ChartModule() = default;

  // A new window, not modal, a child window of `parent` (it closes with it), deleted when closed.
  virtual QWidget* openChart(const ChartRequest& request, QWidget* parent) = 0;
  // The second series of a window openChart made: the currency against another one (units of
  // the window's currency per unit of it); points empty when there is none, which greys its
  // check box.
  virtual void setCross(QWidget* chart, const ChartSeries& cross) = 0;
};

}  // namespace varnotel

Q_DECLARE_INTERFACE(varnotel::ChartModule, VARNOTEL_CHART_MODULE_IID)
