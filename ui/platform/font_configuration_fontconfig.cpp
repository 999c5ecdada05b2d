// Linux and the other systems where Qt finds the fonts through fontconfig.
#include <fontconfig/fontconfig.h>

#include <system_error>

#include "ui/platform/font_configuration.hpp"

namespace varnotel {

FontConfigurationReader::FontConfigurationReader() {
  try {
    // A configuration that cannot be read is Qt's to report when its font database reads it.
    reader_ = std::jthread([] { static_cast<void>(FcInit()); });
  } catch (const std::system_error&) {
    // No thread to spare: Qt reads the configuration itself, as it would without this.
  }
}

}  // namespace varnotel
