// The SVG module's root object: the program's SVG rendering on Qt Svg behind the interface the
// window loads.
#include <QObject>

#include "modules/svg/svg_module.hpp"
#include "modules/svg/svg_picture.hpp"

namespace varnotel {

class SvgPlugin : public QObject, public SvgModule {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID VARNOTEL_SVG_MODULE_IID)
  Q_INTERFACES(varnotel::SvgModule)

 public:
  QImage render(const QString& svgPath, QSize pixels, SvgGround ground) override {
    return ground == SvgGround::White ? renderFlag(svgPath, pixels) : renderPicture(svgPath, pixels);
  }
};

}  // namespace varnotel

#include "svg_plugin.moc"
