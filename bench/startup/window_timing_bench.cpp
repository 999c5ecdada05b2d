// In-process timings of the main window: artwork, background, settings load, translations,
// building the window, and a typed key to the repainted readouts (one 60 Hz frame is 16.7 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QPixmapCache>
#include <QTemporaryDir>
#include <QTranslator>
#include <QWindow>
#include <array>

#include "core/currency_table.hpp"
#include "core/flag_palette.hpp"
#include "core/settings_file.hpp"
#include "rates/rate_origins.hpp"
#include "ui/main_window/background.hpp"
#include "ui/main_window/calculator_window.hpp"
#include "ui/main_window/rates_date_line.hpp"
#include "ui/translation.hpp"
#include "ui/widgets/artwork.hpp"
#include "ui/widgets/fonts.hpp"

namespace {

using namespace varnotel;

// The legacy Euro currencies: 11 records.
const char* const kSettings =
    " 11 \r\nFRF\r\n 2 \r\n 6.55957 \r\n 5 \r\nDEM\r\n 2 \r\n 1.95583 \r\n 8 \r\nESP\r\n 0 \r\n 166.386 \r\n"
    " 36 \r\nITL\r\n 0 \r\n 1936.27 \r\n 6 \r\nBEF\r\n 0 \r\n 40.3399 \r\n 14 \r\nNLG\r\n 2 \r\n 2.20371 \r\n"
    " 1 \r\nATS\r\n 2 \r\n 13.7603 \r\n 33 \r\nPTE\r\n 0 \r\n 200.482 \r\n 9 \r\nFIM\r\n 2 \r\n 5.94573 \r\n"
    " 19 \r\nIEP\r\n 2 \r\n 0.787564 \r\n 29 \r\nGRD\r\n 0 \r\n 340.75 \r\n";

struct TemporarySettings {
  QTemporaryDir dir;
  TemporarySettings() {
    QFile file(dir.filePath(QString::fromLatin1(kSettingsFileName)));
    if (file.open(QIODevice::WriteOnly)) file.write(kSettings);
  }
  CALC calc() const {
    CALC state;
    state.settingsPath = dir.filePath(QString::fromLatin1(kSettingsFileName)).toStdString();
    return state;
  }
};

// Every picture the window can show, rendered from vector with an empty cache.
void BM_ArtworkCold(benchmark::State& state) {
  for (auto _ : state) {
    QPixmapCache::clear();
    for (int i = 0; i < kPaletteSize; ++i) benchmark::DoNotOptimize(flagPixmap(i, 1.0));
    for (Artwork art : {Artwork::EuroFlag, Artwork::EuroSign, Artwork::Copy, Artwork::Paste, Artwork::Print,
                        Artwork::Quit, Artwork::Calculator}) {
      benchmark::DoNotOptimize(artworkPixmap(art, artworkSize(art), 1.0));
    }
    benchmark::DoNotOptimize(programIcon());
  }
}
BENCHMARK(BM_ArtworkCold)->Unit(benchmark::kMillisecond);

void BM_Background(benchmark::State& state) {
  Background background;
  for (auto _ : state) background.draw(QSize(372, 498), 1.0);
}
BENCHMARK(BM_Background)->Unit(benchmark::kMicrosecond);

void BM_LoadSettings(benchmark::State& state) {
  TemporarySettings folder;
  CALC calc = folder.calc();
  for (auto _ : state) loadSettings(calc);
}
BENCHMARK(BM_LoadSettings)->Unit(benchmark::kMicrosecond);

// The window built and loaded, first with the pictures still to render, then from the cache.
void BM_BuildWindow(benchmark::State& state) {
  TemporarySettings folder;
  const bool cold = state.range(0) != 0;
  for (auto _ : state) {
    if (cold) QPixmapCache::clear();
    CALC calc = folder.calc();
    const Clock clock;
    Calculator window(calc, clock);
    benchmark::DoNotOptimize(&window);
  }
}
BENCHMARK(BM_BuildWindow)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The start-up's loading of the translations, then their removal: for each language the program's
// compiled-in translation and Qt's own from its folder; for French (argument 0) Qt's own only.
void BM_InstallTranslations(benchmark::State& state) {
  static const std::array<QString, 7> kLanguages = {QString(),
                                                    QStringLiteral("en"),
                                                    QStringLiteral("de"),
                                                    QStringLiteral("it"),
                                                    QStringLiteral("es"),
                                                    QStringLiteral("nl"),
                                                    QStringLiteral("pt")};
  const QString& language = kLanguages.at(static_cast<std::size_t>(state.range(0)));
  state.SetLabel(language.isEmpty() ? "fr" : language.toStdString());
  for (auto _ : state) {
    installTranslations(*qApp, language);
    state.PauseTiming();
    for (QTranslator* translator : qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
      QCoreApplication::removeTranslator(translator);
      delete translator;
    }
    state.ResumeTiming();
  }
}
BENCHMARK(BM_InstallTranslations)->DenseRange(0, 6)->Unit(benchmark::kMicrosecond);

void BM_ChooseLanguage(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(interfaceLanguage());
}
BENCHMARK(BM_ChooseLanguage)->Unit(benchmark::kMicrosecond);

void sendKey(QWindow* window, Qt::Key key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(window, &press);
}

// "5" and "+" typed in turn: each "+" adds and converts into every row; the window is repainted
// and flushed to the screen after each key.
void BM_KeyToRepaintedReadouts(benchmark::State& state) {
  TemporarySettings folder;
  CALC calc = folder.calc();
  const Clock clock;
  Calculator window(calc, clock);
  window.show();
  QApplication::processEvents();
  QWindow* handle = window.windowHandle();
  for (auto _ : state) {
    sendKey(handle, Qt::Key_5, QStringLiteral("5"));
    window.repaint();
    sendKey(handle, Qt::Key_Plus, QStringLiteral("+"));
    window.repaint();
  }
  state.counters["per_key"] =
      benchmark::Counter(2, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_KeyToRepaintedReadouts)->Unit(benchmark::kMicrosecond);

// The rates' date line drawn again after a reload: the origin file read, the most common date
// found, the ECB calendar asked, the text, colour, tool tip and accessible name set.
void BM_RatesDateLineRefresh(benchmark::State& state) {
  TemporarySettings folder;
  QFile table(folder.dir.filePath(QString::fromLatin1(kSettingsFileName)));
  if (table.open(QIODevice::Append))
    table.write(" 40 \r\nUSD\r\n 2 \r\n 1.0705 \r\n 25 \r\nGBP\r\n 2 \r\n 0.84638 \r\n");
  table.close();
  QFile origins(folder.dir.filePath(QString::fromUtf8(kRateOriginsFileName)));
  if (origins.open(QIODevice::WriteOnly))
    origins.write("varnotel origins 1\r\nE\t2024-06-28\t1.0705\tUSD\r\nE\t2024-06-28\t0.84638\tGBP\r\n");
  origins.close();
  CALC calc = folder.calc();
  const Clock clock;
  Calculator window(calc, clock);
  auto* line = window.findChild<RatesDateLine*>(QStringLiteral("rates_date"));
  for (auto _ : state) line->refresh();
  if (line->text().isEmpty()) state.SkipWithError("the line shows no date");
}
BENCHMARK(BM_RatesDateLineRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  installFontSubstitutions();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
