#include "modules/module_loader.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

#include "ui/text_contexts.hpp"

namespace varnotel {

void addInstalledModuleFolder() {
  const QDir folder(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                    QLatin1String(VARNOTEL_INSTALLED_MODULE_FOLDER));
  if (folder.exists()) QCoreApplication::addLibraryPath(folder.canonicalPath());
}

QObject* loadModuleRoot(const QString& name, QString& error) {
  // A bare name is looked for in every folder of QCoreApplication::libraryPaths(), with the
  // platform's suffix.
  QPluginLoader loader(name);
  QObject* root = loader.instance();
  if (root == nullptr) error = loader.errorString();
  return root;
}

QString notTheExpectedModuleText(const QString& name) {
  return CalculatorText::tr("%1 : ce n’est pas le module attendu").arg(name);
}

QString missingModuleText(const QString& command, const QString& error) {
  return CalculatorText::tr(
             "La commande « %1 » n’est pas disponible : son module n’a pas pu "
             "être chargé.\n%2")
      .arg(command, error);
}

}  // namespace varnotel
