// The interface language: which translation the environment chooses, and what a missing or
// damaged file leaves.
#include "ui/translation.hpp"

#include <QFile>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <map>

#include "tests/support/installed_translations.hpp"

using namespace varnotel;

class TranslationTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { removeTranslations(); }

  void choosesTheLanguage_data() {
    QTest::addColumn<QStringList>("environment");  // NAME=value, the variables that are set
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("language");
    QTest::newRow("an English desktop") << QStringList{"LANG=en_GB.UTF-8"} << QStringList{"en-GB"} << "en";
    QTest::newRow("a French desktop") << QStringList{"LANG=fr_FR.UTF-8"} << QStringList{"fr-FR"} << "";
    QTest::newRow("a language without a translation")
        << QStringList{"LANG=sv_SE.UTF-8"} << QStringList{"sv-SE"} << "";
    QTest::newRow("the first translated language of the list")
        << QStringList{"LANG=sv_SE.UTF-8"} << QStringList{"sv-SE", "en-US"} << "en";
    QTest::newRow("German") << QStringList{"LANG=de_DE.UTF-8"} << QStringList{"de-DE"} << "de";
    QTest::newRow("Austrian German") << QStringList{"LANG=de_AT.UTF-8"} << QStringList{"de-AT"} << "de";
    QTest::newRow("Swiss German") << QStringList{"LANG=de_CH.UTF-8"} << QStringList{"de-CH"} << "de";
    QTest::newRow("German with the euro modifier")
        << QStringList{"LANG=de_DE@euro"} << QStringList{"de-DE"} << "de";
    QTest::newRow("Italian") << QStringList{"LANG=it_IT.UTF-8"} << QStringList{"it-IT"} << "it";
    QTest::newRow("Mexican Spanish") << QStringList{"LANG=es_MX.UTF-8"} << QStringList{"es-MX"} << "es";
    QTest::newRow("Belgian Dutch") << QStringList{"LANG=nl_BE.UTF-8"} << QStringList{"nl-BE"} << "nl";
    QTest::newRow("Brazilian Portuguese") << QStringList{"LANG=pt_BR.UTF-8"} << QStringList{"pt-BR"} << "pt";
    QTest::newRow("a bare language") << QStringList{"LANG=pt"} << QStringList{"pt"} << "pt";
    QTest::newRow("a LANGUAGE list: its first translated language")
        << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=sv:nl:de"} << QStringList{"sv", "nl", "de", "de-DE"}
        << "nl";
    QTest::newRow("French in a LANGUAGE list before German")
        << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=fr:de"} << QStringList{"fr", "de", "de-DE"} << "";
    QTest::newRow("French before English")
        << QStringList{"LANG=fr_CA.UTF-8"} << QStringList{"fr-CA", "en"} << "";
    QTest::newRow("C.UTF-8, whatever LANGUAGE says")
        << QStringList{"LANG=C.UTF-8", "LANGUAGE=en_GB"} << QStringList{"en-GB"} << "";
    QTest::newRow("POSIX") << QStringList{"LANG=POSIX"} << QStringList{"en"} << "";
    QTest::newRow("no locale set is the C locale, whatever LANGUAGE says")
        << QStringList{"LANGUAGE=en"} << QStringList{"en"} << "";
    QTest::newRow("LC_ALL before LANG")
        << QStringList{"LC_ALL=C", "LANG=en_GB.UTF-8"} << QStringList{"en-GB"} << "";
    QTest::newRow("LC_MESSAGES before a C LANG")
        << QStringList{"LC_MESSAGES=en_GB.UTF-8", "LANG=C"} << QStringList{"en-GB"} << "en";
  }

  void choosesTheLanguage() {
    QFETCH(QStringList, environment);
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, language);
    std::map<QString, QString> values;
    for (const QString& entry : environment) values[entry.section(u'=', 0, 0)] = entry.section(u'=', 1);
    const auto lookup = [&](const char* name) {
      const auto found = values.find(QString::fromLatin1(name));
      return found == values.end() ? QString() : found->second;
    };
    QCOMPARE(interfaceLanguage(uiLanguages, lookup), language);
  }

  // What a missing or damaged file leaves: the program's texts follow its own translation, French
  // without it, and Qt's buttons Qt's file, their built-in English without it.
  void fallsBackWithoutItsFiles_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("qtFile");  // the file in Qt's folder: "real", "damaged" or none
    QTest::addColumn<QString>("copy");
    QTest::addColumn<QString>("cancel");
    QTest::newRow("German with Qt's file") << "de"
                                           << "real"
                                           << "Kopieren"
                                           << "Abbrechen";
    QTest::newRow("Qt's file missing") << "de"
                                       << ""
                                       << "Kopieren"
                                       << "Cancel";
    QTest::newRow("Qt's file damaged") << "de"
                                       << "damaged"
                                       << "Kopieren"
                                       << "Cancel";
    QTest::newRow("a language without a translation") << "sv"
                                                      << "real"
                                                      << "Copier"
                                                      << "Annuler";
  }

  void fallsBackWithoutItsFiles() {
    QFETCH(QString, language);
    QFETCH(QString, qtFile);
    QFETCH(QString, copy);
    QFETCH(QString, cancel);
    QTemporaryDir folder;
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const QString name : {QStringLiteral("qtbase_de.qm"), QStringLiteral("qtbase_fr.qm")}) {
      const QString target = folder.filePath(name);
      if (qtFile == QLatin1String("real")) QVERIFY(QFile::copy(qtFolder + u'/' + name, target));
      if (qtFile == QLatin1String("damaged")) {
        QFile damaged(target);
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write(QByteArray("\x3c\xb8\x64\x18 not a translation", 25));
      }
    }
    installTranslations(*qApp, language, folder.path());
    QCOMPARE(QCoreApplication::translate("Calculator", "Copier"), copy);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
  }
};

QTEST_MAIN(TranslationTest)
#include "translation_test.moc"
