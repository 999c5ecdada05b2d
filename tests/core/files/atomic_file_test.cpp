#include "core/files/atomic_file.hpp"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "core/files/temporary_name.hpp"
#include "tests/support/test_files.hpp"

namespace varnotel {
namespace {

namespace fs = std::filesystem;

using test_files::contentOf;
using test_files::writeFile;

#ifndef _WIN32
fs::perms permissionsOf(const fs::path& path) { return fs::status(path).permissions(); }
#endif

class AtomicFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = test_files::newFolder("varnotel-atomic");
    ASSERT_FALSE(dir_.empty());
  }
  void TearDown() override {
    test_files::makeReadOnly(dir_, false);
    fs::remove_all(dir_);
  }
  // The names in the folder, so that a test sees a temporary left behind.
  std::vector<std::string> entries() const { return entriesOf(dir_); }
  static std::vector<std::string> entriesOf(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  // Every path under the folder, links not followed, each with its type and, for a link, where
  // it leads: what a save must leave as it was.
  std::vector<std::string> tree() const {
    std::vector<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(dir_)) {
      const fs::path& path = entry.path();
      std::string line = path.lexically_relative(dir_).string() + " " +
                         std::to_string(static_cast<int>(fs::symlink_status(path).type()));
      if (fs::is_symlink(fs::symlink_status(path))) line += " -> " + fs::read_symlink(path).string();
      paths.push_back(line);
    }
    std::sort(paths.begin(), paths.end());
    return paths;
  }
  void emptyFolder() {
    test_files::makeReadOnly(dir_, false);
    fs::remove_all(dir_);
    fs::create_directory(dir_);
  }
  fs::path dir_;
};

TEST_F(AtomicFile, ReplacesTheContentAndKeepsThePermissionBits) {
  const fs::path file = dir_ / "varnotel.cnf";
  writeFile(file, "old content that is longer than the new one\r\n");
#ifndef _WIN32  // Windows files have no permission bits
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
#endif

  const WriteResult result = replaceFileContent(file.string(), "new\r\n");
  EXPECT_TRUE(result.ok()) << result.reason();
  EXPECT_EQ(contentOf(file), "new\r\n");
#ifndef _WIN32
  EXPECT_EQ(permissionsOf(file), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
#endif
  EXPECT_EQ(entries(), std::vector<std::string>{"varnotel.cnf"});
}

#ifndef _WIN32
// POSIX only: the umask, and symbolic links, which Windows grants only to privileged users.

TEST_F(AtomicFile, CreatesAMissingFileWithTheUsualPermissions) {
  const fs::path file = dir_ / "varnotel.cnf";
  const mode_t mask = umask(022);
  const WriteResult result = replaceFileContent(file.string(), std::string("a\0b", 3));
  umask(mask);
  EXPECT_TRUE(result.ok()) << result.reason();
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
  EXPECT_TRUE(result.ok()) << result.reason();
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(contentOf(real), "new");
}
#endif  // _WIN32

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
#ifndef _WIN32  // a Windows folder's read-only attribute does not stop new files in it
      {"read-only directory", true,
       [](const fs::path& dir) {
         writeFile(dir / "varnotel.cnf", "old");
         EXPECT_TRUE(test_files::makeReadOnly(dir, true));
         return dir / "varnotel.cnf";
       },
       std::errc::permission_denied},
#endif
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    emptyFolder();
    const fs::path path = c.prepare(dir_);
    const auto before = entries();
    const std::string old = fs::exists(path) ? contentOf(path) : "";

    const WriteResult result = replaceFileContent(path.string(), "new content\r\n");
    EXPECT_FALSE(result.ok());
    std::errc expected = c.error;
#ifndef _WIN32
    // Root meets the immutable flag, which refuses with "operation not permitted".
    if (c.readOnly && geteuid() == 0) expected = std::errc::operation_not_permitted;
#endif
    // Compared as a condition: Windows reports its own error codes, which stand for these.
    EXPECT_EQ(result.error, expected) << result.error.value() << " " << result.reason();
    EXPECT_EQ(result.reason(), result.error.message());
    EXPECT_EQ(entries(), before);
    if (fs::exists(path)) EXPECT_EQ(contentOf(path), old);
    test_files::makeReadOnly(dir_, false);
  }
}

