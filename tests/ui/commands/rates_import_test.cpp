// Importing rates on a real window: a chosen or dropped file, what is saved, what the user is
// told, and that a bad document, a failed save or a change made elsewhere loses nothing.
#include <sys/stat.h>

#include <QDir>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>

#include "tests/support/rates_window.hpp"

namespace varnotel {

class RatesImportTest : public RatesWindowTest {
  Q_OBJECT

  // Sends a drag of `data` onto the window and drops it there; true when the window took it.
  bool drop(QMimeData& data) {
    const QPoint at(100, 100);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window_.get(), &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window_.get(), &dropped);
    return dropped.isAccepted();
  }

 private slots:
  // The archive module, which reads the zips, is found in the program's build folder.
  void initTestCase() { QCoreApplication::addLibraryPath(QStringLiteral(VARNOTEL_MODULE_DIR)); }
  void init() { setUp(); }
  void cleanup() { tearDown(); }

  // An older file than the rates held asks first, once no key has been typed for a second, so
  // that keys meant for the calculation never answer it; the catcher's answer is «Non».
  void theOlderFileQuestionWaitsForTheTypingToStop() {
    start(kTable);
    rates().importFile(QString::fromLatin1(kDaily));
    QTRY_COMPARE(messages_->texts.size(), 1);
    const QByteArray updated = readBytes(settings());
    const QString older = dir_->filePath(QStringLiteral("older.csv"));
    writeBytes(older, "Date, GBP, CHF,\n27 June 2024, 0.85, 0.96,\n");
    // The time since the last key is taken as the question is shown, on a clock started just
    // before the key is sent: never later than the program's own, which starts as the key arrives.
    QElapsedTimer typing;
    qint64 quietBeforeQuestion = -1;
    messages_->inspect = [&](const QMessageBox&) { quietBeforeQuestion = typing.elapsed(); };
    typing.start();
    type("1");
    rates().importFile(older);
    QTest::qWait(500);  // the user types on half a second later
    if (messages_->texts.size() == 1) {
      typing.start();
      type("2");
    }
    QTRY_COMPARE_WITH_TIMEOUT(messages_->texts.size(), 2, 5000);
    QVERIFY2(quietBeforeQuestion >= 1000, qPrintable(QString::number(quietBeforeQuestion)));
    QVERIFY2(messages_->texts.back().contains(QStringLiteral("plus anciens")),
             qPrintable(messages_->texts.back()));
    QCOMPARE(messages_->icons.back(), QMessageBox::Question);
    QCOMPARE(readBytes(settings()), updated);  // «Non» changes nothing
    QCOMPARE(readBytes(dateFile()), QByteArray("2024-06-28\r\n"));
  }

  void aDamagedFileKeepsWhatWasNotRead_data() { addDamagedFiles(); }

  // The import rewrites the rows it read and keeps every byte from the damage on.
  void aDamagedFileKeepsWhatWasNotRead() {
    QFETCH(QByteArray, damage);
    start(kTable + damage);
    rates().importFile(QString::fromLatin1(kDaily));
    QTRY_COMPARE(messages_->texts.size(), 1);
    QCOMPARE(readBytes(settings()), kUpdated + damage);
  }

  // A damaged record of a currency the rates give is not written from the table: nothing is.
  void aDamagedRecordOfAnUpdatedCurrencyRefusesNamingItsLine() {
    const QByteArray table = kTable + records({" 2 ", "SEK", " 2 ", " 1E400 "});
    start(table);
    rates().importFile(QString::fromLatin1(kDaily));
    QTRY_COMPARE(messages_->texts.size(), 1);
    QVERIFY2(messages_->texts.front().contains(
                 settings() +
                 QString::fromUtf8("\u00A0\u00BB ne peut plus \u00EAtre lu \u00E0 partir de sa ligne 20.")),
             qPrintable(messages_->texts.front()));
    QCOMPARE(readBytes(settings()), table);
  }

