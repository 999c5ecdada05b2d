// Widget tests of the main window: layout, rows drawn from the settings, selection, keys, focus.
#include "ui/main_window/calculator_window.hpp"

#include <sys/stat.h>

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <tuple>

#include "core/currency_table.hpp"
#include "tests/support/settings_lines.hpp"
#include "ui/about/maker_info.hpp"
#include "ui/main_window/readout.hpp"
#include "ui/widgets/artwork.hpp"

using varnotel::CALC;
using varnotel::Calculator;
using varnotel::Readout;

namespace {

const QByteArray kTwoRecords = records({" 11 ", "FRF", " 2 ", " 6.55957 ", " 5 ", "DEM", " 2 ", " 1.95583 "});

// Counts the key presses that reach widgets it watches.
class KeyCounter : public QObject {
 public:
  int presses = 0;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) ++presses;
    return false;
  }
};

}  // namespace

class CalculatorWindowTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;
  CALC calc_;
  const varnotel::Clock clock_;
  std::unique_ptr<Calculator> window_;

  void writeSettings(const QByteArray& content) {
    QFile file(dir_.filePath("varnotel.cnf"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
  }

  // A fresh window on a settings file with `content` (none when null).
  void start(const QByteArray& content) {
    QFile::remove(dir_.filePath("varnotel.cnf"));
    if (!content.isNull()) writeSettings(content);
    calc_ = CALC{};
    calc_.settingsPath = dir_.filePath("varnotel.cnf").toStdString();
    window_ = std::make_unique<Calculator>(calc_, clock_);
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }

  // Runs `open`, which shows a modal dialog and waits for it; closes that dialog unconfirmed as
  // soon as it is up and returns its name (a message box's text).
  static QString dialogOpenedBy(const std::function<void()>& open) {
    QString opened;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        const auto* box = qobject_cast<QMessageBox*>(modal);
        opened = box != nullptr ? box->text() : modal->objectName();
        modal->close();
      }
    });
    poll.start(10);
    open();
    return opened;
  }

  template <typename T = QWidget>
  T* control(const QString& name) {
    T* widget = window_->findChild<T*>(name);
    if (!widget) qFatal("no control %s", qPrintable(name));
    return widget;
  }
  Readout* readout(int row) { return control<Readout>(QStringLiteral("readout_%1").arg(row)); }
  QLabel* flag(int row) { return control<QLabel>(QStringLiteral("flag_%1").arg(row)); }
  QLabel* name(int row) { return control<QLabel>(QStringLiteral("monnaie_%1").arg(row)); }

  // Row `active` is the active row, and only its readout has the selected look.
  void verifySelected(int active) {
    QCOMPARE(calc_.activeRow, active);
    for (int row = 0; row < varnotel::kRowCount; ++row) {
      const bool selected = row == active;
      QLabel* label = readout(row);
      QCOMPARE(label->palette().color(QPalette::Window),
               selected ? QColor(255, 255, 0) : QColor(128, 255, 255));
      QCOMPARE(label->font().pointSizeF(), selected ? 13.5 : 12.0);
      QCOMPARE(label->height(), selected ? 33 : 27);
    }
  }

  // A key press as the keyboard sends it to the window, a repeat of a held key when `repeat`.
  void press(Qt::Key key, bool repeat = false) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, QString(), repeat);
    QApplication::sendEvent(window_->windowHandle(), &event);
  }

  // Types through the window, as the keyboard does: the key reaches the window before its controls.
  void type(const char* keys) {
    for (const char* key = keys; *key; ++key) {
      if (*key == '\n')
        QTest::keyClick(window_->windowHandle(), Qt::Key_Return);
      else
        QTest::keyClick(window_->windowHandle(), *key);
    }
  }

 private slots:
  void initTestCase() { QVERIFY(dir_.isValid()); }
  void cleanup() {
    QVERIFY2(!QApplication::activeModalWidget(), "an unexpected modal dialog is open");
    window_.reset();
  }

  void windowIsFixedWithCloseBoxOnly() {
    start(kTwoRecords);
    QCOMPARE(window_->windowTitle(), QStringLiteral("Varnotel"));
    QCOMPARE(window_->size(), QSize(372, 498));
    QCOMPARE(window_->minimumSize(), window_->maximumSize());
    const Qt::WindowFlags flags = window_->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!window_->windowIcon().isNull());
    QCOMPARE(control<QLabel>("nover")->text(), QStringLiteral("v. 1.0.0"));
    QCOMPARE(control<QLabel>("Label1")->text(), varnotel::makerInfo().copyright);
  }

  // Every control at its place, in pixels at 96 dpi (15 twips to a pixel).
  void controlsStandWhereTheLayoutPutsThem() {
    start(kTwoRecords);  // rows 1 and 2 show 32 x 20 pictures, rows 3..19 empty bordered boxes
    struct Place {
      const char* name;
      QRect geometry;
    };
    const Place fixed[] = {
        {"Number_7", {284, 4, 28, 28}},      {"Number_8", {312, 4, 28, 28}},
        {"Number_9", {340, 4, 28, 28}},      {"Number_4", {284, 32, 28, 28}},
        {"Number_5", {312, 32, 28, 28}},     {"Number_6", {340, 32, 28, 28}},
        {"Number_1", {284, 60, 28, 28}},     {"Number_2", {312, 60, 28, 28}},
        {"Number_3", {340, 60, 28, 28}},     {"Number_0", {284, 88, 56, 28}},
        {"Decimal", {340, 88, 28, 28}},      {"Cancel", {296, 124, 28, 28}},
        {"CancelEntry", {328, 124, 28, 28}}, {"Operator_1", {296, 156, 28, 28}},
        {"Operator_3", {328, 156, 28, 28}},  {"Operator_2", {296, 188, 28, 28}},
        {"Operator_0", {328, 188, 28, 28}},  {"Percent", {312, 220, 28, 28}},
        {"Operator_4", {288, 252, 77, 45}},  {"copier", {284, 360, 21, 21}},
        {"coller", {312, 360, 21, 21}},      {"Imprimer", {340, 360, 21, 21}},
        {"arret", {332, 384, 29, 25}},       {"calculatrice", {284, 388, 33, 23}},
        {"Shape1", {276, -4, 97, 517}},      {"nover", {288, 412, 77, 17}},
        {"Label1", {279, 476, 93, 17}},      {"Image1", {40, 8, 16, 21}},
        {"flag_0", {4, 8, 27, 19}},          {"readout_0", {80, 8, 192, 25}},
        {"flag_1", {4, 40, 32, 20}},         {"flag_2", {4, 64, 32, 20}},
    };
    for (const Place& place : fixed) QCOMPARE(control(place.name)->geometry(), place.geometry);
    for (int row = 1; row < varnotel::kRowCount; ++row) {
      const int top = 40 + 24 * (row - 1);
      QCOMPARE(readout(row)->geometry(), QRect(80, top, 192, 21));
      QCOMPARE(name(row)->geometry(), QRect(34, top, 45, 21));
      if (row >= 3) QCOMPARE(flag(row)->geometry(), QRect(4, top, 27, 19));
    }
  }

  void buttonsCarryCaptionsRolesAndPointers() {
    start(kTwoRecords);
    QCOMPARE(control<QPushButton>("Cancel")->text(), QStringLiteral("&C"));
    QCOMPARE(control<QPushButton>("CancelEntry")->text(), QStringLiteral("C&E"));
    QCOMPARE(control<QPushButton>("Operator_2")->text(), QStringLiteral("X"));
    QVERIFY(control<QPushButton>("Operator_4")->isDefault());
    const char* tips[][2] = {{"copier", "Copier"},
                             {"coller", "Coller"},
                             {"Imprimer", "Imprimer"},
                             {"arret", "Quitter"},
                             {"calculatrice", "Calculatrice"}};
    for (const auto& [name, tip] : tips) QCOMPARE(control(name)->toolTip(), QString::fromUtf8(tip));
    for (QPushButton* button : window_->findChildren<QPushButton*>()) {
      QVERIFY2(!button->accessibleName().isEmpty(), qPrintable(button->objectName()));
      QCOMPARE(button->cursor().shape(), Qt::UpArrowCursor);
    }
    QCOMPARE(flag(0)->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(flag(1)->cursor().shape(), Qt::UpArrowCursor);
    QCOMPARE(readout(0)->spokenName(), QStringLiteral("Euro, 0."));
    QCOMPARE(readout(1)->spokenName(), QStringLiteral("FRF, 0."));
  }

  void rowsShowTheirLoadedState_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<int>("filledRows");  // rows 1..n show picture, name and readout
    QTest::addColumn<int>("firstReset");  // rows from here on: empty bordered box, no name, no readout
    QTest::newRow("missing file") << QByteArray() << 0 << 1;
    QTest::newRow("empty file") << QByteArray("") << 0 << 1;
    QTest::newRow("two records") << kTwoRecords << 2 << 3;
    // Record 3's flag index is outside the palette: its name and readout show, its box stays as
    // it was at start (no picture, no border), and the rows after it are reset.
    QTest::newRow("flag index 50 in record 3")
        << kTwoRecords + records({" 50 ", "XXX", " 2 ", " 3 "}) << 2 << 4;
  }
  void rowsShowTheirLoadedState() {
    QFETCH(QByteArray, settings);
    QFETCH(int, filledRows);
    QFETCH(int, firstReset);
    start(settings);
    QVERIFY(readout(0)->isVisible());
    QVERIFY(!flag(0)->pixmap().isNull());
    for (int row = 1; row < varnotel::kRowCount; ++row) {
      const QString at = QStringLiteral("row %1").arg(row);
      if (row <= filledRows) {
        QVERIFY2(!flag(row)->pixmap().isNull(), qPrintable(at));
        QCOMPARE(flag(row)->frameShape(), QFrame::NoFrame);
        QVERIFY2(!name(row)->text().isEmpty() && readout(row)->isVisible(), qPrintable(at));
      } else if (row < firstReset) {
        QVERIFY2(flag(row)->pixmap().isNull(), qPrintable(at));
        QCOMPARE(flag(row)->frameShape(), QFrame::NoFrame);
        QCOMPARE(name(row)->text(), QStringLiteral("XXX"));
        QVERIFY2(readout(row)->isVisible(), qPrintable(at));
      } else {
        QVERIFY2(flag(row)->pixmap().isNull(), qPrintable(at));
        QCOMPARE(flag(row)->frameShape(), QFrame::Box);
        QVERIFY2(name(row)->text().isEmpty() && !readout(row)->isVisible(), qPrintable(at));
      }
    }
  }

  // "&C" reruns the load step: a row reset once keeps its border when it is filled again.
  void clearReloadsAndTheBorderStays() {
    start(records({" 11 ", "FRF", " 2 ", " 6.55957 "}));
    QCOMPARE(flag(2)->frameShape(), QFrame::Box);
    writeSettings(kTwoRecords);
    QTest::mouseClick(control("Cancel"), Qt::LeftButton);
    QCOMPARE(name(2)->text(), QStringLiteral("DEM"));
    QVERIFY(readout(2)->isVisible());
    QCOMPARE(flag(2)->frameShape(), QFrame::Box);
    QCOMPARE(flag(2)->size(), QSize(34, 22));  // the 32 x 20 picture inside its border
    QCOMPARE(flag(1)->frameShape(), QFrame::NoFrame);
  }

  void selectingARowHighlightsItsReadout() {
    start(kTwoRecords);
    QWidget* focused = window_->focusWidget();
    QTest::mouseClick(readout(1), Qt::LeftButton);
    verifySelected(1);
    if (QTest::currentTestFailed()) return;
    for (int row = 0; row < varnotel::kRowCount; ++row) QCOMPARE(readout(row)->text(), QStringLiteral("0."));
    QCOMPARE(window_->focusWidget(), focused);
    // Taller than the row pitch, each readout hides under the next one; row 0's lies over row 1's.
    QCOMPARE(window_->childAt(150, 68), readout(2));
    QTest::mouseClick(readout(0), Qt::LeftButton);
    QCOMPARE(window_->childAt(150, 40), readout(0));
  }

  // Up, Down, Home and End choose the active row among the Euro row and the used rows, exactly
  // as a click on its readout does: the same looks, the texts and the focus left alone.
  void arrowKeysChooseTheActiveRow() {
    start(kTwoRecords + records({" 7 ", "CHF", " 2 ", " 1.1 "}));
    type("12");
    auto* seven = control<QPushButton>("Number_7");
    seven->setFocus();
    struct Step {
      Qt::Key key;
      int active;
    };
    const Step steps[] = {{Qt::Key_Down, 1}, {Qt::Key_Down, 2}, {Qt::Key_Down, 3}, {Qt::Key_Down, 3},
                          {Qt::Key_Up, 2},   {Qt::Key_Home, 0}, {Qt::Key_Up, 0},   {Qt::Key_End, 3}};
    for (const Step& step : steps) {
      QTest::keyClick(window_->windowHandle(), step.key);
      verifySelected(step.active);
      if (QTest::currentTestFailed()) return;
      QCOMPARE(window_->focusWidget(), seven);
    }
    QCOMPARE(readout(0)->text(), QStringLiteral("12."));
    type("c5");  // the keypad now types into row 3
    QCOMPARE(readout(3)->text(), QStringLiteral("5."));
  }

  // Down held over all nineteen rows: each repeat moves one row, and only one readout ever looks
  // selected; Up held brings it back.
  void heldArrowStepsOneRowAtATime() {
    QByteArray nineteen;
    for (int row = 1; row < varnotel::kRowCount; ++row) nineteen += records({" 5 ", "DEM", " 2 ", " 2 "});
    start(nineteen);
    for (const auto& [key, first, last] : {std::tuple{Qt::Key_Down, 1, 19}, std::tuple{Qt::Key_Up, 18, 0}}) {
      const int direction = first < last ? 1 : -1;
      for (int active = first; active != last + direction; active += direction) {
        press(key, active != first);
        verifySelected(active);
        if (QTest::currentTestFailed()) return;
      }
      press(key, true);  // past the last row the key does nothing
      verifySelected(last);
      QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
      QApplication::sendEvent(window_->windowHandle(), &release);
    }
  }

  void flagToolTipIsTheTagAndStays() {
    start(kTwoRecords);
    auto hover = [&](int row) {
      QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), flag(row)->mapToGlobal(QPointF(3, 3)), Qt::NoButton,
                       Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(flag(row), &move);
    };
    hover(0);
    hover(1);
    QCOMPARE(flag(0)->toolTip(), QString());
    QCOMPARE(flag(1)->toolTip(), QStringLiteral("FR"));
    writeSettings(QByteArray(""));  // row 1 becomes unused but keeps its tag
    QTest::mouseClick(control("Cancel"), Qt::LeftButton);
    hover(1);
    QCOMPARE(flag(1)->toolTip(), QStringLiteral("FR"));
  }

  // A row holding the European Union's entry shows the flag the flag file names for it, with its
  // tag and its country's name; any file that does not read (or a named pipe, which is not
  // opened) leaves the palette's flag, and the settings file is never touched.
  void aRowShowsItsOwnFlagFromTheFlagFile_data() {
    QTest::addColumn<QByteArray>("flags");  // null: a named pipe in the file's place
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QString>("name");
    const QString eu = QStringLiteral("EU");
    const QString europe = QString::fromUtf8("Union europ\u00E9enne");
    QTest::newRow("its own flag") << QByteArray("varnotel flags 1\r\nUS\tUSD\r\n") << QStringLiteral("US")
                                  << QString::fromUtf8("\u00C9tats-Unis");
    QTest::newRow("a shared currency's picture")
        << QByteArray("varnotel flags 1\r\nXOF\tUSD\r\n") << QStringLiteral("XOF")
        << QString::fromUtf8("\u00C9tats de l\u2019Union mon\u00E9taire ouest-africaine");
    QTest::newRow("no file") << QByteArray("") << eu << europe;
    QTest::newRow("damaged") << QByteArray("varnotel flags 1\r\nUS USD") << eu << europe;
    QTest::newRow("a named pipe") << QByteArray() << eu << europe;
    QTest::newRow("a row deleted elsewhere") << QByteArray("varnotel flags 1\r\nJP\tJPY\r\n") << eu << europe;
  }

  void aRowShowsItsOwnFlagFromTheFlagFile() {
    QFETCH(QByteArray, flags);
    QFETCH(QString, tip);
    QFETCH(QString, name);
    const QByteArray settings =
        records({" 37 ", "USD", " 2 ", " 1.1415 ", " 11 ", "FRF", " 2 ", " 6.55957 "});
    const QString flagFile = dir_.filePath("varnotel.flags");
    QFile::remove(flagFile);
    if (flags.isNull()) {
      QCOMPARE(::mkfifo(QFile::encodeName(flagFile).constData(), 0600), 0);
    } else if (!flags.isEmpty()) {
      QFile file(flagFile);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(flags);
    }
    start(settings);
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), flag(1)->mapToGlobal(QPointF(3, 3)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(flag(1), &move);
    QCOMPARE(flag(1)->toolTip(), tip);
    QCOMPARE(flag(1)->accessibleName(), name);
    const QPixmap expected = tip == QStringLiteral("EU")
                                 ? varnotel::flagPixmap(37, flag(1)->devicePixelRatioF())
                                 : varnotel::extraFlagPixmap(tip.toStdString(), flag(1)->devicePixelRatioF());
    QCOMPARE(flag(1)->pixmap().toImage(), expected.toImage());
    QCOMPARE(flag(2)->accessibleName(), QStringLiteral("France"));
    QFile cnf(dir_.filePath("varnotel.cnf"));
    QVERIFY(cnf.open(QIODevice::ReadOnly));
    QCOMPARE(cnf.readAll(), settings);
    QFile::remove(flagFile);
  }

  // Typed keys reach the keyboard mapping first, whichever button has the focus; Enter does "="
  // once and goes no further, so neither the focused control nor the default button sees it.
  void keyPreviewAndEnter() {
    start(kTwoRecords);
    QTest::mouseClick(readout(1), Qt::LeftButton);
    auto* seven = control<QPushButton>("Number_7");
    seven->setFocus();
    type("12");
    QCOMPARE(readout(1)->text(), QStringLiteral("12."));
    type("+3");
    QCOMPARE(readout(1)->text(), QStringLiteral("3."));

    QSignalSpy equalsClicks(control<QPushButton>("Operator_4"), &QPushButton::clicked);
    KeyCounter anyWidget;
    qApp->installEventFilter(&anyWidget);
    seven->setFocus();
    type("\n");
    qApp->removeEventFilter(&anyWidget);
    QCOMPARE(anyWidget.presses, 0);
    QCOMPARE(equalsClicks.count(), 0);
    QCOMPARE(readout(1)->text(), QStringLiteral("15"));
    QCOMPARE(readout(0)->text(), QStringLiteral("2.29"));  // every readout shows its new text at once
    QCOMPARE(readout(2)->text(), QStringLiteral("4.47"));

    KeyCounter atSeven;  // a key other than Enter goes on to the focused control
    seven->setFocus();
    seven->installEventFilter(&atSeven);
    type(".");
    QCOMPARE(atSeven.presses, 1);
  }

  void keysReachTheirOperations_data() {
    QTest::addColumn<QByteArray>("keys");
    QTest::addColumn<QString>("shown");
    QTest::newRow("star multiplies") << QByteArray("4*5\n") << "20";
    QTest::newRow("x is no key") << QByteArray("4x5") << "45.";
    QTest::newRow("comma is no key") << QByteArray("1,5") << "15.";
    QTest::newRow("c clears") << QByteArray("5+3c") << "0.";
    QTest::newRow("E clears the entry") << QByteArray("5+3E4\n") << "9";
    QTest::newRow("percent") << QByteArray("200+5%") << "0.05";
  }
  void keysReachTheirOperations() {
    QFETCH(QByteArray, keys);
    QFETCH(QString, shown);
    start(kTwoRecords);
    type(keys.constData());
    QCOMPARE(readout(0)->text(), shown);
  }

  // The keypad's decimal key types the decimal point whichever character it carries: "," on the
  // keypad of a comma layout, as X11 (a comma key) and Windows (a point key) give it.
  void keypadDecimalKey_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<QString>("shown");
    QTest::newRow("keypad point") << int(Qt::Key_Period) << "." << true << "1.5";
    QTest::newRow("keypad comma") << int(Qt::Key_Comma) << "," << true << "1.5";
    QTest::newRow("keypad point giving a comma") << int(Qt::Key_Period) << "," << true << "1.5";
    QTest::newRow("main keyboard comma") << int(Qt::Key_Comma) << "," << false << "15.";
  }
  void keypadDecimalKey() {
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(bool, keypad);
    QFETCH(QString, shown);
    start(kTwoRecords);
    type("1");
    QTest::sendKeyEvent(QTest::Click, window_->windowHandle(), static_cast<Qt::Key>(key), text,
                        keypad ? Qt::KeypadModifier : Qt::NoModifier);
    type("5");
    QCOMPARE(readout(0)->text(), shown);
  }

  // Escape is the cancel button's key; Alt+C and Alt+E are the access keys of "&C" and "C&E".
  void cancelRoleAndAccessKeys() {
    start(kTwoRecords);
    QSignalSpy clears(control<QPushButton>("Cancel"), &QPushButton::clicked);
    QSignalSpy entryClears(control<QPushButton>("CancelEntry"), &QPushButton::clicked);
    type("5+3");
    QTest::keyClick(window_->windowHandle(), Qt::Key_Escape);
    QCOMPARE(clears.count(), 1);
    QCOMPARE(readout(0)->text(), QStringLiteral("0."));
    // An access key clicks at once, before the next key, and shows the pressed look a moment.
    type("7");
    auto* cancelEntry = control<QPushButton>("CancelEntry");
    QTest::keyClick(window_->windowHandle(), Qt::Key_E, Qt::AltModifier);
    QCOMPARE(entryClears.count(), 1);
    QVERIFY(cancelEntry->isDown());
    QTRY_VERIFY(!cancelEntry->isDown());
    QTest::keyClick(window_->windowHandle(), Qt::Key_C, Qt::AltModifier);
    QCOMPARE(clears.count(), 2);
    QCOMPARE(entryClears.count(), 1);
  }

  // The notice opens the About box. A double-click on any flag, the Euro row's and an unused
  // row's included, opens the configuration dialog on that row; the reload after it was closed
  // unconfirmed shows the rows as the file has them.
  void noticeAndFlagsOpenTheirDialogs() {
    start(kTwoRecords);
    QCOMPARE(dialogOpenedBy([&] { QTest::mouseClick(control("Label1"), Qt::LeftButton); }),
             QStringLiteral("FrmVELDAN"));
    for (const int row : {0, 2, 5}) {
      QCOMPARE(dialogOpenedBy([&] { QTest::mouseDClick(flag(row), Qt::LeftButton); }),
               QStringLiteral("Configuration"));
      QCOMPARE(calc_.configRow, row);
    }
    QCOMPARE(name(2)->text(), QStringLiteral("DEM"));
    QVERIFY(!readout(3)->isVisible());
    // Only the left button's double-click configures a row.
    QCOMPARE(dialogOpenedBy([&] { QTest::mouseDClick(flag(2), Qt::RightButton); }), QString());
  }

  // F2 opens the dialog on the active row; from the Euro row on the first free row, and with all
  // nineteen rows used it says so instead.
  void f2EditsTheActiveCurrency_data() {
    QByteArray nineteen;
    for (int row = 1; row < varnotel::kRowCount; ++row) nineteen += records({" 5 ", "DEM", " 2 ", " 2 "});
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<int>("activeRow");
    QTest::addColumn<int>("configRow");  // -1: no dialog, the message instead
    QTest::newRow("a used row") << kTwoRecords << 2 << 2;
    QTest::newRow("the Euro row: the first free row") << kTwoRecords << 0 << 3;
    QTest::newRow("the Euro row, no free row") << nineteen << 0 << -1;
  }
  void f2EditsTheActiveCurrency() {
    QFETCH(QByteArray, settings);
    QFETCH(int, activeRow);
    QFETCH(int, configRow);
    start(settings);
    QTest::mouseClick(readout(activeRow), Qt::LeftButton);
    const QString opened = dialogOpenedBy([&] { QTest::keyClick(window_->windowHandle(), Qt::Key_F2); });
    if (configRow < 0) {
      QVERIFY2(opened.startsWith(QString::fromUtf8("Les 19 lignes de devises sont occup\u00E9es")),
               qPrintable(opened));
    } else {
      QCOMPARE(opened, QStringLiteral("Configuration"));
      QCOMPARE(calc_.configRow, configRow);
    }
  }

  // Once Tab has moved the focus, the focused button's edge is a ring at least 3 : 1 against the
  // purple panel around it; without the focus the edge is the system style's.
  void focusMarkStandsOutOnThePanel() {
    start(kTwoRecords);
    QTest::keyClick(window_->windowHandle(), Qt::Key_Tab);
    const QColor panel(128, 0, 128);
    const auto luminance = [](const QColor& c) {
      const auto linear = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
      };
      return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const auto contrast = [&](const QColor& a, const QColor& b) {
      const double la = luminance(a), lb = luminance(b);
      return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    };
    const QStringList buttons = {"Number_0",   "Number_7",   "Decimal",     "Cancel", "CancelEntry",
                                 "Operator_0", "Operator_4", "Percent",     "copier", "coller",
                                 "Imprimer",   "arret",      "calculatrice"};
    for (const QString& name : buttons) {
      auto* button = control<QPushButton>(name);
      const QPoint topEdge(button->width() / 2, 0);
      const QPoint leftEdge(0, button->height() / 2);
      control("Number_1")->setFocus(Qt::OtherFocusReason);
      const QImage unfocused = button->grab().toImage();
      button->setFocus(Qt::OtherFocusReason);
      const QImage focused = button->grab().toImage();
      for (const QPoint& edge : {topEdge, leftEdge}) {
        const QColor mark = focused.pixelColor(edge * focused.devicePixelRatio());
        QVERIFY2(contrast(mark, panel) >= 3.0, qPrintable(name + QStringLiteral(": ") + mark.name()));
        QVERIFY2(unfocused.pixelColor(edge * unfocused.devicePixelRatio()) != mark, qPrintable(name));
      }
    }
  }

  void operationsMoveTheFocusToEquals_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("focusOnEquals");
    QTest::newRow("digit") << "Number_5" << true;
    QTest::newRow("operator") << "Operator_1" << true;
    QTest::newRow("clear entry") << "CancelEntry" << true;
    QTest::newRow("copy") << "copier" << true;
    QTest::newRow("paste") << "coller" << true;
    QTest::newRow("decimal point keeps the focus") << "Decimal" << false;
  }
  void operationsMoveTheFocusToEquals() {
    QFETCH(QString, button);
    QFETCH(bool, focusOnEquals);
    start(kTwoRecords);
    auto* pressed = control<QPushButton>(button);
    pressed->setFocus();
    QTest::mouseClick(pressed, Qt::LeftButton);
    QCOMPARE(window_->focusWidget(), focusOnEquals ? control("Operator_4") : pressed);
  }
};

QTEST_MAIN(CalculatorWindowTest)
#include "calculator_window_test.moc"
