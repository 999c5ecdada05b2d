// Reading the settings file only when it is a regular file, without ever waiting on a named pipe.
#include "core/files/regular_file.hpp"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

#include "core/currency_table.hpp"
#include "core/files/atomic_file.hpp"
#include "core/settings_file.hpp"
#include "tests/support/test_files.hpp"

namespace varnotel {
namespace {

namespace fs = std::filesystem;

#ifdef _WIN32
// No Windows file waits for a writer: the work runs in the test's own process.
bool endsInTime(const std::function<bool()>& work) { return work(); }
#else
// Runs `work` in a child process that the system kills after two seconds: a read that blocks
// then fails the test instead of hanging it. True when the child ended on its own with 0.
bool endsInTime(const std::function<bool()>& work) {
  const pid_t child = fork();
  if (child == 0) {
    alarm(2);
    _exit(work() ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
#endif

class RegularFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = test_files::newFolder("varnotel-read");
    ASSERT_FALSE(dir_.empty());
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(RegularFile, ReadsOnlyARegularFileAndNeverWaits) {
  struct Case {
    const char* name;
    std::function<void(const fs::path& path)> make;
    std::optional<std::string> read;
    std::error_code why;  // what the reporting read says
  };
  const Case cases[] = {
      {"regular file", [](const fs::path& path) { test_files::writeFile(path, "abc\r\n"); }, "abc\r\n", {}},
      {"regular file beyond the limit",
       [](const fs::path& path) { test_files::writeFile(path, std::string(10000, 'x')); },
       std::string(8192, 'x'),
       {}},
      {"missing file", [](const fs::path&) {}, std::nullopt,
       std::make_error_code(std::errc::no_such_file_or_directory)},
      {"directory", [](const fs::path& path) { fs::create_directory(path); }, std::nullopt,
       std::make_error_code(std::errc::is_a_directory)},
#ifndef _WIN32  // links, named pipes and devices as POSIX file systems have them
      {"link to a regular file",
       [](const fs::path& path) {
         test_files::writeFile(path.parent_path() / "real", "real");
         fs::create_symlink("real", path);
       },
       "real",
       {}},
      {"named pipe without a writer", [](const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
       std::nullopt, make_error_code(SaveRefusal::notRegularFile)},
      {"endless device", [](const fs::path& path) { fs::create_symlink("/dev/zero", path); }, std::nullopt,
       make_error_code(SaveRefusal::notRegularFile)},
      {"a loop of links", [](const fs::path& path) { fs::create_symlink(path.filename(), path); },
       std::nullopt, std::make_error_code(std::errc::too_many_symbolic_link_levels)},
#endif
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir_);
    fs::create_directory(dir_);
    const fs::path path = dir_ / "varnotel.cnf";
    c.make(path);
    EXPECT_TRUE(endsInTime([&] { return readRegularFile(path.string(), 8192) == c.read; }));
    EXPECT_TRUE(endsInTime([&] {
      const RegularFileRead read = readRegularFileReporting(path.string(), 8192);
      return read.bytes == c.read && read.error == c.why;
    }));
  }
}

#ifndef _WIN32
// A named pipe put in the file's place and taken away again, over and over, while the program
// loads: a load that checked the path before opening it would now and then open the pipe and
// wait for a writer for ever. Every load must end, with the rows of the file or with none.
TEST_F(RegularFile, ALoadNeverWaitsOnANamedPipeSwappedIn) {
  const fs::path path = dir_ / "varnotel.cnf";
  const fs::path file = dir_ / "file";
  const fs::path pipe = dir_ / "pipe";
  EXPECT_TRUE(endsInTime([&] {
    std::atomic<bool> done = false;
    std::thread swapper([&] {
      while (!done) {
        test_files::writeFile(file, " 11 \r\nFRF\r\n 2 \r\n 6.55957 \r\n");
        fs::rename(file, path);
        mkfifo(pipe.c_str(), 0600);
        fs::rename(pipe, path);
      }
    });
    CALC calc;
    calc.settingsPath = path.string();
    bool rowsAsInTheFile = true;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    while (std::chrono::steady_clock::now() < end) {
      loadSettings(calc);
      rowsAsInTheFile =
          rowsAsInTheFile && (calc.table[1].flagIndex == 11 || calc.table[1].flagIndex == kUnusedFlag);
    }
    done = true;
    swapper.join();
    return rowsAsInTheFile;
  }));
}
#endif  // _WIN32

}  // namespace
}  // namespace varnotel
