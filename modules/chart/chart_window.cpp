#include "modules/chart/chart_window.hpp"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "modules/chart/date_ticks.hpp"
#include "rates/day_number.hpp"
#include "rates/rate_scale.hpp"
#include "rates/rate_series.hpp"
#include "rates/series_columns.hpp"
#include "ui/shown_date.hpp"

namespace varnotel {

namespace {

// The room a date label takes beside its neighbours, past its own width.
constexpr double kLabelGap = 24;
// How far a date label may reach past the plot's right edge, into the chart's margin.
constexpr double kLabelOverhang = 8;
// About as many ticks on a rate axis.
constexpr int kRateTicks = 6;
// The plot's width before the chart has laid itself out.
constexpr int kFirstPlotWidth = 640;

// A tick's label, naming the whole day, month or year it falls on.
QString tickLabel(int day, TickUnit unit) {
  switch (unit) {
    case TickUnit::Day:
      return dateLocale().toString(dateOfDay(day), QStringLiteral("d MMM"));
    case TickUnit::Month:
      return dateLocale().toString(dateOfDay(day), QStringLiteral("MMM yyyy"));
    case TickUnit::Year:
      return QString::number(civilDate(day).year);
  }
  return {};
}

// The locale the rate axes write their labels in: the user's, its decimal point the separator of
// the window's amounts, without thousands groups (as the summary writes rates).
QLocale axisLocale(const std::string& separator) {
  QLocale locale;
  if (locale.decimalPoint() != QString::fromStdString(separator))
    locale = separator == "," ? QLocale(QLocale::French, QLocale::France) : QLocale::c();
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  return locale;
}

// The day that many months before `day` (the 31st of a shorter month becomes its last day).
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
  setCross({});
  showRange(Range::Year);
  resize(720, 460);
}

void ChartWindow::createControls() {
  chart_ = new QChart;
  chart_->legend()->hide();
  chart_->setLocalizeNumbers(true);
  chart_->setLocale(axisLocale(request_.separator));
  dates_ = new QCategoryAxis;
  dates_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  dates_->setTruncateLabels(false);
  rates_ = new QValueAxis;
  crossRates_ = new QValueAxis;
  chart_->addAxis(dates_, Qt::AlignBottom);
  chart_->addAxis(rates_, Qt::AlignLeft);
  chart_->addAxis(crossRates_, Qt::AlignRight);
  // The lines are thinned to the plot's columns: thinned again whenever its width changes. The
  // date labels change the plot's width by their own (the last one may reach past its right
  // edge), so they are chosen again only when the width has changed by more than that.
  connect(chart_, &QChart::plotAreaChanged, this, [this] {
    const int width = plotWidth();
    if (width == columns_) return;
    columns_ = width;
    drawAllLines();
    if (std::abs(width - labelledWidth_) > labelledWidth_ / 8) labelDates();
  });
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
  // On the press: an access key's click comes a tenth of a second after it, once the button has
  // shown itself pressed, and the range need not wait for that.
  // The click follows; it changes the range only when another key was pressed meanwhile.
  connect(ranges_, &QButtonGroup::idPressed, this, [this](int id) { showRange(static_cast<Range>(id)); });
  connect(ranges_, &QButtonGroup::idClicked, this, [this](int id) {
    if (static_cast<Range>(id) != range_) showRange(static_cast<Range>(id));
  });
  top->addStretch();
  crossBox_ = new QCheckBox(this);
  crossBox_->setObjectName(QStringLiteral("cross"));
  connect(crossBox_, &QCheckBox::toggled, this, [this] {
    for (QLineSeries* line : crossLines_) line->setVisible(crossBox_->isChecked());
    crossRates_->setVisible(crossBox_->isChecked() && !crossLines_.empty());
    fitRates();
  });
  top->addWidget(crossBox_);

  summary_ = new QLabel(this);
  summary_->setObjectName(QStringLiteral("summary"));
  summary_->setTextFormat(Qt::PlainText);
  // The summary wraps where the readout beside it needs the room, within two lines kept for it,
  // so that neither the readout nor a longer summary widens the window or moves the chart.
  summary_->setWordWrap(true);
  summary_->setMinimumHeight(2 * summary_->fontMetrics().lineSpacing());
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
    if (request_.print)
      request_.print(this, [this](QPainter& painter, const QRect& page) { drawPage(painter, page); });
  });
  addActions({copy, print});
}

