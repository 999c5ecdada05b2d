#include "rates/rate_date.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>

#include "rates/rate_date_file.hpp"
#include "tests/support/test_files.hpp"

namespace varnotel {
namespace {

namespace fs = std::filesystem;

using test_files::contentOf;
using test_files::writeFile;

TEST(RateDate, PublishedFormsBecomeYearMonthDay) {
  struct Case {
    const char* name;
    const char* text;
    std::optional<const char*> date;
  };
  const Case cases[] = {
      {"year-month-day", "2024-06-28", "2024-06-28"},
      {"day, month name, year", "28 June 2024", "2024-06-28"},
      {"one-digit day, lower case, blanks around", " 1 july 2024\t", "2024-07-01"},
      {"leap day", "29 February 2024", "2024-02-29"},
      {"no leap day in 2023", "2023-02-29", std::nullopt},
      {"no leap day in 1900", "1900-02-29", std::nullopt},
      {"month 13", "2024-13-01", std::nullopt},
      {"day 32", "32 June 2024", std::nullopt},
      {"day 0", "2024-06-00", std::nullopt},
      {"French month", "28 Juin 2024", std::nullopt},
      {"one-digit month", "2024-6-28", std::nullopt},
      {"signs in the digits", "2024-+6-28", std::nullopt},
      {"two-digit year", "28 June 24", std::nullopt},
      {"empty", "", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<std::string> date = normalisedRateDate(c.text);
    ASSERT_EQ(date.has_value(), c.date.has_value());
    if (date) EXPECT_EQ(*date, *c.date);
  }
}

class RateDateFileOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = test_files::newFolder("varnotel-rate-date");
    ASSERT_FALSE(dir_.empty());
    path_ = (dir_ / kRateDateFileName).string();
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path dir_;
  std::string path_;
};

TEST_F(RateDateFileOnDisk, WritesTheDateAndReadsItBack) {
  ASSERT_TRUE(writeRateDate(path_, "2024-06-28").ok());
  EXPECT_EQ(contentOf(path_), "2024-06-28\r\n");
  EXPECT_EQ(readRateDate(path_), "2024-06-28");
}

TEST_F(RateDateFileOnDisk, ADamagedOrMissingFileReadsAsNoDate) {
  EXPECT_EQ(readRateDate(path_), std::nullopt) << "missing";
  struct Case {
    const char* name;
    std::string content;
    std::optional<const char*> date;
  };
  const Case cases[] = {
      {"LF only", "2024-06-28\n", "2024-06-28"},
      {"no line end", "2024-06-28", "2024-06-28"},
      {"empty", "", std::nullopt},
      {"text after the date", "2024-06-28 trailing", std::nullopt},
      {"another form of date", "28 June 2024\r\n", std::nullopt},
      {"not a day", "2024-02-30\r\n", std::nullopt},
      {"longer than a date file is", "2024-06-28" + std::string(100, '\n'), std::nullopt},
      {"binary", std::string("\0\xff\xfe\x01", 4), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeFile(path_, c.content);
    const std::optional<std::string> date = readRateDate(path_);
    ASSERT_EQ(date.has_value(), c.date.has_value());
    if (date) EXPECT_EQ(*date, *c.date);
  }
}

TEST_F(RateDateFileOnDisk, AFolderOrAPipeInItsPlaceReadsAsNoDate) {
  fs::create_directory(path_);
  EXPECT_EQ(readRateDate(path_), std::nullopt);
#ifndef _WIN32  // Windows has no named pipes in its file system
  fs::remove(path_);
  ASSERT_EQ(::mkfifo(path_.c_str(), 0600), 0);
  EXPECT_EQ(readRateDate(path_), std::nullopt);
#endif
}

TEST_F(RateDateFileOnDisk, AFailedWriteKeepsTheOldDate) {
  ASSERT_TRUE(writeRateDate(path_, "2024-06-27").ok());
#ifdef _WIN32
  // A Windows folder's read-only flag does not stop new files; the file's own does.
  fs::permissions(path_, fs::perms::all, fs::perm_options::remove);
  const WriteResult result = writeRateDate(path_, "2024-06-28");
  fs::permissions(path_, fs::perms::owner_write, fs::perm_options::add);
#else
  if (!test_files::makeReadOnly(dir_, true)) GTEST_SKIP() << "cannot make a folder read-only here";
  const WriteResult result = writeRateDate(path_, "2024-06-28");
  test_files::makeReadOnly(dir_, false);
#endif
  EXPECT_FALSE(result.ok());
  EXPECT_EQ(readRateDate(path_), "2024-06-27");
}

}  // namespace
}  // namespace varnotel