  void failedImportsChangeNothing_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("failed");
    QTest::newRow("a rate that is not finite")
        << dailyDocument("GBP", "1e999")
        << QString::fromUtf8(
               "Le document contient un taux inutilisable (\u00AB\u00A0GBP 1e999\u00A0\u00BB)\u00A0: un taux "
               "doit "
               "\u00EAtre un nombre positif et fini.") +
               kUnchanged
        << true;
    QTest::newRow("a negative rate") << dailyDocument("GBP", "-1")
                                     << QString::fromUtf8(
                                            "Le document contient un taux inutilisable (\u00AB\u00A0GBP "
                                            "-1\u00A0\u00BB)\u00A0: un taux doit "
                                            "\u00EAtre un nombre positif et fini.") +
                                            kUnchanged
                                     << true;
    QTest::newRow("a document of no currency the table holds")
        << dailyDocument("USD", "1.0705")
        << QString::fromUtf8(
               "Aucune devise du tableau ne figure parmi les taux BCE du 28/06/2024\u00A0: rien n\u2019a "
               "\u00E9t\u00E9 chang\u00E9.")
        << false;
    QByteArray large = dailyDocument("GBP", "0.84638");
    large.insert(large.indexOf("<Cube>"), QByteArray(16 << 20, ' '));
    QTest::newRow("more than 16 MiB")
        << large
        << QString::fromUtf8(
               "Le document est trop grand pour \u00EAtre un document de taux (plus de 16 Mio, de "
               "10\u00A0000 jours ou de 256 devises par jour).") +
               kUnchanged
        << true;
    QTest::newRow("an empty file")
        << QByteArray()
        << QString::fromUtf8("Ce document n\u2019est pas un document de taux de la BCE (XML ou CSV).") +
               kExpected + kUnchanged
        << true;
  }

  void failedImportsChangeNothing() {
    QFETCH(QByteArray, content);
    QFETCH(QString, text);
    QFETCH(bool, failed);
    start(kTable);
    const QString file = dir_->filePath(QStringLiteral("document"));
    writeBytes(file, content);
    rates().importFile(file);
    QCOMPARE(messages_->titles, QStringList{QStringLiteral("Importer des taux")});
    QCOMPARE(messages_->texts.front(), text);
    QCOMPARE(messages_->icons.front(), failed ? QMessageBox::Warning : QMessageBox::Information);
    QCOMPARE(readBytes(settings()), kTable);
    QVERIFY(!QFile::exists(dateFile()));
  }

  // The ECB's history zip: every day goes to the history file, the newest one to the table.
  void theHistoryZipFillsTheHistory() {
    start(kTable);
    rates().importFile(QStringLiteral(VARNOTEL_SHIPPED_ZIP));
    QTRY_COMPARE(messages_->texts.size(), 1);
    QCOMPARE(messages_->icons.front(), QMessageBox::Information);
    QVERIFY2(
        messages_->texts.front().startsWith(QString::fromUtf8("Taux BCE du 13/04/2026 enregistr\u00E9s.")),
        qPrintable(messages_->texts.front()));
    QCOMPARE(readBytes(dateFile()), QByteArray("2026-04-13\r\n"));
    const QByteArray kept = readBytes(dir_->filePath(QStringLiteral("varnotel.history.csv")));
    QCOMPARE(kept.count('\n'), 6984);
    QVERIFY(kept.startsWith("Date,USD,JPY,"));
  }

  void anUnreadableHistoryIsLeftAsItIs_data() {
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a file; the history names a code twice")
        << QString::fromLatin1(kDaily) << "repeated code"
        << QString::fromUtf8("Son en-t\u00EAte nomme deux fois la devise \u00AB\u00A0USD\u00A0\u00BB.");
    QTest::newRow("a zip; a folder in the history's place")
        << QStringLiteral(VARNOTEL_SHIPPED_ZIP) << "folder"
        << QString::fromUtf8("Il ne peut pas \u00EAtre ouvert\u00A0: le fichier est un dossier.");
  }

  // The rates are saved; the history that cannot be read is kept as it is, and the user is told.
  void anUnreadableHistoryIsLeftAsItIs() {
    QFETCH(QString, document);
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    start(kTable);
    const QString history = dir_->filePath(QStringLiteral("varnotel.history.csv"));
    const QByteArray kept = "Date,USD,GBP,USD,\n2024-06-27,1.07,0.85,1.07,\n";
    if (kind == "folder") QVERIFY(QDir().mkdir(history));
    if (kind == "repeated code") writeBytes(history, kept);
    rates().importFile(document);
    QTRY_COMPARE(messages_->texts.size(), 1);
    QCOMPARE(messages_->icons.front(), QMessageBox::Warning);
    const QString told = QString::fromUtf8(
                             "\nL\u2019historique des taux \u00AB\u00A0%1\u00A0\u00BB n\u2019a pas pu "
                             "\u00EAtre lu\u00A0: il a "
                             "\u00E9t\u00E9 laiss\u00E9 tel quel, sans les jours de ce document. ")
                             .arg(history) +
                         reason;
    QVERIFY2(messages_->texts.front().endsWith(told), qPrintable(messages_->texts.front()));
    QVERIFY(readBytes(settings()) != kTable);
    if (kind == "folder") QVERIFY(QFileInfo(history).isDir());
    if (kind == "repeated code") QCOMPARE(readBytes(history), kept);
  }

  // A damaged zip is refused with its reason, and nothing is written.
  void aDamagedZipChangesNothing() {
    start(kTable);
    const QByteArray zip = readBytes(QStringLiteral(VARNOTEL_SHIPPED_ZIP));
    const QString file = dir_->filePath(QStringLiteral("eurofxref-hist.zip"));
    writeBytes(file, zip.first(zip.size() / 2));
    rates().importFile(file);
    QTRY_COMPARE(messages_->texts.size(), 1);
    QCOMPARE(messages_->texts.front(),
             QString::fromUtf8("Ce fichier zip est endommag\u00E9 ou incomplet.") + kUnchanged);
    QCOMPARE(readBytes(settings()), kTable);
    QVERIFY(!QFile::exists(dateFile()));
    QVERIFY(!QFile::exists(dir_->filePath(QStringLiteral("varnotel.history.csv"))));
  }

  // A folder or a named pipe is not opened, so the import cannot block.
  void onlyARegularFileIsRead_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("a folder") << "folder";
    QTest::newRow("a named pipe") << "fifo";
    QTest::newRow("a missing file") << "missing";
  }

  void onlyARegularFileIsRead() {
    QFETCH(QString, kind);
    start(kTable);
    const QString path = dir_->filePath(QStringLiteral("document"));
    if (kind == "folder") QVERIFY(QDir().mkdir(path));
    if (kind == "fifo") QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    rates().importFile(path);
    QCOMPARE(messages_->texts.front(),
             QString::fromUtf8("Le fichier \u00AB\u00A0%1\u00A0\u00BB ne peut pas \u00EAtre lu.").arg(path) +
                 kUnchanged);
    QCOMPARE(readBytes(settings()), kTable);
  }

  void aFailedSaveChangesNothing() {
    // The folder of the table is gone by the time the rates are saved.
    const QString folder = dir_->filePath(QStringLiteral("settings"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/varnotel.cnf");
    start(kTable, path);
    type("100=");
    QVERIFY(QDir(folder).removeRecursively());
    const CurrencyTable before = calc_.table;
    rates().importFile(QString::fromLatin1(kDaily));
    // The history, kept in the same folder, could not take the file's days either.
    QCOMPARE(
        messages_->texts.front(),
        QString::fromUtf8("Impossible d\u2019enregistrer les devises dans \u00AB\u00A0%1\u00A0\u00BB\u00A0: "
                          "le dossier n\u2019existe pas\n"
                          "L\u2019historique des taux n\u2019a pas pu \u00EAtre enregistr\u00E9 dans "
                          "\u00AB\u00A0%2\u00A0\u00BB\u00A0: le dossier n\u2019existe pas.")
            .arg(path, folder + QStringLiteral("/varnotel.history.csv")));
    QCOMPARE(messages_->icons.front(), QMessageBox::Warning);
    QVERIFY(std::get<double>(calc_.table[1].rate) == std::get<double>(before[1].rate));
    QCOMPARE(readout(1), QStringLiteral("80"));  // 100 Euro at the old rate
    QVERIFY(!QFileInfo::exists(folder));         // nothing written, not even the date
  }

  // Another program saved the table after this window loaded it: the rates are applied to the
  // file as it stands, and its records are not lost.
  void changesMadeElsewhereAreKept_data() {
    QTest::addColumn<QByteArray>("elsewhere");
    QTest::addColumn<QByteArray>("saved");
    QTest::addColumn<QString>("text");
    const QByteArray dem = records({" 5 ", "DEM", " 2 ", " 1.95583 "});
    QString withDem = kApplied;
    withDem.replace(QStringLiteral(": FRF."), QStringLiteral(": FRF, DEM."));
    QTest::newRow("a record added meanwhile stays") << kTable + dem << kUpdated + dem << withDem;
    QByteArray otherGbp = kTable;
    otherGbp.replace(" 0.8 ", " 0.81 ");
    QString fromOtherGbp = kApplied;
    fromOtherGbp.replace(QStringLiteral("GBP 0.8 "), QStringLiteral("GBP 0.81 "));
    QTest::newRow("a rate changed meanwhile is the one replaced") << otherGbp << kUpdated << fromOtherGbp;
  }

  void changesMadeElsewhereAreKept() {
    QFETCH(QByteArray, elsewhere);
    QFETCH(QByteArray, saved);
    QFETCH(QString, text);
    start(kTable);
    writeBytes(settings(), elsewhere);
    rates().importFile(QString::fromLatin1(kDaily));
    QCOMPARE(messages_->texts.front(), text);
    QCOMPARE(readBytes(settings()), saved);
  }

  void aDroppedFileIsImported() {
    start(kTable);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromLatin1(kDaily))});
    QVERIFY(drop(data));
    QTRY_COMPARE(messages_->texts.size(), 1);
    QCOMPARE(messages_->texts.front(), kApplied);
    QCOMPARE(readBytes(settings()), kUpdated);
    QCOMPARE(readBytes(dateFile()), QByteArray("2024-06-28\r\n"));
  }

  void onlyOneLocalFileIsTaken_data() {
    QTest::addColumn<QList<QUrl>>("urls");
    const QUrl daily = QUrl::fromLocalFile(QString::fromLatin1(kDaily));
    QTest::newRow("two files") << QList<QUrl>{daily, daily};
    QTest::newRow("a web address") << QList<QUrl>{
        QUrl(QStringLiteral("http://127.0.0.1/eurofxref-daily.xml"))};
    QTest::newRow("text, no file") << QList<QUrl>{};
    // A list of 1 MB naming one file: no drop of a rate file, taken at once without a word.
    QTest::newRow("a list of 1 MB") << QList<QUrl>{
        QUrl::fromLocalFile(QStringLiteral("/tmp/") + QString(1 << 20, QLatin1Char('a')))};
  }

  void onlyOneLocalFileIsTaken() {
    QFETCH(QList<QUrl>, urls);
    start(kTable);
    QMimeData data;
    if (urls.isEmpty()) data.setText(QStringLiteral("GBP 0.9"));
    data.setUrls(urls);
    QVERIFY(!drop(data));
    QCoreApplication::sendPostedEvents();  // whatever the drop left to do later
    QCOMPARE(messages_->texts, QStringList());
    QCOMPARE(readBytes(settings()), kTable);
  }

  // A pegged currency takes its parity like a legacy one, and its origin says what sets it.
  void aPeggedCurrencyTakesItsParity() {
    start(records({" 25 ", "GBP", " 2 ", " 0.8 ", " 37 ", "XOF", " 0 ", " 600 "}));
    rates().importFile(QString::fromLatin1(kDaily));
    QCOMPARE(messages_->texts.front(), QString::fromUtf8("Taux BCE du 28/06/2024 enregistr\u00E9s.\n"
                                                         "Taux chang\u00E9s\u00A0:\n"
                                                         "GBP 0.8 \u2192 0.84638\n\n"
                                                         "Parit\u00E9s fixes avec l\u2019euro\u00A0: XOF."));
    QCOMPARE(readBytes(settings()),
             records({" 25 ", "GBP", " 2 ", " 0.84638 ", " 37 ", "XOF", " 0 ", " 655.957 "}));
    QCOMPARE(window_->findChild<QLabel*>(QStringLiteral("monnaie_2"))->toolTip(),
             QString::fromUtf8("Parit\u00E9 fixe avec l\u2019euro, fix\u00E9e par l\u2019accord de "
                               "coop\u00E9ration mon\u00E9taire entre la France et l\u2019UMOA"));
  }

  // A long path is told by its file name after an ellipsis, not laid out whole.
  void aLongPathIsShownByItsFileName() {
    start(kTable);
    const QString path =
        QStringLiteral("/nonexistent/") + QString(20000, QLatin1Char('d')) + QStringLiteral("/taux.csv");
    rates().importFile(path);
    QTRY_COMPARE(messages_->texts.size(), 1);
    QVERIFY2(messages_->texts.front().contains(QString::fromUtf8("\u2026/taux.csv")),
             qPrintable(messages_->texts.front()));
    QVERIFY(messages_->texts.front().size() < 400);
  }
};

}  // namespace varnotel

QTEST_MAIN(varnotel::RatesImportTest)
#include "rates_import_test.moc"
