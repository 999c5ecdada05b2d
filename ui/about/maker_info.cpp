#include "ui/about/maker_info.hpp"

#include <QFile>
#include <QHash>
#include <QStringConverter>
#include <QTextStream>

#include "resources/resource_paths.hpp"

namespace varnotel {
namespace {

// Reads UTF-8 "key=value" lines; blank lines and lines starting with "#" are skipped, and blanks
// around keys and values are dropped. A line without "=" is ignored.
QHash<QString, QString> readKeyValues(const QString& path) {
  QHash<QString, QString> values;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return values;
  QTextStream in(&file);
  in.setEncoding(QStringConverter::Utf8);
  while (!in.atEnd()) {
    const QString line = in.readLine().trimmed();
    if (line.isEmpty() || line.startsWith(u'#')) continue;
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0) continue;
    values.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
  }
  return values;
}

}  // namespace

MakerInfo makerInfo() {
  const QHash<QString, QString> values = readKeyValues(makerTextResourcePath());
  MakerInfo info;
  info.name = values.value(QStringLiteral("name"));
  info.street = values.value(QStringLiteral("street"));
  info.town = values.value(QStringLiteral("town"));
  info.country = values.value(QStringLiteral("country"));
  info.copyright = values.value(QStringLiteral("copyright"));
  return info;
}

}  // namespace varnotel
