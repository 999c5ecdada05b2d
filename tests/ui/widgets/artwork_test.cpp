// The pictures, fonts and maker texts the windows use, read from the embedded resources.
#include "ui/widgets/artwork.hpp"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QImage>
#include <QResource>
#include <QtTest>
#include <utility>

#include "core/extra_flags.hpp"
#include "core/flag_palette.hpp"
#include "modules/svg/svg_picture.hpp"
#include "resources/resource_paths.hpp"
#include "ui/about/maker_info.hpp"
#include "ui/widgets/fonts.hpp"

using namespace varnotel;

namespace {

enum class Hue { Red, White, Blue };

Hue hueAt(const QImage& image, int y) {
  const QColor c = image.pixelColor(image.width() / 2, y);
  if (c.red() > 200 && c.green() > 200 && c.blue() > 200) return Hue::White;
  return c.red() > c.blue() ? Hue::Red : Hue::Blue;
}

}  // namespace

class ArtworkTest : public QObject {
  Q_OBJECT

 private slots:
  // The sizes the build did not pre-render are drawn by the SVG module, found as the program finds it.
  void initTestCase() { QCoreApplication::addLibraryPath(QStringLiteral(VARNOTEL_MODULE_DIR)); }

  void everyPaletteEntryRendersAtItsSize() {
    for (const qreal ratio : {1.0, 2.0}) {
      for (int i = 0; i < kPaletteSize; ++i) {
        const QPixmap flag = flagPixmap(i, ratio);
        const QByteArray what =
            QByteArray("entry ") + QByteArray::number(i) + " at ratio " + QByteArray::number(ratio);
        QVERIFY2(!flag.isNull(), what);
        QCOMPARE(flag.deviceIndependentSize(), QSizeF(kFlagSize));
        QCOMPARE(flag.devicePixelRatio(), ratio);
        QCOMPARE(flag.size(), kFlagSize * ratio);
      }
    }
  }

  // Every picture the windows show comes pre-rendered by the build at ratios 1 and 2 (so start-up
  // draws no SVG), and is exactly what its SVG gives at that size.
  void prerenderedPicturesMatchTheirSvgs() {
    struct Shown {
      QString svg;
      bool flag;
      QPixmap pixmap;
    };
    QList<Shown> shown;
    for (const qreal ratio : {1.0, 2.0}) {
      for (int i = 0; i < kPaletteSize; ++i) {
        const QString tag = QString::fromLatin1(kFlagTags[static_cast<std::size_t>(i)].data(), 2);
        shown.append({flagResourcePath(tag), true, flagPixmap(i, ratio)});
      }
      for (const std::string_view tag : kExtraFlagTags) {
        const QString text = QString::fromLatin1(tag.data(), static_cast<qsizetype>(tag.size()));
        shown.append({flagResourcePath(text), true, extraFlagPixmap(tag, ratio)});
      }
      for (int n = 0; n <= static_cast<int>(Artwork::MakerLogo); ++n) {
        const auto which = static_cast<Artwork>(n);
        shown.append({artworkResourcePath(which), false, artworkPixmap(which, artworkSize(which), ratio)});
      }
    }
    for (const int side : picture_sizes::kWindowIconSides) {
      shown.append({artworkResourcePath(programIconArtwork(side)), false,
                    artworkPixmap(programIconArtwork(side), QSize(side, side), 1.0)});
    }
    for (const Shown& s : shown) {
      const QSize pixels = s.pixmap.size();
      const QByteArray what = s.svg.toLatin1() + " at " + QByteArray::number(pixels.width()) + "x" +
                              QByteArray::number(pixels.height());
      const QString stem = QFileInfo(s.svg).completeBaseName();
      QVERIFY2(QResource(bakedPictureResourcePath(stem, pixels)).isValid(), "not pre-rendered: " + what);
      const QImage live = s.flag ? renderFlag(s.svg, pixels) : renderPicture(s.svg, pixels);
      QVERIFY2(s.pixmap.toImage().convertToFormat(live.format()) == live, what);
    }
  }

