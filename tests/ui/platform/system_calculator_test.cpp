// The system-calculator command on a real X server; xcalc stands in for each desktop calculator.
#include "ui/platform/system_calculator.hpp"

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <QFile>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>
#include <cstdlib>
#include <vector>

#include "ui/platform/desktop_calculators.hpp"

namespace varnotel {
namespace {

xcb_connection_t* connection() {
  return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_window_t root() { return xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root; }

// The root's children from bottom to top of the stack.
std::vector<xcb_window_t> stack() {
  xcb_query_tree_reply_t* reply =
      xcb_query_tree_reply(connection(), xcb_query_tree(connection(), root()), nullptr);
  if (reply == nullptr) return {};
  const xcb_window_t* first = xcb_query_tree_children(reply);
  std::vector<xcb_window_t> windows(first, first + xcb_query_tree_children_length(reply));
  std::free(reply);
  return windows;
}

// WM_CLASS as instance and class; xcalc takes its instance name from the name it was started by.
QByteArray wmClass(xcb_window_t window) {
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      connection(), xcb_get_property(connection(), 0, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 64),
      nullptr);
  if (reply == nullptr) return {};
  const QByteArray value(static_cast<const char*>(xcb_get_property_value(reply)),
                         xcb_get_property_value_length(reply));
  std::free(reply);
  return value;
}

// The windows of the test's calculators: xcalc under any of the names of the list.
std::vector<xcb_window_t> xcalcWindows() {
  std::vector<xcb_window_t> found;
  for (xcb_window_t window : stack()) {
    if (wmClass(window).endsWith(QByteArray("\0XCalc\0", 7))) found.push_back(window);
  }
  return found;
}

QString programName(const DesktopCalculator& calculator) {
  return QString::fromLatin1(calculator.program.data(), static_cast<qsizetype>(calculator.program.size()));
}

// A folder holding xcalc under each of `names`, made the process's whole PATH while it lives, so
// that the search finds these and nothing the machine has installed.
class CalculatorPath {
 public:
  explicit CalculatorPath(const QStringList& names) : saved_(qgetenv("PATH")) {
    const QString xcalc = QStandardPaths::findExecutable(QStringLiteral("xcalc"));
    for (const QString& name : names) QFile::link(xcalc, folder_.filePath(name));
    qputenv("PATH", QFile::encodeName(folder_.path()));
  }
  ~CalculatorPath() { qputenv("PATH", saved_); }
  CalculatorPath(const CalculatorPath&) = delete;
  CalculatorPath& operator=(const CalculatorPath&) = delete;

 private:
  QTemporaryDir folder_;
  QByteArray saved_;
};

bool isMapped(xcb_window_t window) {
  xcb_get_window_attributes_reply_t* reply =
      xcb_get_window_attributes_reply(connection(), xcb_get_window_attributes(connection(), window), nullptr);
  const bool mapped = reply != nullptr && reply->map_state == XCB_MAP_STATE_VIEWABLE;
  std::free(reply);
  return mapped;
}

// The topmost viewable window on the screen.
xcb_window_t topWindow() {
  const std::vector<xcb_window_t> windows = stack();
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
    if (isMapped(*it)) return *it;
  }
  return XCB_NONE;
}

}  // namespace

class SystemCalculatorTest : public QObject {
  Q_OBJECT

 private slots:
  void recognisesCalculatorWindowClasses_data() {
    QTest::addColumn<QByteArray>("wmClass");
    QTest::addColumn<bool>("isCalculator");
    QTest::newRow("xcalc instance and class") << QByteArray("xcalc\0XCalc\0", 12) << true;
    QTest::newRow("class field only, any case") << QByteArray("calc\0Gnome-Calculator\0", 23) << true;
    QTest::newRow("application id as class") << QByteArray("x\0org.gnome.Calculator\0", 23) << true;
    QTest::newRow("no final NUL") << QByteArray("kcalc") << true;
    QTest::newRow("a longer name is not a prefix match") << QByteArray("xcalculus\0Xcalculus\0", 20) << false;
    QTest::newRow("another program") << QByteArray("varnotel\0varnotel\0", 18) << false;
    QTest::newRow("empty property") << QByteArray() << false;
  }
  void recognisesCalculatorWindowClasses() {
    QFETCH(QByteArray, wmClass);
    QFETCH(bool, isCalculator);
    QCOMPARE(isCalculatorWindowClass(
                 std::string_view(wmClass.constData(), static_cast<std::size_t>(wmClass.size()))),
             isCalculator);
  }

  // The search goes through PATH in the list's order: the first installed calculator is started.
  void startsOnceThenRaises_data() {
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("started");
    QStringList all;
    for (const DesktopCalculator& calculator : desktopCalculators()) all << programName(calculator);
    QTest::newRow("every calculator: the first of the list") << all << all.front();
    QTest::newRow("all but the first: the second") << all.mid(1) << all.at(1);
    QTest::newRow("the last alone") << QStringList{all.back()} << all.back();
  }
  void startsOnceThenRaises() {
    QFETCH(QStringList, installed);
    QFETCH(QString, started);
    if (QStandardPaths::findExecutable("xcalc").isEmpty()) QSKIP("xcalc is not installed (package x11-apps)");
    const CalculatorPath path(installed);
    QVERIFY(xcalcWindows().empty());

    QCOMPARE(bringUpSystemCalculator(), CalculatorOutcome::Started);
    QTRY_COMPARE_WITH_TIMEOUT(xcalcWindows().size(), std::size_t{1}, 10000);
    const xcb_window_t xcalc = xcalcWindows().front();
    QVERIFY(wmClass(xcalc).startsWith(started.toLatin1() + '\0'));
    QTRY_VERIFY(isMapped(xcalc));

    // Another window covers it; the second click brings the same calculator back to the top.
    QWidget cover;
    cover.setGeometry(0, 0, 600, 600);
    cover.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cover));
    QCOMPARE(topWindow(), static_cast<xcb_window_t>(cover.winId()));

    QCOMPARE(bringUpSystemCalculator(), CalculatorOutcome::Raised);
    QTRY_COMPARE(topWindow(), xcalc);
    QTest::qWait(300);  // time for a wrongly started second calculator to show up
    QCOMPARE(xcalcWindows().size(), std::size_t{1});

    // Disconnecting its client ends the xcalc this test started.
    xcb_kill_client(connection(), xcalc);
    xcb_flush(connection());
    QTRY_VERIFY(xcalcWindows().empty());
  }
};

}  // namespace varnotel

QTEST_MAIN(varnotel::SystemCalculatorTest)
#include "system_calculator_test.moc"
