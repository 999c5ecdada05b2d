// Dates as the program's own texts show them: the locale's short form, its year always with four
// digits (13/03/2020, 13.03.2020, 3/13/2020), and the day of the week by its name.
#pragma once

#include <QDate>
#include <QString>

namespace varnotel {

QString shortDate(QDate date);
// The day number (rates/day_number.hpp) as a date.
QDate dateOfDay(int day);
int dayOfDate(QDate date);
// "vendredi", "Freitag", "Friday": the name of the date's day of the week.
QString weekdayName(QDate date);

}  // namespace varnotel
