// The currency configuration dialog driven as a user drives it, on a settings file in a temporary folder.
#include "ui/configuration/configuration_dialog.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>
#include <QtTest>
#include <functional>
#include <memory>
#include <optional>

#include "core/settings_file.hpp"
#include "tests/support/widget_test_support.hpp"
#include "ui/configuration/palette_grid.hpp"
#include "ui/widgets/fonts.hpp"

using namespace varnotel;

namespace {

// One record of the settings file; `rateLine` is the fourth line exactly as it stands.
QByteArray record(int flag, const QByteArray& name, int decimals, const QByteArray& rateLine) {
  const auto numberForm = [](int n) {
    return (n < 0 ? QByteArray() : QByteArray(" ")) + QByteArray::number(n) + " ";
  };
  return numberForm(flag) + "\r\n" + name + "\r\n" + numberForm(decimals) + "\r\n" + rateLine + "\r\n";
}

const QByteArray kFRF = record(11, "FRF", 2, " 6.55957 ");
const QByteArray kESP = record(8, "ESP", 0, " 166.386 ");
const QByteArray kITL = record(36, "ITL", 0, " 1936.27 ");
const QByteArray kDEM = record(5, "DEM", 2, " 1.95583 ");
const QByteArray kATS = record(1, "ATS", 2, " 13.7603 ");
const QByteArray kFive = kFRF + kESP + kITL + kDEM + kATS;

// A settings folder, the shared state loaded from it, and the dialog opened on one row.
struct Fixture {
  explicit Fixture(const QByteArray& file, int row, const char* separator = ".") {
    path = dir.filePath(QStringLiteral("varnotel.cnf"));
    writeBytes(path, file);
    calc.settingsPath = path.toStdString();
    calc.decimalSeparator = separator;
    loadSettings(calc);
    calc.configRow = static_cast<std::int16_t>(row);
  }

  Configuration& open() {
    dialog = std::make_unique<Configuration>(calc, nullptr);
    dialog->show();
    if (!QTest::qWaitForWindowExposed(dialog.get())) qWarning("dialog not exposed");
    return *dialog;
  }

  template <typename T>
  T* find(const QString& name) const {
    T* child = dialog->findChild<T*>(name);
    if (!child) qFatal("no control %s", qPrintable(name));
    return child;
  }
  QLineEdit* taux() const { return find<QLineEdit>(QStringLiteral("taux")); }
  QLineEdit* nom() const { return find<QLineEdit>(QStringLiteral("nom")); }
  QComboBox* Nbdecimal() const { return find<QComboBox>(QStringLiteral("Nbdecimal")); }
  QWidget* fond() const { return find<QWidget>(QStringLiteral("fond")); }
  QLabel* flag(int i) const { return find<QLabel>(QStringLiteral("flag_%1").arg(i)); }
  void click(const char* button) const { QTest::mouseClick(find<QPushButton>(button), Qt::LeftButton); }

  // The palette entry that fond frames, if any: fond sits 4 px (60 twips) left of and above it.
  std::optional<int> framed() const {
    if (!fond()->isVisible()) return std::nullopt;
    for (int i = 0; i < kPaletteSize; ++i) {
      if (flag(i)->geometry().topLeft() - QPoint(4, 4) == fond()->geometry().topLeft()) return i;
    }
    return -2;  // visible but beside no flag
  }

  void retype(QLineEdit* box, const QString& text) const {
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
  }

  QTemporaryDir dir;
  QString path;
  CALC calc;
  std::unique_ptr<Configuration> dialog;
};

// A typed character as an input method delivers it: a key event that carries only the text.
void typeText(QWidget* widget, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
  QApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, text);
  QApplication::sendEvent(widget, &release);
}

struct ShownCase {
  const char* name;
  QByteArray file;
  std::optional<QByteArray> reloadedFile;  // a second file loaded after the first, as after a delete
  int row;
  const char* separator;
  QString taux, nom;
  int decimalsIndex;
  std::optional<int> framed;
};

