#include "ui/day_rates/typed_day.hpp"

namespace varnotel {

DateForm dateFormOf(const QLocale& locale) {
  const QString format = locale.dateFormat(QLocale::ShortFormat);
  const qsizetype day = format.indexOf(QLatin1Char('d'));
  const qsizetype month = format.indexOf(QLatin1Char('M'));
  const qsizetype year = format.indexOf(QLatin1Char('y'));
  DateForm form;
  if (year >= 0 && year < day && year < month) {
    form.order = DateOrder::YearMonthDay;
  } else if (month >= 0 && month < day) {
    form.order = DateOrder::MonthDayYear;
  }
  // Long and short names, the latter without their abbreviating dot ("févr.", "Dez.").
  for (const QLocale::FormatType type : {QLocale::LongFormat, QLocale::ShortFormat}) {
    for (int m = 1; m <= 12; ++m) {
      QString name = locale.monthName(m, type).toLower();
      while (name.endsWith(QLatin1Char('.'))) name.chop(1);
      form.monthNames.push_back(name.toStdString());
    }
  }
  return form;
}

std::optional<int> typedDay(const QString& text, const QLocale& locale) {
  return typedDay(text.toLower().toStdString(), dateFormOf(locale));
}

}  // namespace varnotel
