// The rates of another day on a real window: the calendar greys the days the history holds no
// rates for, and a chosen day is applied as an import applies a document.
#include "ui/day_rates/day_rates_dialog.hpp"

#include <QCalendarWidget>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTextCharFormat>
#include <QTimer>
#include <functional>

#include "tests/support/rates_window.hpp"

namespace varnotel {

class DayRatesDialogTest : public RatesWindowTest {
  Q_OBJECT

  // Runs `inDialog` on the rates-of-a-day dialog once the command has opened it.
  void withDialog(const std::function<void(QDialog&)>& inDialog) {
    bool seen = false;
    QTimer::singleShot(0, this, [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      QVERIFY(dialog != nullptr);
      QCOMPARE(dialog->objectName(), QStringLiteral("dayRatesDialog"));
      seen = true;
      inDialog(*dialog);
    });
    window_->findChild<QAction*>(QStringLiteral("dayRatesCommand"))->trigger();
    QVERIFY(seen);
  }

  static QCalendarWidget& calendarOf(QDialog& dialog) {
    return *dialog.findChild<QCalendarWidget*>(QStringLiteral("calendar"));
  }

 private slots:
  void init() { setUp(); }
  void cleanup() { tearDown(); }

  // The history decides which days are greyed, not the calendar's rule.
  void greysTheDaysWithoutRates() {
    start(kTable);
    withDialog([](QDialog& dialog) {
      QCalendarWidget& calendar = calendarOf(dialog);
      QCOMPARE(calendar.minimumDate(), QDate(1999, 1, 4));
      QCOMPARE(calendar.maximumDate(), QDate(2026, 4, 13));
      QCOMPARE(calendar.selectedDate(), QDate(2026, 4, 13));
      const QColor grey = dialog.palette().color(QPalette::Disabled, QPalette::Text);
      auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("ok"));
      auto* note = dialog.findChild<QLabel*>(QStringLiteral("dayNote"));
      struct Day {
        QDate date;
        bool held;
      };
      for (const Day& d :
           {Day{QDate(1999, 12, 31), false}, Day{QDate(2001, 12, 31), false}, Day{QDate(1999, 4, 2), true},
            Day{QDate(1999, 4, 5), true}, Day{QDate(2024, 6, 29), false}, Day{QDate(2024, 6, 28), true}}) {
        calendar.setSelectedDate(d.date);
        QCOMPARE(calendar.dateTextFormat(d.date).foreground().color() == grey, !d.held);
        QCOMPARE(ok->isEnabled(), d.held);
        QCOMPARE(note->text().isEmpty(), d.held);
      }
      QTest::keyClick(&calendar, Qt::Key_Escape);
      QVERIFY(!dialog.isVisible());
    });
    QVERIFY(messages_->texts.isEmpty());
    QCOMPARE(readBytes(settings()), kTable);
  }

  // OK on 28 June 2024 sets the table to that day's rates, as the import of its document does.
  void appliesTheChosenDay() {
    start(kTable);
    withDialog([](QDialog& dialog) {
      calendarOf(dialog).setSelectedDate(QDate(2024, 6, 28));
      QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
    });
    QTRY_COMPARE(messages_->texts.size(), 1);
    QVERIFY2(
        messages_->texts.front().startsWith(QString::fromUtf8("Taux BCE du 28/06/2024 enregistr\u00E9s.")),
        qPrintable(messages_->texts.front()));
    QCOMPARE(readBytes(settings()), kUpdated);
    QCOMPARE(readBytes(dateFile()), QByteArray("2024-06-28\r\n"));
    QVERIFY(rates().showingPastDay());
    // The date line shows that day, as a day chosen, not as stale rates.
    auto* line = window_->findChild<QLabel*>(QStringLiteral("rates_date"));
    QVERIFY(line != nullptr);
    QVERIFY2(line->text().startsWith(QStringLiteral("BCE ")) &&
                 line->text().endsWith(QStringLiteral("\njour choisi")),
             qPrintable(line->text()));
  }
};

}  // namespace varnotel

QTEST_MAIN(varnotel::DayRatesDialogTest)
#include "day_rates_dialog_test.moc"
