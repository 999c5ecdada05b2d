// The currency picker on a real window: opened by F3 or from the context menu, filtered by typing,
// its choice saved into the row with its flag and the rate's origin; the names ICU gives in each
// language.
#include "ui/currency_picker/currency_picker.hpp"

#include <QContextMenuEvent>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QTreeWidget>
#include <functional>

#include "core/settings_file.hpp"
#include "tests/support/rates_window.hpp"
#include "ui/currency_picker/currency_names.hpp"
#include "ui/currency_picker/currency_picker_command.hpp"
#include "ui/widgets/artwork.hpp"

namespace varnotel {

class CurrencyPickerTest : public RatesWindowTest {
  Q_OBJECT

  QString file(const char* name) const { return dir_->filePath(QString::fromLatin1(name)); }

  // Runs `open`, which shows the picker and waits for it; `use` acts on the picker once it is up.
  void withPicker(const std::function<void()>& open, const std::function<void(CurrencyPicker&)>& use) {
    QTimer poll;
    bool used = false;
    connect(&poll, &QTimer::timeout, this, [&] {
      auto* picker = qobject_cast<CurrencyPicker*>(QApplication::activeModalWidget());
      if (picker == nullptr || used || !picker->isVisible()) return;
      used = true;
      use(*picker);
    });
    poll.start(10);
    open();
    QVERIFY(used);
  }

  // Types `keys` into the picker as the keyboard does, then Enter: the search box has the focus.
  static void choose(CurrencyPicker& picker, const char* keys) {
    // Without a window manager nothing activates a new window: the test does as one would.
    picker.activateWindow();
    QTRY_VERIFY(QApplication::activeWindow() == &picker);
    QCOMPARE(QApplication::focusWidget(), picker.findChild<QLineEdit*>(QStringLiteral("search")));
    for (const char* key = keys; *key; ++key) QTest::keyClick(picker.windowHandle(), *key);
    QTest::keyClick(picker.windowHandle(), Qt::Key_Return);
  }

  static QStringList shownCodes(CurrencyPicker& picker) {
    auto* list = picker.findChild<QTreeWidget*>(QStringLiteral("currencies"));
    QStringList codes;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
      if (!list->topLevelItem(i)->isHidden()) codes << list->topLevelItem(i)->text(0);
    }
    return codes;
  }

  QLabel* label(const char* name, int row) {
    return window_->findChild<QLabel*>(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(row));
  }

  void pressF3() { QTest::keyClick(window_->windowHandle(), Qt::Key_F3); }

 private slots:
  void init() { setUp(); }
  void cleanup() { tearDown(); }

