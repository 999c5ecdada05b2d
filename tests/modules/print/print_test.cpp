// The printed list: its lines, and the real print path through Qt's printer, read back from PDF.
#include <signal.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <map>
#include <vector>

#include "core/currency_table.hpp"
#include "modules/print/print_command.hpp"
#include "modules/print/print_module.hpp"
#include "tests/support/widget_test_support.hpp"
#include "ui/commands/print_commands.hpp"

namespace varnotel {
namespace {

struct UsedRow {
  int row;
  const char* name;
  const char* readout;
};

// Row 0 shows euroText; the listed rows are used, every other row is unused.
CALC table(const char* euroText, const std::vector<UsedRow>& used, std::int16_t activeRow) {
  CALC calc;
  calc.table[0].readoutText = euroText;
  for (int row = 1; row < kRowCount; ++row) {
    calc.table[static_cast<std::size_t>(row)].flagIndex = kUnusedFlag;
    calc.table[static_cast<std::size_t>(row)].readoutText = "0.";
  }
  for (const UsedRow& u : used) {
    const auto i = static_cast<std::size_t>(u.row);
    calc.table[i].flagIndex = 3;
    calc.table[i].currencyName = u.name;
    calc.shown[i].shownName = u.name;
    calc.table[i].readoutText = u.readout;
  }
  calc.activeRow = activeRow;
  return calc;
}

using Lines = std::vector<PrintedLine>;

// The words of each line of a PDF page as pdftotext places them, top to bottom.
struct PdfLine {
  QString name;
  QString amount;
  double nameRight = 0;
  double amountLeft = 0;
};

std::vector<PdfLine> readPdf(const QString& path) {
  QProcess pdftotext;
  pdftotext.start("pdftotext", {"-bbox", path, "-"});
  if (!pdftotext.waitForFinished(10000) || pdftotext.exitCode() != 0) return {};
  const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
  static const QRegularExpression word(
      R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re");
  struct Word {
    double left, right;
    QString text;
  };
  std::map<long, std::vector<Word>> rows;  // by the top of the words, in hundredths of a point
  for (auto it = word.globalMatch(html); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    rows[std::lround(m.captured(2).toDouble() * 100)].push_back(
        {m.captured(1).toDouble(), m.captured(3).toDouble(), m.captured(4)});
  }
  std::vector<PdfLine> lines;
  for (auto& [top, words] : rows) {
    std::sort(words.begin(), words.end(), [](const Word& a, const Word& b) { return a.left < b.left; });
    if (words.size() != 2) return {};  // each line is one name and one amount
    lines.push_back({words[0].text, words[1].text, words[0].right, words[1].left});
  }
  return lines;
}

// The lines read back equal the expected ones, and every amount starts at one tab stop to the
// right of every name.
void verifyPdf(const QString& path, const Lines& expected) {
  const std::vector<PdfLine> got = readPdf(path);
  QCOMPARE(got.size(), expected.size());
  double widestName = 0;
  for (std::size_t i = 0; i < got.size(); ++i) {
    QCOMPARE(got[i].name, QString::fromStdString(expected[i].name));
    QCOMPARE(got[i].amount, QString::fromStdString(expected[i].amount).replace("&", "&amp;"));
    widestName = std::max(widestName, got[i].nameRight);
  }
  for (const PdfLine& line : got) {
    QVERIFY(std::abs(line.amountLeft - got.front().amountLeft) < 0.01);
    QVERIFY(line.amountLeft > widestName);
  }
}

const CALC kSample = table("152.45", {{1, "FRF", "1000."}, {2, "WWWW", "########"}, {4, "i", "-0.12"}}, 1);
const Lines kSampleLines{{"Euro", "152.45"}, {"FRF", "1000."}, {"WWWW", "########"}, {"i", "-0.12"}};

}  // namespace

class PrintTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;
  QString cupsDir_;
  QStringList unexpectedDialogs_;

  QString scratch(const QString& name) const { return dir_.filePath(name); }

 public:
  explicit PrintTest(QString cupsDir) : cupsDir_(std::move(cupsDir)) {}

 private slots:
  void printedLinesInRowOrder() {
    struct Case {
      const char* what;
      CALC calc;
      Lines lines;
    };
    const Case cases[] = {
        {"Euro active: Euro and every used row in row order, unused rows left out",
         table("15.24", {{1, "FRF", "100."}, {3, "USD", "16.76"}, {19, "CHF", "14.80"}}, 0),
         {{"Euro", "15.24"}, {"FRF", "100."}, {"USD", "16.76"}, {"CHF", "14.80"}}},
        {"an active row among 1..19 is printed like the others",
         table("15.24", {{1, "FRF", "100."}, {3, "USD", "16.76"}}, 3),
         {{"Euro", "15.24"}, {"FRF", "100."}, {"USD", "16.76"}}},
        {"no used rows: the Euro line alone", table("0.", {}, 0), {{"Euro", "0."}}},
        {"texts as shown, not computable included",
         table("########", {{2, "YEN", "########"}}, 0),
         {{"Euro", "########"}, {"YEN", "########"}}},
    };
    for (const Case& c : cases) QVERIFY2(printedLines(c.calc) == c.lines, c.what);
  }