#ifdef _WIN32
// A read-only file is not replaced, as Windows would not open it for writing either; the save
// fails and the old file stays.
TEST_F(AtomicFile, AReadOnlyFileIsNotReplaced) {
  const fs::path file = dir_ / "varnotel.cnf";
  writeFile(file, "old");
  fs::permissions(file, fs::perms::all, fs::perm_options::remove);  // sets the read-only attribute
  const WriteResult result = replaceFileContent(file.string(), "new");
  fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);  // lets the folder go
  EXPECT_FALSE(result.ok());
  EXPECT_EQ(result.error, std::errc::permission_denied) << result.error.value() << " " << result.reason();
  EXPECT_EQ(contentOf(file), "old");
  EXPECT_EQ(entries(), std::vector<std::string>{"varnotel.cnf"});
}
#else
// POSIX only from here: links, devices, named pipes, sockets, process ids, permission bits, the
// unprivileged user through setpriv and the file-size limit.

// A link stays as it is; the file it leads to, through any chain of links, gets the content in
// its own folder and is created there when it is missing. No temporary is left anywhere.
TEST_F(AtomicFile, ALinkStaysAndTheFileItLeadsToGetsTheContent) {
  struct Case {
    const char* name;
    std::function<void(const fs::path& dir)> prepare;  // makes dir/varnotel.cnf a link
    const char* file;                                  // the file that gets the content
  };
  const Case cases[] = {
      {"absolute link into another folder",
       [](const fs::path& dir) {
         fs::create_directory(dir / "other");
         writeFile(dir / "other" / "real.cnf", "old");
         fs::create_symlink(dir / "other" / "real.cnf", dir / "varnotel.cnf");
       },
       "other/real.cnf"},
      {"chain of relative links",
       [](const fs::path& dir) {
         fs::create_directory(dir / "other");
         writeFile(dir / "other" / "real.cnf", "old");
         fs::create_symlink("other/middle", dir / "varnotel.cnf");
         fs::create_symlink("../other/real.cnf", dir / "other" / "middle");
       },
       "other/real.cnf"},
      {"dangling link",
       [](const fs::path& dir) {
         fs::create_directory(dir / "other");
         fs::create_symlink("other/created.cnf", dir / "varnotel.cnf");
       },
       "other/created.cnf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    emptyFolder();
    c.prepare(dir_);
    std::vector<std::string> expected = tree();
    if (!fs::exists(dir_ / c.file)) {
      expected.push_back(std::string(c.file) + " " +
                         std::to_string(static_cast<int>(fs::file_type::regular)));
      std::sort(expected.begin(), expected.end());
    }

    const WriteResult result = replaceFileContent((dir_ / "varnotel.cnf").string(), "new");
    EXPECT_TRUE(result.ok()) << result.reason();
    EXPECT_EQ(contentOf(dir_ / c.file), "new");
    EXPECT_EQ(tree(), expected);
  }
}

// A save replaces only a regular file. A device, a named pipe, a socket, a directory and a loop
// of links are refused, directly or through a link, and every entry stays as it was.
TEST_F(AtomicFile, RefusesWhatIsNotARegularFileAndLeavesItAsItWas) {
  const std::error_code notRegular = make_error_code(SaveRefusal::notRegularFile);
  struct Case {
    const char* name;
    std::function<void(const fs::path& node)> make;
    std::error_code error;
  };
  const Case cases[] = {
      // Only root may make a device node; elsewhere a link to the system's null device stands in.
      {"character device",
       [](const fs::path& node) {
         if (geteuid() == 0) {
           ASSERT_EQ(mknod(node.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0) << std::strerror(errno);
         } else {
           fs::create_symlink("/dev/null", node);
         }
       },
       notRegular},
      {"named pipe", [](const fs::path& node) { ASSERT_EQ(mkfifo(node.c_str(), 0666), 0); }, notRegular},
      {"socket",
       [](const fs::path& node) {
         const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         ASSERT_LT(node.string().size(), sizeof address.sun_path);
         std::strcpy(address.sun_path, node.c_str());
         ASSERT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
         close(fd);
       },
       notRegular},
      {"directory", [](const fs::path& node) { fs::create_directory(node); },
       std::make_error_code(std::errc::is_a_directory)},
      {"loop of links",
       [](const fs::path& node) {
         fs::create_symlink("loop-back", node);
         fs::create_symlink(node.filename(), node.parent_path() / "loop-back");
       },
       std::make_error_code(std::errc::too_many_symbolic_link_levels)},
  };
  for (const Case& c : cases) {
    for (const bool throughLink : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (throughLink ? " through a link" : ""));
      emptyFolder();
      const fs::path node = dir_ / (throughLink ? "node" : "varnotel.cnf");
      c.make(node);
      if (throughLink) fs::create_symlink("node", dir_ / "varnotel.cnf");
      const std::vector<std::string> before = tree();

      const WriteResult result = replaceFileContent((dir_ / "varnotel.cnf").string(), "new content\r\n");
      EXPECT_FALSE(result.ok());
      EXPECT_EQ(result.error, c.error) << result.reason();
      EXPECT_EQ(result.reason(), result.error.message());
      EXPECT_EQ(tree(), before);
    }
  }
}

// The temporary's name fits wherever the file's own name does: names of up to the longest a
// folder takes, and a path of the longest length the system takes.
TEST_F(AtomicFile, SavesUnderTheLongestNameAndPath) {
  const auto nameMax = static_cast<std::size_t>(pathconf(dir_.c_str(), _PC_NAME_MAX));
  // Folders of up to 200 bytes below the scratch folder, so that the path is PATH_MAX - 1 long.
  const auto deepFolder = [](const fs::path& dir) {
    std::string path = dir.string();
    const std::size_t wanted = PATH_MAX - 1 - std::string("/varnotel.cnf").size();
    while (path.size() < wanted) {
      std::size_t part = std::min<std::size_t>(200, wanted - path.size() - 1);
      if (wanted - path.size() - 1 - part == 1) --part;  // "/" and one byte must remain possible
      path += "/" + std::string(part, 'd');
    }
    fs::create_directories(path);
    return fs::path(path) / "varnotel.cnf";
  };
  struct Case {
    const char* name;
    std::function<fs::path(const fs::path& dir)> file;
  };
  const Case cases[] = {
      {"name of 252 bytes",
       [](const fs::path& dir) { return dir / (std::string(240, 'n') + "varnotel.cnf"); }},
      {"name of the longest length",
       [nameMax](const fs::path& dir) { return dir / (std::string(nameMax - 12, 'n') + "varnotel.cnf"); }},
      {"path of the longest length", deepFolder},
  };
  for (const Case& c : cases) {
    for (const bool exists : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (exists ? ", replaced" : ", created"));
      emptyFolder();
      const fs::path file = c.file(dir_);
      if (exists) writeFile(file, "old");
      ASSERT_EQ(contentOf(file), exists ? "old" : "");

      const WriteResult result = replaceFileContent(file.string(), "new");
      EXPECT_TRUE(result.ok()) << result.reason();
      EXPECT_EQ(contentOf(file), "new");
      EXPECT_EQ(entriesOf(file.parent_path()), std::vector<std::string>{file.filename().string()});
    }
  }
}

