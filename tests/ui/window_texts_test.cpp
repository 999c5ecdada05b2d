// The windows' texts in each language: each fits its control, no two controls or menu entries
// share an access key, and no text the program looks up is left without its translation.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>
#include <map>

#include "convert/text/answer_text.hpp"
#include "convert/text/bulk_text.hpp"
#include "convert/text/usage_text.hpp"
#include "core/currency_table.hpp"
#include "modules/chart/chart_window.hpp"
#include "modules/module_loader.hpp"
#include "modules/network/network_module.hpp"
#include "modules/print/print_module.hpp"
#include "rates/day_number.hpp"
#include "rates/rate_history.hpp"
#include "tests/support/installed_translations.hpp"
#include "tests/support/rates_window.hpp"
#include "tests/support/recording_translator.hpp"
#include "tests/support/test_clock.hpp"
#include "tests/support/widget_test_support.hpp"
#include "ui/about/about_box.hpp"
#include "ui/commands/history_commands.hpp"
#include "ui/configuration/configuration_dialog.hpp"
#include "ui/currency_picker/currency_picker.hpp"
#include "ui/currency_picker/currency_picker_command.hpp"
#include "ui/day_rates/day_rates_dialog.hpp"
#include "ui/help/help_window.hpp"
#include "ui/main_window/calculator_window.hpp"
#include "ui/main_window/rates_date_line.hpp"
#include "ui/main_window/window_commands.hpp"
#include "ui/services/rates_address.hpp"
#include "ui/translation.hpp"
#include "ui/widgets/fonts.hpp"

using namespace varnotel;

namespace {

// What of a label is checked: its text's width and height at the layout's fixed sizes; its width
// only where a layout sizes it by Qt's own measure (a pixel shorter than the ink of some fonts); or
// nothing (a message box's text).
enum class LabelFit { WidthAndHeight, Width, Unchecked };

// Every label and button of `window` whose text does not fit within the control's contents.
QStringList overflowing(const QWidget& window, LabelFit labels = LabelFit::WidthAndHeight) {
  QStringList found;
  const auto check = [&](const QWidget& control, const QString& text, const QRect& room, bool wraps = false,
                         bool height = true) {
    // The width the text takes, and the height of its ink: the line spacing of a large font may
    // exceed a box its glyphs fit in. A text that wraps takes the lines it needs at the room's width.
    const QFontMetrics metrics = control.fontMetrics();
    const QSize needed =
        wraps ? metrics.boundingRect(QRect(0, 0, room.width(), 1 << 20), Qt::TextWordWrap, text).size()
              : QSize(metrics.size(Qt::TextShowMnemonic, text).width(),
                      metrics.tightBoundingRect(QString(text).remove(u'&')).height());
    if (needed.width() > room.width() || (height && needed.height() > room.height()))
      found << QStringLiteral("%1 «%2»: %3×%4 in %5×%6")
                   .arg(control.objectName(), text)
                   .arg(needed.width())
                   .arg(needed.height())
                   .arg(room.width())
                   .arg(room.height());
  };
  for (const QLabel* label : window.findChildren<QLabel*>())
    if (labels != LabelFit::Unchecked && !label->text().isEmpty() && label->isVisibleTo(&window))
      check(*label, label->text(), label->contentsRect(), label->wordWrap(),
            labels == LabelFit::WidthAndHeight);
  for (const QPushButton* button : window.findChildren<QPushButton*>()) {
    if (button->text().isEmpty()) continue;
    QStyleOptionButton option;
    option.initFrom(button);
    check(*button, button->text(),
          button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button));
  }
  return found;
}

// A window's title that its title bar would cut: drawn in bold, as title bars draw it, beside the
// room a window manager takes for the window's icon and buttons.
QString cutTitle(const QWidget& window) {
  constexpr int kTitleBarControls = 120;
  QFont font = QApplication::font();
  font.setBold(true);
  const int needed = QFontMetrics(font).horizontalAdvance(window.windowTitle()) + kTitleBarControls;
  if (needed <= window.width()) return {};
  return QStringLiteral("«%1»: %2 px in %3").arg(window.windowTitle()).arg(needed).arg(window.width());
}

