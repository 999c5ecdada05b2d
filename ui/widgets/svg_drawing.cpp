#include "ui/widgets/svg_drawing.hpp"

#include <QtGlobal>

#include "modules/module_loader.hpp"

namespace varnotel {

QImage renderThroughSvgModule(const QString& svgPath, QSize pixels, SvgGround ground) {
  if (pixels.isEmpty()) return {};
  QString error;
  if (auto* module = loadModule<SvgModule>(QString::fromLatin1(kSvgModuleName), error)) {
    return module->render(svgPath, pixels, ground);
  }
  // A diagnostic for whoever installed the program, in the words of Qt's own loader messages.
  qWarning("varnotel: %s not drawn at %dx%d, the SVG module is missing: %s", qUtf8Printable(svgPath),
           pixels.width(), pixels.height(), qUtf8Printable(error));
  QImage blank(pixels, QImage::Format_ARGB32_Premultiplied);
  blank.fill(Qt::transparent);
  return blank;
}

}  // namespace varnotel
