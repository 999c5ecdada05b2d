#include "ui/commands/shipped_history.hpp"

#include <QCoreApplication>
#include <QFileInfo>

namespace varnotel {

std::string shippedHistoryPath() {
  const QString folder = QCoreApplication::applicationDirPath() + QLatin1Char('/');
  const QString name = QString::fromLatin1(kShippedHistoryName);
  const QString beside = folder + name;
  if (QFileInfo::exists(beside)) return beside.toStdString();
  return (folder + QLatin1String(VARNOTEL_INSTALLED_DATA_FOLDER "/") + name).toStdString();
}

}  // namespace varnotel
