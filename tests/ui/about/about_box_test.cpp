// The About box: its six lines, its window, and the same text at every opening.
#include "ui/about/about_box.hpp"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include "ui/about/maker_info.hpp"
#include "ui/widgets/fonts.hpp"

using namespace varnotel;

namespace {

// The pixel rows that hold light-yellow text, grouped into bands of consecutive rows, each with
// the rightmost inked column.
struct Band {
  int top, bottom, right;
};

QList<Band> textBands(const QImage& image) {
  QList<Band> bands;
  for (int y = 0; y < image.height(); ++y) {
    int right = -1;
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.red() > 120 && c.green() > 120) right = x;
    }
    if (right < 0) continue;
    if (!bands.isEmpty() && bands.back().bottom == y - 1) {
      bands.back().bottom = y;
      bands.back().right = std::max(bands.back().right, right);
    } else {
      bands.append({y, y, right});
    }
  }
  return bands;
}

}  // namespace

class AboutBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { installFontSubstitutions(); }

  void showsTheSixLinesAtEveryOpening() {
    const MakerInfo maker = makerInfo();
    const QString expected = maker.name + "\r\n" + maker.street + "\r\n" + maker.town + "\r\n" +
                             maker.country + "\r\n\r\n" + maker.copyright;
    QCOMPARE(maker.name, QStringLiteral("VELDAN"));
    for (int opening = 0; opening < 2; ++opening) {
      FrmVELDAN box(nullptr);
      QCOMPARE(box.findChild<QLabel*>(QStringLiteral("LabelVeldan"))->text(), expected);
    }
  }

  void isAModalToolWindowCentredOnTheScreen() {
    QString title;
    QSize size;
    Qt::WindowFlags flags;
    QRect geometry;
    QTimer::singleShot(0, [&] {
      QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
      QWidget* box = QApplication::activeModalWidget();
      title = box->windowTitle();
      size = box->size();
      flags = box->windowFlags();
      geometry = box->geometry();
      box->close();
    });
    showAboutBox(nullptr);
    QCOMPARE(title, QStringLiteral("VELDAN"));
    QCOMPARE(size, QSize(176, 160));
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinMaxButtonsHint));
    const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
    QVERIFY((geometry.center() - centre).manhattanLength() <= 2);
  }

  // The CR of each CR LF must not show: every line ends at the same right edge, and the empty
  // fifth line leaves a gap above the copyright notice.
  void linesAreRightAlignedWithAGapAboveTheNotice() {
    FrmVELDAN box(nullptr);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QImage image = box.findChild<QLabel*>(QStringLiteral("LabelVeldan"))->grab().toImage();
    const QList<Band> bands = textBands(image);
    QCOMPARE(bands.size(), 5);
    for (const Band& band : bands)
      QVERIFY2(band.right >= image.width() - 3, qPrintable(QString::number(band.right)));
    const int pitch = bands[1].top - bands[0].top;
    QVERIFY(bands[4].top - bands[3].top > pitch * 3 / 2);
  }
};

QTEST_MAIN(AboutBoxTest)
#include "about_box_test.moc"
