// The rates' date line on the real window: where it sits, what it says when the rates are current
// or stale, while an update runs and after one failed; a click updates; each row's name tells
// where its rate comes from.
#include "ui/main_window/rates_date_line.hpp"

#include <QFile>
#include <QTextDocumentFragment>
#include <cmath>

#include "rates/rate_origins.hpp"
#include "rates/update/settings_folder.hpp"
#include "tests/support/rate_server.hpp"
#include "tests/support/rates_window.hpp"
#include "ui/widgets/twips.hpp"

namespace varnotel {
namespace {

using namespace std::chrono;

constexpr sys_seconds utc(int y, unsigned m, unsigned d, int h) {
  return sys_seconds{sys_days{year{y} / month{m} / day{d}}} + hours{h};
}

// The relative luminance of a colour, and the contrast of two (1 to 21).
double luminance(const QColor& c) {
  const auto channel = [](double v) {
    v /= 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double contrast(const QColor& a, const QColor& b) {
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

class RatesDateLineTest : public RatesWindowTest {
  Q_OBJECT

  std::unique_ptr<RateServer> server_;

  RatesDateLine& line() { return *window_->findChild<RatesDateLine*>(QStringLiteral("rates_date")); }
  QString nameTip(int row) {
    return window_->findChild<QLabel*>(QStringLiteral("monnaie_%1").arg(row))->toolTip();
  }
  // The tool tip as a person reads it (it is escaped rich text).
  QString tip() {
    return QTextDocumentFragment::fromHtml(line().toolTip()).toRawText().replace(QChar::LineSeparator, u'\n');
  }
  QColor colour() { return line().palette().color(QPalette::WindowText); }

  // The table with the rates of 28 June 2024 applied, seen at `now`.
  void startUpdated(sys_seconds now) {
    start(kTable);
    rates().importFile(QString::fromLatin1(kDaily));
    QTRY_COMPARE(messages_->texts.size(), 1);
    clock_.set(now);
    line().refresh();
  }

 private slots:
  void initTestCase() {
    QCoreApplication::addLibraryPath(QStringLiteral(VARNOTEL_MODULE_DIR));
    server_ = std::make_unique<RateServer>();
    QVERIFY(server_->port() > 0);
  }
  void init() {
    setUp();
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  }
  void cleanup() {
    tearDown();
    qunsetenv("VARNOTEL_RATES_URL");
  }

  // Below the version text, above the notice, inside the panel, clear of every other control.
  void itSitsInThePanelsFreeSpace() {
    start(kTable);
    const QRect rect = line().geometry();
    const QRect panel = window_->findChild<QWidget*>(QStringLiteral("Shape1"))->geometry();
    QVERIFY(panel.contains(rect));
    QVERIFY(rect.top() >= window_->findChild<QWidget*>(QStringLiteral("nover"))->geometry().bottom());
    QVERIFY(rect.bottom() < window_->findChild<QWidget*>(QStringLiteral("Label1"))->geometry().top());
    for (const QWidget* child : window_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      if (child == &line() || child->objectName() == QStringLiteral("Shape1") || !child->isVisible())
        continue;
      QVERIFY2(!child->geometry().intersects(rect), qPrintable(child->objectName()));
    }
    QCOMPARE(window_->size(), twipsSize(5580, 7470));
    QVERIFY(contrast(RatesDateLine::textColour(), QColor(128, 0, 128)) >= 4.5);
    QVERIFY(contrast(RatesDateLine::warningColour(), QColor(128, 0, 128)) >= 4.5);
  }

  void emptyWithoutADate() {
    start(kTable);
    QCOMPARE(line().text(), QString());
    QVERIFY(!line().isVisible());  // nor does a screen reader find an empty label
    // A table whose only row no document gives a rate: nothing to date.
    writeBytes(dateFile(), "2024-06-28\r\n");
    RateOrigins typed;
    QVERIFY(writeRateOrigins(SettingsFolder(calc_.settingsPath).origins, typed).ok());
    window_->reloadTable();
    QCOMPARE(line().text(), QString());
    // A date file that does not read: no date, but the line warns of the file.
    QFile::remove(dir_->filePath(QStringLiteral("varnotel.origins")));
    writeBytes(dateFile(), QByteArray(100, '\xff'));
    window_->reloadTable();
    QCOMPARE(line().text(), QString::fromUtf8("\u26A0 fichier illisible"));
  }

  void currentAndStale() {
    startUpdated(utc(2024, 7, 1, 13));  // Friday's rates on Monday morning
    QCOMPARE(line().text(), QStringLiteral("BCE 28/06/2024"));
    QCOMPARE(colour(), RatesDateLine::textColour());
    QCOMPARE(tip(),
             QString::fromUtf8("Taux BCE du 28/06/2024, \u00E0 jour.\nF5 ou clic\u00A0: mettre \u00E0 jour"));
    QVERIFY(line().accessibleName().contains(line().text()));
    QVERIFY(line().accessibleName().contains(tip()));

    clock_.set(utc(2024, 7, 2, 15));  // Monday's and Tuesday's are out
    line().refresh();
    QCOMPARE(line().text(), QString::fromUtf8("BCE 28/06/2024\n\u26A0 p\u00E9rim\u00E9s"));
    QCOMPARE(colour(), RatesDateLine::warningColour());
    QVERIFY2(tip().contains(QString::fromUtf8("en retard de 2 jours ouvr\u00E9s")), qPrintable(tip()));
  }

  // The line shows the newest day of the rows' ECB rates; rows no later document rated are named
  // in its tool tip and do not make it stale; fixed and typed rates are not dated.
  void theNewestDayAndTheRowsLeftBehind_data() {
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<QByteArray>("document");  // imported over the folder, when given
    QTest::addColumn<bool>("viewed");          // then the rates of 13/03/2020 shown, not saved
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("behind");  // the tool tip's line naming the rows left behind
    QTest::addColumn<bool>("stale");
    // GBP, two legacy currencies, one the ECB stopped and a code of the user's own, in a folder
    // that holds only the date of the rates last applied (06/07/2026).
    const QByteArray stopped =
        records({" 25 ", "GBP",      " 2 ",  " 0.8702 ", " 5 ", "BGN",    " 2 ",  " 1.95583 ", " 9 ", "HRK",
                 " 2 ",  " 7.5345 ", " 30 ", "RUB",      " 2 ", " 90.5 ", " 38 ", "XYZ",       " 2 ", " 3 "});
    const QByteArray december = QByteArray(
        "<?xml version=\"1.0\"?><gesmes:Envelope xmlns:gesmes=\"http://www.gesmes.org/xml/2002-08-01\" "
        "xmlns=\"http://www.ecb.int/vocabulary/2002-08-01/eurofxref\"><Cube><Cube time='2026-12-23'>"
        "<Cube currency='USD' rate='1.17'/><Cube currency='GBP' "
        "rate='0.8751'/></Cube></Cube></gesmes:Envelope>");
    QTest::newRow("stopped rows and a code of one's own, after an update")
        << stopped << december << false << QStringLiteral("BCE 23/12/2026")
        << QString::fromUtf8(
               "RUB, XYZ\u00a0: taux BCE du 06/07/2026, qu\u2019aucun document plus r\u00e9cent ne donne.")
        << false;
    QTest::newRow("rows of one's own, before any update")
        << records(
               {" 25 ", "GBP", " 2 ", " 0.8702 ", " 7 ", "Gold", " 2 ", " 1 ", " 38 ", "XYZ", " 2 ", " 3 "})
        << QByteArray() << false << QString::fromUtf8("BCE 06/07/2026\n\u26A0 p\u00E9rim\u00E9s") << QString()
        << true;
    QTest::newRow("a chosen day, over the update's rates")
        << stopped << december << true << QStringLiteral("BCE 13/03/2020\njour choisi") << QString() << false;
    QTest::newRow("legacy rows only") << records({" 5 ", "BGN", " 2 ", " 1.95583 ", " 9 ", "HRK", " 2 ",
                                                  " 7.5345 ", " 11 ", "FRF", " 2 ", " 6.55957 "})
                                      << QByteArray() << false << QString() << QString() << false;
  }

  void theNewestDayAndTheRowsLeftBehind() {
    QFETCH(QByteArray, table);
    QFETCH(QByteArray, document);
    QFETCH(bool, viewed);
    QFETCH(QString, text);
    QFETCH(QString, behind);
    QFETCH(bool, stale);
    writeBytes(dateFile(), "2026-07-06\r\n");
    clock_.set(utc(2026, 12, 23, 17));
    start(table);
    if (!document.isEmpty()) {
      writeBytes(dir_->filePath(QStringLiteral("december.xml")), document);
      rates().importFile(dir_->filePath(QStringLiteral("december.xml")));
      QTRY_COMPARE(messages_->texts.size(), 1);
    }
    if (viewed)
      QVERIFY(rates().viewDay({"2020-03-13", {{"GBP", "0.90915"}, {"RUB", "80.5"}, {"BGN", "1.9558"}}}));
    // The rows left behind are no reason to update: they do not make the line stale.
    QCOMPARE(line().text(), text);
    QCOMPARE(line().stale(), stale);
    QCOMPARE(line().isVisible(), !text.isEmpty());
    const QStringList tipLines = tip().split(u'\n');
    if (behind.isEmpty()) {
      QVERIFY2(!tip().contains(QStringLiteral("aucun document")), qPrintable(tip()));
    } else {
      QVERIFY2(tipLines.contains(behind), qPrintable(tip()));
    }
  }

  // Each used row's name says where its rate comes from; a typed rate is told as such.
  void eachRowTellsItsOrigin() {
    startUpdated(utc(2024, 7, 1, 13));
    QCOMPARE(nameTip(1), QStringLiteral("Taux BCE du 28/06/2024"));
    QCOMPARE(nameTip(3), QStringLiteral("Taux fixe de conversion en euro depuis le 01/01/1999"));
    QCOMPARE(nameTip(4), QStringLiteral("Taux saisi"));
    QCOMPARE(nameTip(5), QString());  // unused
    // Another program types another rate for GBP.
    QByteArray file = readBytes(settings());
    file.replace(" 0.84638 ", " 0.9 ");
    writeBytes(settings(), file);
    window_->reloadTable();
    QCOMPARE(nameTip(1), QStringLiteral("Taux saisi"));
  }

  // A click updates; the line says so while it runs, and keeps the date with the reason of a failure.
  void aClickUpdates() {
    startUpdated(utc(2024, 7, 3, 15));
    messages_->texts.clear();
    qputenv("VARNOTEL_RATES_URL", server_->url("slow/missing.xml").toUtf8());
    QTest::mouseClick(&line(), Qt::LeftButton);
    QCOMPARE(line().text(), QString::fromUtf8("Mise \u00E0 jour\u2026"));
    QTRY_COMPARE_WITH_TIMEOUT(messages_->texts.size(), 1, 10000);
    QCOMPARE(line().text(), QString::fromUtf8("BCE 28/06/2024\n\u26A0 p\u00E9rim\u00E9s"));
    QVERIFY2(tip().contains(QStringLiteral("l\u2019erreur 404")), qPrintable(tip()));

    qputenv("VARNOTEL_RATES_URL", server_->url("eurofxref-daily.xml").toUtf8());
    QTest::mouseClick(&line(), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(messages_->texts.size(), 2, 10000);
    QVERIFY(!tip().contains(QStringLiteral("404")));
  }

  // A reason quoting a document or an address is shown as it is written, never as a link.
  void aReasonIsPlainText() {
    startUpdated(utc(2024, 7, 1, 13));
    const QString reason = QStringLiteral("(USD <a href='http://ev.il/'>ici</a>) <h1>x</h1>");
    line().setFailure(reason);
    QVERIFY2(tip().contains(reason), qPrintable(tip()));
    QVERIFY(!line().toolTip().contains(QStringLiteral("<a ")));
  }
};

}  // namespace varnotel

QTEST_MAIN(varnotel::RatesDateLineTest)
#include "rates_date_line_test.moc"
