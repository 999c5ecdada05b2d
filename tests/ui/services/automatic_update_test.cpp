// The automatic update on the real window against the local rate server, with the clock, the
// random delay and the metered check fixed: when it fetches, what it plans next, what it keeps.
#include "ui/services/automatic_update.hpp"

#include <QDialog>
#include <QSignalSpy>
#include <functional>
#include <optional>

#include "rates/rate_document.hpp"
#include "tests/support/rate_server.hpp"
#include "tests/support/rates_window.hpp"
#include "ui/main_window/rates_date_line.hpp"

namespace varnotel {
namespace {

using namespace std::chrono;

constexpr sys_seconds utc(int y, unsigned m, unsigned d, int h) {
  return sys_seconds{sys_days{year{y} / month{m} / day{d}}} + hours{h};
}

const QByteArray kOn = "[Rates]\r\nAutomaticUpdate=true\r\n";

// Notes, when the window is first painted, whether the automatic update had begun by then.
class FirstPaint : public QObject {
 public:
  explicit FirstPaint(std::function<bool()> begun) : begun_(std::move(begun)) {}
  std::optional<bool> begunBefore;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !begunBefore) begunBefore = begun_();
    return false;
  }

 private:
  std::function<bool()> begun_;
};

}  // namespace

class AutomaticUpdateTest : public RatesWindowTest {
  Q_OBJECT

  std::unique_ptr<RateServer> server_;
  Metered metered_ = Metered::Unknown;
  qsizetype seen_ = 0;                   // requests the server had answered when the test began
  std::unique_ptr<QSignalSpy> started_;  // the update's start, which reads whether it is on
  std::unique_ptr<FirstPaint> firstPaint_;

  QStringList requests() { return server_->requests().mid(seen_); }

  AutomaticUpdate& automatic() { return *window_->findChild<AutomaticUpdate*>(); }
  RatesDateLine& line() { return *window_->findChild<RatesDateLine*>(QStringLiteral("rates_date")); }
  QString options() const { return dir_->filePath(QStringLiteral("varnotel.ini")); }
  static bool near(milliseconds wait, milliseconds expected) {
    return qAbs((wait - expected).count()) < 5000;
  }

  // The window on the table dated `date`, its clock at `now`, the random delay 5 min, once the
  // update has started after the first paint, as in the program, and made its first choice.
  void startAt(const QByteArray& date, sys_seconds now, const QByteArray& ini) {
    writeBytes(settings(), kTable);
    writeBytes(dateFile(), date + "\r\n");
    if (!ini.isNull()) writeBytes(options(), ini);
    calc_ = CALC{};
    calc_.settingsPath = settings().toStdString();
    clock_.set(now);
    window_ = std::make_unique<Calculator>(calc_, clock_.clock());
    automatic().setRandomDelay([] { return minutes{5}; });
    automatic().setMeteredCheck([this] { return metered_; });
    started_ = std::make_unique<QSignalSpy>(&automatic(), &AutomaticUpdate::enabledChanged);
    firstPaint_ = std::make_unique<FirstPaint>([this] { return !started_->isEmpty() || rates().updating(); });
    window_->installEventFilter(firstPaint_.get());
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    QTRY_VERIFY(!started_->isEmpty());
  }

 private slots:
  void initTestCase() {
    QCoreApplication::addLibraryPath(QStringLiteral(VARNOTEL_MODULE_DIR));
    server_ = std::make_unique<RateServer>();
    QVERIFY(server_->port() > 0);
  }
  void init() {
    setUp();
    metered_ = Metered::Unknown;
    seen_ = server_->requests().size();
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    qputenv("VARNOTEL_RATES_URL", server_->url("eurofxref-daily.xml").toUtf8());
  }
  void cleanup() {
    tearDown();
    started_.reset();
    firstPaint_.reset();
    qunsetenv("VARNOTEL_RATES_URL");
  }

  // Stale rates: one quiet update after the first paint, then the next publication is planned.
  void staleRatesAreUpdatedOnceAfterShow() {
    startAt("2024-06-27", utc(2024, 6, 28, 15), kOn);
    QVERIFY(firstPaint_->begunBefore.has_value());
    QVERIFY2(!*firstPaint_->begunBefore, "the update began before the window was painted");
    QTRY_COMPARE_WITH_TIMEOUT(readBytes(dateFile()), QByteArray("2024-06-28\r\n"), 10000);
    QCOMPARE(requests(), QStringList{QStringLiteral("/eurofxref-daily.xml")});
    QCOMPARE(readBytes(settings()), kUpdated);
    QCOMPARE(line().text(), QStringLiteral("BCE 28/06/2024"));
    QVERIFY(messages_->texts.isEmpty());  // quiet on success
    QTRY_VERIFY(automatic().planned());
    // Monday 1 July 14:00 UTC (16:00 in Frankfurt) plus 5 minutes, from Friday 15:00 UTC.
    QVERIFY(near(automatic().plannedWait(), hours{71} + minutes{5}));
  }

