// Windows: the program's arguments from the UTF-16 command line, matched with what argv kept.
#include <windows.h>
// After windows.h, which declares the types it uses.
#include <shellapi.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "ui/platform/utf8_arguments.hpp"

namespace varnotel {
namespace {

std::string converted(const wchar_t* text, UINT codePage) {
  const int size = WideCharToMultiByte(codePage, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (size <= 1) return {};
  std::string bytes(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(codePage, 0, text, -1, bytes.data(), size, nullptr, nullptr);
  bytes.pop_back();  // the terminating NUL
  return bytes;
}

}  // namespace

std::vector<std::string> utf8Arguments(int argc, char** argv) {
  std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + (argc > 0 ? argc : 0));
  int wideCount = 0;
  const std::unique_ptr<LPWSTR, decltype(&LocalFree)> wide(CommandLineToArgvW(GetCommandLineW(), &wideCount),
                                                           &LocalFree);
  if (!wide) return arguments;
  int next = 1;  // the first UTF-16 argument after the program's name not matched yet
  for (std::string& argument : arguments) {
    for (int w = next; w < wideCount; ++w) {
      if (converted(wide.get()[w], CP_ACP) == argument) {
        argument = converted(wide.get()[w], CP_UTF8);
        next = w + 1;
        break;
      }
    }
  }
  return arguments;
}

}  // namespace varnotel