// The access keys that more than one button or label of `window` claims, each with its controls.
QStringList sharedAccessKeys(const QWidget& window) {
  std::map<QString, QStringList> owners;
  const auto claim = [&](const QWidget& control, const QString& text) {
    const QKeySequence key = QKeySequence::mnemonic(text);
    if (!key.isEmpty()) owners[key.toString()] << control.objectName() + u' ' + text;
  };
  for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
    claim(*button, button->text());
  for (const QLabel* label : window.findChildren<QLabel*>())
    if (label->buddy() != nullptr) claim(*label, label->text());
  QStringList shared;
  for (const auto& [key, controls] : owners)
    if (controls.size() > 1) shared << key + QStringLiteral(": ") + controls.join(QStringLiteral(", "));
  return shared;
}

// The context menu's entries without an access key, and the access keys several entries claim.
QStringList menuAccessKeys(const QMenu& menu) {
  std::map<QString, QStringList> owners;
  QStringList found;
  for (const QAction* action : menu.actions()) {
    if (action->isSeparator()) continue;
    const QKeySequence key = QKeySequence::mnemonic(action->text());
    if (key.isEmpty())
      found << QStringLiteral("no access key: ") + action->text();
    else
      owners[key.toString()] << action->text();
  }
  for (const auto& [key, entries] : owners)
    if (entries.size() > 1) found << key + QStringLiteral(": ") + entries.join(QStringLiteral(", "));
  return found;
}

}  // namespace

class WindowTextsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { installFontSubstitutions(); }
  void cleanup() { removeTranslations(); }

  void windowsSpeakTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("menu");
    QTest::addColumn<QStringList>("dialogButtons");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("wrongModule");  // the reason given for a file that is another module
    QTest::addColumn<QString>("copyKey");      // the copy command's shortcut as the menu shows it
    QTest::newRow("English") << "en"
                             << QStringList{"&Copy",
                                            "&Paste",
                                            "P&rint",
                                            "Ca&lculator",
                                            "&Edit currency…",
                                            "Choose a curre&ncy…",
                                            "&Update rates",
                                            "&Import rates…",
                                            "Rates for another &day…",
                                            "Back to the sa&ved rates",
                                            "GBP hi&story…",
                                            "Update au&tomatically",
                                            "&Help",
                                            "&About Varnotel",
                                            "&Quit"}
                             << QStringList{"&OK", "&Delete"}
                             << QStringLiteral(
                                    "Could not save the currencies in “%1”: the folder does not exist")
                             << QStringLiteral("varnotel_network: not the expected module")
                             << QStringLiteral("Ctrl+C");
    QTest::newRow("French")
        << ""
        << QStringList{"&Copier",
                       "C&oller",
                       "&Imprimer",
                       "Ca&lculatrice",
                       "&Modifier la devise…",
                       "Choi&sir une devise…",
                       "Mettre à jour les &taux",
                       "Impo&rter des taux…",
                       "Taux d\u2019une autre &date…",
                       "Re&venir aux taux enregistr\u00e9s",
                       "&Historique de GBP…",
                       "Mettre à jour a&utomatiquement",
                       "&Aide",
                       "À &propos",
                       "&Quitter"}
        << QStringList{"&Ok", "&Suppr."}
        << QStringLiteral(
               "Impossible d\u2019enregistrer les devises dans \u00AB\u00A0%1\u00A0\u00BB\u00A0: "
               "le dossier n\u2019existe pas")
        << QStringLiteral("varnotel_network\u00A0: ce n\u2019est pas le module attendu")
        << QStringLiteral("Ctrl+C");
    QTest::newRow("German")
        << "de"
        << QStringList{"&Kopieren",
                       "&Einfügen",
                       "&Drucken",
                       "&Taschenrechner",
                       "&Währung bearbeiten …",
                       "Währung au&swählen …",
                       "Kurse &aktualisieren",
                       "Kurse &importieren …",
                       "Kurse eines anderen Ta&ges …",
                       "&Zur\u00fcck zu den gespeicherten Kursen",
                       "GBP-Kurs&verlauf …",
                       "A&utomatisch aktualisieren",
                       "&Hilfe",
                       "Übe&r Varnotel",
                       "&Beenden"}
        << QStringList{"&OK", "&Löschen"}
        << QStringLiteral(
               "Die Währungen konnten nicht in „%1“ gespeichert werden: Der Ordner existiert nicht")
        << QStringLiteral("varnotel_network: nicht das erwartete Modul") << QStringLiteral("Strg+C");
    QTest::newRow("Italian") << "it"
                             << QStringList{"&Copia",
                                            "&Incolla",
                                            "&Stampa",
                                            "Ca&lcolatrice",
                                            "&Modifica valuta…",
                                            "Scegli una &valuta…",
                                            "&Aggiorna tassi",
                                            "Im&porta tassi…",
                                            "Tassi di un altro gio&rno…",
                                            "T&orna ai tassi salvati",
                                            "S&torico di GBP…",
                                            "Aggiorna a&utomaticamente",
                                            "&Guida",
                                            "I&nformazioni su Varnotel",
                                            "&Esci"}
                             << QStringList{"&OK", "&Elimina"}
                             << QStringLiteral(
                                    "Impossibile salvare le valute in «%1»: la cartella non esiste")
                             << QStringLiteral("varnotel_network: non è il modulo previsto")
                             << QStringLiteral("Ctrl+C");
    QTest::newRow("Spanish") << "es"
                             << QStringList{"&Copiar",
                                            "&Pegar",
                                            "&Imprimir",
                                            "Ca&lculadora",
                                            "&Modificar divisa…",
                                            "Ele&gir una divisa…",
                                            "&Actualizar tipos de cambio",
                                            "Impo&rtar tipos de cambio…",
                                            "Tipos de cambio de otro &día…",
                                            "&Volver a los tipos guardados",
                                            "&Historial de GBP…",
                                            "Actualizar au&tomáticamente",
                                            "Ay&uda",
                                            "Ac&erca de Varnotel",
                                            "&Salir"}
                             << QStringList{"&Aceptar", "&Eliminar"}
                             << QStringLiteral(
                                    "No se han podido guardar las divisas en «%1»: la carpeta no existe")
                             << QStringLiteral("varnotel_network: no es el módulo esperado")
                             << QStringLiteral("Ctrl+C");
    QTest::newRow("Dutch") << "nl"
                           << QStringList{"&Kopiëren",
                                          "&Plakken",
                                          "&Afdrukken",
                                          "&Rekenmachine",
                                          "Valuta &bewerken…",
                                          "Va&luta kiezen…",
                                          "Koersen bij&werken",
                                          "Koersen &importeren…",
                                          "Koersen van een andere &dag…",
                                          "T&erug naar de opgeslagen koersen",
                                          "Koers&verloop van GBP…",
                                          "Au&tomatisch bijwerken",
                                          "&Help",
                                          "&Over Varnotel",
                                          "Af&sluiten"}
                           << QStringList{"&OK", "&Verwijderen"}
                           << QStringLiteral("Kan de valuta's niet opslaan in ‘%1’: de map bestaat niet")
                           << QStringLiteral("varnotel_network: niet de verwachte module")
                           << QStringLiteral("Ctrl+C");
    QTest::newRow("Portuguese") << "pt"
                                << QStringList{"&Copiar",
                                               "Co&lar",
                                               "&Imprimir",
                                               "Calc&uladora",
                                               "&Editar moeda…",
                                               "Escolher u&ma moeda…",
                                               "&Atualizar taxas",
                                               "Im&portar taxas…",
                                               "Taxas de outro &dia…",
                                               "&Voltar às taxas guardadas",
                                               "&Histórico de GBP…",
                                               "Atualizar au&tomaticamente",
                                               "A&juda",
                                               "&Sobre o Varnotel",
                                               "Sai&r"}
                                << QStringList{"&OK", "&Eliminar"}
                                << QStringLiteral(
                                       "Não foi possível guardar as moedas em «%1»: a pasta não existe")
                                << QStringLiteral("varnotel_network: não é o módulo esperado")
                                << QStringLiteral("Ctrl+C");
  }

  void windowsSpeakTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QStringList, menu);
    QFETCH(QStringList, dialogButtons);
    QFETCH(QString, message);
    QFETCH(QString, wrongModule);
    QFETCH(QString, copyKey);
    // Asked after the language's own translations: it sees every lookup they left unanswered.
    auto* recorder = new RecordingTranslator;
    recorder->setParent(qApp);
    QCoreApplication::installTranslator(recorder);
    installTranslations(*qApp, language);
    QTemporaryDir dir;
    CALC calc;
    calc.settingsPath = dir.filePath(QStringLiteral("varnotel.cnf")).toStdString();
    writeBytes(dir.filePath(QStringLiteral("varnotel.cnf")), kTable);
    MessageCatcher messages;
    QStringList boxButtons;
    messages.inspect = [&](const QMessageBox& box) {
      boxButtons << overflowing(box, LabelFit::Unchecked) << sharedAccessKeys(box);
    };

    TestClock clock;
    Calculator window(calc, clock.clock());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QMenu contextMenu;
    QAction chartEntry(chartEntryText(QStringLiteral("GBP")));
    fillContextMenu(contextMenu, createWindowCommands(&window), dateLine(std::string("2026-12-24")),
                    &chartEntry);
    // Its first line, the rates' date, is no command: the entries follow it.
    QAction* heading = contextMenu.actions().front();
    QVERIFY(!heading->isEnabled());
    contextMenu.removeAction(heading);
    QStringList entries;
    for (const QAction* action : contextMenu.actions())
      if (!action->isSeparator()) entries << action->text();
    QCOMPARE(entries, menu);
    QCOMPARE(menuAccessKeys(contextMenu).join(u'\n'), QString());
    // A shortcut beside its entry, its modifier named as the language's desktops write it.
    const QList<QAction*> actions = contextMenu.actions();
    const QAction* copy = *std::find_if(actions.cbegin(), actions.cend(),
                                        [](const QAction* action) { return !action->isSeparator(); });
    QCOMPARE(copy->shortcut().toString(QKeySequence::NativeText), copyKey);
    QCOMPARE(overflowing(window).join(u'\n'), QString());
    QCOMPARE(sharedAccessKeys(window).join(u'\n'), QString());

    // The rates' date line in each of its states: current, a day and weeks late, rows left with
    // older rates, an update running or failed, a day chosen from the history.
    auto* dateLine = window.findChild<RatesDateLine*>(QStringLiteral("rates_date"));
    const RatesDate behind{"2026-12-24", {RowsBehind{"2026-12-01", {"GBP", "CHF"}}}};
    const auto at = [](int y, unsigned m, unsigned d) {
      return std::chrono::sys_seconds{std::chrono::sys_days{std::chrono::year{y} / m / d}} +
             std::chrono::hours{20};
    };
    for (const auto now : {at(2026, 12, 24), at(2026, 12, 28), at(2027, 2, 1)}) {
      clock.set(now);
      dateLine->setRatesDate(behind);
      QCOMPARE(overflowing(window).join(u'\n'), QString());
      dateLine->setFailure(QStringLiteral("!"));
      dateLine->setUpdating(true);
      QCOMPARE(overflowing(window).join(u'\n'), QString());
      dateLine->setUpdating(false);
      dateLine->setFailure({});
    }
    // Stale, with files beside the table that do not read: the warning below.
    dateLine->setUnreadFiles({QStringLiteral("!"), QStringLiteral("!")});
    QCOMPARE(overflowing(window).join(u'\n'), QString());
    dateLine->setUnreadFiles({});
    for (const auto chosen : {RatesDateLine::ChosenDay::Saved, RatesDateLine::ChosenDay::Viewed}) {
      dateLine->setChosenDay(chosen);
      dateLine->refresh();
      dateLine->setRatesDate({"2026-12-24", {}});
      QCOMPARE(overflowing(window).join(u'\n'), QString());
    }
    dateLine->setChosenDay(RatesDateLine::ChosenDay::None);

    // The rates of a document, then an older document's question, a document that holds no rates
    // and an update from an address that is not the web's: each result in a message box.
    RatesCommands& rates = *window.findChild<RatesCommands*>();
    rates.importFile(QString::fromLatin1(kDaily));
    QTRY_COMPARE_WITH_TIMEOUT(messages.texts.size(), 1, 5000);
    const QString older = dir.filePath(QStringLiteral("older.csv"));
    writeBytes(older, "Date, GBP, CHF,\n27 June 2024, 0.85, 0.96,\n");
    rates.importFile(older);
    QTRY_COMPARE_WITH_TIMEOUT(messages.texts.size(), 2, 5000);
    const QString notRates = dir.filePath(QStringLiteral("notes.txt"));
    writeBytes(notRates, "notes");
    rates.importFile(notRates);
    QTRY_COMPARE_WITH_TIMEOUT(messages.texts.size(), 3, 5000);
    qputenv(kRatesUrlVariable, "ftp://rates.invalid/");
    rates.update();
    qunsetenv(kRatesUrlVariable);
    QTRY_COMPARE_WITH_TIMEOUT(messages.texts.size(), 4, 5000);
    QCOMPARE(overflowing(window).join(u'\n'), QString());

    // A save into a folder that does not exist fails with the message in the same language.
    CALC elsewhere;
    elsewhere.settingsPath = dir.filePath(QStringLiteral("missing/varnotel.cnf")).toStdString();
    elsewhere.configRow = 1;
    Configuration dialog(elsewhere, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.findChild<QPushButton*>(QStringLiteral("valider"))->text(), dialogButtons[0]);
    QCOMPARE(dialog.findChild<QPushButton*>(QStringLiteral("supprimer"))->text(), dialogButtons[1]);
    QCOMPARE(overflowing(dialog).join(u'\n'), QString());
    QCOMPARE(sharedAccessKeys(dialog).join(u'\n'), QString());
    dialog.findChild<QLineEdit*>(QStringLiteral("nom"))->setText(QStringLiteral("NEW"));
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("valider")), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(messages.texts.size(), 5, 5000);
    QCOMPARE(messages.texts.back(), message.arg(QString::fromStdString(elsewhere.settingsPath)));
    QCOMPARE(boxButtons.join(u'\n'), QString());

    // The network module's file, asked for as the print module, loads but is the wrong module.
    QCoreApplication::addLibraryPath(QStringLiteral(VARNOTEL_MODULE_DIR));
    QString error;
    QCOMPARE(loadModule<PrintModule>(QString::fromLatin1(kNetworkModuleName), error), nullptr);
    QCOMPARE(error, wrongModule);

    // The rates of another day: a day without rates, then a typed text that names no day and a
    // day outside the history, each with its note.
    const RateHistory history(
        {"USD"}, {HistoryDay{dayNumber(2026, 4, 10), {1.1}}, HistoryDay{dayNumber(2026, 4, 13), {1.2}}});
    DayRatesDialog days(history, history.newest(), nullptr);
    days.show();
    QVERIFY(QTest::qWaitForWindowExposed(&days));
    days.findChild<QCalendarWidget*>(QStringLiteral("calendar"))->setSelectedDate(QDate(2026, 4, 11));
    auto* note = days.findChild<QLabel*>(QStringLiteral("dayNote"));
    QVERIFY(!note->text().isEmpty());
    QCOMPARE(overflowing(days, LabelFit::Width).join(u'\n'), QString());
    QCOMPARE(sharedAccessKeys(days).join(u'\n'), QString());
    QCOMPARE(cutTitle(days), QString());
    auto* dateField = days.findChild<QLineEdit*>(QStringLiteral("dateField"));
    for (const QString& typed : {QStringLiteral("demain"), QStringLiteral("1999-01-04")}) {
      note->clear();
      dateField->setFocus();
      dateField->setText(typed);
      QTest::keyClick(dateField, Qt::Key_Return);
      QVERIFY2(!note->text().isEmpty(), qPrintable(typed));
      QCOMPARE(overflowing(days, LabelFit::Width).join(u'\n'), QString());
    }

    // The chart of a currency's rates, against another currency as well, fits its first size.
    const std::vector<SeriesPoint> points = {{dayNumber(2026, 4, 10), 1.1}, {dayNumber(2026, 4, 13), 1.2}};
    ChartWindow chart(ChartRequest{{QStringLiteral("USD"), points}, ",", {}}, nullptr);
    chart.setCross({QStringLiteral("GBP"), points});
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    QVERIFY2(chart.minimumSizeHint().width() <= chart.width(),
             qPrintable(QString::number(chart.minimumSizeHint().width())));
    QCOMPARE(overflowing(chart, LabelFit::Width).join(u'\n'), QString());
    QCOMPARE(sharedAccessKeys(chart).join(u'\n'), QString());
    QCOMPARE(cutTitle(chart), QString());

    // The currency picker, its names in the language from ICU, its column headers readable whole.
    CurrencyPicker picker(pickerLines(currencyCatalogue(std::nullopt)), ",", nullptr);
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    QCOMPARE(overflowing(picker, LabelFit::Width).join(u'\n'), QString());
    QCOMPARE(sharedAccessKeys(picker).join(u'\n'), QString());
    QCOMPARE(cutTitle(picker), QString());
    const QHeaderView* header = picker.findChild<QTreeWidget*>(QStringLiteral("currencies"))->header();
    for (int column = 0; column + 1 < header->count(); ++column) {
      const QString title = header->model()->headerData(column, Qt::Horizontal).toString();
      QVERIFY2(header->fontMetrics().horizontalAdvance(title) < header->sectionSize(column),
               qPrintable(title));
    }

    FrmVELDAN about(nullptr);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QCOMPARE(overflowing(about).join(u'\n'), QString());
    QCOMPARE(sharedAccessKeys(about).join(u'\n'), QString());

    HelpWindow help(nullptr);
    help.showPage(helpPages());
    help.showPage({});
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    QCOMPARE(cutTitle(help), QString());

    // The converter's and the desktop searches' words: the usage, a rate of each origin, errors.
    QVERIFY(!convertUsageText().isEmpty());
    QVERIFY(!usageErrorText({UsageError::UnknownOption, "--x", {}}).isEmpty());
    for (const RateKind kind : {RateKind::Ecb, RateKind::EcbAbsent, RateKind::EcbMean, RateKind::Fixed,
                                RateKind::Pegged, RateKind::Typed})
      QVERIFY(!originText(QuotedRate{"USD", kind, kind == RateKind::EcbMean ? "2026-03" : "2026-03-13"})
                   .isEmpty());
    QVERIFY(!answerErrorText({AnswerError::UnknownCurrency, "XYZ"}, dayNumber(2026, 3, 13)).isEmpty());
    QVERIFY(!bulkFailureText({5, BulkLineError::UnknownCurrency, "XYZ"}).isEmpty());

    // Every text the program looked up had its translation; Qt's own lookups are only reported.
    if (language.isEmpty()) return;
    const QStringList qt = recorder->unanswered(true);
    if (!qt.isEmpty())
      qInfo().noquote() << "Qt's texts without a translation:" << qt.join(QStringLiteral("; "));
    const QStringList unanswered = recorder->unanswered(false);
    QVERIFY2(unanswered.isEmpty(), qPrintable(u'\n' + unanswered.join(u'\n')));
  }
};

QTEST_MAIN(WindowTextsTest)
#include "window_texts_test.moc"