  void offOrCurrentRatesFetchNothing_data() {
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QByteArray>("date");
    QTest::addColumn<bool>("pastDay");  // a past day chosen from the history, then the update turned on
    QTest::newRow("no varnotel.ini") << QByteArray() << QByteArray("2024-06-27") << false;
    QTest::newRow("turned off") << QByteArray("[Rates]\r\nAutomaticUpdate=false\r\n")
                                << QByteArray("2024-06-27") << false;
    QTest::newRow("anything but true")
        << QByteArray("[Rates]\nAutomaticUpdate=1\n") << QByteArray("2024-06-27") << false;
    QTest::newRow("current rates") << kOn << QByteArray("2024-06-28") << false;
    QTest::newRow("a past day chosen, stale") << QByteArray() << QByteArray("2024-06-20") << true;
  }

  // The choice is made at once: an update it started would be running when it returns.
  void offOrCurrentRatesFetchNothing() {
    QFETCH(QByteArray, ini);
    QFETCH(QByteArray, date);
    QFETCH(bool, pastDay);
    startAt(date, utc(2024, 6, 28, 15), ini);
    QByteArray held = kTable;
    if (pastDay) {
      rates().applyDay(RateDocument{"2024-06-26", {{"GBP", "0.85"}, {"CHF", "0.96"}}});
      QVERIFY(rates().showingPastDay());
      held = readBytes(settings());
      QVERIFY(held != kTable);
      QCOMPARE(automatic().setEnabled(true).outcome, OptionsSaveOutcome::Saved);
    }
    QVERIFY(!rates().updating());
    QCOMPARE(requests(), QStringList());
    QCOMPARE(readBytes(settings()), held);
  }

  // A kept history that does not read takes none of the days and is left as it is; the rates are
  // saved all the same, and the date line's tool tip, all the automatic update tells, says why.
  void anUnreadHistoryIsToldInTheToolTip() {
    const QString history = dir_->filePath(QStringLiteral("varnotel.history.csv"));
    const QByteArray junk("not a history\n");
    writeBytes(history, junk);
    startAt("2024-06-27", utc(2024, 6, 28, 15), kOn);
    QTRY_COMPARE_WITH_TIMEOUT(readBytes(dateFile()), QByteArray("2024-06-28\r\n"), 10000);
    QCOMPARE(readBytes(settings()), kUpdated);
    QCOMPARE(readBytes(history), junk);
    QVERIFY(messages_->texts.isEmpty());
    const QString tip = line().toolTip();
    QVERIFY2(tip.contains(QString::fromUtf8("L\u2019historique des taux")) &&
                 tip.contains(QStringLiteral("varnotel.history.csv")),
             qPrintable(tip));
    QVERIFY2(!tip.contains(QStringLiteral("enregistr")), qPrintable(tip));  // not the rates' result
  }

  // A metered connection, a failed update, or no newer day: tried again after 30, 60, 120 min.
  void retries() {
    metered_ = Metered::Yes;
    startAt("2024-06-27", utc(2024, 6, 28, 15), kOn);
    QTRY_VERIFY(automatic().planned());
    QCOMPARE(requests(), QStringList());
    QVERIFY(near(automatic().plannedWait(), minutes{30}));

    metered_ = Metered::No;
    qputenv("VARNOTEL_RATES_URL", server_->url("missing.xml").toUtf8());
    for (const int wait : {60, 120, 120}) {
      QMetaObject::invokeMethod(&automatic(), "check");  // the timer's step, at once
      QTRY_VERIFY_WITH_TIMEOUT(!rates().updating() && near(automatic().plannedWait(), minutes{wait}), 10000);
    }
    QCOMPARE(requests().size(), 3);
    QVERIFY(messages_->texts.isEmpty());  // quiet on failure: the tool tip says why
    QVERIFY2(line().toolTip().contains(QStringLiteral("404")), qPrintable(line().toolTip()));
  }

