// The main window follows changes that another program makes to its settings file.
#include <QFile>
#include <QLabel>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "core/currency_table.hpp"
#include "tests/support/settings_lines.hpp"
#include "tests/support/widget_test_support.hpp"
#include "ui/main_window/calculator_window.hpp"
#include "ui/main_window/rates_date_line.hpp"
#include "ui/widgets/flag_names.hpp"

using varnotel::CALC;
using varnotel::Calculator;

namespace {

const QByteArray kFRF = records({" 11 ", "FRF", " 2 ", " 6.55957 "});
const QByteArray kDEM = records({" 5 ", "DEM", " 2 ", " 1.95583 "});
const QByteArray kGBP = records({" 25 ", "GBP", " 2 ", " 0.84638 "});
const QByteArray kUSD = records({" 37 ", "USD", " 2 ", " 1.1415 "});

// Longer than the watcher waits for changes to settle, with room for a loaded machine.
constexpr int kSettled = 600;

}  // namespace

class SettingsWatcherTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;
  CALC calc_;
  const varnotel::Clock clock_;
  std::unique_ptr<Calculator> window_;

  QString path() const { return dir_.filePath(QStringLiteral("varnotel.cnf")); }

  // Another program's save: a new file renamed over the old one.
  void replaceFile(const QByteArray& content) {
    QSaveFile file(path());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    QVERIFY(file.commit());
  }

  // A hand edit that writes the file in place.
  void rewriteInPlace(const QByteArray& content) { varnotel::writeBytes(path(), content); }

  QLabel* label(const char* kind, int row) {
    auto* found = window_->findChild<QLabel*>(QStringLiteral("%1_%2").arg(kind).arg(row));
    if (!found) qFatal("no %s %d", kind, row);
    return found;
  }

  // 100 Euro typed into row 0 and converted.
  void start(const QByteArray& content) {
    QFile::remove(path());
    rewriteInPlace(content);
    calc_ = CALC{};
    calc_.settingsPath = path().toStdString();
    window_ = std::make_unique<Calculator>(calc_, clock_);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    for (const char key : {'1', '0', '0'}) QTest::keyClick(window_->windowHandle(), key);
    QTest::keyClick(window_->windowHandle(), Qt::Key_Return);
    QCOMPARE(label("readout", 1)->text(), QStringLiteral("655.96"));
  }

 private slots:
  void init() { QVERIFY(dir_.isValid()); }
  void cleanup() { window_.reset(); }

  void anotherProgramsSaveReloadsTheRows_data() {
    QTest::addColumn<bool>("inPlace");
    QTest::newRow("a save that renames a new file over the old one") << false;
    QTest::newRow("a write in place, then another") << true;
  }

  void anotherProgramsSaveReloadsTheRows() {
    QFETCH(bool, inPlace);
    start(kFRF);
    const QByteArray changed = records({" 11 ", "FRF", " 2 ", " 7 "}) + kDEM;
    if (inPlace) {
      rewriteInPlace(kFRF + kDEM);
      QTRY_COMPARE(label("monnaie", 2)->text(), QStringLiteral("DEM"));
      rewriteInPlace(changed);
    } else {
      replaceFile(changed);
    }
    // The Euro row keeps its amount and every row is converted from it at the new rate.
    QTRY_COMPARE(label("readout", 1)->text(), QStringLiteral("700"));
    QCOMPARE(label("monnaie", 2)->text(), QStringLiteral("DEM"));
    QCOMPARE(label("readout", 2)->text(), QStringLiteral("195.58"));
    QCOMPARE(label("readout", 0)->text(), QStringLiteral("100."));
  }

  // Another program that dates the rows' rates anew, in the origin file alone, redates the line;
  // the table, which reads the same, is not reloaded.
  void anotherProgramsOriginFileRedatesTheLine() {
    start(kFRF + kGBP);
    QTest::keyClick(window_->windowHandle(), '5');
    auto* line = window_->findChild<varnotel::RatesDateLine*>(QStringLiteral("rates_date"));
    QCOMPARE(line->ratesDate(), std::nullopt);
    const QString origins = dir_.filePath(QStringLiteral("varnotel.origins"));
    for (const char* date : {"2024-06-28", "2024-07-01"}) {
      QSaveFile file(origins);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(QByteArray("varnotel origins 1\r\nE\t") + date + "\t0.84638\tGBP\r\n");
      QVERIFY(file.commit());
      QTRY_COMPARE(line->ratesDate(), std::optional<std::string>(date));
    }
    QCOMPARE(label("readout", 0)->text(), QStringLiteral("5."));  // nothing reloaded
  }

  // Another program that gives a row a flag beyond the palette, or takes it away, in the flag file
  // alone: the row's flag is drawn anew, the amount being typed stays.
  void anotherProgramsFlagFileRedrawsTheFlags() {
    start(kFRF + kUSD);
    QTest::keyClick(window_->windowHandle(), '5');
    QCOMPARE(label("flag", 2)->accessibleName(), varnotel::flagName(37));
    const QString flags = dir_.filePath(QStringLiteral("varnotel.flags"));
    const struct {
      const char* content;
      QString shown;
    } changes[] = {{"varnotel flags 1\r\nUS\tUSD\r\n", varnotel::extraFlagName("US")},
                   {"varnotel flags 1\r\n", varnotel::flagName(37)}};
    for (const auto& change : changes) {
      QSaveFile file(flags);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(change.content);
      QVERIFY(file.commit());
      QTRY_COMPARE(label("flag", 2)->accessibleName(), change.shown);
    }
    QCOMPARE(label("readout", 0)->text(), QStringLiteral("5."));  // nothing reloaded
  }

  // A reload refreshes the rows from the active amount; a file that reads as the table does (the
  // program's own save, other blanks) must not, or a half-typed amount would be converted.
  void aFileThatReadsTheSameRefreshesNothing() {
    start(kFRF);
    QTest::keyClick(window_->windowHandle(), '5');
    QCOMPARE(label("readout", 0)->text(), QStringLiteral("5."));
    replaceFile("11\nFRF\n2\n6,55957\n");
    QTest::qWait(kSettled);
    QCOMPARE(label("readout", 1)->text(), QStringLiteral("655.96"));
    QCOMPARE(label("readout", 0)->text(), QStringLiteral("5."));
  }
};

QTEST_MAIN(SettingsWatcherTest)
#include "settings_watcher_test.moc"
