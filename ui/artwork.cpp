#include "ui/artwork.hpp"

#include <QPixmapCache>
#include <QResource>
#include <string_view>

#include "core/flag_palette.hpp"
#include "resources/resource_paths.hpp"
#include "resources/svg_picture.hpp"

namespace varnotel {
namespace {

struct ArtworkEntry {
  const char* name;  // file stem under resources/art
  QSize size;        // natural size in device-independent pixels
};

ArtworkEntry artworkEntry(Artwork which) {
  switch (which) {
    case Artwork::ProgramIcon:
      return {"program_icon", {32, 32}};
    case Artwork::EuroFlag:
      return {"eu_flag", {27, 19}};
    case Artwork::EuroSign:
      return {"euro_sign", {16, 21}};
    case Artwork::EuroSignDialog:
      return {"euro_sign_dialog", {16, 21}};
    case Artwork::Copy:
      return {"copy", {16, 16}};
    case Artwork::Paste:
      return {"paste", {16, 16}};
    case Artwork::Print:
      return {"print", {16, 16}};
    case Artwork::Quit:
      return {"quit", {16, 16}};
    case Artwork::Calculator:
      return {"calculator", {16, 16}};
    case Artwork::MakerLogo:
      return {"maker_logo", {145, 50}};
  }
  return {"", {}};
}

QSize pixelSize(QSize logicalSize, qreal devicePixelRatio) {
  return {qRound(logicalSize.width() * devicePixelRatio), qRound(logicalSize.height() * devicePixelRatio)};
}

// One rendering per picture, size and ratio: repaints and reloads take it from Qt's pixmap cache.
// `draw` makes the image at the given pixel size; it runs only when the cache does not hold it.
template <typename Draw>
QPixmap cachedPixmap(const QString& path, QSize logicalSize, qreal devicePixelRatio, Draw draw) {
  if (logicalSize.isEmpty() || !(devicePixelRatio > 0)) return {};
  const QString key = QStringLiteral("varnotel:%1@%2x%3@%4")
                          .arg(path)
                          .arg(logicalSize.width())
                          .arg(logicalSize.height())
                          .arg(devicePixelRatio);
  QPixmap pixmap;
  if (QPixmapCache::find(key, &pixmap)) return pixmap;
  const QImage image = draw(pixelSize(logicalSize, devicePixelRatio));
  if (image.isNull()) return {};
  pixmap = QPixmap::fromImage(image);
  pixmap.setDevicePixelRatio(devicePixelRatio);
  QPixmapCache::insert(key, pixmap);
  return pixmap;
}

// The flag as the build pre-rendered it for this ratio when there is one of the right size,
// otherwise rendered from its SVG.
QImage flagImage(const QString& tag, QSize pixels, qreal devicePixelRatio) {
  const int wholeRatio = qRound(devicePixelRatio);
  if (qFuzzyCompare(devicePixelRatio, qreal(wholeRatio))) {
    const QResource baked(bakedFlagResourcePath(tag, wholeRatio));
    const QByteArray bytes = baked.isValid() ? baked.uncompressedData() : QByteArray();
    if (bytes.size() == qsizetype{pixels.width()} * pixels.height() * 4) {
      return QImage(reinterpret_cast<const uchar*>(bytes.constData()), pixels.width(), pixels.height(),
                    pixels.width() * 4, QImage::Format_ARGB32_Premultiplied)
          .copy();
    }
  }
  return renderFlag(flagResourcePath(tag), pixels);
}

}  // namespace

QSize artworkSize(Artwork which) { return artworkEntry(which).size; }

QPixmap artworkPixmap(Artwork which, QSize logicalSize, qreal devicePixelRatio) {
  const QString path = artResourcePath(QString::fromLatin1(artworkEntry(which).name));
  return cachedPixmap(path, logicalSize, devicePixelRatio,
                      [&path](QSize pixels) { return renderPicture(path, pixels); });
}

QPixmap flagPixmap(int paletteIndex, qreal devicePixelRatio) {
  const std::optional<std::string_view> tag = flagTag(paletteIndex);
  if (!tag) return {};
  const QString tagText = QString::fromLatin1(tag->data(), static_cast<qsizetype>(tag->size()));
  return cachedPixmap(flagResourcePath(tagText), kFlagSize, devicePixelRatio,
                      [&](QSize pixels) { return flagImage(tagText, pixels, devicePixelRatio); });
}

QIcon programIcon() {
  QIcon icon;
  // The window-icon sizes at pixel ratios 1 and 2; larger icons for menus and launchers are the
  // installed SVG's job, and each size here is rendered when the window first shows.
  for (const int side : {16, 24, 32, 48, 64}) {
    icon.addPixmap(artworkPixmap(Artwork::ProgramIcon, QSize(side, side), 1.0));
  }
  return icon;
}

}  // namespace varnotel
