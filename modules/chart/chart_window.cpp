#include "modules/chart/chart_window.hpp"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "modules/chart/date_ticks.hpp"
#include "rates/day_number.hpp"
#include "rates/rate_date.hpp"
#include "rates/rate_series.hpp"

namespace varnotel {

namespace {

// At most this many labels on the date axis.
constexpr int kMostDateTicks = 8;

QString shownDate(int day) { return QString::fromStdString(displayedRateDate(isoDate(day))); }

// The day that many months or years before `day` (the 31st of a shorter month becomes its last day).
int monthsBefore(int day, int months) {
  const CivilDate date = civilDate(day);
  const int index = date.year * 12 + date.month - 1 - months;
  const int year = index / 12;
  const int month = index % 12 + 1;
  const int nextMonthStart = month == 12 ? dayNumber(year + 1, 1, 1) : dayNumber(year, month + 1, 1);
  return std::min(dayNumber(year, month, 1) + date.day - 1, nextMonthStart - 1);
}

}  // namespace

ChartWindow::ChartWindow(const ChartRequest& request, QWidget* parent)
    : QWidget(parent, Qt::Window), request_(request) {
  setObjectName(QStringLiteral("chartWindow"));
  setProperty("currency", request_.euro.code);
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(tr("Historique de %1").arg(request_.euro.code));
  createControls();
  addLines(request_.euro.points, rates_, lines_, palette().color(QPalette::Highlight));
  setCross({});
  showRange(Range::Year);
  resize(720, 460);
}

void ChartWindow::createControls() {
  chart_ = new QChart;
  chart_->legend()->hide();
  dates_ = new QCategoryAxis;
  dates_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  rates_ = new QValueAxis;
  crossRates_ = new QValueAxis;
  chart_->addAxis(dates_, Qt::AlignBottom);
  chart_->addAxis(rates_, Qt::AlignLeft);
  chart_->addAxis(crossRates_, Qt::AlignRight);
  view_ = new QChartView(chart_, this);
  view_->setObjectName(QStringLiteral("chartView"));
  view_->setRenderHint(QPainter::Antialiasing);
  view_->viewport()->setMouseTracking(true);
  view_->viewport()->installEventFilter(this);

  auto* top = new QHBoxLayout;
  ranges_ = new QButtonGroup(this);
  const std::pair<Range, QString> buttons[] = {{Range::Month, tr("1 &mois")},
                                               {Range::Year, tr("1 &an")},
                                               {Range::FiveYears, tr("&5 ans")},
                                               {Range::All, tr("&Tout")}};
  const char* names[] = {"range1Month", "range1Year", "range5Years", "rangeAll"};
  for (std::size_t i = 0; i < std::size(buttons); ++i) {
    auto* button = new QPushButton(buttons[i].second, this);
    button->setObjectName(QString::fromLatin1(names[i]));
    button->setCheckable(true);
    ranges_->addButton(button, static_cast<int>(buttons[i].first));
    top->addWidget(button);
  }
  connect(ranges_, &QButtonGroup::idClicked, this, [this](int id) { showRange(static_cast<Range>(id)); });
  top->addStretch();
  crossBox_ = new QCheckBox(this);
  crossBox_->setObjectName(QStringLiteral("cross"));
  connect(crossBox_, &QCheckBox::toggled, this, [this] {
    for (QLineSeries* line : crossLines_) line->setVisible(crossBox_->isChecked());
    crossRates_->setVisible(crossBox_->isChecked() && !crossLines_.empty());
    fitAxes();
  });
  top->addWidget(crossBox_);

  summary_ = new QLabel(this);
  summary_->setObjectName(QStringLiteral("summary"));
  summary_->setTextFormat(Qt::PlainText);
  pointed_ = new QLabel(this);
  pointed_->setObjectName(QStringLiteral("pointed"));
  pointed_->setTextFormat(Qt::PlainText);
  pointed_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(summary_, 1);
  bottom->addWidget(pointed_);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(view_, 1);
  layout->addLayout(bottom);

  auto* copy = new QAction(this);
  copy->setShortcut(QKeySequence::Copy);
  connect(copy, &QAction::triggered, this, [this] { QApplication::clipboard()->setText(shownText()); });
  auto* print = new QAction(this);
  print->setShortcut(QKeySequence::Print);
  connect(print, &QAction::triggered, this, [this] {
    if (request_.print) request_.print(this);
  });
  addActions({copy, print});
}

void ChartWindow::addLines(const std::vector<SeriesPoint>& points, QValueAxis* axis,
                           std::vector<QLineSeries*>& lines, const QColor& colour) {
  QList<QPointF> run;
  auto flush = [&] {
    if (run.isEmpty()) return;
    auto* line = new QLineSeries;
    line->setPen(QPen(colour, 1.5));
    line->replace(run);
    chart_->addSeries(line);
    line->attachAxis(dates_);
    line->attachAxis(axis);
    lines.push_back(line);
    run.clear();
  };
  for (const SeriesPoint& point : points) {
    if (std::isnan(point.rate)) {
      flush();
    } else {
      run.append(QPointF(point.day, point.rate));
    }
  }
  flush();
}

void ChartWindow::removeLines(std::vector<QLineSeries*>& lines) {
  for (QLineSeries* line : lines) {
    chart_->removeSeries(line);
    delete line;
  }
  lines.clear();
}

void ChartWindow::setCross(const ChartSeries& cross) {
  removeLines(crossLines_);
  cross_ = cross;
  const bool available = !cross_.points.empty();
  crossBox_->setText(available ? tr("&Contre %1 (%2 pour 1 %1)").arg(cross_.code, request_.euro.code)
                               : tr("&Contre la devise active"));
  crossBox_->setEnabled(available);
  if (available) addLines(cross_.points, crossRates_, crossLines_, QColor(200, 100, 0));
  for (QLineSeries* line : crossLines_) line->setVisible(crossBox_->isChecked());
  crossRates_->setVisible(available && crossBox_->isChecked());
  if (last_ != 0) fitAxes();
}

void ChartWindow::showRange(Range range) {
  const std::vector<SeriesPoint>& points = request_.euro.points;
  if (points.empty()) return;
  ranges_->button(static_cast<int>(range))->setChecked(true);
  last_ = points.back().day;
  switch (range) {
    case Range::Month:
      first_ = monthsBefore(last_, 1);
      break;
    case Range::Year:
      first_ = monthsBefore(last_, 12);
      break;
    case Range::FiveYears:
      first_ = monthsBefore(last_, 60);
      break;
    case Range::All:
      first_ = points.front().day;
      break;
  }
  first_ = std::max(first_, points.front().day);
  fitAxes();
  showSummary();
}

std::span<const SeriesPoint> ChartWindow::shown() const {
  return period(request_.euro.points, first_, last_);
}

QString ChartWindow::shownText() const {
  return QString::fromStdString(seriesText(shown(), request_.separator));
}

void ChartWindow::fitAxes() {
  const std::vector<int> ticks = dateTicks(first_, last_, kMostDateTicks);
  for (const QString& label : dates_->categoriesLabels()) dates_->remove(label);
  dates_->setRange(ticks.front(), ticks.back());
  dates_->setStartValue(ticks.front());
  for (const int tick : ticks) dates_->append(shownDate(tick), tick);

  auto fit = [this](const std::vector<SeriesPoint>& points, QValueAxis* axis) {
    const SeriesSummary range = summary(period(points, first_, last_));
    if (!range.any) return;
    const double margin =
        range.highest.rate == range.lowest.rate ? std::abs(range.lowest.rate) * 0.01 + 1e-6 : 0;
    axis->setRange(range.lowest.rate - margin, range.highest.rate + margin);
    axis->applyNiceNumbers();
  };
  fit(request_.euro.points, rates_);
  if (crossBox_->isChecked()) fit(cross_.points, crossRates_);
}

void ChartWindow::showSummary() {
  const SeriesSummary period = summary(shown());
  if (!period.any) {
    summary_->setText(tr("Aucun taux publié sur cette période."));
    return;
  }
  summary_->setText(tr("Plus bas %1 (%2) · plus haut %3 (%4) · dernier %5 (%6)")
                        .arg(rateText(period.lowest.rate), shownDate(period.lowest.day),
                             rateText(period.highest.rate), shownDate(period.highest.day),
                             rateText(period.latest.rate), shownDate(period.latest.day)));
}

void ChartWindow::showPointed(const QPointF& at) {
  if (lines_.empty()) return;
  const QPointF value = chart_->mapToValue(at, lines_.front());
  const std::span<const SeriesPoint> points = shown();
  const auto day = static_cast<int>(std::lround(value.x()));
  auto nearest = std::lower_bound(points.begin(), points.end(), day,
                                  [](const SeriesPoint& p, int wanted) { return p.day < wanted; });
  if (nearest == points.end() && nearest != points.begin()) --nearest;
  if (nearest != points.begin() && nearest != points.end() &&
      day - std::prev(nearest)->day < nearest->day - day)
    --nearest;
  if (nearest == points.end()) return;
  pointed_->setText(std::isnan(nearest->rate)
                        ? tr("%1 : pas de taux").arg(shownDate(nearest->day))
                        : tr("%1 : %2").arg(shownDate(nearest->day), rateText(nearest->rate)));
}

QString ChartWindow::rateText(double rate) const {
  QString text = QString::number(rate, 'g', 10);
  return text.replace(QLatin1Char('.'), QString::fromStdString(request_.separator));
}

bool ChartWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == view_->viewport() && event->type() == QEvent::MouseMove)
    showPointed(static_cast<QMouseEvent*>(event)->position());
  return QWidget::eventFilter(watched, event);
}

}  // namespace varnotel
