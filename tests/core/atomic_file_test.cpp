/*
 * Runs replaceFileContent against real files and checks the content, the permission bits, the link
 * and the folder's list of names afterwards. Each test gets a fresh temporary folder from the
 * fixture, so a leftover file shows up as an extra name. Failures are provoked through the system
 * itself: bad paths, a protected folder and a file-size limit. The umask, the size limit and the
 * signal handler belong to the whole process, so the tests put them back right after the call.
 */
#include "core/atomic_file.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "tests/core/test_files.hpp"

namespace varnotel {
namespace {

namespace fs = std::filesystem;

using test_files::contentOf;
using test_files::writeFile;

fs::perms permissionsOf(const fs::path& path) { return fs::status(path).permissions(); }

class AtomicFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X's, so it needs a modifiable string, which then
    // holds the folder's real path.
    std::string pattern = (fs::temp_directory_path() / "varnotel-atomic-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    // Lifts the protection first, since a test may stop while the folder is still read-only and
    // its files could then not be removed.
    test_files::makeReadOnly(dir_, false);
    fs::remove_all(dir_);
  }
  // The names in the folder, so that a test sees a temporary left behind.
  std::vector<std::string> entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename().string());
    // directory_iterator gives no fixed order, so the names are sorted to be comparable.
    std::sort(names.begin(), names.end());
    return names;
  }
  fs::path dir_;
};

TEST_F(AtomicFile, ReplacesTheContentAndKeepsThePermissionBits) {
  const fs::path file = dir_ / "varnotel.cnf";
  // The old text is longer than the new one, so a tail left over from it would show in the
  // comparison.
  writeFile(file, "old content that is longer than the new one\r\n");
  // These bits are 0640, unlike the 0644 a new file gets under a umask of 022, so a file created
  // afresh with default bits would be noticed.
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

  const WriteResult result = replaceFileContent(file.string(), "new\r\n");
  EXPECT_TRUE(result.ok) << result.reason;
  EXPECT_EQ(contentOf(file), "new\r\n");
  EXPECT_EQ(permissionsOf(file), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(entries(), std::vector<std::string>{"varnotel.cnf"});
}

TEST_F(AtomicFile, CreatesAMissingFileWithTheUsualPermissions) {
  const fs::path file = dir_ / "varnotel.cnf";
  // With a umask of 022 the usual 0666 becomes 0644, whatever umask the tests were started with.
  const mode_t mask = umask(022);
  // The explicit length 3 keeps the NUL and the "b" after it; a plain literal would end at the
  // "a".
  const WriteResult result = replaceFileContent(file.string(), std::string("a\0b", 3));
  umask(mask);
  EXPECT_TRUE(result.ok) << result.reason;
  EXPECT_EQ(contentOf(file), std::string("a\0b", 3));
  EXPECT_EQ(permissionsOf(file),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
}

TEST_F(AtomicFile, WritesThroughASymbolicLinkAndKeepsTheLink) {
  const fs::path real = dir_ / "real.cnf";
  const fs::path link = dir_ / "varnotel.cnf";
  writeFile(real, "old");
  fs::create_symlink(real, link);

  const WriteResult result = replaceFileContent(link.string(), "new");
  EXPECT_TRUE(result.ok) << result.reason;
  // Renaming a new file over the link would turn it into a regular file and leave real.cnf with
  // its old text.
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(contentOf(real), "new");
}

// Each case makes the write fail for real; the old file (when there is one) keeps its
// content, no temporary is left behind, and the system's reason is returned.
TEST_F(AtomicFile, AFailedWriteLeavesTheOldFileAndSaysWhy) {
  struct Case {
    const char* name;
    bool readOnly;                                         // root is refused otherwise there
    std::function<fs::path(const fs::path& dir)> prepare;  // returns the path to write
    std::errc error;
  };
  const Case cases[] = {
      {"missing directory", false, [](const fs::path& dir) { return dir / "missing" / "varnotel.cnf"; },
       std::errc::no_such_file_or_directory},
      {"parent is a regular file", false,
       [](const fs::path& dir) {
         writeFile(dir / "plain", "x");
         return dir / "plain" / "varnotel.cnf";
       },
       std::errc::not_a_directory},
      {"read-only directory", true,
       [](const fs::path& dir) {
         writeFile(dir / "varnotel.cnf", "old");
         EXPECT_TRUE(test_files::makeReadOnly(dir, true));
         return dir / "varnotel.cnf";
       },
       std::errc::permission_denied},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case starts from an empty folder, and the protection has to go before the folder can
    // be deleted.
    test_files::makeReadOnly(dir_, false);
    fs::remove_all(dir_);
    fs::create_directory(dir_);
    const fs::path path = c.prepare(dir_);
    // Listed after the preparation, so the files a case makes itself are expected and any other
    // name is a leftover.
    const auto before = entries();
    const std::string old = fs::exists(path) ? contentOf(path) : "";

    const WriteResult result = replaceFileContent(path.string(), "new content\r\n");
    EXPECT_FALSE(result.ok);
    // Root meets the immutable flag, which refuses with "operation not permitted".
    const std::errc expected = c.readOnly && geteuid() == 0 ? std::errc::operation_not_permitted : c.error;
    EXPECT_EQ(result.error, std::make_error_code(expected));
    EXPECT_EQ(result.reason, result.error.message());
    EXPECT_EQ(entries(), before);
    if (fs::exists(path)) EXPECT_EQ(contentOf(path), old);
    test_files::makeReadOnly(dir_, false);
  }
}

// The process's file-size limit makes the write stop part-way, as a full disk would.
TEST_F(AtomicFile, AWriteCutShortLeavesTheOldFile) {
  const fs::path file = dir_ / "varnotel.cnf";
  writeFile(file, " 11 \r\nFRF\r\n 2 \r\n 6.55957 \r\n");

  // Going over the limit raises SIGXFSZ, which ends the process by default; when it is ignored,
  // the write fails with an error instead.
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit previous{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
  // Only the soft limit is lowered; the hard one stays, so the old value can be set again without
  // privileges.
  rlimit small = previous;
  // The 200 new bytes cannot fit in 16, while the existing 27-byte file is not touched by the
  // limit.
  small.rlim_cur = 16;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const WriteResult result = replaceFileContent(file.string(), std::string(200, 'x'));
  // The limit is lifted before the handler returns, so no write can meet the default action in
  // between, and before the checks, whose output may itself go to a file.
  setrlimit(RLIMIT_FSIZE, &previous);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.reason, "File too large");
  EXPECT_EQ(contentOf(file), " 11 \r\nFRF\r\n 2 \r\n 6.55957 \r\n");
  EXPECT_EQ(entries(), std::vector<std::string>{"varnotel.cnf"});
}

}  // namespace
}  // namespace varnotel
