// The help window: F1 on the main window shows the help page of the interface language, one window
// however often it is asked for; a page missing from the resources is said, never a blank window.
#include "ui/help/help_window.hpp"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTranslator>
#include <QtTest>

#include "core/currency_table.hpp"
#include "ui/main_window/calculator_window.hpp"
#include "ui/translation.hpp"

using namespace varnotel;

class HelpWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void f1ShowsTheHelpPageInOneWindow() {
    QTemporaryDir dir;
    CALC calc;
    calc.settingsPath = dir.filePath(QStringLiteral("varnotel.cnf")).toStdString();
    const Clock clock;
    Calculator window(calc, clock);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* about = window.findChild<QAction*>(QStringLiteral("aboutCommand"));
    QVERIFY(about && about->shortcuts().isEmpty());

    for (int time = 0; time < 2; ++time) {
      QTest::keyClick(window.windowHandle(), Qt::Key_F1);
      const QList<HelpWindow*> shown = window.findChildren<HelpWindow*>();
      QCOMPARE(shown.size(), 1);
      QVERIFY(QTest::qWaitForWindowExposed(shown.front()));
      const QString text = shown.front()->browser()->toPlainText();
      for (const char* part : {"Convertir", "Touches et raccourcis", "Ajouter ou changer une devise",
                               "Les taux", "Où sont les réglages", "varnotel.cnf"})
        QVERIFY2(text.contains(QString::fromUtf8(part)), part);
    }
  }

  // Every language the interface has names its own page, which the resources hold.
  void everyTranslationNamesAShippedPage() {
    for (const QString& language : translatedLanguages()) {
      QTranslator translator;
      QVERIFY(translator.load(QStringLiteral(":/i18n/varnotel_%1.qm").arg(language)));
      QCoreApplication::installTranslator(&translator);
      const QString page = helpPages().front();
      QCoreApplication::removeTranslator(&translator);
      QCOMPARE(page, QStringLiteral(":/help/help_%1.html").arg(language));
      QVERIFY2(QFile::exists(page), qPrintable(language));
    }
  }

  void aMissingPageIsSaidInFrench() {
    HelpWindow window(nullptr);
    window.showPage({QStringLiteral(":/help/help_xx.html"), QStringLiteral(":/help/missing.html")});
    // The plain text of a document has ordinary spaces for its no-break spaces.
    QCOMPARE(window.browser()->toPlainText().replace(QChar(0xa0), u' '),
             QString::fromUtf8(
                 "L’aide n’a pas pu être trouvée : le programme a été installé sans sa page d’aide."));
  }
};

QTEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
