#include "ui/shown_date.hpp"

#include "rates/day_number.hpp"

namespace varnotel {

QLocale dateLocale() {
  const QLocale locale;
  return locale.language() == QLocale::C ? QLocale(QLocale::French, QLocale::France) : locale;
}

QString shortDate(QDate date) {
  const QLocale locale = dateLocale();
  QString format = locale.dateFormat(QLocale::ShortFormat);
  // A two-digit year ("yy") becomes four: a history from 1999 on leaves no century to guess.
  if (!format.contains(QLatin1String("yyyy"))) format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
  return locale.toString(date, format);
}

QString shortDate(int day) { return shortDate(dateOfDay(day)); }

QString shortDate(std::string_view isoDate) {
  const std::optional<int> day = dayNumber(isoDate);
  return day ? shortDate(*day) : QString::fromUtf8(isoDate.data(), static_cast<qsizetype>(isoDate.size()));
}

QDate dateOfDay(int day) {
  const CivilDate date = civilDate(day);
  return {date.year, date.month, date.day};
}

int dayOfDate(QDate date) { return dayNumber(date.year(), date.month(), date.day()); }

QString weekdayName(QDate date) { return dateLocale().dayName(date.dayOfWeek(), QLocale::LongFormat); }

}  // namespace varnotel
