// The file dialog's icon provider: every entry gets one of two icons made once, so that a folder
// of many files costs no picture per file.
#include "ui/widgets/file_name_icons.hpp"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace varnotel;

class FileNameIconsTest : public QObject {
  Q_OBJECT

 private slots:
  void everyFileSharesOneIconAndEveryFolderAnother() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const char* name : {"taux.csv", "taux.xml", "taux.zip", "sans extension"}) {
      QFile file(dir.filePath(QString::fromLatin1(name)));
      QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("dossier")));
    const FileNameIcons icons;
    const QIcon file = icons.icon(QAbstractFileIconProvider::File);
    const QIcon folder = icons.icon(QAbstractFileIconProvider::Folder);
    QVERIFY(!file.isNull() && !folder.isNull());
    QVERIFY(file.cacheKey() != folder.cacheKey());
    for (const QFileInfo& entry : QDir(dir.path()).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
      const QIcon expected = entry.isDir() ? folder : file;
      QCOMPARE(icons.icon(entry).cacheKey(), expected.cacheKey());
    }
  }
};

QTEST_MAIN(FileNameIconsTest)
#include "file_name_icons_test.moc"
