#include "ui/widgets/artwork.hpp"

#include <QPixmapCache>
#include <QResource>
#include <cstddef>

#include "core/extra_flags.hpp"
#include "core/flag_palette.hpp"
#include "resources/picture_sizes.hpp"
#include "resources/resource_paths.hpp"
#include "ui/widgets/svg_drawing.hpp"

namespace varnotel {
namespace {

// The file stem under resources/art.
const char* artworkStem(Artwork which) { return picture_sizes::kArt[static_cast<std::size_t>(which)].stem; }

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

// The picture as the build pre-rendered it at this pixel size, or a null image when it did not.
// The build stores those the main window shows at every start uncompressed, and the image reads
// their pixels where they lie in the program, for as long as it runs; a compressed one (a flag, a
// picture of another window) is unpacked into a copy.
QImage bakedImage(const QString& stem, QSize pixels) {
  const QResource baked(bakedPictureResourcePath(stem, pixels));
  if (!baked.isValid()) return {};
  const qsizetype size = qsizetype{pixels.width()} * pixels.height() * 4;
  const qsizetype bytesPerLine = qsizetype{pixels.width()} * 4;
  if (baked.compressionAlgorithm() == QResource::NoCompression) {
    if (baked.size() != size) return {};
    return QImage(baked.data(), pixels.width(), pixels.height(), bytesPerLine,
                  QImage::Format_ARGB32_Premultiplied);
  }
  const QByteArray bytes = baked.uncompressedData();
  if (bytes.size() != size) return {};
  return QImage(reinterpret_cast<const uchar*>(bytes.constData()), pixels.width(), pixels.height(),
                bytesPerLine, QImage::Format_ARGB32_Premultiplied)
      .copy();
}

}  // namespace

QSize artworkSize(Artwork which) {
  const picture_sizes::Art& art = picture_sizes::kArt[static_cast<std::size_t>(which)];
  return {art.width, art.height};
}

QString artworkResourcePath(Artwork which) {
  return artResourcePath(QString::fromLatin1(artworkStem(which)));
}

QPixmap artworkPixmap(Artwork which, QSize logicalSize, qreal devicePixelRatio) {
  const QString stem = QString::fromLatin1(artworkStem(which));
  const QString path = artResourcePath(stem);
  return cachedPixmap(path, logicalSize, devicePixelRatio, [&](QSize pixels) {
    const QImage baked = bakedImage(stem, pixels);
    return baked.isNull() ? renderThroughSvgModule(path, pixels, SvgGround::Transparent) : baked;
  });
}

namespace {

// The flag picture of a palette tag or a tag beyond the palette.
QPixmap taggedFlagPixmap(std::string_view tag, qreal devicePixelRatio) {
  const QString tagText = QString::fromLatin1(tag.data(), static_cast<qsizetype>(tag.size()));
  const QString path = flagResourcePath(tagText);
  return cachedPixmap(path, kFlagSize, devicePixelRatio, [&](QSize pixels) {
    const QImage baked = bakedImage(tagText, pixels);
    return baked.isNull() ? renderThroughSvgModule(path, pixels, SvgGround::White) : baked;
  });
}

}  // namespace

QPixmap flagPixmap(int paletteIndex, qreal devicePixelRatio) {
  const std::optional<std::string_view> tag = flagTag(paletteIndex);
  return tag ? taggedFlagPixmap(*tag, devicePixelRatio) : QPixmap();
}

QPixmap extraFlagPixmap(std::string_view tag, qreal devicePixelRatio) {
  return isExtraFlag(tag) ? taggedFlagPixmap(tag, devicePixelRatio) : QPixmap();
}

Artwork programIconArtwork(int side) {
  return side <= picture_sizes::kSmallIconLimit ? Artwork::ProgramIconSmall : Artwork::ProgramIcon;
}

QIcon programIcon() {
  QIcon icon;
  // The window-icon sizes the build pre-renders; larger icons for menus and launchers are the
  // installed SVG's job.
  for (const int side : picture_sizes::kWindowIconSides) {
    icon.addPixmap(artworkPixmap(programIconArtwork(side), QSize(side, side), 1.0));
  }
  return icon;
}

}  // namespace varnotel
