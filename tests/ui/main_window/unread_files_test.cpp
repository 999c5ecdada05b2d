// The files beside varnotel.cnf that do not read, on the real window: the date line warns of them,
// even without a date to show, its tool tip naming each file by what it holds and why; the warning
// goes once the file reads again.
#include <sys/stat.h>

#include <QDir>
#include <QTextDocumentFragment>

#include "tests/support/rates_window.hpp"
#include "ui/main_window/rates_date_line.hpp"

namespace varnotel {

class UnreadFilesTest : public RatesWindowTest {
  Q_OBJECT

  RatesDateLine& line() { return *window_->findChild<RatesDateLine*>(QStringLiteral("rates_date")); }
  QString tip() {
    return QTextDocumentFragment::fromHtml(line().toolTip()).toRawText().replace(QChar::LineSeparator, u'\n');
  }

 private slots:
  void init() { setUp(); }
  void cleanup() { tearDown(); }

  void theLineWarnsAndNamesEachFile() {
    const QString origins = dir_->filePath(QStringLiteral("varnotel.origins"));
    const QString options = dir_->filePath(QStringLiteral("varnotel.ini"));
    QCOMPARE(mkfifo(QFile::encodeName(origins).constData(), 0600), 0);
    QVERIFY(QDir().mkdir(options));
    start(kTable);  // no date: the line had nothing to show
    QVERIFY(line().isVisible());
    QCOMPARE(line().text(), QString::fromUtf8("\u26A0 fichiers illisibles"));
    QCOMPARE(line().palette().color(QPalette::WindowText), RatesDateLine::warningColour());
    const QStringList sentences = tip().split(u'\n');
    QCOMPARE(sentences.mid(0, 2),
             (QStringList{
                 QString::fromUtf8("Le fichier de la provenance des taux \u00AB\u00A0%1\u00A0\u00BB ne peut "
                                   "pas \u00EAtre lu\u00A0: ce n\u2019est pas un fichier ordinaire "
                                   "(p\u00E9riph\u00E9rique, tube nomm\u00E9 ou socket).")
                     .arg(origins),
                 QString::fromUtf8("Le fichier des options \u00AB\u00A0%1\u00A0\u00BB ne peut pas "
                                   "\u00EAtre lu\u00A0: le fichier est un dossier.")
                     .arg(options)}));
    QVERIFY(line().accessibleName().contains(sentences.front()));

    // Put right, the files read again: the warning goes with the next look at the folder.
    QVERIFY(QFile::remove(origins));
    QVERIFY(QDir().rmdir(options));
    window_->reloadTable();
    QCOMPARE(line().text(), QString());
    QVERIFY(!line().isVisible());
  }
};

}  // namespace varnotel

QTEST_MAIN(varnotel::UnreadFilesTest)
#include "unread_files_test.moc"
