// Reading the system's font configuration ahead of the window's first text.
#pragma once

#include <thread>

namespace varnotel {

// Reads the system's font configuration (fontconfig's files and font caches) and lists the
// installed faces in Qt's font database, on a thread of its own while the window is built, so
// that the window's first text finds both done instead of doing them then, on the user-interface
// thread (about 5 ms). Whichever thread comes first does the work and the other finds it done.
// Make it just after the QApplication (started before it, the reading slows Qt's own start, which
// maps its platform plugin at the same moment) and keep it to the end of main, which waits for the
// thread. One implementation per platform (font_configuration_fontconfig.cpp, _win.cpp); where Qt
// finds the fonts without fontconfig, it does nothing.
class FontConfigurationReader {
 public:
  FontConfigurationReader();

 private:
  std::jthread reader_;
};

}  // namespace varnotel
