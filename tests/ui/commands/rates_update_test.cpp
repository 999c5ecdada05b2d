// The update of the rates on a real window against a local server (F5 and the menu's command):
// what is saved, what the rows and the context menu show, what the user is told when it fails.
#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <QTcpServer>
#include <QTimer>

#include "tests/support/rate_server.hpp"
#include "tests/support/rates_window.hpp"
#include "ui/commands/rate_messages.hpp"

namespace varnotel {

class RatesUpdateTest : public RatesWindowTest {
  Q_OBJECT

  std::unique_ptr<RateServer> server_;

  // Presses F5 with VARNOTEL_RATES_URL set to `url`, and waits until the user has been told.
  void updateFrom(const QString& url) {
    qputenv("VARNOTEL_RATES_URL", url.toUtf8());
    QTest::keyClick(window_->windowHandle(), Qt::Key_F5);
    QTRY_COMPARE_WITH_TIMEOUT(messages_->texts.size(), 1, 10000);
  }

  // The context menu's entries as the user sees them, and whether each can be chosen.
  QList<std::pair<QString, bool>> contextMenu() {
    QList<std::pair<QString, bool>> entries;
    QTimer::singleShot(0, this, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (menu == nullptr) return;
      for (const QAction* action : menu->actions())
        if (!action->isSeparator()) entries.append({action->text(), action->isEnabled()});
      menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 20), window_->mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(window_.get(), &event);
    return entries;
  }

 private slots:
  void initTestCase() {
    QCoreApplication::addLibraryPath(QStringLiteral(VARNOTEL_MODULE_DIR));
    server_ = std::make_unique<RateServer>();
    QVERIFY(server_->port() > 0);
  }

  void init() { setUp(); }

  void cleanup() {
    tearDown();
    qunsetenv("VARNOTEL_RATES_URL");
  }

  void aDamagedFileKeepsWhatWasNotRead_data() { addDamagedFiles(); }

  // F5 rewrites the rows it read and keeps every byte from the damage on.
  void aDamagedFileKeepsWhatWasNotRead() {
    QFETCH(QByteArray, damage);
    start(kTable + damage);
    updateFrom(server_->url("eurofxref-daily.xml"));
    QCOMPARE(readBytes(settings()), kUpdated + damage);
  }

  // A damaged record of a currency the rates give is not written from the table: nothing is.
  void aDamagedRecordOfAnUpdatedCurrencyRefusesNamingItsLine() {
    const QByteArray table = kTable + records({" 2 ", "SEK", " 2 ", " 1E400 "});
    start(table);
    updateFrom(server_->url("eurofxref-daily.xml"));
    QVERIFY2(messages_->texts.front().contains(
                 settings() +
                 QString::fromUtf8("\u00A0\u00BB ne peut plus \u00EAtre lu \u00E0 partir de sa ligne 20.")),
             qPrintable(messages_->texts.front()));
    QCOMPARE(readBytes(settings()), table);
  }

  // The origin file cannot take the rates' provenance: found before anything is written, so the
  // table, the date and the origins stay in step, and the message names the file by what it holds.
  void anOriginFileThatCannotBeWrittenChangesNothing() {
    const QString origins = dir_->filePath(QStringLiteral("varnotel.origins"));
    QVERIFY(QDir().mkdir(origins));
    start(kTable);
    updateFrom(server_->url("eurofxref-daily.xml"));
    QCOMPARE(messages_->texts.front(),
             QString::fromUtf8("La provenance des taux n\u2019a pas pu \u00EAtre enregistr\u00E9e dans "
                               "\u00AB\u00A0%1\u00A0\u00BB\u00A0: le fichier est un dossier.")
                     .arg(origins) +
                 kUnchanged);
    QCOMPARE(messages_->icons.front(), QMessageBox::Warning);
    QCOMPARE(readBytes(settings()), kTable);
    QVERIFY(!QFile::exists(dateFile()));
  }

  void anUpdateSavesTheRatesAndRefreshesTheRows() {
    start(kTable);
    type("100=");  // 100 Euro in the Euro row, which stays the active one
    QCOMPARE(contextMenu().front().first, QStringLiteral("&Copier"));  // no date yet

    // The server answers a second late, so the update is seen running.
    qputenv("VARNOTEL_RATES_URL", server_->url("slow/eurofxref-daily.xml").toUtf8());
    QTest::keyClick(window_->windowHandle(), Qt::Key_F5);
    QVERIFY(rates().updating());
    QVERIFY(QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::BusyCursor);
    QTRY_COMPARE_WITH_TIMEOUT(messages_->texts.size(), 1, 10000);
    QVERIFY(QApplication::overrideCursor() == nullptr);

    QCOMPARE(messages_->titles.front(), QString::fromUtf8("Mettre \u00E0 jour les taux"));
    QCOMPARE(messages_->texts.front(), kApplied);
    QCOMPARE(messages_->icons.front(), QMessageBox::Information);
    QCOMPARE(readBytes(settings()), kUpdated);
    QCOMPARE(readBytes(dateFile()), QByteArray("2024-06-28\r\n"));
    // The rows show the 100 Euro at the new rates; the legacy row as before.
    QCOMPARE(readout(0), QStringLiteral("100."));
    QCOMPARE(readout(1), QStringLiteral("84.64"));
    QCOMPARE(readout(2), QStringLiteral("96.34"));
    QCOMPARE(readout(3), QStringLiteral("655.96"));

    const auto menu = contextMenu();
    QVERIFY(menu.size() > 2);
    QCOMPARE(menu[0], std::make_pair(QStringLiteral("Taux BCE du 28/06/2024"), false));
    QCOMPARE(menu[1].first, QStringLiteral("&Copier"));
    QCOMPARE(window_->findChild<QAction*>(QStringLiteral("updateRatesCommand"))->shortcut(),
             QKeySequence(Qt::Key_F5));
  }

