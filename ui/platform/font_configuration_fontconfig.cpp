// Linux and the other systems where Qt finds the fonts through fontconfig.
#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QStringList>
#include <system_error>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "ui/platform/font_configuration.hpp"

namespace varnotel {

FontConfigurationReader::FontConfigurationReader() {
#if defined(__GLIBC__)
  // From here on no thread gets a heap of its own, but shares those there are (the main one and
  // any Qt's threads made before): the configuration this thread reads lasts as long as the
  // program, and in a heap of its own it kept about 100 KiB more resident.
  static_cast<void>(mallopt(M_ARENA_MAX, 1));
#endif
  try {
    reader_ = std::jthread([] {
      // A configuration that cannot be read is Qt's to report when its font database reads it.
      static_cast<void>(FcInit());
      // Then Qt's font database lists the installed faces (its functions are thread-safe).
      static_cast<void>(QFontDatabase::families());
    });
  } catch (const std::system_error&) {
    // No thread to spare: Qt reads the configuration itself, as it would without this.
  }
}

}  // namespace varnotel