const ShownCase kShownCases[] = {
    {"an unused row shows 1, 0.00 and DE", kFRF + kESP, {}, 5, ".", "1", "", 2, 5},
    {"an unused row keeps the name of the currency that left it", kFive, kFRF + kESP + kDEM + kATS, 5, ".",
     "1", "ATS", 2, 5},
    {"row 0 starts empty with 0 decimals and AD", kFRF, {}, 0, ".", "", "", 0, 0},
    {"a used row shows its rate with the comma separator", kFRF, {}, 1, ",", "6,55957", "FRF", 2, 11},
    {"decimals and flag outside the lists select and frame nothing",
     record(50, "XX", 7, " 3 "),
     {},
     1,
     ".",
     "3",
     "XX",
     -1,
     std::nullopt},
    {"a rate longer than the box's limit is shown whole",
     record(11, "FRF", 2, " -1.23456789012346E+18 "),
     {},
     1,
     ".",
     "-1.23456789012346E+18",
     "FRF",
     2,
     11},
};

struct EditCase {
  const char* name;
  QByteArray before;
  int row;
  const char* separator;
  std::function<void(Fixture&)> act;
  QByteArray after;                       // the settings file once the act is done
  std::function<void(Fixture&)> check{};  // further checks, after the file comparison
};

const EditCase kEditCases[] = {
    {"OK on an unused row without a flag click adds a DE record", kFRF + kESP, 5, ".",
     [](Fixture& f) { f.click("valider"); }, kFRF + kESP + record(5, "", 2, "1")},
    {"delete on an unused row writes the same records", kFRF + kESP, 7, ".",
     [](Fixture& f) { f.click("supprimer"); }, kFRF + kESP},
    {"delete on row 3 of five closes up the rows after it", kFive, 3, ".",
     [](Fixture& f) { f.click("supprimer"); }, kFRF + kESP + kDEM + kATS,
     [](Fixture& f) {
       loadSettings(f.calc);
       QCOMPARE(f.calc.table[3].currencyName, std::string("DEM"));
       QCOMPARE(f.calc.table[4].currencyName, std::string("ATS"));
       QCOMPARE(f.calc.table[5].flagIndex, kUnusedFlag);
     }},
    {"OK on row 0 stores into row 0 and leaves the records alone", kFRF, 0, ".",
     [](Fixture& f) {
       f.retype(f.nom(), "EUR");
       f.click("valider");
     },
     kFRF,
     [](Fixture& f) {
       QCOMPARE(f.calc.table[0].currencyName, std::string("EUR"));
       QCOMPARE(f.calc.table[0].flagIndex, std::int16_t{0});
     }},
    {"delete on row 0 frames DE at the next opening", kFRF, 0, ".", [](Fixture& f) { f.click("supprimer"); },
     kFRF,
     [](Fixture& f) {
       f.open();
       QCOMPARE(f.framed(), std::optional<int>(5));
     }},
    {"typing into the decimals field stores -1 and selects nothing next time", kFRF, 1, ".",
     [](Fixture& f) {
       f.Nbdecimal()->lineEdit()->selectAll();
       QTest::keyClicks(f.Nbdecimal(), "3");
       f.click("valider");
     },
     record(11, "FRF", -1, "6.55957"),
     [](Fixture& f) {
       loadSettings(f.calc);
       f.open();
       QCOMPARE(f.Nbdecimal()->currentIndex(), -1);
     }},
    {"typing an entry's own text and leaving the field still stores -1", kFRF, 1, ".",
     [](Fixture& f) {
       f.dialog->activateWindow();
       QVERIFY(QTest::qWaitForWindowActive(f.dialog.get()));
       f.Nbdecimal()->setFocus();
       f.Nbdecimal()->lineEdit()->selectAll();
       QTest::keyClicks(f.Nbdecimal(), "0.000");
       QTest::keyClick(f.Nbdecimal(), Qt::Key_Tab);  // Qt matches the text to an entry on leaving
       f.click("valider");
     },
     record(11, "FRF", -1, "6.55957")},
    {"an entry picked with the arrow keys after typing stores its position", kFRF, 1, ".",
     [](Fixture& f) {
       f.Nbdecimal()->lineEdit()->selectAll();
       QTest::keyClicks(f.Nbdecimal(), "3");
       QTest::keyClick(f.Nbdecimal(), Qt::Key_Down);
       f.click("valider");
     },
     record(11, "FRF", 3, "6.55957")},
    {"the fifth name character is refused", kFRF, 1, ".",
     [](Fixture& f) {
       f.retype(f.nom(), "ABCDE");
       f.click("valider");
     },
     record(11, "ABCD", 2, "6.55957")},
    {"the 21st rate character is refused", kFRF, 1, ".",
     [](Fixture& f) {
       f.retype(f.taux(), "123456789012345678901");
       f.click("valider");
     },
     record(11, "FRF", 2, "12345678901234567890")},
    {"a rate typed with a comma is saved as typed and reads back", kFRF, 1, ".",
     [](Fixture& f) {
       f.retype(f.taux(), "6,55957");
       f.click("valider");
     },
     record(11, "FRF", 2, "6,55957"),
     [](Fixture& f) {
       loadSettings(f.calc);
       QCOMPARE(std::get<double>(f.calc.table[1].rate), 6.55957);
     }},
    {"OK without a change under the comma separator reads back the same rate", kFRF, 1, ",",
     [](Fixture& f) { f.click("valider"); }, record(11, "FRF", 2, "6,55957"),
     [](Fixture& f) {
       loadSettings(f.calc);
       QCOMPARE(std::get<double>(f.calc.table[1].rate), 6.55957);
     }},
    {"a rate longer than the box's limit is written back whole",
     record(11, "FRF", 2, " -1.23456789012346E+18 "), 1, ".", [](Fixture& f) { f.click("valider"); },
     record(11, "FRF", 2, "-1.23456789012346E+18")},
    {"a long padded name and decimals outside the list are kept", record(11, " FRANCS ", 7, " 2 "), 1, ".",
     [](Fixture& f) { f.click("valider"); }, record(11, " FRANCS ", 7, "2")},
    {"a flag index outside the palette is kept unless a flag is clicked", record(50, "XX", 2, " 3 "), 1, ".",
     [](Fixture& f) { f.click("valider"); }, record(50, "XX", 2, "3")},
    {"a damaged record after the edited one stays byte for byte",
     kFRF + " x7 \r\nGBP\r\n 2 \r\n 0.8 \r\n" + kDEM, 1, ".",
     [](Fixture& f) {
       f.retype(f.nom(), "FF");
       f.click("valider");
     },
     record(11, "FF", 2, "6.55957") + " x7 \r\nGBP\r\n 2 \r\n 0.8 \r\n" + kDEM},
    {"a rate beyond a double is repaired by typing one", kFRF + " 25 \r\nGBP\r\n 2 \r\n 1E400 \r\n" + kDEM, 2,
     ".",
     [](Fixture& f) {
       f.retype(f.taux(), "0.85");
       f.click("valider");
     },
     kFRF + record(25, "GBP", 2, "0.85") + kDEM},
    {"the clicked flag is stored, a second click changing nothing", kFRF, 1, ".",
     [](Fixture& f) {
       QTest::mouseClick(f.flag(41), Qt::LeftButton);
       QTest::mouseClick(f.flag(41), Qt::LeftButton);
       QCOMPARE(f.framed(), std::optional<int>(41));
       f.click("valider");
     },
     record(41, "FRF", 2, "6.55957")},
    {"name characters the file cannot hold are refused as typed or pasted", kFRF, 1, ".",
     [](Fixture& f) {
       f.retype(f.nom(), "");
       typeText(f.nom(), QStringLiteral("\u00E9"));  // é, byte E9
       typeText(f.nom(), QStringLiteral("\u03A9"));  // Ω, not in the code page
       typeText(f.nom(), QStringLiteral("\u20AC"));  // €, byte 80
       QApplication::clipboard()->setText(QStringLiteral("A\nB"));
       QTest::keyClick(f.nom(), Qt::Key_V, Qt::ControlModifier);
       QCOMPARE(f.nom()->text(), QStringLiteral("\u00E9\u20AC"));
       f.click("valider");
     },
     record(11, "\xE9\x80", 2, "6.55957")},
    {"Enter in a text box presses no button", kFRF, 1, ".",
     [](Fixture& f) {
       f.retype(f.taux(), "7");
       QTest::keyClick(f.taux(), Qt::Key_Return);
       QTest::keyClick(f.nom(), Qt::Key_Return);
       QVERIFY(f.dialog->isVisible());
     },
     kFRF},
    {"Escape stores and saves nothing", kFRF, 1, ".",
     [](Fixture& f) {
       f.retype(f.nom(), "NEW");
       QTest::keyClick(f.nom(), Qt::Key_Escape);
     },
     kFRF,
     [](Fixture& f) {
       QVERIFY(!f.dialog->isVisible());
       QCOMPARE(f.calc.table[1].currencyName, std::string("FRF"));
     }},
};

