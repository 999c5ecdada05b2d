// The window's rate commands on a real window and a real settings folder: an update from a local
// server (F5), an imported or dropped file, what the user is told, and what is written or not.
#include "ui/rates/rates_commands.hpp"

#include <sys/stat.h>

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <memory>

#include "core/currency_table.hpp"
#include "rate_server.hpp"
#include "ui/calculator_window.hpp"
#include "ui/rates/rate_messages.hpp"
#include "widget_test_support.hpp"

namespace varnotel {
namespace {

// Joins the lines into the bytes of a settings file, ending each with CR LF, the last one too.
// Four lines make one record, so the files compared below can be built up from records: kTable +
// dem is simply a table with one more record.
QByteArray records(std::initializer_list<const char*> lines) {
  QByteArray file;
  for (const char* line : lines) file += QByteArray(line) + "\r\n";
  return file;
}

// GBP and a lower-case, blank-padded CHF take the ECB's rates; the French franc (a legacy rate)
// and a name the ECB does not publish keep theirs.
const QByteArray kTable = records({" 25 ", "GBP", " 2 ", " 0.8 ", " 7 ", " chf ", " 2 ", " 1.5 ", " 11 ",
                                   "FRF", " 2 ", " 6.55957 ", " 38 ", "XYZ", " 2 ", " 3 "});
// The table with the rates of 28 June 2024.
const QByteArray kUpdated = records({" 25 ", "GBP", " 2 ", " 0.84638 ", " 7 ", " chf ", " 2 ", " 0.9634 ",
                                     " 11 ", "FRF", " 2 ", " 6.55957 ", " 38 ", "XYZ", " 2 ", " 3 "});
// The text names currencies as the table spells them, without the blank padding: " chf " appears
// as chf, still in lower case.
const QString kApplied = QString::fromUtf8(
    "Taux BCE du 28/06/2024 enregistr\u00E9s.\n"
    "Devises mises \u00E0 jour\u00A0: GBP, chf.\n"
    "Devises qui gardent leur taux\u00A0: FRF, XYZ.");
// Starts with a line break because it is appended to the reason of a failure. Cases whose own text
// already says that nothing changed do not use it.
const QString kUnchanged = QString::fromUtf8("\nAucun taux n\u2019a \u00E9t\u00E9 chang\u00E9.");

// A document dated 28 June 2024 that holds the GBP and CHF rates of kUpdated, among others.
const char* kDaily = VARNOTEL_TEST_DATA "/rates/eurofxref-daily.xml";

// A daily document of one currency with the rate text `rate`.
QByteArray dailyDocument(const char* code, const char* rate) {
  // Both arguments go into the XML as they are, so they must hold no quotes or markup. The rate
  // stays text, which lets a case pass one no double can hold, such as 1e999. The date is fixed,
  // and the case without a matching currency expects it in its message.
  return QByteArray(
             "<?xml version=\"1.0\"?><gesmes:Envelope xmlns:gesmes=\"http://www.gesmes.org/xml/2002-08-01\" "
             "xmlns=\"http://www.ecb.int/vocabulary/2002-08-01/eurofxref\"><Cube><Cube time='2024-06-28'>"
             "<Cube currency='") +
         code + "' rate='" + rate + "'/></Cube></Cube></gesmes:Envelope>";
}

}  // namespace

// Each test follows the same path: init() makes an empty folder and a message catcher, start()
// writes a table and opens the window on it, the test gives one command, and the checks compare
// the message and the bytes of the files. The server is shared by all tests, so what it has
// counted carries over from one to the next.
class RatesCommandsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<RateServer> server_;
  // New for each test and each data row, so a date file found in it was written by the test that
  // is running.
  std::unique_ptr<QTemporaryDir> dir_;
  // Declared before window_, which is built from it, so it is destroyed after the window.
  CALC calc_;
  std::unique_ptr<Calculator> window_;
  // Collects titles, texts and icons in the order the messages come. Tests wait on the number of
  // texts to know that a command has finished.
  std::unique_ptr<MessageCatcher> messages_;

  QString settings() const { return dir_->filePath(QStringLiteral("varnotel.cnf")); }
  QString dateFile() const { return dir_->filePath(QStringLiteral("varnotel.date")); }
  // Looked up in the window each time, so it is valid only between start() and cleanup().
  RatesCommands& rates() { return *window_->findChild<RatesCommands*>(); }

