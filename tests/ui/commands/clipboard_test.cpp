// Copy and paste against the real X clipboard, read and written from outside with xclip.
#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <optional>

#include "core/currency_table.hpp"
#include "ui/commands/clipboard_commands.hpp"

namespace varnotel {
namespace {

// Runs xclip on the clipboard selection while this process keeps answering X events, since
// reading the clipboard from outside asks this process for the text. Nullopt if xclip fails.
std::optional<QByteArray> runXclip(const QStringList& args, const QByteArray& input = {}) {
  QProcess xclip;
  QEventLoop loop;
  QObject::connect(&xclip, &QProcess::finished, &loop, &QEventLoop::quit);
  QObject::connect(&xclip, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
  QTimer::singleShot(10000, &loop, &QEventLoop::quit);
  QStringList all{"-selection", "clipboard"};
  all << args;
  // "xclip -i" leaves a child that serves the text; it must not hold our output pipe open.
  if (args.contains("-i")) xclip.setStandardOutputFile(QProcess::nullDevice());
  xclip.start("xclip", all);
  if (!xclip.waitForStarted()) return std::nullopt;
  xclip.write(input);
  xclip.closeWriteChannel();
  if (xclip.state() != QProcess::NotRunning) loop.exec();
  if (xclip.state() != QProcess::NotRunning || xclip.exitCode() != 0) return std::nullopt;
  return args.contains("-i") ? QByteArray() : xclip.readAllStandardOutput();
}

// Another client takes the clipboard with this text. xclip leaves a child to serve it, which
// takes the selection a moment after xclip returns: wait until reading it back gives the text.
void setFromOutside(const QByteArray& data, const QString& target = "UTF8_STRING") {
  QVERIFY2(runXclip({"-t", target, "-i"}, data), "xclip could not set the clipboard");
  QTRY_COMPARE(runXclip({"-t", target, "-o"}).value_or("(none)"), data);
  // The window notices the new owner on its next events, as it would before any click.
  QTRY_VERIFY(!QGuiApplication::clipboard()->ownsClipboard());
}

// A table with rows 1 and 2 used and row 5 unused (hidden), each row with a text of its own.
CALC fixture(std::int16_t activeRow, const std::string& separator) {
  CALC calc;
  calc.decimalSeparator = separator;
  for (int row = 1; row < kRowCount; ++row) calc.table[static_cast<std::size_t>(row)].flagIndex = kUnusedFlag;
  calc.table[0].readoutText = "15.24";
  calc.table[1] = {3, "FRF", 2, Value{6.55957}, "100."};
  calc.table[2] = {7, "USD", 2, Value{1.1}, "16.76"};
  calc.table[5].readoutText = "42.";
  calc.activeRow = activeRow;
  return calc;
}

}  // namespace

class ClipboardTest : public QObject {
  Q_OBJECT

  // X grants the clipboard only to a request stamped later than its current owner took it, and
  // Qt stamps with the time of its last X event. So the commands run from a real click on a
  // button, sent through the X server by xdotool, as a click on the window's own button would.
  QPushButton button_{"Copier"};
  std::function<void()> onClick_;

  void runOnRealClick(std::function<void()> command) {
    bool ran = false;
    onClick_ = [&] {
      command();
      ran = true;
    };
    const QString window = QString::number(button_.winId());
    QVERIFY(QProcess::execute("xdotool", {"mousemove", "--window", window, "10", "10", "click", "1"}) == 0);
    QTRY_VERIFY(ran);
  }

 private slots:
  void initTestCase() {
    button_.setGeometry(0, 0, 80, 30);
    QObject::connect(&button_, &QPushButton::clicked, [this] { onClick_(); });
    button_.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button_));
  }

