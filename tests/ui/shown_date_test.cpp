// Dates in the program's texts: the locale's short form with a four-digit year, the French form
// under the C locale, in every language the interface speaks and the two the dates use most.
#include "ui/shown_date.hpp"

#include <QtTest>

#include "rates/day_number.hpp"

namespace varnotel {

class ShownDateTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { QLocale::setDefault(QLocale::c()); }

  void shortDateInEachLocale_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("weekday");
    const QDate january(1999, 1, 4);
    const QDate december(2026, 12, 31);
    const auto row = [&](const char* locale, const char* first, const char* firstDay, const char* last,
                         const char* lastDay) {
      QTest::addRow("%s, January 1999", locale) << locale << january << first << firstDay;
      QTest::addRow("%s, December 2026", locale) << locale << december << last << lastDay;
    };
    row("C", "04/01/1999", "lundi", "31/12/2026", "jeudi");
    row("fr_FR", "04/01/1999", "lundi", "31/12/2026", "jeudi");
    row("en_GB", "04/01/1999", "Monday", "31/12/2026", "Thursday");
    row("en_US", "1/4/1999", "Monday", "12/31/2026", "Thursday");
    row("de_DE", "04.01.1999", "Montag", "31.12.2026", "Donnerstag");
    row("it_IT", "04/01/1999", "lunedì", "31/12/2026", "giovedì");
    row("es_ES", "4/1/1999", "lunes", "31/12/2026", "jueves");
    row("nl_NL", "04-01-1999", "maandag", "31-12-2026", "donderdag");
    row("pt_PT", "04/01/1999", "segunda-feira", "31/12/2026", "quinta-feira");
  }

  void shortDateInEachLocale() {
    QFETCH(QString, locale);
    QFETCH(QDate, date);
    QFETCH(QString, shown);
    QFETCH(QString, weekday);
    QLocale::setDefault(QLocale(locale));
    QCOMPARE(shortDate(date), shown);
    const int day = dayOfDate(date);
    QCOMPARE(shortDate(day), shown);
    QCOMPARE(shortDate(std::string_view(isoDate(day))), shown);
    QCOMPARE(weekdayName(date), weekday);
  }

  // A text that is no date, from a damaged file say, is shown as it stands.
  void aTextThatIsNoDateStaysAsItIs() {
    QCOMPARE(shortDate(std::string_view("2026-02-30")), QStringLiteral("2026-02-30"));
    QCOMPARE(shortDate(std::string_view("someday")), QStringLiteral("someday"));
  }
};

}  // namespace varnotel

QTEST_MAIN(varnotel::ShownDateTest)
#include "shown_date_test.moc"
