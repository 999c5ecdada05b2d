// The window of a currency's rates over time: the rate per euro as a line (broken where no rate
// was published) over exactly the days of the range shown, ranges of a month, a year, five years
// or all, the rate of the day under the mouse, the range's lowest, highest and latest rates, and
// an optional second line against another currency.
#pragma once

#include <QWidget>
#include <span>
#include <vector>

#include "modules/chart/chart_module.hpp"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineSeries;
class QPainter;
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
  // The printed page: the title, the range's first and last day, the chart and the summary.
  void drawPage(QPainter& painter, const QRect& page) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void createControls();
  // The lines of `points` over the range shown, thinned to the plot's pixel columns, on `axis`.
  void drawLines(const std::vector<SeriesPoint>& points, QValueAxis* axis, std::vector<QLineSeries*>& lines,
                 const QColor& colour, bool visible);
  // Both series and the date labels again, for the range shown and the plot's width.
  void redraw();
  void drawAllLines();
  void labelDates();
  void fitRates();
  void showSummary();
  void showPointed(const QPointF& at);
  int plotWidth() const;
  QString rangeText() const;
  QString rateText(double rate) const;

  ChartRequest request_;
  ChartSeries cross_;
  Range range_ = Range::Year;
  int first_ = 0;  // the days of the range shown
  int last_ = 0;
  int columns_ = 0;        // the plot's width the lines were thinned to
  int labelledWidth_ = 0;  // and the one the date labels were chosen for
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
