// The SVG module's interface: what the program reaches of the module that draws the pictures the build did
// not pre-render.
#pragma once

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>

namespace varnotel {

inline constexpr const char* kSvgModuleName = "varnotel_svg";

// The interface's id, named by the interface and by the module's metadata.
#define VARNOTEL_SVG_MODULE_IID "io.github.varnotel.SvgModule/1"

// The ground a picture is drawn on: the project's pictures are see-through, flags lie on white.
enum class SvgGround { Transparent, White };

// The SVG module's root object implements this.
class SvgModule {
 public:
  SvgModule() = default;
  SvgModule(const SvgModule&) = delete;
  SvgModule& operator=(const SvgModule&) = delete;
  virtual ~SvgModule() = default;

  // The picture at `pixels` on `ground`; a null image when the file is not a valid SVG.
  virtual QImage render(const QString& svgPath, QSize pixels, SvgGround ground) = 0;
};

}  // namespace varnotel

Q_DECLARE_INTERFACE(varnotel::SvgModule, VARNOTEL_SVG_MODULE_IID)