// A process that ends at once, so that its id is one of a process that no longer runs.
pid_t goneProcess() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

// A save removes what earlier saves of the same file left when their process was killed, and
// nothing else: not a running process's temporary, not another file's, not a name that only
// looks alike, not a directory or a link of such a name.
TEST_F(AtomicFile, RemovesTheTemporariesOfSavesWhoseProcessIsGone) {
  const std::string gone = std::to_string(goneProcess());
  const std::string running = std::to_string(getppid());
  const std::string own = std::to_string(getpid());
  const std::string longName = std::string(250, 'n') + ".cnf";
  enum Kind { kFile, kDirectory, kLink };
  struct Case {
    std::string name;
    Kind kind;
    bool removed;
  };
  const Case cases[] = {
      {"varnotel.cnf.tmp-" + gone + "-123", kFile, true},
      {"varnotel.cnf.tmp-" + gone + "-4294967295", kFile, true},
      {temporaryName(temporaryStem(longName, 255), std::stoll(gone), 7), kFile, true},
      {"varnotel.cnf.tmp-" + running + "-123", kFile, false},
      {"varnotel.cnf.tmp-" + own + "-123", kFile, false},
      {"other.cnf.tmp-" + gone + "-123", kFile, false},
      {"xvarnotel.cnf.tmp-" + gone + "-123", kFile, false},
      {"varnotel.cnf.tmp-" + gone + "-123.bak", kFile, false},
      {"varnotel.cnf.tmp-" + gone + "-", kFile, false},
      {"varnotel.cnf.tmp-" + gone + "-12345678901", kFile, false},
      {"varnotel.cnf.tmp--123", kFile, false},
      {"varnotel.cnf.tmp-" + gone + "-77", kDirectory, false},
      {"varnotel.cnf.tmp-" + gone + "-78", kLink, false},
  };
  writeFile(dir_ / "kept", "kept");
  for (const Case& c : cases) {
    if (c.kind == kFile) writeFile(dir_ / c.name, "left over");
    if (c.kind == kDirectory) fs::create_directory(dir_ / c.name);
    if (c.kind == kLink) fs::create_symlink("kept", dir_ / c.name);
  }

  for (const std::string file : {"varnotel.cnf", longName.c_str()}) {
    const WriteResult result = replaceFileContent((dir_ / file).string(), "new");
    EXPECT_TRUE(result.ok()) << result.reason();
  }
  for (const Case& c : cases) {
    EXPECT_EQ(fs::exists(fs::symlink_status(dir_ / c.name)), !c.removed) << c.name;
  }
  EXPECT_EQ(contentOf(dir_ / "kept"), "kept");
}

