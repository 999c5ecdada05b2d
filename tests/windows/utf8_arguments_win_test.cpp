// The program's arguments on Windows: a child process of this program is started with a real
// UTF-16 command line and writes what utf8Arguments made of its argv.
#include <windows.h>
// GoogleTest after the system headers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ui/platform/utf8_arguments.hpp"

namespace varnotel {
namespace {

constexpr const wchar_t* kOutputVariable = L"VARNOTEL_ARGUMENTS_OUT";

// The child's part: drops "-platform NAME" from argv as Qt would, then writes the arguments
// utf8Arguments gives, one a line, to the file the variable names.
int writeArguments(const char* outputPath, int argc, char** argv) {
  std::vector<char*> left;
  for (int i = 0; i < argc; ++i) {
    if (std::string(argv[i]) == "-platform" && i + 1 < argc) {
      ++i;
      continue;
    }
    left.push_back(argv[i]);
  }
  std::ofstream out(outputPath, std::ios::binary);
  for (const std::string& argument : utf8Arguments(static_cast<int>(left.size()), left.data()))
    out << argument << '\n';
  return out ? 0 : 1;
}

std::wstring ownPath() {
  std::wstring path(MAX_PATH, L'\0');
  path.resize(GetModuleFileNameW(nullptr, path.data(), MAX_PATH));
  return path;
}

// Starts this program with `arguments` after its name and returns what the child wrote.
std::string argumentsOfChild(const std::wstring& arguments) {
  wchar_t folder[MAX_PATH + 1];
  GetTempPathW(MAX_PATH, folder);
  wchar_t output[MAX_PATH + 1];
  if (GetTempFileNameW(folder, L"arg", 0, output) == 0) return "no temporary file";
  SetEnvironmentVariableW(kOutputVariable, output);
  std::wstring commandLine = L"\"" + ownPath() + L"\" " + arguments;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  const BOOL started = CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                      nullptr, &startup, &process);
  SetEnvironmentVariableW(kOutputVariable, nullptr);
  std::string written = "the child did not start";
  if (started) {
    WaitForSingleObject(process.hProcess, 10000);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    std::ifstream in(output, std::ios::binary);
    written.assign(std::istreambuf_iterator<char>(in), {});
  }
  DeleteFileW(output);
  return written;
}

TEST(Utf8Arguments, ComeFromTheUtf16CommandLine) {
  struct Case {
    const char* name;
    const wchar_t* arguments;
    const char* expected;  // UTF-8, one argument a line
  };
  const Case cases[] = {
      {"folder outside the code page", L"C:\\Łódź\\", "C:\\Łódź\\\n"},
      {"folder the code page holds", L"C:\\Données\\", "C:\\Données\\\n"},
      {"Qt's option taken out", L"-platform offscreen D:\\Łódź\\", "D:\\Łódź\\\n"},
      {"a quoted argument with blanks, then another", L"\"C:\\Mes documents\\Łódź\" x",
       "C:\\Mes documents\\Łódź\nx\n"},
      {"an argument that looks like the option's value", L"-platform minimal minimal", "minimal\n"},
      {"no arguments", L"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(argumentsOfChild(c.arguments), c.expected);
  }
}

}  // namespace
}  // namespace varnotel

int main(int argc, char** argv) {
  if (const char* output = std::getenv("VARNOTEL_ARGUMENTS_OUT"))
    return varnotel::writeArguments(output, argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
