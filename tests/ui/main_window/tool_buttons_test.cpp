// The faces of the tool buttons, as drawn on screen: flat grey for the four coloured ones, the
// system style's own face for the calculator button.
#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QtTest>

#include "ui/main_window/keypad.hpp"

using namespace varnotel;

namespace {

// The face pixels of a drawn button: inside its one-pixel frame, outside the picture (centred,
// give or take a pixel).
QList<QColor> facePixels(QPushButton* button) {
  const QImage image = button->grab().toImage();
  const QRect face = image.rect().adjusted(1, 1, -1, -1);
  QRect picture(QPoint(), button->iconSize());
  picture.moveCenter(image.rect().center());
  picture.adjust(-1, -1, 1, 1);
  QList<QColor> pixels;
  for (int y = face.top(); y <= face.bottom(); ++y) {
    for (int x = face.left(); x <= face.right(); ++x) {
      if (!picture.contains(x, y)) pixels.append(image.pixelColor(x, y));
    }
  }
  return pixels;
}

}  // namespace

class ToolButtonsTest : public QObject {
  Q_OBJECT

 private:
  QWidget window_;
  ToolButtons tools_;

 private slots:
  void initTestCase() {
    window_.resize(372, 498);
    tools_ = buildToolButtons(&window_, 1.0);
    window_.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window_));
    // The faces without the focus frame, which the style draws over them.
    if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
  }

  void colouredFacesAreFlatGrey_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("copier") << "copier";
    QTest::newRow("coller") << "coller";
    QTest::newRow("Imprimer") << "Imprimer";
    QTest::newRow("arret") << "arret";
  }

  void colouredFacesAreFlatGrey() {
    QFETCH(QString, name);
    auto* button = window_.findChild<QPushButton*>(name);
    QVERIFY(button);
    const QList<QColor> face = facePixels(button);
    QVERIFY(!face.isEmpty());
    for (const QColor& pixel : face) QCOMPARE(pixel, QColor(192, 192, 192));
  }

  // The calculator button's face is the one a plain button of the same size gets.
  void calculatorKeepsTheSystemFace() {
    QPushButton plain(&window_);
    plain.setGeometry(0, 0, tools_.calculatrice->width(), tools_.calculatrice->height());
    plain.setIconSize(tools_.calculatrice->iconSize());
    plain.show();
    QCOMPARE(facePixels(tools_.calculatrice), facePixels(&plain));
  }
};

QTEST_MAIN(ToolButtonsTest)
#include "tool_buttons_test.moc"
