// The interface language: French source texts, or a compiled-in translation chosen from the desktop's
// languages.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QCoreApplication;

namespace varnotel {

// Reads one environment variable; empty when it is not set.
using EnvironmentLookup = std::function<QString(const char* name)>;

// The languages the program has a translation for ("en", "de", ...), as translations/languages.txt
// lists them; French, the source language, is not among them.
QStringList translatedLanguages();

// The language whose translation the program loads ("en"), or an empty text for the French source
// texts. The first of LC_ALL, LC_MESSAGES and LANG that is set decides first: C or POSIX (with any
// encoding, such as C.UTF-8), or none of them set, means French, whatever LANGUAGE says. Otherwise
// the first of `uiLanguages` that is French or has a translation wins; none of them means French.
QString interfaceLanguage(const QStringList& uiLanguages, const EnvironmentLookup& environment);

// The same choice from the process's environment and QLocale::system().
QString interfaceLanguage();

// Installs the program's translation for `language` and Qt's own (the standard buttons of a message
// box) on `app`; with an empty language, or one whose translation does not load, only Qt's French
// texts. The translators belong to `app`.
void installTranslations(QCoreApplication& app, const QString& language);

// The same with Qt's translations taken from `qtFolder` instead of Qt's own folder.
void installTranslations(QCoreApplication& app, const QString& language, const QString& qtFolder);

}  // namespace varnotel