  // The 4:3 flags fill the 32 x 20 box: their edge colours reach the edges, and a ratio the build
  // did not pre-render is drawn from the SVG at its own pixel size, by the SVG module.
  void flagsFillTheirBox() {
    struct Case {
      const char* name;
      int index;
      QPoint at;  // in device-independent pixels
      QColor near;
    };
    const Case cases[] = {
        {"FR blue at the left edge", 11, {0, 10}, QColor(0, 38, 127)},
        {"FR red at the right edge", 11, {31, 10}, QColor(243, 24, 48)},
        {"DE black at the top", 5, {16, 0}, QColor(0, 0, 0)},
        {"DE gold at the bottom", 5, {16, 19}, QColor(255, 230, 0)},
        {"LI blue at the top, not lavender", 17, {30, 2}, QColor(0, 43, 127)},
        {"LI red at the bottom", 17, {16, 18}, QColor(206, 17, 38)},
        {"LI crown in gold", 17, {8, 5}, QColor(255, 216, 61)},
    };
    for (const qreal ratio : {1.0, 1.5}) {
      for (const Case& c : cases) {
        const QImage image = flagPixmap(c.index, ratio).toImage();
        QCOMPARE(image.size(), (QSizeF(kFlagSize) * ratio).toSize());
        const QColor got = image.pixelColor((QPointF(c.at) * ratio).toPoint());
        const int distance = std::abs(got.red() - c.near.red()) + std::abs(got.green() - c.near.green()) +
                             std::abs(got.blue() - c.near.blue());
        QVERIFY2(distance < 60, c.name);
      }
    }
  }

  // A picture at a size the build did not render is drawn by the SVG module exactly as the
  // rendering code draws it.
  void otherSizesAreDrawnByTheModule() {
    struct Case {
      Artwork which;
      QSize logical;
      qreal ratio;
    };
    const Case cases[] = {
        {Artwork::ProgramIcon, {100, 100}, 1.0},
        {Artwork::EuroSign, artworkSize(Artwork::EuroSign), 1.5},
    };
    for (const Case& c : cases) {
      const QString svg = artworkResourcePath(c.which);
      const QSize pixels = (QSizeF(c.logical) * c.ratio).toSize();
      QVERIFY(!QResource(bakedPictureResourcePath(QFileInfo(svg).completeBaseName(), pixels)).isValid());
      const QImage shown = artworkPixmap(c.which, c.logical, c.ratio).toImage();
      const QImage live = renderPicture(svg, pixels);
      QVERIFY2(!live.isNull() && shown.convertToFormat(live.format()) == live, qPrintable(svg));
    }
  }

  void indicesOutsideThePaletteGiveNoPicture() {
    for (const int index : {-1, int{kPaletteSize}, 1000}) QVERIFY(flagPixmap(index, 1.0).isNull());
    // A palette tag is not a flag beyond the palette, nor is a tag no version knows.
    for (const char* tag : {"FR", "ZZ", ""}) QVERIFY(extraFlagPixmap(tag, 1.0).isNull());
  }

  void ukAndGbShareOnePicture() { QCOMPARE(flagPixmap(25, 1.0).toImage(), flagPixmap(40, 1.0).toImage()); }

  void tricoloursShowTheirStripesInOrder() {
    struct Case {
      const char* name;
      int index;
      Hue top, middle, bottom;
    };
    const Case cases[] = {{"CS red, blue, white", 2, Hue::Red, Hue::Blue, Hue::White},
                          {"YU blue, white, red", 39, Hue::Blue, Hue::White, Hue::Red}};
    for (const Case& c : cases) {
      const QImage image = flagPixmap(c.index, 1.0).toImage();
      QVERIFY2(hueAt(image, 3) == c.top, c.name);
      QVERIFY2(hueAt(image, 10) == c.middle, c.name);
      QVERIFY2(hueAt(image, 16) == c.bottom, c.name);
    }
  }