void ChartWindow::drawLines(const std::vector<SeriesPoint>& points, QValueAxis* axis,
                            std::vector<QLineSeries*>& lines, const QColor& colour, bool visible) {
  const std::vector<std::vector<SeriesPoint>> runs =
      drawnRuns(period(points, first_, last_), first_, last_, columns_);
  // The lines already made take the new runs; one more is made for each run beyond them.
  while (lines.size() > runs.size()) {
    chart_->removeSeries(lines.back());
    delete lines.back();
    lines.pop_back();
  }
  for (std::size_t i = 0; i < runs.size(); ++i) {
    if (i == lines.size()) {
      auto* line = new QLineSeries;
      line->setPen(QPen(colour, 1.5));
      chart_->addSeries(line);
      line->attachAxis(dates_);
      line->attachAxis(axis);
      lines.push_back(line);
    }
    QList<QPointF> drawn;
    drawn.reserve(static_cast<qsizetype>(runs[i].size()));
    for (const SeriesPoint& point : runs[i]) drawn.append(QPointF(point.day, point.rate));
    lines[i]->replace(drawn);
    lines[i]->setVisible(visible);
  }
}

void ChartWindow::setCross(const ChartSeries& cross) {
  cross_ = cross;
  const bool available = !cross_.points.empty();
  crossBox_->setText(available ? tr("&Contre %1 (%2 pour 1 %1)").arg(cross_.code, request_.euro.code)
                               : tr("&Contre la devise active"));
  crossBox_->setEnabled(available);
  if (last_ != 0) redraw();
}

void ChartWindow::showRange(Range range) {
  const std::vector<SeriesPoint>& points = request_.euro.points;
  if (points.empty()) return;
  range_ = range;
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
  // The range runs from its first day held, so that the line starts at the plot's left edge.
  first_ = std::max(first_, points.front().day);
  first_ = period(points, first_, last_).front().day;
  redraw();
  showSummary();
}

void ChartWindow::redraw() {
  columns_ = plotWidth();
  // Every change of an axis lays the lines out again: the axes change first, on emptied lines,
  // so that each line is laid out once, on its new points.
  for (QLineSeries* line : lines_) line->clear();
  for (QLineSeries* line : crossLines_) line->clear();
  labelDates();
  fitRates();
  drawAllLines();
}

void ChartWindow::drawAllLines() {
  drawLines(request_.euro.points, rates_, lines_, palette().color(QPalette::Highlight), true);
  drawLines(cross_.points, crossRates_, crossLines_, QColor(200, 100, 0), crossBox_->isChecked());
  crossRates_->setVisible(crossBox_->isChecked() && !crossLines_.empty());
}

int ChartWindow::plotWidth() const {
  const int width = static_cast<int>(chart_->plotArea().width());
  return width > 0 ? width : kFirstPlotWidth;
}

std::span<const SeriesPoint> ChartWindow::shown() const {
  return period(request_.euro.points, first_, last_);
}

QString ChartWindow::shownText() const {
  return QString::fromStdString(seriesText(shown(), request_.separator));
}