// The file itself decides, as opening it for writing would: a user may not replace a file he
// may not write, in a folder he may write; root may. Root runs the user's part through setpriv
// as the unprivileged user "nobody", in a folder that user may write.
TEST_F(AtomicFile, RefusesAFileTheUserMayNotWrite) {
  const char* foreign = std::getenv("VARNOTEL_FOREIGN_FILE");
  if (geteuid() == 0 && foreign == nullptr) {
    // Root may write a read-only file, and so may replace it.
    const fs::path own = dir_ / "varnotel.cnf";
    writeFile(own, "old");
    fs::permissions(own, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const WriteResult result = replaceFileContent(own.string(), "new");
    EXPECT_TRUE(result.ok()) << result.reason();
    EXPECT_EQ(contentOf(own), "new");

    // A file of root's that the owner may write but "nobody" may not.
    const fs::path rootFile = dir_ / "root.cnf";
    writeFile(rootFile, "root's");
    fs::permissions(rootFile, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    fs::permissions(dir_, fs::perms::all);
    const std::string command = "TMPDIR='" + dir_.string() + "' VARNOTEL_FOREIGN_FILE='" + rootFile.string() +
                                "' setpriv --reuid=65534 --regid=65534 --clear-groups /proc/" +
                                std::to_string(getpid()) +
                                "/exe --gtest_filter=AtomicFile.RefusesAFileTheUserMayNotWrite >&2";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    EXPECT_EQ(contentOf(rootFile), "root's");
    return;
  }

  struct Case {
    const char* name;
    fs::path file;
    bool saved;
  };
  const fs::path readOnly = dir_ / "read-only.cnf";
  writeFile(readOnly, "old");
  fs::permissions(readOnly, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const fs::path writable = dir_ / "writable.cnf";
  writeFile(writable, "old");
  std::vector<Case> cases = {{"own file, mode 0444", readOnly, false},
                             {"own file, mode 0644", writable, true}};
  // Another user's file in a folder this user may write: only the file forbids the save.
  if (foreign != nullptr) cases.push_back({"root's file, mode 0604", foreign, false});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string old = contentOf(c.file);
    const auto entriesBefore = entriesOf(c.file.parent_path());
    const WriteResult result = replaceFileContent(c.file.string(), "new");
    EXPECT_EQ(result.ok(), c.saved) << result.reason();
    EXPECT_EQ(contentOf(c.file), c.saved ? "new" : old);
    if (!c.saved) EXPECT_EQ(result.error, std::make_error_code(std::errc::permission_denied));
    EXPECT_EQ(entriesOf(c.file.parent_path()), entriesBefore);
  }
}

// The process's file-size limit makes the write stop part-way, as a full disk would.
TEST_F(AtomicFile, AWriteCutShortLeavesTheOldFile) {
  const fs::path file = dir_ / "varnotel.cnf";
  writeFile(file, " 11 \r\nFRF\r\n 2 \r\n 6.55957 \r\n");

  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit previous{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
  rlimit small = previous;
  small.rlim_cur = 16;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const WriteResult result = replaceFileContent(file.string(), std::string(200, 'x'));
  setrlimit(RLIMIT_FSIZE, &previous);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_FALSE(result.ok());
  EXPECT_EQ(result.reason(), "File too large");
  EXPECT_EQ(contentOf(file), " 11 \r\nFRF\r\n 2 \r\n 6.55957 \r\n");
  EXPECT_EQ(entries(), std::vector<std::string>{"varnotel.cnf"});
}
#endif  // _WIN32

}  // namespace
}  // namespace varnotel
