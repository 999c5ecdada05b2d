// Benchmark: the chart window with the whole history (about 7,000 days): its first opening (the
// chart module and Qt Charts loaded, both history files read, the window shown and painted), a
// second opening, and a switch of range, by a click and by an access key (an animated click).
// With VARNOTEL_CHART_BENCH_DAYS=N the window shows N made-up days instead of GBP's history (a
// history kept for a century is about 30,000), the series made before the clock starts. Runs on
// Qt's offscreen platform; the benchmark itself does not link Qt Charts, so that the first
// opening maps it as the program does.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPluginLoader>
#include <QPushButton>
#include <QWidget>
#include <cmath>
#include <string>

#include "modules/chart/chart_module.hpp"
#include "rates/day_number.hpp"
#include "rates/history_store.hpp"
#include "rates/rate_series.hpp"

namespace {

const int kToday = varnotel::dayNumber(2026, 7, 7);

varnotel::HistoryStore& store() {
  // No kept history beside this settings path: the shipped history alone.
  static varnotel::HistoryStore history(VARNOTEL_SHIPPED_HISTORY, "/nonexistent/varnotel.history.csv",
                                        "/nonexistent/varnotel.lck");
  return history;
}

// The made-up days asked for, ending today: a slow wave with a daily wobble; none when not asked.
const std::vector<varnotel::SeriesPoint>& madeUpDays() {
  static const std::vector<varnotel::SeriesPoint> days = [] {
    std::vector<varnotel::SeriesPoint> points;
    const int count = qEnvironmentVariableIntValue("VARNOTEL_CHART_BENCH_DAYS");
    for (int i = 0; i < count; ++i)
      points.push_back({kToday - count + 1 + i, 1.0 + 0.2 * std::sin(i / 400.0) + 0.01 * std::sin(i * 1.7)});
    return points;
  }();
  return days;
}

varnotel::ChartModule* module() {
  static QPluginLoader loader(QStringLiteral(VARNOTEL_CHART_MODULE));
  return qobject_cast<varnotel::ChartModule*>(loader.instance());
}

// The window's layout and painting, as the event loop does them after a change.
void paint(QWidget* chart) {
  QApplication::processEvents();
  chart->repaint();
}

// Runs the event loop until `done` holds, a second at most.
template <typename Done>
void waitUntil(Done done) {
  QElapsedTimer waited;
  waited.start();
  while (!done() && waited.elapsed() < 1000) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

// Opens the GBP chart as the window's command does and waits until it is painted.
QWidget* openChart() {
  varnotel::ChartModule* charts = module();
  if (charts == nullptr) return nullptr;
  varnotel::ChartRequest request{{QStringLiteral("GBP"), madeUpDays()}, ",", {}};
  if (request.euro.points.empty()) request.euro.points = varnotel::euroSeries(store().history(kToday), "GBP");
  QWidget* chart = charts->openChart(request, nullptr);
  chart->show();
  paint(chart);
  return chart;
}

void BM_ChartFirstOpening(benchmark::State& state) {
  madeUpDays();
  for (auto _ : state) {
    QWidget* chart = openChart();
    if (chart == nullptr) state.SkipWithError("the chart module did not load");
    state.PauseTiming();
    delete chart;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ChartFirstOpening)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ChartSecondOpening(benchmark::State& state) {
  for (auto _ : state) {
    QWidget* chart = openChart();
    state.PauseTiming();
    delete chart;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ChartSecondOpening)->Unit(benchmark::kMillisecond);

// Between all days and a year, by the window's buttons, each switch painted: clicked, or
// animated as an access key does (the click itself comes a tenth of a second later).
void BM_ChartRangeSwitch(benchmark::State& state) {
  const bool byAccessKey = state.range(0) != 0;
  QWidget* chart = openChart();
  auto* all = chart->findChild<QPushButton*>(QStringLiteral("rangeAll"));
  auto* year = chart->findChild<QPushButton*>(QStringLiteral("range1Year"));
  bool showAll = false;
  for (auto _ : state) {
    showAll = !showAll;
    QPushButton* button = showAll ? all : year;
    if (byAccessKey) {
      // Until the button shows the range chosen (it may wait for the click).
      button->animateClick();
      waitUntil([&] { return button->isChecked(); });
      paint(chart);
      // The animation's end, outside the time measured.
      state.PauseTiming();
      waitUntil([&] { return !button->isDown(); });
      paint(chart);
      state.ResumeTiming();
    } else {
      button->click();
      paint(chart);
    }
  }
  delete chart;
}
BENCHMARK(BM_ChartRangeSwitch)->ArgName("accessKey")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