  // Writes the table first, as the window reads it while being built. Without a path the table
  // goes to settings(); a test that gives its own path must have created the folder.
  void start(const QByteArray& table, const QString& settingsPath = {}) {
    const QString path = settingsPath.isEmpty() ? settings() : settingsPath;
    writeBytes(path, table);
    // The same test object serves every test, so what the previous one left in calc_ is dropped
    // before the new path is set.
    calc_ = CALC{};
    calc_.settingsPath = path.toStdString();
    window_ = std::make_unique<Calculator>(calc_);
    window_->show();
    window_->activateWindow();
    // Shortcuts reach only the active window; without this wait an F5 sent right after start()
    // could be lost.
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }

  void type(const char* keys) {
    // The keys go to the native window rather than to a chosen widget, so they take the route of
    // real typing.
    for (const char* key = keys; *key; ++key) QTest::keyClick(window_->windowHandle(), *key);
  }

  // Row 0 is the Euro and the table's records follow from row 1: in kTable, 1 is GBP, 2 chf, 3 FRF
  // and 4 XYZ.
  QString readout(int row) {
    return window_->findChild<QLabel*>(QStringLiteral("readout_%1").arg(row))->text();
  }

  // Presses F5 with VARNOTEL_RATES_URL set to `url`, and waits until the user has been told.
  void updateFrom(const QString& url) {
    // Set when the window is already open, so the address has to be read when the command runs,
    // not at start.
    qputenv("VARNOTEL_RATES_URL", url.toUtf8());
    QTest::keyClick(window_->windowHandle(), Qt::Key_F5);
    // Waits for exactly one text, so no message may have been caught before the call.
    QTRY_COMPARE_WITH_TIMEOUT(messages_->texts.size(), 1, 10000);
  }

  // The context menu's entries as the user sees them, and whether each can be chosen.
  QList<std::pair<QString, bool>> contextMenu() {
    QList<std::pair<QString, bool>> entries;
    // The event sent below does not return while the menu is open, so nothing after it could read
    // the entries. The timer is queued first and fires inside the menu's own event loop, where it
    // copies the entries and closes the menu, which lets the call return. It must fire before this
    // method ends, as it writes to a local list.
    QTimer::singleShot(0, this, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (menu == nullptr) return;
      // Separators are left out, so positions in the result count only real entries.
      for (const QAction* action : menu->actions())
        if (!action->isSeparator()) entries.append({action->text(), action->isEnabled()});
      menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 20), window_->mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(window_.get(), &event);
    return entries;
  }

