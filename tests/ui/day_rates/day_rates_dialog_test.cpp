// The rates of another day on a real window: the calendar greys the days the history holds no
// rates for, and a chosen day is applied as an import applies a document.
#include "ui/day_rates/day_rates_dialog.hpp"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTextCharFormat>
#include <QTimer>
#include <functional>

#include "tests/support/rates_window.hpp"
#include "ui/shown_date.hpp"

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

  // Chooses `day` and presses the button named `button` ("ok" shows, "save" saves).
  void chooseDay(const char* button, QDate day = QDate(2024, 6, 28)) {
    withDialog([button, day](QDialog& dialog) {
      calendarOf(dialog).setSelectedDate(day);
      QTest::mouseClick(dialog.findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
    });
  }

  QLabel& dateLine() { return *window_->findChild<QLabel*>(QStringLiteral("rates_date")); }
  QAction& savedRatesCommand() { return *window_->findChild<QAction*>(QStringLiteral("savedRatesCommand")); }
  QString nameTip(int row) {
    return window_->findChild<QLabel*>(QStringLiteral("monnaie_%1").arg(row))->toolTip();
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
        // The C locale reads dates as it shows them, in French.
        {QLocale::c(), "13 mars 2020", false, QDate(2020, 3, 13), ""},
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

  // A day shown is a view: the rows it rates convert with its rates, nothing is written, no
  // question is asked; each way out brings the saved rates back at once, without the network.
  void aViewWritesNothingAndEnds_data() {
    QTest::addColumn<QString>("end");
    for (const char* end : {"a click on the date line", "F5, with no server", "the menu entry",
                            "the currency dialog", "a save by another program", "the automatic update"})
      QTest::newRow(end) << QString::fromLatin1(end);
  }

  void aViewWritesNothingAndEnds() {
    QFETCH(QString, end);
    // Nothing listens there: an update that tried would fail and say so.
    qputenv("VARNOTEL_RATES_URL", "http://127.0.0.1:1/eurofxref-daily.xml");
    start(kTable);
    type("100=");
    QCOMPARE(readout(1), QStringLiteral("80"));
    chooseDay("ok");
    QVERIFY(rates().view().has_value());
    QCOMPARE(readout(0), QStringLiteral("100."));
    QCOMPARE(readout(1), QStringLiteral("84.64"));
    QCOMPARE(readout(2), QStringLiteral("96.34"));
    QCOMPARE(readout(3), QStringLiteral("655.96"));  // FRF keeps its fixed rate
    QCOMPARE(dateLine().text(), QStringLiteral("BCE 28/06/2024\njour choisi"));
    QCOMPARE(nameTip(1), QStringLiteral("Taux BCE du 28/06/2024"));
    QCOMPARE(nameTip(4), QStringLiteral("Taux saisi"));
    QVERIFY(savedRatesCommand().isVisible());
    QCOMPARE(readBytes(settings()), kTable);
    QVERIFY(!QFile::exists(dateFile()));
    QVERIFY(!QFile::exists(dir_->filePath(QStringLiteral("varnotel.origins"))));

    QByteArray saved = kTable;
    if (end == QLatin1String("a click on the date line")) {
      QTest::mouseClick(&dateLine(), Qt::LeftButton);
    } else if (end == QLatin1String("F5, with no server")) {
      QTest::keyClick(window_->windowHandle(), Qt::Key_F5);
    } else if (end == QLatin1String("the menu entry")) {
      savedRatesCommand().trigger();
    } else if (end == QLatin1String("the currency dialog")) {
      bool seen = false;
      QTimer::singleShot(0, this, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        QVERIFY(dialog != nullptr);
        // Opened on the saved rates, so that its save could never keep the view's.
        QVERIFY(!rates().view().has_value());
        QCOMPARE(calc_.table[1].rate, Value(0.8));
        seen = true;
        dialog->close();
      });
      QTest::mouseDClick(window_->findChild<QWidget*>(QStringLiteral("flag_1")), Qt::LeftButton);
      QVERIFY(seen);
    } else if (end == QLatin1String("a save by another program")) {
      saved.replace(" 1.5 ", " 1.6 ");
      writeBytes(settings(), saved);
      QTRY_VERIFY_WITH_TIMEOUT(!rates().view().has_value(), 10000);
    } else {
      rates().updateQuietly();  // whether it then reaches the network or not
    }
    QVERIFY(!rates().view().has_value());
    QCOMPARE(readout(1), QStringLiteral("80"));
    QCOMPARE(readout(2), saved == kTable ? QStringLiteral("150") : QStringLiteral("160"));
    QVERIFY(!dateLine().text().contains(QStringLiteral("jour choisi")));
    QVERIFY(!savedRatesCommand().isVisible());
    QCOMPARE(readBytes(settings()), saved);
    QVERIFY(!QFile::exists(dateFile()));
    if (end != QLatin1String("the automatic update")) {
      QVERIFY(!rates().updating());
      QVERIFY2(messages_->texts.isEmpty(), qPrintable(messages_->texts.join(u'\n')));
    }
    qunsetenv("VARNOTEL_RATES_URL");
  }

  // The clear key's load step reads the file again and keeps the view.
  void theClearKeyKeepsTheView() {
    start(kTable);
    chooseDay("ok");
    type("100=");
    QCOMPARE(readout(1), QStringLiteral("84.64"));
    QTest::keyClick(window_->windowHandle(), Qt::Key_Escape);
    type("100=");
    QCOMPARE(readout(1), QStringLiteral("84.64"));
    QCOMPARE(dateLine().text(), QStringLiteral("BCE 28/06/2024\njour choisi"));
  }

  // Over newer rates, a view asks nothing; saving the day asks first, in the dialog's name.
  void aViewAsksNothingWhereSavingAsks() {
    start(kTable);
    rates().importFile(QString::fromLatin1(kDaily));
    QTRY_COMPARE(messages_->texts.size(), 1);
    const QByteArray updated = readBytes(settings());
    chooseDay("ok", QDate(2020, 3, 13));
    QVERIFY(rates().view().has_value());
    QCOMPARE(rates().view()->day.date, std::string("2020-03-13"));
    QCOMPARE(messages_->texts.size(), 1);
    // The question is answered «Non» (the catcher closes it), which keeps the file as it was.
    chooseDay("save", QDate(2020, 3, 13));
    QTRY_COMPARE(messages_->texts.size(), 2);
    QCOMPARE(messages_->titles.back(), QString::fromUtf8("Taux d\u2019une autre date"));
    QVERIFY2(messages_->texts.back().contains(QStringLiteral("13/03/2020")),
             qPrintable(messages_->texts.back()));
    QCOMPARE(readBytes(settings()), updated);
  }

  // «Enregistrer ces taux» saves the day's rates as an import of its document does.
  void savesTheChosenDay() {
    start(kTable);
    chooseDay("save");
    QTRY_COMPARE(messages_->texts.size(), 1);
    QVERIFY2(
        messages_->texts.front().startsWith(QString::fromUtf8("Taux BCE du 28/06/2024 enregistr\u00E9s.")),
        qPrintable(messages_->texts.front()));
    QCOMPARE(readBytes(settings()), kUpdated);
    QCOMPARE(readBytes(dateFile()), QByteArray("2024-06-28\r\n"));
    QVERIFY(rates().showingPastDay());
    QVERIFY(!rates().view().has_value());
    // The date line shows that day, as a day chosen, not as stale rates.
    QCOMPARE(dateLine().text(), QStringLiteral("BCE 28/06/2024\njour choisi"));
  }
};

}  // namespace varnotel

QTEST_MAIN(varnotel::DayRatesDialogTest)
#include "day_rates_dialog_test.moc"