  // An update without a message (the automatic one) saves the rates and tells the date line that
  // the history file was left as it is.
  void aQuietUpdateTellsTheDateLineOfAnUnreadableHistory() {
    start(kTable);
    const QString history = dir_->filePath(QStringLiteral("varnotel.history.csv"));
    const QByteArray kept = "Date,USD,\n2024-06-27,1.07,\n2099-01-01,1.08,\n";
    writeBytes(history, kept);
    qputenv("VARNOTEL_RATES_URL", server_->url("eurofxref-daily.xml").toUtf8());
    QVERIFY(rates().updateQuietly());
    QTRY_COMPARE_WITH_TIMEOUT(readBytes(settings()), kUpdated, 10000);
    auto* line = window_->findChild<QLabel*>(QStringLiteral("rates_date"));
    QTRY_VERIFY(line->toolTip().contains(QStringLiteral("laiss")));
    QVERIFY2(line->toolTip().contains(QString::fromUtf8("Sa ligne 3 est dat\u00E9e du 01/01/2099")),
             qPrintable(line->toolTip()));
    QCOMPARE(messages_->texts, QStringList());
    QCOMPARE(readBytes(history), kept);
  }

  // The menu's first line names the date the date line shows, from the rows' origins, even when
  // the date file (of the last document applied) says another.
  void theMenuNamesTheLinesDate() {
    writeBytes(dateFile(), "2024-06-27\r\n");
    writeBytes(dir_->filePath(QStringLiteral("varnotel.origins")),
               "varnotel origins 1\r\nE\t2024-06-28\t0.84638\tGBP\r\nE\t2024-06-28\t0.9634\tCHF\r\n");
    start(kUpdated);
    QCOMPARE(contextMenu().front(), std::make_pair(QStringLiteral("Taux BCE du 28/06/2024"), false));
  }

  void failedUpdatesChangeNothing_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("text");
    QTcpServer probe;  // a port that was free a moment ago, where nothing listens
    probe.listen(QHostAddress::LocalHost);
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
    QTest::newRow("binary bytes")
        << server_->url("garbage")
        << QString::fromUtf8("Ce document n\u2019est pas un document de taux de la BCE (XML ou CSV).") +
               kExpected + kUnchanged;
    QTest::newRow("a document without end")
        << server_->url("endless")
        << QString::fromUtf8(
               "Le document est trop grand pour \u00EAtre un document de taux (plus de 16 Mio, de "
               "10\u00A0000 jours ou de 256 devises par jour).") +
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
    QVERIFY(!QFile::exists(dateFile()));
    QVERIFY(QApplication::overrideCursor() == nullptr);
  }

  void aSecondUpdateWhileOneRunsIsIgnored() {
    start(kTable);
    const int before = server_->requests().size();
    qputenv("VARNOTEL_RATES_URL", server_->url("slow/eurofxref-daily.xml").toUtf8());
    QTest::keyClick(window_->windowHandle(), Qt::Key_F5);
    QTest::keyClick(window_->windowHandle(), Qt::Key_F5);
    window_->findChild<QAction*>(QStringLiteral("updateRatesCommand"))->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(messages_->texts.size(), 1, 10000);
    QVERIFY(!rates().updating());  // nothing was kept for later
    QCOMPARE(messages_->texts, QStringList{kApplied});
    QCOMPARE(server_->requests().size(), before + 1);
  }

  void aMissingNetworkModuleIsReported() {
    const QStringList searched = QCoreApplication::libraryPaths();
    QCoreApplication::setLibraryPaths({dir_->path()});
    start(kTable);
    updateFrom(server_->url("eurofxref-daily.xml"));
    QCoreApplication::setLibraryPaths(searched);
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
    QCOMPARE(fetchFailureText(result, QUrl(QStringLiteral("https://www.ecb.europa.eu/stats/x.xml"))),
             text + kUnchanged);
  }
};

}  // namespace varnotel

QTEST_MAIN(varnotel::RatesUpdateTest)
#include "rates_update_test.moc"
