// The window's background: 256 bands from white to yellow, painted from the image the load step
// draws, every device row of the area filled at each pixel ratio.
#include "ui/main_window/background.hpp"

#include <QImage>
#include <QPainter>
#include <QtTest>

using varnotel::Background;

class BackgroundTest : public QObject {
  Q_OBJECT

 private slots:
  void everyRowTakesItsBandsColour_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("1") << 1.0;
    QTest::newRow("1.5") << 1.5;
    QTest::newRow("2") << 2.0;
  }

  void everyRowTakesItsBandsColour() {
    QFETCH(qreal, ratio);
    const QSize client(372, 498);
    Background background;
    background.draw(client, ratio);
    QImage target(client * ratio, QImage::Format_RGB32);
    target.setDevicePixelRatio(ratio);
    target.fill(Qt::black);
    {
      QPainter painter(&target);
      background.paint(painter, QRect(QPoint(0, 0), client));
      // A later repaint of a part only, as an expose of a strip gives.
      background.paint(painter, QRect(40, 101, 50, 37));
    }
    for (int y = 0; y < target.height(); ++y) {
      // Band i covers the rows of units 2i to 2i + 2 of the 512-unit scale.
      const int band = std::min(255, static_cast<int>(y * 512.0 / target.height() / 2.0));
      for (const int x : {0, target.width() / 2, target.width() - 1}) {
        const QRgb pixel = target.pixel(x, y);
        QVERIFY2(qRed(pixel) == 255 && qGreen(pixel) == 255 && std::abs(qBlue(pixel) - (255 - band)) <= 1,
                 qPrintable(QStringLiteral("row %1, column %2: blue %3").arg(y).arg(x).arg(qBlue(pixel))));
      }
    }
  }
};

QTEST_MAIN(BackgroundTest)
#include "background_test.moc"
