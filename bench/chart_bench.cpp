// Benchmark: the chart window with the whole history (about 7,000 days): its first opening (the
// chart module and Qt Charts loaded, both history files read, the window shown and painted), a
// second opening, and a switch of range. Runs on Qt's offscreen platform; the benchmark itself
// does not link Qt Charts, so that the first opening maps it as the program does.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPluginLoader>
#include <QPushButton>
#include <QWidget>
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

varnotel::ChartModule* module() {
  static QPluginLoader loader(QStringLiteral(VARNOTEL_CHART_MODULE));
  return qobject_cast<varnotel::ChartModule*>(loader.instance());
}

// Opens the GBP chart as the window's command does and waits until it is painted.
QWidget* openChart() {
  varnotel::ChartModule* charts = module();
  if (charts == nullptr) return nullptr;
  varnotel::ChartRequest request{
      {QStringLiteral("GBP"), varnotel::euroSeries(store().history(kToday), "GBP")}, ",", {}};
  QWidget* chart = charts->openChart(request, nullptr);
  chart->show();
  chart->repaint();
  QApplication::processEvents();
  return chart;
}

void BM_ChartFirstOpening(benchmark::State& state) {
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

// Between all days and a year, by the window's buttons, each switch painted.
void BM_ChartRangeSwitch(benchmark::State& state) {
  QWidget* chart = openChart();
  auto* all = chart->findChild<QPushButton*>(QStringLiteral("rangeAll"));
  auto* year = chart->findChild<QPushButton*>(QStringLiteral("range1Year"));
  bool showAll = false;
  for (auto _ : state) {
    showAll = !showAll;
    (showAll ? all : year)->click();
    chart->repaint();
  }
  delete chart;
}
BENCHMARK(BM_ChartRangeSwitch)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