  // The plan is a time of the wall clock: when the clock passes it while the timer sleeps (a
  // suspend, the system's time set forward), the next wake-up checks. The rates it brings are
  // judged by their own day: still stale at that time, they are tried again in 30 minutes.
  void thePlanFollowsTheWallClock() {
    startAt("2024-06-28", utc(2024, 6, 28, 15), kOn);  // current: the next publication is planned
    QTRY_VERIFY(automatic().planned());
    QVERIFY(near(automatic().plannedWait(), hours{71} + minutes{5}));
    QMetaObject::invokeMethod(&automatic(), "wake");  // a wake-up before the time: nothing yet
    QCOMPARE(requests(), QStringList());
    clock_.set(utc(2024, 7, 2, 15));  // Tuesday: Monday's rates are out
    QMetaObject::invokeMethod(&automatic(), "wake");
    QTRY_COMPARE_WITH_TIMEOUT(requests().size(), 1, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!rates().updating() && near(automatic().plannedWait(), minutes{30}), 10000);
  }

  // Never under a modal window: the check waits for it to close.
  void waitsForAModalWindow() {
    startAt("2024-06-27", utc(2024, 6, 28, 15), QByteArray());
    QDialog dialog(window_.get());
    dialog.open();
    QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
    QCOMPARE(automatic().setEnabled(true).outcome, OptionsSaveOutcome::Saved);
    QVERIFY(near(automatic().plannedWait(), AutomaticUpdate::kModalPause));
    QVERIFY(!rates().updating());
    QCOMPARE(requests(), QStringList());
    dialog.close();
    QTRY_COMPARE_WITH_TIMEOUT(readBytes(dateFile()), QByteArray("2024-06-28\r\n"), 10000);
    QCOMPARE(requests().size(), 1);
  }

  // Another program on the same folder updated first: the check reads the file again and fetches
  // nothing.
  void aSecondProgramDoesNotUpdateToo() {
    startAt("2024-06-27", utc(2024, 6, 28, 15), QByteArray());
    writeBytes(settings(), kUpdated);
    writeBytes(dateFile(), "2024-06-28\r\n");
    writeBytes(dir_->filePath(QStringLiteral("varnotel.origins")),
               "varnotel origins 1\r\nE\t2024-06-28\t0.84638\tGBP\r\nE\t2024-06-28\t0.9634\tCHF\r\n");
    QCOMPARE(automatic().setEnabled(true).outcome, OptionsSaveOutcome::Saved);
    QVERIFY(!rates().updating());
    QCOMPARE(requests(), QStringList());
    QVERIFY(near(automatic().plannedWait(), hours{71} + minutes{5}));
  }

  // The context menu's entry is off by default; choosing it writes the two lines of varnotel.ini.
  void theEntryKeepsTheChoice() {
    startAt("2024-06-28", utc(2024, 6, 28, 15), QByteArray());
    QAction* entry = window_->findChild<QAction*>(QStringLiteral("automaticUpdateCommand"));
    QVERIFY(entry->isCheckable());
    QVERIFY(!entry->isChecked());
    entry->trigger();
    QVERIFY(entry->isChecked());
    QCOMPARE(readBytes(options()), kOn);
    entry->trigger();
    QCOMPARE(readBytes(options()), QByteArray("[Rates]\r\nAutomaticUpdate=false\r\n"));
    QCOMPARE(requests(), QStringList());
  }

  // A varnotel.ini that does not read stays off and is never rewritten: the entry says why.
  void aDamagedOptionsFileIsNeverRewritten() {
    const QByteArray damaged = kOn + "[Mine]\r\nkey=1\r\n" + QByteArray(4096, 'x') + '\0' + "\r\n";
    startAt("2024-06-27", utc(2024, 6, 28, 15), damaged);
    QTRY_COMPARE(automatic().optionsUnread().fault, OptionsFault::NulByte);
    QAction* entry = window_->findChild<QAction*>(QStringLiteral("automaticUpdateCommand"));
    QVERIFY(!entry->isChecked());
    entry->trigger();
    QTRY_COMPARE(messages_->texts.size(), 1);
    QCOMPARE(messages_->texts.front(),
             QString::fromUtf8(
                 "Impossible d\u2019enregistrer les options dans \u00AB\u00A0%1\u00A0\u00BB\u00A0: ce "
                 "fichier ne peut pas \u00EAtre lu (il contient un octet nul, ce n\u2019est pas un "
                 "texte), et le r\u00E9crire perdrait ce qu\u2019il contient. Corrigez-le ou "
                 "supprimez-le dans un \u00E9diteur de texte.")
                 .arg(options()));
    QVERIFY(!entry->isChecked());
    QCOMPARE(readBytes(options()), damaged);
    QCOMPARE(requests(), QStringList());
  }
};

}  // namespace varnotel

QTEST_MAIN(varnotel::AutomaticUpdateTest)
#include "automatic_update_test.moc"
