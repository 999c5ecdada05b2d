#include "ui/commands/shipped_history.hpp"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>

#include "rates/day_number.hpp"

namespace varnotel {

std::string shippedHistoryPath() {
  const QString folder = QCoreApplication::applicationDirPath() + QLatin1Char('/');
  const QString name = QString::fromLatin1(kShippedHistoryName);
  const QString beside = folder + name;
  if (QFileInfo::exists(beside)) return beside.toStdString();
  return (folder + QLatin1String(VARNOTEL_INSTALLED_DATA_FOLDER "/") + name).toStdString();
}

int currentDay() {
  const QDate today = QDateTime::currentDateTimeUtc().date();
  return dayNumber(today.year(), today.month(), today.day());
}

}  // namespace varnotel