bool runningAsRoot() { return geteuid() == 0; }

// Makes a folder refuse new files. Permission bits do that for a user; root ignores them, but
// not the file system's immutable flag, which refuses with "operation not permitted".
bool makeReadOnly(const QString& folder, bool on) {
  if (!runningAsRoot()) {
    const QFile::Permissions write = on ? QFile::Permissions() : QFile::WriteOwner;
    return QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | write);
  }
  return QProcess::execute(QStringLiteral("chattr"),
                           {on ? QStringLiteral("+i") : QStringLiteral("-i"), folder}) == 0;
}

// Gives the folder back its write permission when the test ends, however it ends.
struct WritableAgain {
  QString folder;
  ~WritableAgain() {
    if (!folder.isEmpty()) makeReadOnly(folder, false);
  }
};

}  // namespace

class ConfigurationDialogTest : public QObject {
  Q_OBJECT

  std::unique_ptr<MessageCatcher> messages_;
  bool messageExpected_ = false;

 private slots:
  void initTestCase() { installFontSubstitutions(); }

  void init() {
    messages_ = std::make_unique<MessageCatcher>();
    messageExpected_ = false;
  }

  void cleanup() {
    if (!messageExpected_) QCOMPARE(messages_->texts, QStringList());
    messages_.reset();
  }

