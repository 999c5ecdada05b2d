// The chart window on real widgets, with the shipped history: ranges, the period's summary, the
// rate under the mouse, the gap, the second series and the copy.
#include "modules/chart/chart_window.hpp"

#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QTest>

#include "modules/chart/date_ticks.hpp"
#include "rates/day_number.hpp"
#include "rates/history_file.hpp"
#include "rates/rate_series.hpp"

namespace varnotel {

class ChartWindowTest : public QObject {
  Q_OBJECT

  RateHistory history_;

  std::unique_ptr<ChartWindow> open(const char* code) {
    ChartRequest request{{QString::fromLatin1(code), euroSeries(history_, code)}, ",", {}};
    auto window = std::make_unique<ChartWindow>(request, nullptr);
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->show();
    [&] { QVERIFY(QTest::qWaitForWindowExposed(window.get())); }();
    return window;
  }

  static QPushButton* button(QWidget& window, const char* name) {
    return window.findChild<QPushButton*>(QString::fromLatin1(name));
  }

  static int lineCount(QWidget& window) {
    int visible = 0;
    for (QAbstractSeries* s : window.findChild<QChartView*>(QStringLiteral("chartView"))->chart()->series())
      visible += s->isVisible() ? 1 : 0;
    return visible;
  }

 private slots:
  void initTestCase() {
    history_ = readHistoryFile(VARNOTEL_SHIPPED_HISTORY, dayNumber(2026, 7, 7)).read.history;
  }

  void rangesShowTheirDays() {
    auto window = open("GBP");
    struct Case {
      const char* button;
      const char* first;
    };
    for (const Case& c : {Case{"range1Month", "2026-03-13"}, Case{"range1Year", "2025-04-14"},
                          Case{"range5Years", "2021-04-13"}, Case{"rangeAll", "1999-01-04"}}) {
      QTest::mouseClick(button(*window, c.button), Qt::LeftButton);
      QVERIFY(!window->shown().empty());
      QCOMPARE(isoDate(window->shown().front().day) >= std::string(c.first), true);
      QCOMPARE(isoDate(window->shown().back().day), std::string("2026-04-13"));
      QVERIFY(window->findChild<QLabel*>(QStringLiteral("summary"))
                  ->text()
                  .contains(QStringLiteral("13/04/2026")));
    }
    QCOMPARE(window->shown().size(), history_.size());
    // The date axis labels month or year starts only.
    auto* axis = qobject_cast<QCategoryAxis*>(
        window->findChild<QChartView*>(QStringLiteral("chartView"))->chart()->axes(Qt::Horizontal).front());
    for (const QString& label : axis->categoriesLabels())
      QVERIFY2(label.startsWith(QStringLiteral("01/")), qPrintable(label));
  }

  void copiesTheShownRange() {
    auto window = open("GBP");
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTest::mouseClick(button(*window, "range1Month"), Qt::LeftButton);
    QTest::keyClick(window.get(), Qt::Key_C, Qt::ControlModifier);
    const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(qsizetype(window->shown().size()), lines.size());
    QCOMPARE(lines.back(), QStringLiteral("2026-04-13\t0,87058"));
  }

  void aGapIsNotBridged() {
    auto window = open("ISK");
    QTest::mouseClick(button(*window, "rangeAll"), Qt::LeftButton);
    QCOMPARE(lineCount(*window), 2);  // before 2008-12-10 and from 2018-02-01
    QVERIFY(window->shownText().contains(QStringLiteral("2008-12-09\t")));
    QVERIFY(!window->shownText().contains(QStringLiteral("2010-06-01\t")));
  }

  void theRateUnderTheMouse() {
    auto window = open("GBP");
    QWidget* viewport = window->findChild<QChartView*>(QStringLiteral("chartView"))->viewport();
    QTest::mouseMove(viewport, viewport->rect().center());
    QTRY_VERIFY(
        window->findChild<QLabel*>(QStringLiteral("pointed"))->text().contains(QStringLiteral("/2025")) ||
        window->findChild<QLabel*>(QStringLiteral("pointed"))->text().contains(QStringLiteral("/2026")));
  }

  void theSecondSeriesAgainstTheActiveRow() {
    auto window = open("GBP");
    auto* cross = window->findChild<QCheckBox*>(QStringLiteral("cross"));
    QVERIFY(!cross->isEnabled());
    window->setCross({QStringLiteral("USD"), crossSeries(history_, "GBP", "USD")});
    QVERIFY(cross->isEnabled());
    QVERIFY(cross->text().contains(QStringLiteral("USD")));
    const int before = lineCount(*window);
    cross->click();
    QCOMPARE(lineCount(*window), before + 1);
    window->setCross({QStringLiteral("GBP"), {}});
    QVERIFY(!cross->isEnabled());
    QCOMPARE(lineCount(*window), before);
  }

  void aLegacyCurrencyEndsAtItsFixedRate() {
    auto window = open("BGN");
    QTest::mouseClick(button(*window, "range1Year"), Qt::LeftButton);
    QVERIFY(window->shownText().endsWith(QStringLiteral("2026-04-13\t1,95583\n")));
    QVERIFY(window->shownText().contains(QStringLiteral("2025-12-31\t1,9558\n")));
  }

  // Month or year starts around the period, a round number of months apart, at most as many as asked.
  void ticksFallOnMonthStarts() {
    struct Case {
      const char* first;
      const char* last;
      const char* front;
      const char* back;
    };
    for (const Case& c : {Case{"2026-03-13", "2026-04-13", "2026-03-01", "2026-05-01"},
                          Case{"2025-04-14", "2026-04-13", "2025-03-01", "2026-05-01"},
                          Case{"2021-04-13", "2026-04-13", "2021-01-01", "2027-01-01"},
                          Case{"1999-01-04", "2026-04-13", "1995-01-01", "2030-01-01"}}) {
      const std::vector<int> ticks = dateTicks(*dayNumber(c.first), *dayNumber(c.last), 8);
      QCOMPARE(isoDate(ticks.front()), std::string(c.front));
      QCOMPARE(isoDate(ticks.back()), std::string(c.back));
      QVERIFY(ticks.size() <= 8);
    }
  }
};

}  // namespace varnotel

QTEST_MAIN(varnotel::ChartWindowTest)
#include "chart_window_test.moc"