  // The whole choice from the keyboard: F3 on the Euro row, «jpy», Enter. The first free row
  // takes the yen with ICU's 0 decimals, the newest held ECB rate and the Japanese flag; the
  // settings file holds the European Union's entry for it, which the load reads as any record.
  void aCurrencyChosenFromTheKeyboardFillsTheFirstFreeRow() {
    const QByteArray table = records({" 11 ", "FRF", " 2 ", " 6.55957 ", " 5 ", "DEM", " 2 ", " 1.95583 "});
    start(table);
    QVERIFY(window_->findChild<CurrencyPickerCommand*>() == nullptr);  // nothing made before the first use
    withPicker([&] { pressF3(); }, [](CurrencyPicker& picker) { choose(picker, "jpy"); });

    const RateHistory& history = rates().history().history(rates().today());
    const RateDocument newest = *history.day(history.newest());
    const auto jpy = std::find_if(newest.rates.begin(), newest.rates.end(),
                                  [](const PublishedRate& r) { return r.code == "JPY"; });
    QVERIFY(jpy != newest.rates.end());
    QCOMPARE(readBytes(settings()),
             table + records({" 37 ", "JPY", " 0 ", " " + QByteArray::fromStdString(jpy->text) + " "}));
    QCOMPARE(readBytes(file("varnotel.flags")), QByteArray("varnotel flags 1\r\nJP\tJPY\r\n"));
    QVERIFY2(readBytes(file("varnotel.origins"))
                 .contains(QByteArray("E\t") + newest.date.c_str() + "\t" + jpy->text.c_str() + "\tJPY\r\n"),
             readBytes(file("varnotel.origins")).constData());

    QCOMPARE(label("monnaie", 3)->text(), QStringLiteral("JPY"));
    QLabel* flag = label("flag", 3);
    QCOMPARE(flag->pixmap().toImage(), extraFlagPixmap("JP", flag->devicePixelRatioF()).toImage());
    QCOMPARE(flag->accessibleName(), QStringLiteral("Japon"));
    QCOMPARE(calc_.table[3].decimals, std::int16_t{0});

    // The load of another program reads the record as it stands: entry 37, the European flag.
    CALC other;
    other.settingsPath = settings().toStdString();
    loadSettings(other);
    QCOMPARE(other.table[3].flagIndex, std::int16_t{37});
    QCOMPARE(other.shown[3].flagTag, std::string("EU"));
    QCOMPARE(
        settingsFileContent(other),
        table.toStdString() +
            records({" 37 ", "JPY", " 0 ", " " + QByteArray::fromStdString(jpy->text) + " "}).toStdString());
  }

