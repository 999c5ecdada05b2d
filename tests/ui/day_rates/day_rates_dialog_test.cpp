// The rates of another day on a real window: the calendar greys the days the history holds no
// rates for, and a chosen day is applied as an import applies a document.
#include "ui/day_rates/day_rates_dialog.hpp"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTextCharFormat>
#include <QTimer>
#include <functional>

#include "tests/support/rates_window.hpp"
#include "ui/widgets/shown_date.hpp"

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

  // The history decides which days are greyed, not the calendar's rule, up to today; a day
  // without rates offers the nearest earlier day that has them.
  void greysTheDaysWithoutRates() {
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    start(kTable);
    const QDate today = dateOfDay(clock_.clock().today());
    withDialog([today](QDialog& dialog) {
      QCalendarWidget& calendar = calendarOf(dialog);
      QCOMPARE(calendar.minimumDate(), QDate(1999, 1, 4));
      QCOMPARE(calendar.maximumDate(), std::max(QDate(2026, 4, 13), today));
      QCOMPARE(calendar.selectedDate(), QDate(2026, 4, 13));
      QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("dateField"))->text(),
               QStringLiteral("13/04/2026"));
      const QColor grey = dialog.palette().color(QPalette::Disabled, QPalette::Text);
      auto* note = dialog.findChild<QLabel*>(QStringLiteral("dayNote"));
      struct Day {
        QDate date;
        const char* offer;  // nullptr: the day has rates
      };
      for (const Day& d : {Day{QDate(1999, 12, 31), "jeudi 30/12/1999"}, Day{QDate(1999, 4, 2), nullptr},
                           Day{QDate(2020, 3, 15), "vendredi 13/03/2020"}, Day{QDate(2024, 6, 28), nullptr},
                           Day{QDate(2026, 4, 14), "lundi 13/04/2026"}}) {
        calendar.setSelectedDate(d.date);
        QCOMPARE(calendar.dateTextFormat(d.date).foreground().color() == grey, d.offer != nullptr);
        QCOMPARE(note->text(),
                 d.offer ? QString::fromUtf8("Pas de taux BCE ce jour-l\u00e0. Prendre ceux du %1\u00a0?")
                               .arg(QString::fromUtf8(d.offer))
                         : QString());
      }
      QTest::keyClick(&calendar, Qt::Key_Escape);
      QVERIFY(!dialog.isVisible());
    });
    QLocale::setDefault(QLocale::c());
    QVERIFY(messages_->texts.isEmpty());
    QCOMPARE(readBytes(settings()), kTable);
  }

  // A date typed in the locale's short form or as ISO chooses its day, in the field or started
  // on the calendar; Enter then takes it, or the day offered for it. A text that names no day of
  // the calendar gets a sentence, and Enter changes nothing.
  void aTypedDateChoosesItsDay() {
    start(kTable);
    struct Case {
      QLocale locale;
      const char* typed;
      bool onCalendar;
      QDate chosen;          // null: the text names no day of the calendar
      const char* note;      // the note's text (its start for a text that names no day)
      bool offered = false;  // the day typed has no rates: the note offers the day chosen
    };
    const QLocale fr(QLocale::French, QLocale::France);
    const QLocale de(QLocale::German, QLocale::Germany);
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    const Case cases[] = {
        {fr, "13/03/2020", false, QDate(2020, 3, 13), ""},
        {fr, "15/03/2020", true, QDate(2020, 3, 13),
         "Pas de taux BCE ce jour-l\u00e0. Prendre ceux du vendredi 13/03/2020\u00a0?", true},
        {fr, "2020-03-13", false, QDate(2020, 3, 13), ""},
        {de, "13.03.2020", true, QDate(2020, 3, 13), ""},
        {de, "13.3.20", false, QDate(2020, 3, 13), ""},
        {en, "3/13/2020", false, QDate(2020, 3, 13), ""},
        {en, "2020-03-13", true, QDate(2020, 3, 13), ""},
        {QLocale::c(), "13 mar 2020", false, QDate(2020, 3, 13), ""},
        {fr,
         "15032020",
         false,
         {},
         "\u00ab\u00a015032020\u00a0\u00bb n\u2019est pas une date. Tapez-la par exemple ainsi\u00a0: "
         "13/04/2026 ou "
         "2026-04-13."},
        {en,
         "2/30/2020",
         false,
         {},
         "\u00ab\u00a02/30/2020\u00a0\u00bb n\u2019est pas une date. Tapez-la par exemple ainsi\u00a0: "
         "4/13/2026 ou "
         "2026-04-13."},
        {fr,
         "31/12/1998",
         false,
         {},
         "Le 31/12/1998 est hors de l\u2019historique, qui va du 04/01/1999 au "},
    };
    for (const Case& c : cases) {
      QLocale::setDefault(c.locale);
      std::optional<int> taken;
      withDialog([&](QDialog& dialog) {
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCalendarWidget& calendar = calendarOf(dialog);
        auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("dateField"));
        const QString typed = QString::fromUtf8(c.typed);
        if (c.onCalendar) {
          QTest::keyClicks(calendar.findChild<QAbstractItemView*>(), typed.left(1));
          QCOMPARE(QApplication::focusWidget(), field);
          QTest::keyClicks(field, typed.mid(1));
        } else {
          // The label's access key gives the field the focus, its text selected.
          QTest::keyClick(dialog.windowHandle(), Qt::Key_J, Qt::AltModifier);
          QCOMPARE(QApplication::focusWidget(), field);
          QTest::keyClicks(field, typed);
        }
        QCOMPARE(field->text(), typed);
        QTest::keyClick(field, Qt::Key_Return);
        if (c.offered) {
          // The offer is read first; the next Enter takes it.
          QVERIFY(dialog.isVisible());
          QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("dayNote"))->text(), QString::fromUtf8(c.note));
          QTest::keyClick(field, Qt::Key_Return);
        }
        if (c.chosen.isNull()) {
          const QString note = dialog.findChild<QLabel*>(QStringLiteral("dayNote"))->text();
          QVERIFY2(note.startsWith(QString::fromUtf8(c.note)), qPrintable(note));
          QVERIFY(dialog.isVisible());
          QCOMPARE(calendar.selectedDate(), QDate(2026, 4, 13));
          QTest::keyClick(field, Qt::Key_Escape);
        } else {
          QVERIFY(!dialog.isVisible());
          QCOMPARE(dialog.result(), int(QDialog::Accepted));
          taken = static_cast<DayRatesDialog&>(dialog).chosenDay();
        }
      });
      QLocale::setDefault(QLocale::c());
      QVERIFY2((taken ? dateOfDay(*taken) : QDate()) == c.chosen, c.typed);
      // What a taken day does is another test's: the table goes back.
      writeBytes(settings(), kTable);
    }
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
