// What the program reaches of the SVG module, which draws the pictures the build did not pre-render.
#pragma once

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>

namespace varnotel {

inline constexpr const char* kSvgModuleName = "varnotel_svg";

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

// The picture drawn by the SVG module, loaded the first time a picture is drawn from its SVG.
// Without the module, a transparent image of that size and a warning on stderr: the window shows
// an empty place, and as the caller's cache keeps the image, the warning comes once per picture.
QImage renderThroughSvgModule(const QString& svgPath, QSize pixels, SvgGround ground);

}  // namespace varnotel

Q_DECLARE_INTERFACE(varnotel::SvgModule, "io.github.varnotel.SvgModule/1")
