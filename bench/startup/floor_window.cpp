// The start-up floor: a bare Qt Widgets window of the calculator's size with 45 plain controls.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Floor"));
  window.setFixedSize(372, 498);
  // 20 labels in a column and 25 buttons beside them, about what the calculator holds.
  for (int i = 0; i < 20; ++i) {
    auto* label = new QLabel(QStringLiteral("0."), &window);
    label->setGeometry(80, 8 + 24 * i, 192, 21);
  }
  for (int i = 0; i < 25; ++i) {
    auto* button = new QPushButton(QString::number(i % 10), &window);
    button->setGeometry(284 + 28 * (i % 3), 4 + 28 * (i / 3), 28, 28);
  }
  window.show();
  return app.exec();
}
