#include "ui/platform/command_line_arguments.hpp"

namespace varnotel {

// The arguments are UTF-8 already on the systems the program runs on besides Windows.
std::vector<std::string> commandLineArguments(int argc, char** argv) {
  return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + (argc > 0 ? argc : 0));
}

}  // namespace varnotel
