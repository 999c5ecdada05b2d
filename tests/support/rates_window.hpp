// What the rate commands' widget tests share: a table, what the ECB's rates of 28 June 2024 make
// of it, and a real window on a settings folder of its own.
#pragma once

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <memory>

#include "core/currency_table.hpp"
#include "tests/support/settings_lines.hpp"
#include "tests/support/test_clock.hpp"
#include "tests/support/widget_test_support.hpp"
#include "ui/commands/rates_commands.hpp"
#include "ui/main_window/calculator_window.hpp"

namespace varnotel {

// GBP and a lower-case, blank-padded CHF take the ECB's rates; the French franc keeps its fixed
// rate and a name the ECB does not publish keeps its own.
const QByteArray kTable = records({" 25 ", "GBP", " 2 ", " 0.8 ", " 7 ", " chf ", " 2 ", " 1.5 ", " 11 ",
                                   "FRF", " 2 ", " 6.55957 ", " 38 ", "XYZ", " 2 ", " 3 "});
// The table with the rates of 28 June 2024.
const QByteArray kUpdated = records({" 25 ", "GBP", " 2 ", " 0.84638 ", " 7 ", " chf ", " 2 ", " 0.9634 ",
                                     " 11 ", "FRF", " 2 ", " 6.55957 ", " 38 ", "XYZ", " 2 ", " 3 "});
const QString kApplied = QString::fromUtf8(
    "Taux BCE du 28/06/2024 enregistr\u00E9s.\n"
    "Taux chang\u00E9s\u00A0:\n"
    "GBP 0.8 \u2192 0.84638\n"
    "chf 1.5 \u2192 0.9634\n\n"
    "Taux fixes de conversion en euro\u00A0: FRF.\n"
    "Devises qui gardent leur taux\u00A0: XYZ.");
// What a document that is not a rate document is told was expected.
const QString kExpected = QString::fromUtf8(
    "\nAttendu\u00A0: les taux du jour de la BCE (eurofxref-daily.xml), l\u2019un de ses fichiers CSV "
    "(eurofxref.csv, eurofxref-hist.csv) ou une archive zip qui en contient un.");
const QString kUnchanged = QString::fromUtf8("\nAucun taux n\u2019a \u00E9t\u00E9 chang\u00E9.");

inline constexpr const char* kDaily = VARNOTEL_TEST_DATA "/rates/eurofxref-daily.xml";

// Damaged parts after kTable's four records (lines 1 to 16), which the load does not read and a
// save keeps byte for byte; the damaged record names a currency the ECB does not publish.
inline void addDamagedFiles() {
  QTest::addColumn<QByteArray>("damage");
  const QByteArray dem = records({" 5 ", "DEM", " 2 ", " 1.95583 "});
  QTest::newRow("a flag line that is not a number") << QByteArray(" x7 \r\nXAU\r\n 2 \r\n 11 \r\n") + dem;
  QTest::newRow("a flag outside the palette") << QByteArray(" 50 \r\nXAU\r\n 2 \r\n 11 \r\n") + dem;
  QTest::newRow("decimals beyond 16 bits") << QByteArray(" 2 \r\nXAU\r\n 99999 \r\n 11 \r\n") + dem;
  QTest::newRow("a rate beyond a double") << QByteArray(" 2 \r\nXAU\r\n 2 \r\n 1E400 \r\n") + dem;
  QTest::newRow("a record cut short") << QByteArray(" 2 \r\nXAU\r\n 2");
  QTest::newRow("garbage after the table") << QByteArray("<html>\n\x01 garbage\rmore");
}

// A daily document of one currency with the rate text `rate`.
inline QByteArray dailyDocument(const char* code, const char* rate) {
  return QByteArray(
             "<?xml version=\"1.0\"?><gesmes:Envelope xmlns:gesmes=\"http://www.gesmes.org/xml/2002-08-01\" "
             "xmlns=\"http://www.ecb.int/vocabulary/2002-08-01/eurofxref\"><Cube><Cube time='2024-06-28'>"
             "<Cube currency='") +
         code + "' rate='" + rate + "'/></Cube></Cube></gesmes:Envelope>";
}

// The window and its settings folder, made afresh for each test.
class RatesWindowTest : public QObject {
 protected:
  std::unique_ptr<QTemporaryDir> dir_;
  TestClock clock_;
  CALC calc_;
  std::unique_ptr<Calculator> window_;
  std::unique_ptr<MessageCatcher> messages_;

  QString settings() const { return dir_->filePath(QStringLiteral("varnotel.cnf")); }
  QString dateFile() const { return dir_->filePath(QStringLiteral("varnotel.date")); }
  RatesCommands& rates() { return *window_->findChild<RatesCommands*>(); }

  void start(const QByteArray& table, const QString& settingsPath = {}) {
    const QString path = settingsPath.isEmpty() ? settings() : settingsPath;
    writeBytes(path, table);
    calc_ = CALC{};
    calc_.settingsPath = path.toStdString();
    window_ = std::make_unique<Calculator>(calc_, clock_.clock());
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }

  void type(const char* keys) {
    for (const char* key = keys; *key; ++key) QTest::keyClick(window_->windowHandle(), *key);
  }

  QString readout(int row) {
    return window_->findChild<QLabel*>(QStringLiteral("readout_%1").arg(row))->text();
  }

  void setUp() {
    dir_ = std::make_unique<QTemporaryDir>();
    messages_ = std::make_unique<MessageCatcher>();
  }

  void tearDown() {
    window_.reset();
    messages_.reset();
  }
};

}  // namespace varnotel