  void pdfHoldsTheLinesOnATabStop() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(scratch("lines.pdf"));
    QVERIFY(printLines(printedLines(kSample), printer));
    verifyPdf(scratch("lines.pdf"), kSampleLines);
  }

  void printerThatCannotOpenIsAFailure() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(scratch("missing-folder/lines.pdf"));
    QVERIFY(!printLines(kSampleLines, printer));
  }

  // The print command run directly and as the window runs it, through the module it loads.
  void withoutDefaultPrinterTheDialogPrintsToPdf_data() {
    QTest::addColumn<bool>("throughModule");
    QTest::newRow("the print command") << false;
    QTest::newRow("the window's command, through the loaded module") << true;
  }

  void withoutDefaultPrinterTheDialogPrintsToPdf() {
    QFETCH(bool, throughModule);
    QVERIFY2(QPrinterInfo::defaultPrinter().isNull(), "this test needs a machine without a default printer");
    const QString pdf = scratch(throughModule ? "module.pdf" : "chosen.pdf");
    bool dialogShown = false;
    QTimer poll;
    connect(&poll, &QTimer::timeout, [&] {
      auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      poll.stop();
      dialogShown = true;
      // The user chooses "print to file" (the only choice without printers) and a file name.
      auto* fileName = dialog->findChild<QLineEdit*>("filename");
      if (fileName != nullptr) fileName->setText(pdf);
      dialog->accept();
    });
    poll.start(50);
    if (throughModule) {
      printThroughModule(kSample, nullptr);
    } else {
      printAmounts(kSample, nullptr);
    }
    QVERIFY(dialogShown);
    verifyPdf(pdf, kSampleLines);
  }

  // Without the module file the command says so in French and the program goes on.
  void missingModuleIsReported() {
    const QStringList searched = QCoreApplication::libraryPaths();
    QCoreApplication::setLibraryPaths({dir_.path()});
    MessageCatcher messages;
    printThroughModule(kSample, nullptr);
    QCoreApplication::setLibraryPaths(searched);
    const QString shown = messages.texts.value(0);
    QVERIFY2(shown.startsWith(QString::fromUtf8(
                 "La commande \u00AB\u00A0Imprimer\u00A0\u00BB n\u2019est pas disponible\u00A0: son "
                 "module n\u2019a pas pu \u00EAtre charg\u00E9.\n")),
             qPrintable(shown));
  }

  void defaultPrinterPrintsWithoutDialog() {
    QProcess setup;
    setup.start(QStringLiteral(VARNOTEL_TEST_PRINTER_SCRIPT), {cupsDir_});
    QVERIFY(setup.waitForFinished(30000));
    if (setup.exitCode() == 77) QSKIP(qPrintable("no CUPS queue: " + setup.readAllStandardError().trimmed()));
    QVERIFY2(setup.exitCode() == 0, setup.readAllStandardError().constData());
    QCOMPARE(QPrinterInfo::defaultPrinter().printerName(), QStringLiteral("varnotel-test"));

    QTimer watch;  // any dialog here is a fault: the default printer prints at once
    connect(&watch, &QTimer::timeout, [&] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        unexpectedDialogs_ << modal->metaObject()->className();
        modal->close();
      }
    });
    watch.start(50);
    printAmounts(kSample, nullptr);
    const QString pdf = cupsDir_ + "/out/printed.pdf";
    QTRY_VERIFY_WITH_TIMEOUT(readPdf(pdf).size() == kSampleLines.size(), 20000);
    verifyPdf(pdf, kSampleLines);
    QVERIFY2(unexpectedDialogs_.isEmpty(), qPrintable(unexpectedDialogs_.join(", ")));
  }

  void cleanupTestCase() {
    // Stop the private scheduler the setup script started, by its process id.
    QFile pidFile(cupsDir_ + "/cupsd.pid");
    if (pidFile.open(QIODevice::ReadOnly)) {
      const int pid = pidFile.readAll().trimmed().toInt();
      if (pid > 0) ::kill(pid, SIGTERM);
    }
  }
};

}  // namespace varnotel

int main(int argc, char** argv) {
  // A private CUPS server only: no printer of this machine is ever used. Until the last test
  // starts it, nothing answers there, so there is no default printer.
  QTemporaryDir cupsDir;
  qputenv("CUPS_SERVER", (cupsDir.path() + "/cups.sock").toLocal8Bit());
  qunsetenv("PRINTER");
  qunsetenv("LPDEST");
  QApplication app(argc, argv);
  QCoreApplication::addLibraryPath(QStringLiteral(VARNOTEL_MODULE_DIR));
  varnotel::PrintTest test(cupsDir.path());
  return QTest::qExec(&test, argc, argv);
}
#include "print_test.moc"
