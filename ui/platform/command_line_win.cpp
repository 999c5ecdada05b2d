#include "ui/platform/command_line_arguments.hpp"
#include "ui/platform/utf8_arguments.hpp"

namespace varnotel {

// Windows gives argv in its ANSI code page; the program's text, paths included, is UTF-8.
std::vector<std::string> commandLineArguments(int argc, char** argv) { return utf8Arguments(argc, argv); }

}  // namespace varnotel
