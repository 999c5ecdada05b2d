// The window of a currency's rates over time: the rate per euro as a line (broken where no rate
// was published), ranges of a month, a year, five years or all, the rate under the mouse, the
// period's lowest, highest and latest rates, and an optional second line against another currency.
#pragma once

#include <QWidget>
#include <span>
#include <vector>

#include "modules/chart/chart_module.hpp"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineSeries;
class QValueAxis;
class QCategoryAxis;
class QChart;
class QChartView;

namespace varnotel {

class ChartWindow : public QWidget {
  Q_OBJECT

 public:
  // The shown ranges, as their buttons list them.
  enum class Range { Month, Year, FiveYears, All };

  ChartWindow(const ChartRequest& request, QWidget* parent);

  void setCross(const ChartSeries& cross);
  void showRange(Range range);
  // The points of the euro series in the range shown.
  std::span<const SeriesPoint> shown() const;
  // The text Ctrl+C copies: one line per day of the range shown, date TAB rate.
  QString shownText() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void createControls();
  // Lines of the points, one per run of days with rates, on `axis`.
  void addLines(const std::vector<SeriesPoint>& points, QValueAxis* axis, std::vector<QLineSeries*>& lines,
                const QColor& colour);
  void removeLines(std::vector<QLineSeries*>& lines);
  void fitAxes();
  void showSummary();
  void showPointed(const QPointF& at);
  QString rateText(double rate) const;

  ChartRequest request_;
  ChartSeries cross_;
  int first_ = 0;  // the days of the range shown
  int last_ = 0;
  QChart* chart_ = nullptr;
  QChartView* view_ = nullptr;
  QCategoryAxis* dates_ = nullptr;
  QValueAxis* rates_ = nullptr;
  QValueAxis* crossRates_ = nullptr;
  std::vector<QLineSeries*> lines_;
  std::vector<QLineSeries*> crossLines_;
  QButtonGroup* ranges_ = nullptr;
  QCheckBox* crossBox_ = nullptr;
  QLabel* summary_ = nullptr;
  QLabel* pointed_ = nullptr;
};

}  // namespace varnotel
