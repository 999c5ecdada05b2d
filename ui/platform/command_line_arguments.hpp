// The program's command-line arguments as UTF-8 text, as the program holds every text.
#pragma once

#include <string>
#include <vector>

namespace varnotel {

// argv[1..argc) as UTF-8 (command_line_posix.cpp, command_line_win.cpp).
std::vector<std::string> commandLineArguments(int argc, char** argv);

}  // namespace varnotel
