#include "ui/shown_date.hpp"

#include <QLocale>

#include "rates/day_number.hpp"

namespace varnotel {

QString shortDate(QDate date) {
  QString format = QLocale().dateFormat(QLocale::ShortFormat);
  // A two-digit year ("yy") becomes four; "yyyy" stays as it is.
  if (!format.contains(QLatin1String("yyyy"))) format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
  return QLocale().toString(date, format);
}

QDate dateOfDay(int day) {
  const CivilDate date = civilDate(day);
  return {date.year, date.month, date.day};
}

int dayOfDate(QDate date) { return dayNumber(date.year(), date.month(), date.day()); }

QString weekdayName(QDate date) { return QLocale().dayName(date.dayOfWeek(), QLocale::LongFormat); }

}  // namespace varnotel