  void copyThenPasteBack_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("pastedBack");
    QTest::newRow("zero amount loses its point") << 1 << "."
                                                 << "0."
                                                 << "0";
    QTest::newRow("trailing zero is lost") << 1 << "."
                                           << "12.50"
                                           << "12.5";
    QTest::newRow("comma locale writes a comma") << 1 << ","
                                                 << "12.50"
                                                 << "12,5";
    QTest::newRow("Euro row") << 0 << "."
                              << "15.24"
                              << "15.24";
    QTest::newRow("unused hidden active row still used") << 5 << "."
                                                         << "42."
                                                         << "42";
    QTest::newRow("not computable reads as zero") << 2 << "."
                                                  << "########"
                                                  << "0";
  }
  void copyThenPasteBack() {
    QFETCH(int, row);
    QFETCH(QString, separator);
    QFETCH(QString, shown);
    QFETCH(QString, pastedBack);
    CALC calc = fixture(static_cast<std::int16_t>(row), separator.toStdString());
    auto& active = calc.table[static_cast<std::size_t>(row)];
    active.readoutText = shown.toStdString();

    runOnRealClick([&] { copyAmount(calc); });
    const std::optional<QByteArray> outside = runXclip({"-o"});
    QVERIFY2(outside, "xclip could not read the clipboard");
    QCOMPARE(QString::fromUtf8(*outside), shown);

    pasteAmount(calc);
    QCOMPARE(QString::fromStdString(active.readoutText), pastedBack);
  }

  void pasteFromOutside_data() {
    QTest::addColumn<QByteArray>("clipboard");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("pasted");
    QTest::newRow("comma is a decimal point") << QByteArray("1,5") << "."
                                              << "1.5";
    QTest::newRow("comma in the comma locale") << QByteArray("1,5") << ","
                                               << "1,5";
    QTest::newRow("leading number of a text") << QByteArray("12abc") << "."
                                              << "12";
    QTest::newRow("no number is zero") << QByteArray("abc") << "."
                                       << "0";
    QTest::newRow("empty text is zero") << QByteArray("") << "."
                                        << "0";
    QTest::newRow("beyond a double") << QByteArray("1E400") << "."
                                     << "########";
    QTest::newRow("beyond a double, negative") << QByteArray("-1E400") << "."
                                               << "########";
    QTest::newRow("blanks and a line break") << QByteArray(" 1 234.5\n") << "."
                                             << "1234.5";
    QTest::newRow("thousands grouped with commas") << QByteArray("1,234.56") << "."
                                                   << "1234.56";
    QTest::newRow("thousands grouped with points") << QByteArray("1.234,56") << ","
                                                   << "1234,56";
    QTest::newRow("several groups") << QByteArray("12,345,678.9") << "."
                                    << "12345678.9";
    QTest::newRow("groups that are not thousands") << QByteArray("1,23.5") << "."
                                                   << "1.23";
    // Amounts as people write them: Swiss apostrophes, currency signs and codes, no-break
    // spaces, a minus before or after the sign.
    QTest::newRow("Swiss apostrophe") << QByteArray("1'234.56") << "."
                                      << "1234.56";
    QTest::newRow("typographic apostrophe") << QByteArray("1\u2019234.56") << "."
                                            << "1234.56";
    QTest::newRow("apostrophe not between thousands") << QByteArray("12'34") << "."
                                                      << "12";
    QTest::newRow("euro sign before") << QByteArray("\u20AC1,234.56") << "."
                                      << "1234.56";
    QTest::newRow("euro sign, blank, points group") << QByteArray("\u20AC 1.234,56") << ","
                                                    << "1234,56";
    QTest::newRow("code before") << QByteArray("CHF 1'234.50") << "."
                                 << "1234.5";
    QTest::newRow("no-break spaces group") << QByteArray("1\u00A0234,56\u00A0\u20AC") << "."
                                           << "1234.56";
    QTest::newRow("minus before the sign") << QByteArray("-\u20AC5") << "."
                                           << "-5";
    QTest::newRow("minus after the sign") << QByteArray("\u20AC -5") << "."
                                          << "-5";
    QTest::newRow("the minus sign") << QByteArray("\u22125") << "."
                                    << "-5";
    QTest::newRow("a sign and no number") << QByteArray("\u20AC abc") << "."
                                          << "0";
    // Only the text's first kPastedTextLimit characters are read.
    QTest::newRow("a megabyte of apostrophes and currency signs")
        << QByteArray("\u20AC'$\u2019").repeated(1 << 17) << "."
        << "0";
    QTest::newRow("a number, then megabytes of letters")
        << QByteArray("12,5") + QByteArray(4'000'000, 'x') << "."
        << "12.5";
    QTest::newRow("a number whose blanks run past the characters read")
        << QByteArray("1") + QByteArray(kPastedTextLimit, ' ') + "2"
        << "."
        << "1";
  }
  void pasteFromOutside() {
    QFETCH(QByteArray, clipboard);
    QFETCH(QString, separator);
    QFETCH(QString, pasted);
    CALC calc = fixture(2, separator.toStdString());
    const CALC before = calc;
    setFromOutside(clipboard);
    if (QTest::currentTestFailed()) return;

    pasteAmount(calc);
    QCOMPARE(QString::fromStdString(calc.table[2].readoutText), pasted);
    // Nothing but the active row changes: the other rows wait for the next operator key.
    for (int row = 0; row < kRowCount; ++row) {
      if (row == 2) continue;
      QCOMPARE(calc.table[static_cast<std::size_t>(row)].readoutText,
               before.table[static_cast<std::size_t>(row)].readoutText);
    }
    QCOMPARE(calc.activeRow, before.activeRow);
  }

  void pasteWithoutText_data() {
    QTest::addColumn<bool>("imageOnly");
    QTest::newRow("clipboard has no owner") << false;
    QTest::newRow("clipboard holds only an image") << true;
  }
  void pasteWithoutText() {
    QFETCH(bool, imageOnly);
    if (imageOnly) {
      setFromOutside(QByteArray("\x89PNG\r\n\x1a\n", 8), "image/png");
      if (QTest::currentTestFailed()) return;
    } else {
      runOnRealClick([] {
        QGuiApplication::clipboard()->setText("7");
        QGuiApplication::clipboard()->clear();
      });
    }
    CALC calc = fixture(1, ".");
    pasteAmount(calc);
    QCOMPARE(calc.table[1].readoutText, std::string("0"));
  }

  void cleanupTestCase() {
    // Taking the clipboard back ends any xclip left serving it.
    runOnRealClick([] { QGuiApplication::clipboard()->setText(QString()); });
  }
};

}  // namespace varnotel

QTEST_MAIN(varnotel::ClipboardTest)
#include "clipboard_test.moc"
