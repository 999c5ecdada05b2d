// The chart window on real widgets, with the shipped history: ranges, the period's summary, the
// rate under the mouse, the gap, the second series and the copy.
#include "modules/chart/chart_window.hpp"

#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <cmath>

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

  // Each range by its access key, switched at the key press: the line runs over exactly the
  // range's days, the summary's lowest and highest are those of the line, and the date labels
  // are whole and name days, months or years (in French, as under the C locale: «6 avr.»).
  void rangesShowExactlyTheirDays() {
    auto window = open("GBP");
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QChart* chart = window->findChild<QChartView*>(QStringLiteral("chartView"))->chart();
    auto* dates = qobject_cast<QCategoryAxis*>(chart->axes(Qt::Horizontal).front());
    struct Case {
      Qt::Key key;
      const char* first;
      const char* label;
    };
    for (const Case& c :
         {Case{Qt::Key_M, "2026-03-13", R"(^\d{1,2} \w+\.?$)"},
          Case{Qt::Key_A, "2025-04-14", R"(^\w+\.? \d{4}$)"}, Case{Qt::Key_5, "2021-04-13", R"(^\d{4}$)"},
          Case{Qt::Key_T, "1999-01-04", R"(^\d{4}$)"}}) {
      QTest::keyClick(window.get(), c.key, Qt::AltModifier);
      const std::span<const SeriesPoint> shown = window->shown();
      QCOMPARE(isoDate(shown.front().day), std::string(c.first));
      QCOMPARE(isoDate(shown.back().day), std::string("2026-04-13"));
      window->repaint();
      QCOMPARE(dates->min(), double(shown.front().day));
      QCOMPARE(dates->max(), double(shown.back().day));

      double lowest = INFINITY;
      double highest = -INFINITY;
      for (const SeriesPoint& p : shown) {
        lowest = std::min(lowest, p.rate);
        highest = std::max(highest, p.rate);
      }
      double drawnLowest = INFINITY;
      double drawnHighest = -INFINITY;
      qsizetype drawn = 0;
      for (QAbstractSeries* series : chart->series()) {
        const QList<QPointF> points = static_cast<QLineSeries*>(series)->points();
        drawn += points.size();
        for (const QPointF& p : points) {
          drawnLowest = std::min(drawnLowest, p.y());
          drawnHighest = std::max(drawnHighest, p.y());
        }
      }
      auto* first = static_cast<QLineSeries*>(chart->series().front());
      auto* last = static_cast<QLineSeries*>(chart->series().back());
      QCOMPARE(first->points().front().x(), double(shown.front().day));
      QCOMPARE(last->points().back().x(), double(shown.back().day));
      QCOMPARE(drawnLowest, lowest);
      QCOMPARE(drawnHighest, highest);
      // A few points per pixel column at most.
      QVERIFY(drawn <= 2 * qsizetype(chart->plotArea().width()) + 2);
      const QString summary = window->findChild<QLabel*>(QStringLiteral("summary"))->text();
      QVERIFY2(summary.startsWith(
                   QStringLiteral("Plus bas %1 (").arg(QString::number(lowest, 'g', 10).replace('.', ','))),
               qPrintable(summary));
      QVERIFY(summary.contains(
          QStringLiteral("plus haut %1 (").arg(QString::number(highest, 'g', 10).replace('.', ','))));
      QVERIFY(summary.contains(QStringLiteral("dernier 0,87058 (13/04/2026)")));

      QVERIFY(!dates->labelsTruncated());
      QVERIFY(dates->categoriesLabels().size() >= 2);
      for (const QString& label : dates->categoriesLabels())
        QVERIFY2(QRegularExpression(QString::fromLatin1(c.label)).match(label).hasMatch(), qPrintable(label));
    }
  }

  void copiesTheShownRange() {
    auto window = open("GBP");
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // Every day of the range, however few points the line draws of them.
    QTest::mouseClick(button(*window, "rangeAll"), Qt::LeftButton);
    QTest::keyClick(window.get(), Qt::Key_C, Qt::ControlModifier);
    const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(qsizetype(window->shown().size()), lines.size());
    QCOMPARE(lines.size(), qsizetype(history_.size()));
    QCOMPARE(lines.front(), QStringLiteral("1999-01-04\t0,7111"));
    QCOMPARE(lines.back(), QStringLiteral("2026-04-13\t0,87058"));
  }

  void aGapIsNotBridged() {
    auto window = open("ISK");
    QTest::mouseClick(button(*window, "rangeAll"), Qt::LeftButton);
    QCOMPARE(lineCount(*window), 2);  // before 2008-12-10 and from 2018-02-01
    QVERIFY(window->shownText().contains(QStringLiteral("2008-12-09\t")));
    QVERIFY(!window->shownText().contains(QStringLiteral("2010-06-01\t")));
  }

  // The readout names the day nearest the mouse, from the plot's first day to its last.
  void theRateUnderTheMouse() {
    auto window = open("GBP");
    auto* view = window->findChild<QChartView*>(QStringLiteral("chartView"));
    auto* line = static_cast<QLineSeries*>(view->chart()->series().front());
    const std::span<const SeriesPoint> shown = window->shown();
    for (const std::size_t index : {std::size_t{0}, std::size_t{3}, shown.size() / 2, shown.size() - 1}) {
      const SeriesPoint& day = shown[index];
      const QPointF at = view->chart()->mapToPosition(QPointF(day.day, day.rate), line);
      QTest::mouseMove(view->viewport(), view->mapFromScene(view->chart()->mapToScene(at)));
      const QString expected = QString::fromStdString(isoDate(day.day));
      const QString date = expected.mid(8, 2) + '/' + expected.mid(5, 2) + '/' + expected.left(4);
      QTRY_COMPARE(window->findChild<QLabel*>(QStringLiteral("pointed"))->text().left(10), date);
    }
  }

  // The readout beside the summary never widens the window, whatever the range's summary says:
  // the window keeps the size it opened with (growing, it could leave the screen).
  void theReadoutKeepsTheWindowsSize() {
    auto window = open("GBP");
    const QSize size = window->size();
    auto* view = window->findChild<QChartView*>(QStringLiteral("chartView"));
    auto* pointed = window->findChild<QLabel*>(QStringLiteral("pointed"));
    double across = 0.2;  // of the plot's width, another place for each range
    for (const char* range : {"range1Month", "range1Year", "range5Years", "rangeAll"}) {
      QTest::mouseClick(button(*window, range), Qt::LeftButton);
      pointed->clear();
      const QRectF plot = view->chart()->plotArea();
      const QPointF at(plot.left() + across * plot.width(), plot.center().y());
      across += 0.2;
      QTest::mouseMove(view->viewport(), view->mapFromScene(view->chart()->mapToScene(at)));
      QTRY_VERIFY(!pointed->text().isEmpty());
      QCoreApplication::sendPostedEvents();  // the layout's answer to the readout's new text
      QVERIFY2(window->minimumSizeHint().width() <= size.width(), range);
      QCOMPARE(window->size(), size);
    }
  }

  // The rate axis writes its labels with the window's decimal separator, as the summary does.
  void theRateAxisInTheWindowsSeparator() {
    auto window = open("GBP");
    QStringList rates;
    for (const QGraphicsItem* item :
         window->findChild<QChartView*>(QStringLiteral("chartView"))->scene()->items())
      if (const auto* text = dynamic_cast<const QGraphicsTextItem*>(item)) {
        const QString label = text->toPlainText();
        if (label.contains(QRegularExpression(QStringLiteral("^[0-9]+[.,][0-9]+$")))) rates << label;
      }
    QVERIFY(!rates.isEmpty());
    for (const QString& label : rates)
      QVERIFY2(label.contains(u',') && !label.contains(u'.'), qPrintable(label));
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

  // Ticks inside the period, on Mondays, month starts or year starts, at most as many as asked.
  void ticksFallOnWholeDaysMonthsAndYears() {
    struct Case {
      const char* first;
      const char* last;
      int most;
      TickUnit unit;
      const char* front;
      const char* back;
    };
    for (const Case& c : {Case{"2026-03-13", "2026-04-13", 8, TickUnit::Day, "2026-03-16", "2026-04-13"},
                          Case{"2025-04-14", "2026-04-13", 8, TickUnit::Month, "2025-05-01", "2026-03-01"},
                          Case{"2025-04-14", "2026-04-13", 20, TickUnit::Month, "2025-05-01", "2026-04-01"},
                          Case{"2021-04-13", "2026-04-13", 8, TickUnit::Year, "2022-01-01", "2026-01-01"},
                          Case{"1999-01-04", "2026-04-13", 8, TickUnit::Year, "2000-01-01", "2025-01-01"},
                          Case{"2026-04-10", "2026-04-13", 8, TickUnit::Day, "2026-04-10", "2026-04-13"}}) {
      const DateTicks ticks = dateTicks(*dayNumber(c.first), *dayNumber(c.last), c.most);
      QCOMPARE(ticks.unit, c.unit);
      QCOMPARE(isoDate(ticks.days.front()), std::string(c.front));
      QCOMPARE(isoDate(ticks.days.back()), std::string(c.back));
      QVERIFY(int(ticks.days.size()) <= c.most);
    }
  }
};

}  // namespace varnotel

QTEST_MAIN(varnotel::ChartWindowTest)
#include "chart_window_test.moc"
