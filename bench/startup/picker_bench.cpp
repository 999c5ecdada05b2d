// The currency picker's timings on the real window: its first opening by F3's command (the shipped history
// read, ICU's names loaded, the window built, shown and painted), a second opening, and one
// keystroke of the search (the list filtered and repainted). Runs on the X server it is given
// (tests/support/with-xvfb.sh), on a copy of the first run's table.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "core/currency_table.hpp"
#include "ui/currency_picker/currency_picker.hpp"
#include "ui/currency_picker/currency_picker_command.hpp"
#include "ui/main_window/calculator_window.hpp"
#include "ui/services/clock.hpp"
#include "ui/widgets/fonts.hpp"

namespace {

// The main window on a copy of the sample table, made at the first use and gone before the
// application object.
struct Fixture {
  QTemporaryDir folder;
  const varnotel::Clock clock;
  varnotel::CALC calc;
  std::unique_ptr<varnotel::Calculator> window;
};
std::unique_ptr<Fixture> fixture;

varnotel::Calculator& window() {
  if (!fixture) {
    fixture = std::make_unique<Fixture>();
    for (const char* name : {"varnotel.cnf", "varnotel.date", "varnotel.flags", "varnotel.history.csv"})
      QFile::copy(QStringLiteral(VARNOTEL_SAMPLE "/") + QLatin1String(name),
                  fixture->folder.filePath(QLatin1String(name)));
    fixture->calc.settingsPath = fixture->folder.filePath(QStringLiteral("varnotel.cnf")).toStdString();
    fixture->window = std::make_unique<varnotel::Calculator>(fixture->calc, fixture->clock);
    fixture->window->show();
  }
  return *fixture->window;
}

// Ends the picker's modal loop once it has painted, and says how long F3 took until then.
class PaintedPicker : public QObject {
 public:
  explicit PaintedPicker(QElapsedTimer& clock) : clock_(clock) { qApp->installEventFilter(this); }
  qint64 nanoseconds = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* picker = qobject_cast<varnotel::CurrencyPicker*>(watched);
    if (picker != nullptr && event->type() == QEvent::Paint && nanoseconds == 0) {
      // After the paint that is under way, its flush included.
      QTimer::singleShot(0, picker, [this, picker] {
        nanoseconds = clock_.nsecsElapsed();
        picker->reject();
      });
    }
    return false;
  }

 private:
  QElapsedTimer& clock_;
};

// The window's command of F3, until the picker it opens has painted; its time in seconds.
double openPicker() {
  auto* command = window().findChild<QAction*>(QStringLiteral("pickCurrencyCommand"));
  QElapsedTimer clock;
  PaintedPicker watch(clock);
  clock.start();
  command->trigger();
  if (watch.nanoseconds == 0) qFatal("the command opened no picker");
  return static_cast<double>(watch.nanoseconds) / 1e9;
}

void BM_PickerFirstOpening(benchmark::State& state) {
  window();
  for (auto _ : state) state.SetIterationTime(openPicker());
}
BENCHMARK(BM_PickerFirstOpening)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PickerSecondOpening(benchmark::State& state) {
  for (auto _ : state) state.SetIterationTime(openPicker());
}
BENCHMARK(BM_PickerSecondOpening)->UseManualTime()->Unit(benchmark::kMillisecond);

// One key typed into the search box, filtering the lines, and the picker repainted: the keys of
// «dollar», then as many backspaces, over and over.
void BM_PickerFilterKeystroke(benchmark::State& state) {
  const std::vector<varnotel::PickerLine> lines =
      varnotel::pickerLines(varnotel::currencyCatalogue(std::nullopt));
  varnotel::CurrencyPicker picker(lines, ",", nullptr);
  picker.show();
  if (!QTest::qWaitForWindowExposed(&picker)) state.SkipWithError("the picker was not shown");
  auto* search = picker.findChild<QLineEdit*>(QStringLiteral("search"));
  const QString word = QStringLiteral("dollar");
  int step = 0;
  for (auto _ : state) {
    const int at = step % (2 * static_cast<int>(word.size()));
    if (at < word.size()) {
      QTest::keyClick(search, word[at].toLatin1());
    } else {
      QTest::keyClick(search, Qt::Key_Backspace);
    }
    picker.repaint();
    ++step;
  }
}
BENCHMARK(BM_PickerFilterKeystroke)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  varnotel::installFontSubstitutions();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  fixture.reset();
  return 0;
}
