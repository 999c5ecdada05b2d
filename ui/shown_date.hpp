// Dates as the program's texts show them: the locale's short form with the year always in four
// digits (13/03/2020, 13.03.2020, 3/13/2020), the day of the week by its name; under the C locale,
// the French forms that the French texts go with (13/03/2020, vendredi).
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <string_view>

namespace varnotel {

// The locale whose forms dates take: the user's, or French for the C locale.
QLocale dateLocale();

QString shortDate(QDate date);
// The same of a day number (rates/day_number.hpp).
QString shortDate(int day);
// The same of a "YYYY-MM-DD" date; any other text as it stands.
QString shortDate(std::string_view isoDate);

// The day number (rates/day_number.hpp) as a date, and back.
QDate dateOfDay(int day);
int dayOfDate(QDate date);

// "vendredi", "Freitag", "Friday": the name of the date's day of the week.
QString weekdayName(QDate date);

}  // namespace varnotel