  // Sends a drag of `data` onto the window and drops it there; true when the window took it.
  bool drop(QMimeData& data) {
    const QPoint at(100, 100);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window_.get(), &enter);
    // Qt sends no drop to a widget that refused the drag, so a refusal ends here as well.
    if (!enter.isAccepted()) return false;
    QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window_.get(), &dropped);
    // Qt creates these events as ignored, so true means that the window accepted the drop itself.
    return dropped.isAccepted();
  }

 private slots:
  void initTestCase() {
    // The folder from which the network module is loaded; with other library paths an update only
    // reports that the command is not available.
    QCoreApplication::addLibraryPath(QStringLiteral(VARNOTEL_MODULE_DIR));
    server_ = std::make_unique<RateServer>();
    // Runs before the data functions, which already need the server's port for their addresses.
    QVERIFY(server_->port() > 0);
  }

  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    messages_ = std::make_unique<MessageCatcher>();
  }

  void cleanup() {
    // Runs after a failed test too, so neither the window nor the address variable reaches the
    // next one. The folder stays until init() replaces it.
    window_.reset();
    messages_.reset();
    qunsetenv("VARNOTEL_RATES_URL");
  }

  void anUpdateSavesTheRatesAndRefreshesTheRows() {
    start(kTable);
    type("100=");  // 100 Euro in the Euro row, which stays the active one
    QCOMPARE(contextMenu().front().first, QStringLiteral("Copier"));  // no date yet

    // The server answers a second late, so the update is seen running.
    qputenv("VARNOTEL_RATES_URL", server_->url("slow/eurofxref-daily.xml").toUtf8());
    QTest::keyClick(window_->windowHandle(), Qt::Key_F5);
    // The key press is handled before keyClick returns, so the update must already be running
    // here, with the answer still to come.
    QVERIFY(rates().updating());
    QVERIFY(QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::BusyCursor);
    QTRY_COMPARE_WITH_TIMEOUT(messages_->texts.size(), 1, 10000);
    // Null means that no override cursor is left at all, so each one set during the update was
    // taken back.
    QVERIFY(QApplication::overrideCursor() == nullptr);

    QCOMPARE(messages_->titles.front(), QString::fromUtf8("Mettre \u00E0 jour les taux"));
    QCOMPARE(messages_->texts.front(), kApplied);
    QCOMPARE(messages_->icons.front(), QMessageBox::Information);
    // Compared byte by byte: only the two rates may differ from kTable, while the padding and
    // lower case of " chf " stay.
    QCOMPARE(readBytes(settings()), kUpdated);
    QCOMPARE(readBytes(dateFile()), QByteArray("2024-06-28\r\n"));
    // The rows show the 100 Euro at the new rates; the legacy row as before.
    QCOMPARE(readout(0), QStringLiteral("100."));
    // 100 × 0.84638 = 84.638, shown with two decimals as 84.64. The French franc keeps 6.55957, so
    // 655.957 shows as 655.96.
    QCOMPARE(readout(1), QStringLiteral("84.64"));
    QCOMPARE(readout(2), QStringLiteral("96.34"));
    QCOMPARE(readout(3), QStringLiteral("655.96"));

    const auto menu = contextMenu();
    // Guards the indexing below, since a failed check leaves the test.
    QVERIFY(menu.size() > 2);
    // The date is a line to read, not a command, hence disabled. It comes first, and pushes Copier
    // to second place.
    QCOMPARE(menu[0], std::make_pair(QStringLiteral("Taux BCE du 28/06/2024"), false));
    QCOMPARE(menu[1].first, QStringLiteral("Copier"));
    QCOMPARE(window_->findChild<QAction*>(QStringLiteral("updateRatesCommand"))->shortcut(),
             QKeySequence(Qt::Key_F5));
  }

  void failedUpdatesChangeNothing_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("text");
    QTcpServer probe;  // a port that was free a moment ago, where nothing listens
    probe.listen(QHostAddress::LocalHost);
    // Read before close(), after which the port is reported as 0.
    const int closed = probe.serverPort();
    probe.close();
    QTest::newRow("404") << server_->url("missing.xml")
                         << QString::fromUtf8(
                                "Le serveur des taux \u00AB\u00A0127.0.0.1\u00A0\u00BB a r\u00E9pondu par "
                                "l\u2019erreur 404.") +
                                kUnchanged;
    QTest::newRow("nothing listening")
        << QStringLiteral("http://127.0.0.1:%1/eurofxref-daily.xml").arg(closed)
        << QString::fromUtf8(
               "Le serveur des taux \u00AB\u00A0127.0.0.1\u00A0\u00BB ne peut pas \u00EAtre joint\u00A0: "
               "v\u00E9rifiez la connexion au r\u00E9seau.") +
               kUnchanged;
    // Here the transfer itself succeeds and the failure comes from reading the document.
    QTest::newRow("binary bytes")
        << server_->url("garbage")
        << QString::fromUtf8("Ce document n\u2019est pas un document de taux de la BCE (XML ou CSV).") +
               kUnchanged;
    // Only the size limit can end this one: waiting for the end of the document would outlast the
    // ten seconds of updateFrom().
    QTest::newRow("a document without end")
        << server_->url("endless")
        << QString::fromUtf8(
               "Le document est trop grand pour \u00EAtre un document de taux (plus de 1 Mio ou trop de "
               "devises).") +
               kUnchanged;
    QTest::newRow("not a web address")
        << QStringLiteral("file:///etc/passwd")
        << QString::fromUtf8(
               "L\u2019adresse des taux \u00AB\u00A0file:///etc/passwd\u00A0\u00BB (VARNOTEL_RATES_URL) "
               "n\u2019est pas une adresse http ou https.") +
               kUnchanged;
  }

  void failedUpdatesChangeNothing() {
    QFETCH(QString, url);
    QFETCH(QString, text);
    start(kTable);
    updateFrom(url);
    QCOMPARE(messages_->texts.front(), text);
    QCOMPARE(messages_->icons.front(), QMessageBox::Warning);
    QCOMPARE(readBytes(settings()), kTable);
    // A date file would claim rates the table does not hold, so a failure must not leave one.
    QVERIFY(!QFile::exists(dateFile()));
    QVERIFY(QApplication::overrideCursor() == nullptr);
  }

  void aSecondUpdateWhileOneRunsIsIgnored() {
    start(kTable);
    // Earlier tests have sent requests to the same server, so only the difference counts.
    const int before = server_->requests().size();
    qputenv("VARNOTEL_RATES_URL", server_->url("slow/eurofxref-daily.xml").toUtf8());
    QTest::keyClick(window_->windowHandle(), Qt::Key_F5);
    QTest::keyClick(window_->windowHandle(), Qt::Key_F5);
    // The action is triggered directly as well, so the guard has to hold for both the key and the
    // command.
    window_->findChild<QAction*>(QStringLiteral("updateRatesCommand"))->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(messages_->texts.size(), 1, 10000);
    // Leaves time for a second message. A second slow answer could take longer than this, which is
    // why the requests are counted too.
    QTest::qWait(300);
    QCOMPARE(messages_->texts, QStringList{kApplied});
    QCOMPARE(server_->requests().size(), before + 1);
  }

  void failedImportsChangeNothing_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("failed");
    // 1e999 is beyond the range of a double, about 1.8e308. The message quotes the text of the
    // document, not the converted number.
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
    // The document is valid but matches no row, so the user gets an information rather than a
    // warning.
    QTest::newRow("a document of no currency the table holds")
        << dailyDocument("USD", "1.0705")
        << QString::fromUtf8(
               "Aucune devise du tableau ne figure parmi les taux BCE du 28/06/2024\u00A0: rien n\u2019a "
               "\u00E9t\u00E9 chang\u00E9.")
        << false;
    QByteArray large = dailyDocument("GBP", "0.84638");
    // 1 << 20 blanks are 1,048,576 bytes, so with the markup the document just passes 1 MiB.
    // Blanks between elements keep the XML well formed, which leaves size as the only reason to
    // refuse it.
    large.insert(large.indexOf("<Cube>"), QByteArray(1 << 20, ' '));
    QTest::newRow("more than 1 MiB")
        << large
        << QString::fromUtf8(
               "Le document est trop grand pour \u00EAtre un document de taux (plus de 1 Mio ou trop de "
               "devises).") +
               kUnchanged
        << true;
    QTest::newRow("an empty file")
        << QByteArray()
        << QString::fromUtf8("Ce document n\u2019est pas un document de taux de la BCE (XML ou CSV).") +
               kUnchanged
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
    // An import has its own title. Comparing the whole list also proves that there was just one
    // message, already there when importFile() returned.
    QCOMPARE(messages_->titles, QStringList{QStringLiteral("Importer des taux")});
    QCOMPARE(messages_->texts.front(), text);
    QCOMPARE(messages_->icons.front(), failed ? QMessageBox::Warning : QMessageBox::Information);
    QCOMPARE(readBytes(settings()), kTable);
    QVERIFY(!QFile::exists(dateFile()));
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
    // Opening a pipe for reading waits until someone opens it for writing, and nobody does here:
    // an import that opened it would hang the test.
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
    // A folder of its own, so that it can vanish while dir_ stays.
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/varnotel.cnf");
    start(kTable, path);
    type("100=");
    // Removed only after start() has loaded the table, so loading succeeds and saving is what
    // fails.
    QVERIFY(QDir(folder).removeRecursively());
    const CurrencyTable before = calc_.table;
    rates().importFile(QString::fromLatin1(kDaily));
    QCOMPARE(
        messages_->texts.front(),
        QString::fromUtf8("Impossible d\u2019enregistrer les devises dans \u00AB\u00A0%1\u00A0\u00BB\u00A0: "
                          "le dossier n\u2019existe pas")
            .arg(path));
    QCOMPARE(messages_->icons.front(), QMessageBox::Warning);
    // The table in memory must keep the old rate as well, otherwise the window would show rates
    // that were never saved.
    QVERIFY(std::get<double>(calc_.table[1].rate) == std::get<double>(before[1].rate));
    // 100 × 0.8 = 80; with the new rate it would read 84.64.
    QCOMPARE(readout(1), QStringLiteral("80"));  // 100 Euro at the old rate
    QVERIFY(!QFileInfo::exists(folder));         // nothing written, not even the date
  }

  // Another program saved the table after this window loaded it: its records are not lost.
  void changesMadeElsewhereAreKept_data() {
    QTest::addColumn<QByteArray>("elsewhere");
    QTest::addColumn<QByteArray>("saved");
    QTest::addColumn<QString>("text");
    const QByteArray dem = records({" 5 ", "DEM", " 2 ", " 1.95583 "});
    // The window never loaded DEM, yet the record must survive the save. The message does not list
    // it, as it tells only of the currencies this window knew.
    QTest::newRow("a record added meanwhile stays") << kTable + dem << kUpdated + dem << kApplied;
    QByteArray otherGbp = kTable;
    // The window has loaded 0.8 while the file now says 0.81. The whole save is given up,
    // including the new chf rate, which had no conflict.
    otherGbp.replace(" 0.8 ", " 0.81 ");
    QTest::newRow("a record to update changed meanwhile: nothing written")
        << otherGbp << otherGbp
        << QString::fromUtf8(
               "Un autre programme a modifi\u00E9 entre-temps le fichier des devises. Les devises sont "
               "relues "
               "depuis le fichier.") +
               kUnchanged;
  }

  void changesMadeElsewhereAreKept() {
    QFETCH(QByteArray, elsewhere);
    QFETCH(QByteArray, saved);
    QFETCH(QString, text);
    start(kTable);
    // Written after start(), so the window still holds the older table when the import begins.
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
    // Waits, so the import may also run after the drop event has returned.
    QTRY_COMPARE(messages_->texts.size(), 1);
    QCOMPARE(messages_->texts.front(), kApplied);
    QCOMPARE(readBytes(settings()), kUpdated);
    QCOMPARE(readBytes(dateFile()), QByteArray("2024-06-28\r\n"));
  }

  void onlyOneLocalFileIsTaken_data() {
    QTest::addColumn<QList<QUrl>>("urls");
    const QUrl daily = QUrl::fromLocalFile(QString::fromLatin1(kDaily));
    QTest::newRow("two files") << QList<QUrl>{daily, daily};
    // The server would deliver a valid document here; a web address is refused all the same.
    QTest::newRow("a web address") << QList<QUrl>{QUrl(server_->url("eurofxref-daily.xml"))};
    QTest::newRow("text, no file") << QList<QUrl>{};
  }

  void onlyOneLocalFileIsTaken() {
    QFETCH(QList<QUrl>, urls);
    start(kTable);
    QMimeData data;
    if (urls.isEmpty()) data.setText(QStringLiteral("GBP 0.9"));
    data.setUrls(urls);
    QVERIFY(!drop(data));
    // Time for an import that was wrongly queued to report itself.
    QTest::qWait(50);
    QCOMPARE(messages_->texts, QStringList());
    QCOMPARE(readBytes(settings()), kTable);
  }

  void aMissingNetworkModuleIsReported() {
    const QStringList searched = QCoreApplication::libraryPaths();
    // The test folder holds no module, so the search for one finds nothing.
    QCoreApplication::setLibraryPaths({dir_->path()});
    start(kTable);
    updateFrom(server_->url("eurofxref-daily.xml"));
    // Restored before the checks, because a failed check returns at once and cleanup() does not
    // reset the paths for later tests.
    QCoreApplication::setLibraryPaths(searched);
    // Only the beginning is compared; the whole text is printed if it differs.
    QVERIFY2(
        messages_->texts.front().startsWith(QString::fromUtf8(
            "La commande \u00AB\u00A0Mettre \u00E0 jour les taux\u00A0\u00BB n\u2019est pas disponible")),
        qPrintable(messages_->texts.front()));
    QCOMPARE(readBytes(settings()), kTable);
  }

  // The failures no local server here produces on demand (the module's own test makes them).
  void fetchFailureTexts_data() {
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("text");
    // The error passes through the data table as an int and is cast back to FetchError in the
    // test.
    QTest::newRow("time limit")
        << int(FetchError::Timeout) << QString()
        << QString::fromUtf8(
               "Le serveur des taux \u00AB\u00A0www.ecb.europa.eu\u00A0\u00BB n\u2019a pas "
               "r\u00E9pondu dans les 15 secondes.");
    QTest::newRow("redirect to HTTP")
        << int(FetchError::InsecureRedirect) << QStringLiteral("http://example.org/x.xml")
        << QString::fromUtf8(
               "Le serveur des taux \u00AB\u00A0www.ecb.europa.eu\u00A0\u00BB renvoie vers une adresse non "
               "s\u00E9curis\u00E9e (\u00AB\u00A0http://example.org/x.xml\u00A0\u00BB), qui a \u00E9t\u00E9 "
               "refus\u00E9e.");
    QTest::newRow("certificate")
        << int(FetchError::SecureConnection) << QStringLiteral("SSL handshake failed")
        << QString::fromUtf8(
               "La connexion s\u00E9curis\u00E9e au serveur des taux "
               "\u00AB\u00A0www.ecb.europa.eu\u00A0\u00BB a \u00E9chou\u00E9\u00A0: SSL "
               "handshake failed.");
  }

  void fetchFailureTexts() {
    QFETCH(int, error);
    QFETCH(QString, detail);
    QFETCH(QString, text);
    const FetchResult result{static_cast<FetchError>(error), {}, 0, detail};
    // Calls the text function directly, without a window or a server. Of the address only the host
    // name appears in the expected texts, not its path.
    QCOMPARE(fetchFailureText(result, QUrl(QStringLiteral("https://www.ecb.europa.eu/stats/x.xml"))),
             text + kUnchanged);
  }
};

}  // namespace varnotel

QTEST_MAIN(varnotel::RatesCommandsTest)
#include "rates_commands_test.moc"
