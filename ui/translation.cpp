#include "ui/translation.hpp"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <mutex>
#include <string_view>

#include "ui/translated_languages.hpp"

namespace varnotel {

namespace {

// The modifier key as the context menu writes its shortcuts: Qt's Spanish says «Control+C» where
// Spanish desktops write «Ctrl+C»; each translation gives its desktops' name for it, asked before
// Qt's (installTranslations).
[[maybe_unused]] constexpr const char* kControlKeyName = QT_TRANSLATE_NOOP("QShortcut", "Ctrl");

const TranslatedLanguage* translated(const QString& language) {
  for (const TranslatedLanguage& entry : kTranslatedLanguages)
    if (language == QLatin1String(entry.language)) return &entry;
  return nullptr;
}

bool isCLocale(const QString& value) {
  const QString name = value.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
  return name == QLatin1String("C") || name == QLatin1String("POSIX");
}

// The language part of "en-GB", "en_GB.UTF-8" or "fr".
QString languageOf(const QString& uiLanguage) {
  return uiLanguage.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
}

// Qt's own translation, read when Qt first asks for one of its texts (a message box's buttons, a
// line edit's menu): a start that shows none of them leaves its file unread. The program's texts
// are asked of it too, and passed over: none of their contexts is named as Qt's classes are. So is
// the text direction Qt asks for as soon as a translation is installed: every language the program
// speaks is written left to right, Qt's default.
class QtTranslationOnFirstUse : public QTranslator {
 public:
  QtTranslationOnFirstUse(QString file, QString folder, QObject* parent)
      : QTranslator(parent), file_(std::move(file)), folder_(std::move(folder)) {}

  QString translate(const char* context, const char* sourceText, const char* disambiguation,
                    int n) const override {
    if (context == nullptr || context[0] != 'Q' || context[1] < 'A' || context[1] > 'Z') return {};
    if (sourceText != nullptr && std::string_view(sourceText) == "QT_LAYOUT_DIRECTION") return {};
    // Qt may ask from another thread; the file is read once.
    std::call_once(read_, [this] { static_cast<void>(qt_.load(file_, folder_)); });
    return qt_.translate(context, sourceText, disambiguation, n);
  }
  bool isEmpty() const override { return false; }

 private:
  const QString file_;
  const QString folder_;
  mutable std::once_flag read_;
  mutable QTranslator qt_;  // empty when the file does not read: Qt's texts stay in its English
};

void installQtTranslation(QCoreApplication& app, const QString& file, const QString& folder) {
  QCoreApplication::installTranslator(new QtTranslationOnFirstUse(file, folder, &app));
}

}  // namespace

QString interfaceLanguage(const QStringList& uiLanguages, const EnvironmentLookup& environment) {
  // The messages' locale is the first of these that is set; with none set it is the C locale.
  QString messages;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    messages = environment(name);
    if (!messages.isEmpty()) break;
  }
  if (messages.isEmpty() || isCLocale(messages)) return {};
  for (const QString& uiLanguage : uiLanguages) {
    QString language = languageOf(uiLanguage);
    if (language == QLatin1String("fr")) return {};
    if (translated(language) != nullptr) return language;
  }
  return {};
}

QStringList translatedLanguages() {
  QStringList languages;
  for (const TranslatedLanguage& entry : kTranslatedLanguages) languages << QLatin1String(entry.language);
  return languages;
}

QString interfaceLanguage() {
  return interfaceLanguage(QLocale::system().uiLanguages(),
                           [](const char* name) { return qEnvironmentVariable(name); });
}

void installTranslations(QCoreApplication& app, const QString& language) {
  installTranslations(app, language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void installTranslations(QCoreApplication& app, const QString& language, const QString& qtFolder) {
  // Without the program's own translation the whole interface stays French, Qt's buttons too; a
  // missing or damaged file of Qt's leaves Qt's buttons in its built-in English.
  const TranslatedLanguage* entry = translated(language);
  auto* own = new QTranslator(&app);
  if (entry == nullptr || !own->load(QStringLiteral("varnotel_") + language, QStringLiteral(":/i18n"))) {
    delete own;
    installQtTranslation(app, QStringLiteral("qtbase_fr"), qtFolder);
    return;
  }
  installQtTranslation(app, QString::fromLatin1(entry->qtFile), qtFolder);
  // The program's own translation is installed last, so that it is asked first: it also names a
  // few of Qt's words the way the language's desktops write them (kControlKeyName).
  QCoreApplication::installTranslator(own);
}

}  // namespace varnotel
