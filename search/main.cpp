// varnotel-search-provider: the answers of GNOME Shell's search and KRunner, on the session bus,
// started by the bus when a search first needs it and ended after a while without a call.
//   --settings DIR/   the settings folder (otherwise the user's, by the launcher's rule)
//   --idle-seconds N  how long it waits for a call before it ends (30)
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMetaType>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "convert/settings_folder.hpp"
#include "convert/shipped_history.hpp"
#include "core/settings_file.hpp"
#include "search/gnome_search_provider.hpp"
#include "search/krunner_runner.hpp"
#include "ui/text_contexts.hpp"
#include "ui/translation.hpp"

namespace {

using namespace varnotel;

constexpr const char* kService = "io.github.varnotel.Varnotel.SearchProvider";
constexpr std::chrono::seconds kIdle{30};
constexpr int kFailed = 1;

struct Options {
  std::optional<std::string> settingsFolder;
  std::chrono::milliseconds idle = kIdle;
  bool valid = true;
};

Options readOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view name = argv[i];
    if (i + 1 == argc) {
      options.valid = false;
      break;
    }
    const std::string_view value = argv[++i];
    if (name == "--settings") {
      options.settingsFolder = std::string(value);
    } else if (name == "--idle-seconds") {
      bool number = false;
      const int seconds =
          QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size())).toInt(&number);
      options.valid = options.valid && number && seconds > 0;
      options.idle = std::chrono::seconds{seconds};
    } else {
      options.valid = false;
    }
  }
  return options;
}

int fail(const QString& why) {
  std::fprintf(stderr, "varnotel-search-provider: %s\n", qPrintable(why));
  return kFailed;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  installTranslations(app, interfaceLanguage());
  const Options options = readOptions(argc, argv);
  if (!options.valid)
    return fail(
        ConvertText::tr("utilisation : varnotel-search-provider [--settings DOSSIER/] [--idle-seconds N]"));
  const std::optional<std::string> folder =
      options.settingsFolder ? options.settingsFolder : userSettingsFolder();
  if (!folder)
    return fail(
        ConvertText::tr("HOME n’est pas défini : nommez le dossier du tableau avec --settings DOSSIER/."));

  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return fail(ConvertText::tr("pas de bus de session"));
  qDBusRegisterMetaType<QList<QVariantMap>>();
  KRunnerRunner::registerTypes();

  const std::string programFolder = QCoreApplication::applicationDirPath().toStdString() + "/";
  SearchAnswers answers(SettingsFolder(settingsPathFrom(*folder)),
                        shippedHistoryFile(programFolder, VARNOTEL_INSTALLED_DATA_FOLDER), systemToday());
  IdleExit idle(options.idle);
  GnomeSearchProvider gnome(answers, idle, bus);
  KRunnerRunner runner(answers, idle, bus);
  // The objects first, then the name: a caller that the bus started this process for finds them.
  if (!bus.registerObject(QLatin1String(kGnomeSearchPath), &gnome, QDBusConnection::ExportAllSlots) ||
      !bus.registerObject(QLatin1String(kRunnerPath), &runner, QDBusConnection::ExportAllSlots)) {
    return fail(ConvertText::tr("les objets de la recherche n’ont pas pu être inscrits sur le bus"));
  }
  if (!bus.registerService(QLatin1String(kService)))
    return fail(ConvertText::tr("un autre programme tient déjà le nom sur le bus"));
  return app.exec();
}
