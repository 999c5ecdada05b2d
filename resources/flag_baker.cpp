// Build-time tool: renders each flag SVG at the palette size for the usual pixel ratios into raw
// images that the program embeds, so that start-up neither parses and draws the detailed emblems
// nor loads an image decoder.
//
//   varnotel_flag_baker <out-dir> <width> <height> <ratios, e.g. 1,2> <flag.svg>...
//
// Writes <out-dir>/<stem>@<ratio>x.argb32 (the premultiplied ARGB32 pixels, row after row, with
// no header) for every picture and ratio; fails on any unreadable SVG.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <cstdio>

#include "resources/resource_paths.hpp"
#include "resources/svg_picture.hpp"

int main(int argc, char** argv) {
  // Flags hold shapes only (no text), so no window system or font is needed to draw them.
  QCoreApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  if (args.size() < 6) {
    std::fprintf(stderr, "usage: %s <out-dir> <width> <height> <ratios> <flag.svg>...\n", argv[0]);
    return 2;
  }
  const QDir outDir(args[1]);
  const QSize size(args[2].toInt(), args[3].toInt());
  const QStringList ratios = args[4].split(u',', Qt::SkipEmptyParts);
  for (const QString& svg : args.mid(5)) {
    const QString stem = QFileInfo(svg).completeBaseName();
    for (const QString& ratioText : ratios) {
      const int ratio = ratioText.toInt();
      const QImage image = varnotel::renderFlag(svg, size * ratio);
      const QString out = outDir.filePath(varnotel::bakedFlagFileName(stem, ratio));
      QFile file(out);
      const auto bytes = static_cast<qint64>(image.sizeInBytes());
      if (image.isNull() || image.bytesPerLine() != image.width() * 4 || !file.open(QIODevice::WriteOnly) ||
          file.write(reinterpret_cast<const char*>(image.constBits()), bytes) != bytes) {
        std::fprintf(stderr, "cannot render %s into %s\n", qPrintable(svg), qPrintable(out));
        return 1;
      }
    }
  }
  return 0;
}