void ChartWindow::labelDates() {
  // A single day gets a day either side, so that the axis has a width.
  const int from = first_ < last_ ? first_ : first_ - 1;
  const int to = first_ < last_ ? last_ : last_ + 1;
  labelledWidth_ = columns_;
  const QFontMetricsF metrics(dates_->labelsFont());
  // As many labels as fit the plot's width whole, each with room beside it.
  DateTicks ticks;
  QStringList labels;
  for (int most = std::max(2, columns_ / 60);; --most) {
    ticks = dateTicks(from, to, most);
    labels.clear();
    double widest = 0;
    for (const int day : ticks.days) {
      labels << tickLabel(day, ticks.unit);
      widest = std::max(widest, metrics.horizontalAdvance(labels.back()));
    }
    if (most <= 2 || static_cast<double>(labels.size()) * (widest + kLabelGap) <= columns_) break;
  }
  for (const QString& label : dates_->categoriesLabels()) dates_->remove(label);
  dates_->setStartValue(from - 1);
  dates_->setRange(from, to);
  // A label centred on its tick: one too close to the plot's right edge would be cut there.
  const double dayWidth = columns_ / double(std::max(to - from, 1));
  for (qsizetype i = 0; i < labels.size(); ++i) {
    const int day = ticks.days[static_cast<std::size_t>(i)];
    if ((day - from) * dayWidth + metrics.horizontalAdvance(labels[i]) / 2 > columns_ + kLabelOverhang)
      continue;
    dates_->append(labels[i], day);
  }
}

void ChartWindow::fitRates() {
  auto fit = [this](const std::vector<SeriesPoint>& points, QValueAxis* axis) {
    const SeriesSummary range = summary(period(points, first_, last_));
    if (!range.any) return;
    const RateScale scale = rateScale(range.lowest.rate, range.highest.rate, kRateTicks);
    axis->setLabelFormat(QStringLiteral("%.%1f").arg(scale.decimals));
    axis->setTickCount(scale.ticks);
    axis->setRange(scale.low, scale.high);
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
                        .arg(rateText(period.lowest.rate), shortDate(period.lowest.day),
                             rateText(period.highest.rate), shortDate(period.highest.day),
                             rateText(period.latest.rate), shortDate(period.latest.day)));
}

void ChartWindow::showPointed(const QPointF& at) {
  const std::span<const SeriesPoint> points = shown();
  if (lines_.empty() || points.empty()) return;
  const QPointF inChart = chart_->mapFromScene(view_->mapToScene(at.toPoint()));
  const double day = chart_->mapToValue(inChart, lines_.front()).x();
  // The day held nearest to the one under the mouse.
  auto nearest = std::lower_bound(points.begin(), points.end(), day,
                                  [](const SeriesPoint& p, double wanted) { return p.day < wanted; });
  if (nearest == points.end() ||
      (nearest != points.begin() && day - std::prev(nearest)->day < nearest->day - day))
    --nearest;
  pointed_->setText(std::isnan(nearest->rate)
                        ? tr("%1 : pas de taux").arg(shortDate(nearest->day))
                        : tr("%1 : %2").arg(shortDate(nearest->day), rateText(nearest->rate)));
}

QString ChartWindow::rangeText() const { return tr("Du %1 au %2").arg(shortDate(first_), shortDate(last_)); }

void ChartWindow::drawPage(QPainter& painter, const QRect& page) const {
  QFont font = painter.font();
  font.setPointSizeF(12);
  painter.setFont(font);
  const QFontMetricsF metrics(font, painter.device());
  const double line = metrics.lineSpacing();
  double top = page.top();
  for (const QString& text : {windowTitle(), rangeText()}) {
    painter.drawText(QPointF(page.left(), top + metrics.ascent()), text);
    top += line;
  }
  // The chart as large as the page's width allows, its proportions kept, the summary below it.
  const QSizeF shape = view_->viewport()->size();
  const double width = page.width();
  const double height =
      std::min(width * shape.height() / std::max(shape.width(), 1.0), page.bottom() - top - 2 * line);
  view_->render(&painter, QRectF(page.left(), top + line / 2, width, height), view_->viewport()->rect());
  top += line / 2 + height + line / 2;
  painter.drawText(QRectF(page.left(), top, width, page.bottom() - top), Qt::TextWordWrap, summary_->text());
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
