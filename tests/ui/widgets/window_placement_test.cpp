// Where the help and chart windows go beside the main window: to its right, to its left, or on the
// side with more room, always inside the screen's available area.
#include "ui/widgets/window_placement.hpp"

#include <QTest>

namespace varnotel {

class WindowPlacementTest : public QObject {
  Q_OBJECT

 private slots:
  void besideTheMainWindowInsideTheArea() {
    const QRect screen(0, 0, 1280, 1024);
    struct Case {
      const char* what;
      QSize frame;
      QRect main;
      QPoint expected;
    };
    const Case cases[] = {
        {"room on the right", {400, 300}, {100, 200, 374, 520}, {474, 309}},
        {"room on the left only", {400, 300}, {800, 200, 374, 520}, {400, 309}},
        {"room on neither side: the wider side, inside the screen",
         {722, 490},
         {454, 262, 374, 520},
         {0, 276}},
        {"taller than the room below: moved up", {400, 700}, {100, 600, 374, 420}, {474, 324}},
        {"larger than the screen: its top-left corner inside", {1440, 1100}, {454, 262, 374, 520}, {0, 0}},
    };
    for (const Case& c : cases) QVERIFY2(besideInside(c.frame, c.main, screen) == c.expected, c.what);
  }
};

}  // namespace varnotel

QTEST_MAIN(varnotel::WindowPlacementTest)
#include "window_placement_test.moc"
