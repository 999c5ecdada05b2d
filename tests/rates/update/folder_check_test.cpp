#include "rates/update/folder_check.hpp"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include "core/currency_table.hpp"
#include "core/files/atomic_file.hpp"
#include "core/row_flags.hpp"
#include "rates/day_number.hpp"
#include "tests/support/test_files.hpp"

namespace varnotel {
namespace {

namespace fs = std::filesystem;

const int kToday = dayNumber(2024, 7, 1);

// Each file of the folder in good order.
void writeSoundFiles(const SettingsFolder& folder) {
  test_files::writeFile(folder.settings, test_files::record(25, "GBP", 2, " 0.84638 "));
  test_files::writeFile(folder.date, "2024-06-28\r\n");
  test_files::writeFile(folder.origins, "varnotel origins 1\r\nE\t2024-06-28\t0.84638\tGBP\r\n");
  test_files::writeFile(folder.flags, rowFlagsText(RowFlags{{{"USD", "US"}}}));
  test_files::writeFile(folder.history, "Date,GBP,\n2024-06-28,0.84638,\n");
  test_files::writeFile(folder.options, "[Rates]\r\nAutomaticUpdate=true\r\n");
}

std::vector<UnreadFile> check(const SettingsFolder& folder) {
  CALC calc;
  calc.settingsPath = folder.settings;
  return unreadFiles(folder, loadSettingsReporting(calc), kToday);
}

TEST(FolderCheck, SoundOrMissingFilesReadAll) {
  const fs::path dir = test_files::newFolder("varnotel-check");
  const SettingsFolder folder((dir / "varnotel.cnf").string());
  EXPECT_EQ(check(folder), std::vector<UnreadFile>{}) << "no file at all";
  writeSoundFiles(folder);
  EXPECT_EQ(check(folder), std::vector<UnreadFile>{});
  fs::remove_all(dir);
}

#ifndef _WIN32
// Every file of the folder in each hostile form is found, and why; none is changed.
TEST(FolderCheck, EachFileInEachHostileFormIsNamedWithItsReason) {
  const std::error_code notRegular = make_error_code(SaveRefusal::notRegularFile);
  const std::error_code folderError = std::make_error_code(std::errc::is_a_directory);
  const std::error_code loop = std::make_error_code(std::errc::too_many_symbolic_link_levels);
  const struct Form {
    const char* name;
    std::function<void(const std::string&)> make;
    // The fault of each file in that form, in the order of FolderFile.
    std::vector<UnreadFile> faults;
  } forms[] = {
      {"a named pipe",
       [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); },
       {{FolderFile::Settings, FileFault::CannotOpen, notRegular, 0},
        {FolderFile::Date, FileFault::CannotOpen, notRegular, 0},
        {FolderFile::Origins, FileFault::CannotOpen, notRegular, 0},
        {FolderFile::Flags, FileFault::CannotOpen, notRegular, 0},
        {FolderFile::History, FileFault::CannotOpen, notRegular, 0},
        {FolderFile::Options, FileFault::CannotOpen, notRegular, 0}}},
      {"a link to /dev/zero",
       [](const std::string& p) { fs::create_symlink("/dev/zero", p); },
       {{FolderFile::Settings, FileFault::CannotOpen, notRegular, 0},
        {FolderFile::Date, FileFault::CannotOpen, notRegular, 0},
        {FolderFile::Origins, FileFault::CannotOpen, notRegular, 0},
        {FolderFile::Flags, FileFault::CannotOpen, notRegular, 0},
        {FolderFile::History, FileFault::CannotOpen, notRegular, 0},
        {FolderFile::Options, FileFault::CannotOpen, notRegular, 0}}},
      {"a folder",
       [](const std::string& p) { fs::create_directory(p); },
       {{FolderFile::Settings, FileFault::CannotOpen, folderError, 0},
        {FolderFile::Date, FileFault::CannotOpen, folderError, 0},
        {FolderFile::Origins, FileFault::CannotOpen, folderError, 0},
        {FolderFile::Flags, FileFault::CannotOpen, folderError, 0},
        {FolderFile::History, FileFault::CannotOpen, folderError, 0},
        {FolderFile::Options, FileFault::CannotOpen, folderError, 0}}},
      {"binary bytes",
       [](const std::string& p) {
         std::string bytes;
         for (int i = 0; i < 4096; ++i) bytes += static_cast<char>(i * 7 % 256);
         test_files::writeFile(p, bytes);
       },
       {{FolderFile::Settings, FileFault::Damaged, {}, 1},
        {FolderFile::Date, FileFault::TooLarge, {}, 0},
        {FolderFile::Origins, FileFault::Damaged, {}, 0},
        {FolderFile::Flags, FileFault::Damaged, {}, 0},
        {FolderFile::History, FileFault::Damaged, {}, 1},
        {FolderFile::Options, FileFault::Damaged, {}, 0}}},
      {"3 GiB, sparse",
       [](const std::string& p) {
         test_files::writeFile(p, "");
         fs::resize_file(p, std::uintmax_t{3} << 30);
       },
       {{FolderFile::Settings, FileFault::Damaged, {}, 1},
        {FolderFile::Date, FileFault::TooLarge, {}, 0},
        {FolderFile::Origins, FileFault::TooLarge, {}, 0},
        {FolderFile::Flags, FileFault::TooLarge, {}, 0},
        {FolderFile::History, FileFault::TooLarge, {}, 0},
        {FolderFile::Options, FileFault::TooLarge, {}, 0}}},
      {"a loop of links",
       [](const std::string& p) {
         fs::create_symlink(p + ".other", p);
         fs::create_symlink(p, p + ".other");
       },
       {{FolderFile::Settings, FileFault::CannotOpen, loop, 0},
        {FolderFile::Date, FileFault::CannotOpen, loop, 0},
        {FolderFile::Origins, FileFault::CannotOpen, loop, 0},
        {FolderFile::Flags, FileFault::CannotOpen, loop, 0},
        {FolderFile::History, FileFault::CannotOpen, loop, 0},
        {FolderFile::Options, FileFault::CannotOpen, loop, 0}}},
  };
  for (const Form& form : forms) {
    for (std::size_t file = 0; file < form.faults.size(); ++file) {
      static const char* const kNames[] = {"settings", "date", "origins", "flags", "history", "options"};
      SCOPED_TRACE(std::string(kNames[file]) + " file as " + form.name);
      const fs::path dir = test_files::newFolder("varnotel-check");
      const SettingsFolder folder((dir / "varnotel.cnf").string());
      writeSoundFiles(folder);
      const std::string paths[] = {folder.settings, folder.date,    folder.origins,
                                   folder.flags,    folder.history, folder.options};
      const std::string& path = paths[file];
      fs::remove(path);
      form.make(path);
      const fs::file_status before = fs::symlink_status(path);
      EXPECT_EQ(check(folder), std::vector<UnreadFile>{form.faults[file]});
      EXPECT_EQ(fs::symlink_status(path).type(), before.type()) << "left as it was";
      fs::remove_all(dir);
    }
  }
}
#endif

}  // namespace
}  // namespace varnotel