  void everyArtworkRendersSharp() {
    for (int n = 0; n <= static_cast<int>(Artwork::MakerLogo); ++n) {
      const auto which = static_cast<Artwork>(n);
      const QSize size = artworkSize(which);
      const QPixmap pixmap = artworkPixmap(which, size, 2.0);
      const QByteArray what = "artwork " + QByteArray::number(n);
      QVERIFY2(!pixmap.isNull(), what);
      QCOMPARE(pixmap.size(), size * 2);
      QCOMPARE(pixmap.devicePixelRatio(), 2.0);
      // Something is drawn: not every pixel is transparent.
      const QImage image = pixmap.toImage();
      bool drawn = false;
      for (int y = 0; y < image.height() && !drawn; ++y) {
        for (int x = 0; x < image.width() && !drawn; ++x) drawn = image.pixelColor(x, y).alpha() > 0;
      }
      QVERIFY2(drawn, what);
    }
    QVERIFY(artworkPixmap(Artwork::Copy, QSize(), 1.0).isNull());
  }

  void euroSignsHaveTheirBackgrounds() {
    QCOMPARE(artworkPixmap(Artwork::EuroSignDialog, {16, 21}, 1.0).toImage().pixelColor(0, 0),
             QColor(255, 255, 128));
    QVERIFY(artworkPixmap(Artwork::EuroSign, {16, 21}, 1.0).toImage().pixelColor(0, 0) !=
            QColor(255, 255, 128));
  }

  void programIconHasTheUsualSizes() {
    const QIcon icon = programIcon();
    for (const int side : {16, 32, 64}) QCOMPARE(icon.actualSize(QSize(side, side)), QSize(side, side));
  }

  // At 16 px the icon is drawn on the pixel grid: every pixel is clear or one of the four colours,
  // none a blend of neighbouring signs.
  void smallProgramIconHasCrispPixels() {
    const QImage image =
        programIcon().pixmap(QSize(16, 16), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), QSize(16, 16));
    const QList<QRgb> colours = {qRgb(0xe0, 0x00, 0x00), qRgb(0x00, 0xa0, 0x00), qRgb(0x00, 0x40, 0xff),
                                 qRgb(0xf0, 0xd0, 0x00)};
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 16; ++x) {
        const QRgb pixel = image.pixel(x, y);
        QVERIFY2(qAlpha(pixel) == 0 || colours.contains(pixel),
                 qPrintable(QStringLiteral("pixel %1,%2 is %3").arg(x).arg(y).arg(pixel, 8, 16)));
      }
    }
  }

  void repeatedRequestsReuseTheRendering() {
    QCOMPARE(flagPixmap(11, 2.0).cacheKey(), flagPixmap(11, 2.0).cacheKey());
  }

  // Each text is the value of its own line of the maker's file, which a distributor replaces.
  void makerTextsAreTheFilesLines() {
    QFile file(makerTextResourcePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    const MakerInfo info = makerInfo();
    QCOMPARE(info.name, QStringLiteral("VELDAN"));
    const std::pair<const char*, QString> texts[] = {{"street", info.street},
                                                     {"town", info.town},
                                                     {"country", info.country},
                                                     {"copyright", info.copyright}};
    for (const auto& [key, text] : texts) {
      const QString line = QString::fromLatin1(key) + u'=' + text;
      QVERIFY2(!text.isEmpty() && lines.contains(line), qPrintable(line));
    }
  }

  void windowsFacesUseMetricCompatibleSans() {
    installFontSubstitutions();
    for (const char* face : {"MS Sans Serif", "Arial", "System"}) {
      QCOMPARE(QFontInfo(QFont(QString::fromLatin1(face), 12)).family(), QStringLiteral("Liberation Sans"));
    }
  }
};

QTEST_MAIN(ArtworkTest)
#include "artwork_test.moc"