  // An origin file that cannot be written (a folder in its place) leaves every file as it was and
  // says so: the table never holds an ECB rate that the origin file does not date.
  void anOriginFileThatCannotBeWrittenSavesNothing() {
    const QByteArray table = records({" 11 ", "FRF", " 2 ", " 6.55957 "});
    start(table);
    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("varnotel.origins")));
    withPicker([&] { pressF3(); }, [](CurrencyPicker& picker) { choose(picker, "jpy"); });
    QCOMPARE(readBytes(settings()), table);
    QVERIFY(!QFile::exists(file("varnotel.flags")));
    QCOMPARE(messages_->texts.size(), 1);
    QVERIFY2(messages_->texts.front().contains(file("varnotel.origins")),
             qPrintable(messages_->texts.front()));
    QCOMPARE(label("monnaie", 2)->text(), QString());
  }

  // The row under the mouse takes the choice in place; a palette flag ends the row's own flag.
  void theContextMenusRowIsReplaced() {
    start(records({" 37 ", "USD", " 2 ", " 1.1 ", " 11 ", "FRF", " 2 ", " 6.55957 "}));
    writeBytes(file("varnotel.flags"), "varnotel flags 1\r\nUS\tUSD\r\n");
    QTimer::singleShot(0, this, [this] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      QVERIFY(menu != nullptr);
      QAction* pick = window_->findChild<QAction*>(QStringLiteral("pickCurrencyCommand"));
      QVERIFY(menu->actions().contains(pick));
      QCOMPARE(pick->shortcut(), QKeySequence(Qt::Key_F3));
      menu->setActiveAction(pick);
      QTest::keyClick(menu, Qt::Key_Return);
    });
    QLabel* row1 = label("readout", 1);
    const QPoint at = row1->geometry().center();
    withPicker(
        [&] {
          QContextMenuEvent event(QContextMenuEvent::Mouse, at, window_->mapToGlobal(at));
          QApplication::sendEvent(window_.get(), &event);
        },
        [](CurrencyPicker& picker) { choose(picker, "gbp"); });
    QTRY_COMPARE(label("monnaie", 1)->text(), QStringLiteral("GBP"));
    QVERIFY(readBytes(settings()).startsWith(records({" 40 ", "GBP", " 2 "})));
    QCOMPARE(readBytes(file("varnotel.flags")), QByteArray("varnotel flags 1\r\n"));
  }

  // Typing filters by code, name or country, accents and case aside; Enter with nothing shown
  // chooses nothing.
  void typingFiltersTheList_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("a code") << "usd" << QStringList{"USD"};
    QTest::newRow("a word of the names") << "dollar" << QStringList{"USD", "AUD", "CAD", "HKD", "NZD", "SGD"};
    QTest::newRow("a country") << "japon" << QStringList{"JPY"};
    QTest::newRow("without accents, in capitals") << "ETATS" << QStringList{"USD", "XAF", "XOF"};
    QTest::newRow("nothing") << "zzz" << QStringList{};
  }

  void typingFiltersTheList() {
    QFETCH(QString, typed);
    QFETCH(QStringList, shown);
    start(records({" 11 ", "FRF", " 2 ", " 6.55957 "}));
    withPicker([&] { pressF3(); },
               [&](CurrencyPicker& picker) {
                 QTest::keyClicks(picker.findChild<QLineEdit*>(QStringLiteral("search")), typed);
                 QCOMPARE(shownCodes(picker), shown);
                 QTest::keyClick(picker.findChild<QLineEdit*>(QStringLiteral("search")), Qt::Key_Return);
                 QCOMPARE(picker.isVisible(), shown.isEmpty());
                 picker.reject();
               });
    QCOMPARE(readBytes(settings()), records({" 11 ", "FRF", " 2 ", " 6.55957 "}));
  }

  // A table whose 19 rows are used has no free row: F3 on the Euro row says so.
  void aFullTableSaysSo() {
    QByteArray table;
    for (int i = 0; i < 19; ++i) table += records({" 11 ", "FRF", " 2 ", " 6.55957 "});
    start(table);
    pressF3();
    QCOMPARE(messages_->texts.size(), 1);
    QVERIFY2(messages_->texts.front().startsWith(QString::fromUtf8("Les 19 lignes de devises sont occup")),
             qPrintable(messages_->texts.front()));
    QCOMPARE(readBytes(settings()), table);
  }

  // ICU's names, in each of the program's languages.
  void namesComeFromIcu_data() {
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QStringList>("names");  // USD, JPY, XOF, BGN, HRK
    const auto row = [](const char* locale, QStringList names) {
      QTest::newRow(locale) << QByteArray(locale) << names;
    };
    row("fr",
        {"dollar des \u00C9tats-Unis", "yen japonais", "franc CFA (BCEAO)", "lev bulgare", "kuna croate"});
    row("en", {"US Dollar", "Japanese Yen", "West African CFA Franc", "Bulgarian Lev", "Croatian Kuna"});
    row("de", {"US-Dollar", "Japanischer Yen", "CFA-Franc (BCEAO)", "Bulgarischer Lew", "Kroatischer Kuna"});
    row("it", {"dollaro statunitense", "yen giapponese", "franco CFA BCEAO", "lev bulgaro", "kuna croata"});
    row("es", {"d\u00F3lar estadounidense", "yen", "franco CFA de \u00C1frica Occidental",
               "leva b\u00FAlgara", "kuna"});
    row("nl", {"Amerikaanse dollar", "Japanse yen", "CFA-franc BCEAO", "Bulgaarse lev", "Kroatische kuna"});
    row("pt_PT", {"d\u00F3lar dos Estados Unidos", "iene japon\u00EAs", "franco CFA (BCEAO)",
                  "lev b\u00FAlgaro", "kuna croata"});
  }

  void namesComeFromIcu() {
    QFETCH(QByteArray, locale);
    QFETCH(QStringList, names);
    const char* codes[] = {"USD", "JPY", "XOF", "BGN", "HRK"};
    for (int i = 0; i < 5; ++i) QCOMPARE(currencyName(codes[i], locale.constData()), names[i]);
    QCOMPARE(currencyName("XQQ", locale.constData()), QStringLiteral("XQQ"));
  }
};

}  // namespace varnotel

QTEST_MAIN(varnotel::CurrencyPickerTest)
#include "currency_picker_test.moc"