  void opensWithTheRowsFields_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(kShownCases)); ++i) QTest::newRow(kShownCases[i].name) << i;
  }

  void opensWithTheRowsFields() {
    QFETCH(int, index);
    const ShownCase& c = kShownCases[index];
    Fixture f(c.file, c.row, c.separator);
    if (c.reloadedFile) {
      writeBytes(f.path, *c.reloadedFile);
      loadSettings(f.calc);
    }
    f.open();
    QCOMPARE(f.taux()->text(), c.taux);
    QCOMPARE(f.nom()->text(), c.nom);
    QCOMPARE(f.Nbdecimal()->currentIndex(), c.decimalsIndex);
    QCOMPARE(f.framed(), c.framed);
  }

  // A record cut short: its row holds values the file does not, so OK writes nothing, says where
  // the file stops being readable, and the dialog stays as typed.
  void aRecordCutShortIsRefusedNamingItsLine() {
    Fixture f(kFRF + " 25 \r\nGBP\r\n 2", 2);
    f.open();
    f.retype(f.taux(), "0.85");
    f.click("valider");
    messageExpected_ = true;
    QTRY_COMPARE(messages_->texts.size(), 1);
    QVERIFY2(messages_->texts[0].contains(QString::fromUtf8("\u00E0 partir de sa ligne 8.")),
             qPrintable(messages_->texts[0]));
    QCOMPARE(readBytes(f.path), kFRF + " 25 \r\nGBP\r\n 2");
    QVERIFY(f.dialog->isVisible());
    QCOMPARE(f.taux()->text(), QStringLiteral("0.85"));
  }

  void storesAndSaves_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(kEditCases)); ++i) QTest::newRow(kEditCases[i].name) << i;
  }

  void storesAndSaves() {
    QFETCH(int, index);
    const EditCase& c = kEditCases[index];
    Fixture f(c.before, c.row, c.separator);
    f.open();
    c.act(f);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(readBytes(f.path), c.after);
    if (c.check) c.check(f);
  }

  // A row that shows a flag beyond the palette frames the European Union's entry, which the
  // settings file holds for it. OK with that entry keeps the row's own flag, under its new name
  // too; another entry, or delete, ends it. A name's flag left from a row deleted elsewhere is
  // not given to a row that chooses the entry itself.
  void aRowsOwnFlagStaysOnTheEuropeanUnionsEntryOnly_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("click");  // the palette entry clicked, -1 for none
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("remove");
    QTest::addColumn<QByteArray>("flags");
    const QByteArray header = "varnotel flags 1\r\n";
    QTest::newRow("OK keeps it") << 1 << -1 << QByteArray() << false << header + "US\tUSD\r\n";
    QTest::newRow("a new name keeps it") << 1 << -1 << QByteArray("US$") << false << header + "US\tUS$\r\n";
    QTest::newRow("the entry clicked again keeps it")
        << 1 << 37 << QByteArray() << false << header + "US\tUSD\r\n";
    QTest::newRow("another entry ends it") << 1 << 11 << QByteArray() << false << header;
    QTest::newRow("delete ends it") << 1 << -1 << QByteArray() << true << header;
    QTest::newRow("a name's flag left from elsewhere is not taken")
        << 2 << 37 << QByteArray() << false << header + "US\tUSD\r\n";
  }

  void aRowsOwnFlagStaysOnTheEuropeanUnionsEntryOnly() {
    QFETCH(int, row);
    QFETCH(int, click);
    QFETCH(QByteArray, name);
    QFETCH(bool, remove);
    QFETCH(QByteArray, flags);
    Fixture f(record(37, "USD", 2, " 1.1415 ") + record(40, "GBP", 2, " 0.8702 "), row);
    const QString flagFile = f.dir.filePath(QStringLiteral("varnotel.flags"));
    writeBytes(flagFile, "varnotel flags 1\r\nUS\tUSD\r\nCA\tGBP\r\n");
    f.open();
    if (row == 1) QCOMPARE(f.framed(), std::optional<int>(37));
    if (click >= 0) QTest::mouseClick(f.flag(click), Qt::LeftButton);
    if (!name.isEmpty()) f.retype(f.nom(), QString::fromLatin1(name));
    f.click(remove ? "supprimer" : "valider");
    QCOMPARE(readBytes(flagFile), flags);
  }

  void layoutPaletteAndFocus() {
    Fixture f(kFRF, 1);
    Configuration& dialog = f.open();
    QCOMPARE(dialog.findChild<QWidget*>(QStringLiteral("client"))->size(), QSize(263, 240));
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);

    // Entry 41 sits in the fifth cell of the third line, ahead of 18 and 19.
    const struct {
      int index, left, top;
    } cells[] = {{0, 120, 1020},   {17, 1740, 1740}, {41, 2280, 1740},
                 {18, 2820, 1740}, {19, 3360, 1740}, {40, 3360, 2820}};
    for (const auto& cell : cells) {
      QCOMPARE(f.flag(cell.index)->geometry(), QRect(cell.left / 15, cell.top / 15, 32, 20));
    }

    // fond is drawn behind the flag it frames: magenta in its margin, the flag's own colours inside.
    QTest::mouseClick(f.flag(24), Qt::LeftButton);
    QCOMPARE(f.framed(), std::optional<int>(24));
    const QImage shot = dialog.findChild<QWidget*>(QStringLiteral("client"))->grab().toImage();
    const QRect flagBox = f.flag(24)->geometry();
    QCOMPARE(shot.pixelColor(flagBox.left() - 2, flagBox.center().y()), QColor(192, 0, 192));
    QVERIFY(shot.pixelColor(flagBox.center()) != QColor(192, 0, 192));

    // Resting the mouse on a flag shows its tag.
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), f.flag(11)->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(f.flag(11), &help);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("FR"));
    QToolTip::hideText();

    // The focus starts in the rate box and Tab follows taux, nom, valider, supprimer, Nbdecimal.
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(QApplication::focusWidget(), f.taux());
    // Tab follows taux, nom, valider, supprimer, Nbdecimal, then the palette at its chosen flag.
    QStringList order;
    for (int i = 0; i < 7; ++i) {
      QWidget* focused = QApplication::focusWidget();
      while (focused && focused->objectName().isEmpty()) focused = focused->parentWidget();
      order << (focused ? focused->objectName() : QStringLiteral("?"));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(order, QStringList({"taux", "nom", "valider", "supprimer", "Nbdecimal", "flag_24", "taux"}));
  }

  void paletteNeighbours() {
    const struct {
      int from;
      PaletteMove move;
      std::optional<int> to;
    } cases[] = {
        {5, PaletteMove::Right, 6},   {6, PaletteMove::Right, 7},    // a line's end goes on to the next line
        {7, PaletteMove::Left, 6},    {17, PaletteMove::Right, 41},  // entry 41 where the grid puts it
        {41, PaletteMove::Right, 18}, {41, PaletteMove::Up, 11},    {41, PaletteMove::Down, 24},
        {0, PaletteMove::Left, {}},   {40, PaletteMove::Right, {}}, {3, PaletteMove::Up, {}},
        {38, PaletteMove::Down, {}},  {-1, PaletteMove::Right, {}}, {42, PaletteMove::Left, {}},
    };
    for (const auto& c : cases) {
      QCOMPARE(paletteNeighbour(c.from, c.move), c.to);
    }
  }

  // Tab reaches the chosen flag; the arrows move a ring that marks the focus, Space chooses the
  // ringed flag as a click does, Enter chooses nothing and closes nothing, and Alt+O saves it.
  void thePaletteByKeyboard() {
    Fixture f(kFRF, 1);  // FRF has the French flag, entry 11
    Configuration& dialog = f.open();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QWidget* ring = dialog.findChild<QWidget*>(QStringLiteral("flagFocus"));
    QVERIFY(ring && !ring->isVisible());
    f.Nbdecimal()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.flag(11));

    const auto ringed = [&](int index) {
      const QRect box = f.flag(index)->geometry();
      const QImage shot = dialog.findChild<QWidget*>(QStringLiteral("client"))->grab().toImage();
      return ring->isVisible() && ring->geometry() == box.adjusted(-3, -3, 3, 3) &&
             shot.pixelColor(box.left() - 2, box.center().y()) == QColor(0, 0, 0) &&
             shot.pixelColor(box.center().x(), box.top() - 3) == QColor(0, 0, 0);
    };
    QVERIFY(ringed(11));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), f.flag(18));
    QVERIFY(ringed(18));
    QCOMPARE(f.framed(), std::optional<int>(11));  // moving chooses nothing

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(f.framed(), std::optional<int>(18));
    QCOMPARE(dialog.selectedFlag(), 18);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.selectedFlag(), 18);

    // The tab stop follows the focus: Tab leaves the palette, Shift+Tab comes back to the same flag.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.taux());
    QVERIFY(!ring->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), f.flag(19));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
    QTRY_VERIFY(!dialog.isVisible());
    QCOMPARE(readBytes(f.path), record(18, "FRF", 2, "6.55957"));
  }

  void runConfigurationShowsTheDialogModallyAndCentred() {
    QTemporaryDir dir;
    CALC calc;
    calc.settingsPath = dir.filePath(QStringLiteral("varnotel.cnf")).toStdString();
    loadSettings(calc);
    calc.configRow = 3;
    QPointer<QWidget> seen;
    QTimer::singleShot(0, [&] {
      QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
      seen = QApplication::activeModalWidget();
      const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
      QVERIFY((seen->geometry().center() - centre).manhattanLength() <= 2);
      QTest::mouseClick(seen->findChild<QPushButton*>(QStringLiteral("valider")), Qt::LeftButton);
    });
    runConfiguration(calc, nullptr);
    QCOMPARE(seen ? seen->objectName() : QString("destroyed"), QStringLiteral("destroyed"));
    QCOMPARE(readBytes(dir.filePath(QStringLiteral("varnotel.cnf"))), record(5, "", 2, "1"));
  }

  // A rate beyond the range of a number would stop the next load at its row; delete writes no rate.
  void refusesARateThatWouldNotReadBack_data() {
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("1E400 is refused") << "1E400"
                                      << "valider" << true << kFRF + kESP;
    QTest::newRow("-1E400 with a comma is refused") << "-1,5E400"
                                                    << "valider" << true << kFRF + kESP;
    QTest::newRow("1E-400 is saved, reading back as 0")
        << "1E-400"
        << "valider" << false << kFRF + record(8, "ESP", 0, "1E-400");
    QTest::newRow("delete with 1E400 in the rate box still deletes") << "1E400"
                                                                     << "supprimer" << false << kFRF;
  }

  void refusesARateThatWouldNotReadBack() {
    QFETCH(QString, rate);
    QFETCH(QString, button);
    QFETCH(bool, refused);
    QFETCH(QByteArray, after);
    messageExpected_ = refused;
    Fixture f(kFRF + kESP, 2);
    f.open();
    f.retype(f.taux(), rate);
    f.click(button.toLatin1().constData());
    QCOMPARE(readBytes(f.path), after);
    QCOMPARE(f.dialog->isVisible(), refused);
    if (!refused) return;
    QTRY_COMPARE(messages_->texts.size(), 1);
    QVERIFY2(messages_->texts[0].contains(rate), qPrintable(messages_->texts[0]));
    QCOMPARE(f.taux()->text(), rate);
    QCOMPARE(f.calc.table[2].rate, Value(166.386));
  }

  // Another program (a second window of this one) changed the file after the dialog opened.
  void savesIntoTheFileAsItStandsNow_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QByteArray>("meanwhile");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<QString>("message");
    const QString changed = QString::fromUtf8("modifié ou supprimé cette devise");
    QTest::newRow("a record added meanwhile stays")
        << 1 << kFRF + kESP + kDEM << record(11, "NEW", 2, "6.55957") + kESP + kDEM << QString();
    QTest::newRow("ours is added after a record added meanwhile")
        << 3 << kFRF + kESP + kDEM << kFRF + kESP + kDEM + record(5, "NEW", 2, "1") << QString();
    QTest::newRow("a record changed meanwhile is not overwritten")
        << 2 << kFRF + record(8, "ESP", 0, " 170 ") << kFRF + record(8, "ESP", 0, " 170 ") << changed;
    QTest::newRow("a record deleted meanwhile is not written again") << 2 << kFRF << kFRF << changed;
    QTest::newRow("a new record finds all 19 rows taken")
        << 3 << QByteArray(kFive + kFive + kFive + kFRF + kESP + kITL + kDEM)
        << QByteArray(kFive + kFive + kFive + kFRF + kESP + kITL + kDEM)
        << QString::fromUtf8("rempli les 19 lignes");
  }

  void savesIntoTheFileAsItStandsNow() {
    QFETCH(int, row);
    QFETCH(QByteArray, meanwhile);
    QFETCH(QByteArray, after);
    QFETCH(QString, message);
    messageExpected_ = !message.isEmpty();
    Fixture f(kFRF + kESP, row);
    f.open();
    writeBytes(f.path, meanwhile);
    f.retype(f.nom(), "NEW");
    f.click("valider");
    QCOMPARE(readBytes(f.path), after);
    QVERIFY(!f.dialog->isVisible());
    if (message.isEmpty()) return;
    QTRY_COMPARE(messages_->texts.size(), 1);
    QVERIFY2(messages_->texts[0].contains(message), qPrintable(messages_->texts[0]));
    QCOMPARE(f.calc.table[static_cast<std::size_t>(row)].currencyName, row == 2 ? std::string("ESP") : "");
  }

  void failedSaveKeepsTheDialogAndTheFile_data() {
    // The reason is given in French whatever the language of the system's own messages.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a folder that does not exist")
        << "missing" << QString::fromUtf8("le dossier n\u2019existe pas");
    QTest::newRow("a folder whose place a regular file takes")
        << "file" << QString::fromUtf8("un \u00E9l\u00E9ment du chemin n\u2019est pas un dossier");
    QTest::newRow("a read-only folder") << "readonly" << QString::fromUtf8("permission refus\u00E9e");
    QTest::newRow("a named pipe in the file's place")
        << "pipe" << QStringLiteral("ce n’est pas un fichier ordinaire (périphérique, tube nommé ou socket)");
  }

  void failedSaveKeepsTheDialogAndTheFile() {
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    messageExpected_ = true;
    QTemporaryDir dir;
    QString folder = dir.filePath(QStringLiteral("settings"));
    // The command-line prefix of the settings path: the folder and its final separator.
    QString prefix = folder + "/";
    std::optional<QByteArray> old;
    WritableAgain writable;
    if (kind == "pipe") {
      // A save replaces only a regular file, and leaves the pipe in its place.
      QVERIFY(QDir().mkpath(folder));
      QCOMPARE(mkfifo(QFile::encodeName(prefix + kSettingsFileName).constData(), 0600), 0);
    } else if (kind == "missing") {
      // nothing at `folder`
    } else if (kind == "file") {
      writeBytes(folder, "not a folder");
    } else {
      QVERIFY(QDir().mkpath(folder));
      writeBytes(prefix + kSettingsFileName, kFRF + kESP);
      old = kFRF + kESP;
      if (!makeReadOnly(folder, true)) QSKIP("this file system cannot make a folder read-only for root");
      writable.folder = folder;
      if (runningAsRoot()) reason = QString::fromUtf8("op\u00E9ration non permise");
    }
    const QString path = prefix + kSettingsFileName;
    CALC calc;
    calc.settingsPath = path.toStdString();
    loadSettings(calc);
    calc.configRow = 1;
    const CurrencyRow before = calc.table[1];
    Configuration dialog(calc, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* nom = dialog.findChild<QLineEdit*>(QStringLiteral("nom"));
    nom->selectAll();
    QTest::keyClicks(nom, "NEW");

    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("valider")), Qt::LeftButton);
    QTRY_COMPARE(messages_->texts.size(), 1);
    QVERIFY(messages_->texts[0].startsWith(QStringLiteral("Impossible d\u2019enregistrer les devises")));
    QVERIFY(messages_->texts[0].contains(path));
    QVERIFY2(messages_->texts[0].endsWith(QString::fromUtf8("\u00A0: ") + reason),
             qPrintable(messages_->texts[0]));
    QCOMPARE(messages_->icons[0], QMessageBox::Warning);
    QVERIFY(dialog.isVisible());
    QCOMPARE(nom->text(), QStringLiteral("NEW"));
    QCOMPARE(calc.table[1].currencyName, before.currencyName);
    QCOMPARE(calc.table[1].flagIndex, before.flagIndex);

    // A failed delete leaves the framed flag as the one the next OK stores.
    const std::int16_t framed = dialog.selectedFlag();
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("supprimer")), Qt::LeftButton);
    QTRY_COMPARE(messages_->texts.size(), 2);
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.selectedFlag(), framed);
    QCOMPARE(calc.table[1].flagIndex, before.flagIndex);

    QTest::keyClick(nom, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    if (old) {
      QCOMPARE(readBytes(path), *old);
      QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList({QFileInfo(path).fileName()}));
    } else if (kind == "file") {
      QCOMPARE(readBytes(folder), QByteArray("not a folder"));
    } else if (kind == "pipe") {
      struct stat status {};
      QVERIFY(lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISFIFO(status.st_mode));
      QCOMPARE(QDir(folder).entryList(QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
               QStringList({QFileInfo(path).fileName()}));
    } else {
      QVERIFY(!QFileInfo::exists(folder));
    }
  }
};

QTEST_MAIN(ConfigurationDialogTest)
#include "configuration_dialog_test.moc"
