// Build-time tool: renders SVG pictures at the pixel sizes the windows ask for at start-up into raw
// images that the program embeds, so that start-up neither parses and draws the SVGs (the
// detailed emblems take milliseconds each) nor loads an image decoder.
//
//   varnotel_picture_baker <out-dir> <kind>:<picture.svg>:<W>x<H>[,<W>x<H>...] ...
//
// <kind> is "flag" (drawn on an opaque ground) or "picture" (on a transparent one). Writes
// <out-dir>/<stem>@<W>x<H>.argb32 for every size: the premultiplied ARGB32 pixels, row after
// row, with no header. Fails on any unreadable SVG or malformed argument.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <cstdio>

#include "modules/svg/svg_picture.hpp"
#include "resources/resource_paths.hpp"

namespace {

bool writeRaw(const QImage& image, const QString& path) {
  QFile file(path);
  const auto bytes = static_cast<qint64>(image.sizeInBytes());
  return !image.isNull() && image.bytesPerLine() == qsizetype{image.width()} * 4 &&
         file.open(QIODevice::WriteOnly) &&
         file.write(reinterpret_cast<const char*>(image.constBits()), bytes) == bytes;
}

// One "<kind>:<svg>:<sizes>" argument; false on any failure, after saying what failed.
bool bake(const QDir& outDir, const QString& request) {
  const QStringList parts = request.split(u':');
  if (parts.size() != 3 || (parts[0] != u"flag" && parts[0] != u"picture")) {
    std::fprintf(stderr, "malformed picture argument: %s\n", qPrintable(request));
    return false;
  }
  const bool flag = parts[0] == u"flag";
  const QString stem = QFileInfo(parts[1]).completeBaseName();
  for (const QString& sizeText : parts[2].split(u',', Qt::SkipEmptyParts)) {
    const QStringList wh = sizeText.split(u'x');
    const QSize size(wh.value(0).toInt(), wh.value(1).toInt());
    const QImage image =
        flag ? varnotel::renderFlag(parts[1], size) : varnotel::renderPicture(parts[1], size);
    const QString out = outDir.filePath(varnotel::bakedPictureFileName(stem, size));
    if (wh.size() != 2 || size.isEmpty() || !writeRaw(image, out)) {
      std::fprintf(stderr, "cannot render %s at %s into %s\n", qPrintable(parts[1]), qPrintable(sizeText),
                   qPrintable(out));
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // The pictures hold shapes only (no text), so no window system or font is needed to draw them.
  QCoreApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  if (args.size() < 3) {
    std::fprintf(stderr, "usage: %s <out-dir> <kind>:<picture.svg>:<W>x<H>[,...] ...\n", argv[0]);
    return 2;
  }
  const QDir outDir(args[1]);
  for (const QString& request : args.mid(2)) {
    if (!bake(outDir, request)) return 1;
  }
  return 0;
}
