#include "core/row_flags.hpp"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <filesystem>
#include <string>

#include "core/currency_flags.hpp"
#include "tests/support/test_files.hpp"
#include "tests/support/test_table.hpp"

namespace varnotel {
namespace {

const std::string kGood = "varnotel flags 1\r\nUS\tUSD\r\nJP\tJPY\r\n";

// A row shows its own flag only while the settings file holds the European Union's entry for it
// and the file names a flag this version draws.
TEST(RowFlags, ARowShowsItsOwnFlagOnlyOnTheEuropeanUnionEntry) {
  RowFlags flags = *parseRowFlags(kGood);
  flags = withRowFlag(flags, "gbp", "ZZ");  // a later version's flag
  const CurrencyTable table = test_table::of({{37, " usd ", 1.14},
                                              {11, "JPY", 170.0},
                                              {37, "GBP", 0.86},
                                              {37, "CHF", 0.94},
                                              {kUnusedFlag, "USD", 1.0}});
  EXPECT_EQ(rowFlagOf(flags, table[1]), "US");
  EXPECT_EQ(rowFlagOf(flags, table[2]), std::nullopt);  // another palette entry chosen since
  EXPECT_EQ(rowFlagOf(flags, table[3]), std::nullopt);  // a tag this version does not know
  EXPECT_EQ(rowFlagOf(flags, table[4]), std::nullopt);  // a name the file does not hold
  EXPECT_EQ(rowFlagOf(flags, table[5]), std::nullopt);  // an unused row
  // The unknown tag is kept for the version that wrote it; taking an entry out leaves the others.
  EXPECT_EQ(parseRowFlags(rowFlagsText(flags)), flags);
  EXPECT_EQ(rowFlagsText(withRowFlag(flags, "USD", "")), "varnotel flags 1\r\nJP\tJPY\r\nZZ\tGBP\r\n");
}

// A file that does not read is no flags at all: every row shows its palette flag, and the next
// write makes a sound file.
TEST(RowFlags, AFileThatDoesNotReadIsNoFlags) {
  const struct {
    const char* name;
    std::string content;
  } cases[] = {
      {"empty", ""},
      {"half written", kGood.substr(0, kGood.size() - 2)},
      {"binary", std::string("\0\xff\x01garbage\n", 11)},
      {"another header", "varnotel flags 2\r\nUS\tUSD\r\n"},
      {"no tab", "varnotel flags 1\r\nUS USD\r\n"},
      {"a tag in lower case", "varnotel flags 1\r\nus\tUSD\r\n"},
      {"a name not in key form", "varnotel flags 1\r\nUS\tusd\r\n"},
      {"a name twice", "varnotel flags 1\r\nUS\tUSD\r\nCA\tUSD\r\n"},
      {"more names than rows", "varnotel flags 1\r\n" +
                                   [] {
                                     std::string lines;
                                     for (char c = 'A'; c <= 'T'; ++c)
                                       lines += std::string("US\tX") + c + "\r\n";
                                     return lines;
                                   }()},
      {"huge", "varnotel flags 1\r\n" + std::string(kRowFlagsReadLimit, '\n')},
  };
  const CurrencyTable table = test_table::of({{37, "USD", 1.14}});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path folder = test_files::newFolder("row-flags");
    const std::string path = (folder / kRowFlagsFileName).string();
    test_files::writeFile(path, c.content);
    EXPECT_EQ(readRowFlags(path), RowFlags{});
    ASSERT_TRUE(writeRowFlags(path, withRowFlag({}, "USD", "US")).ok());
    EXPECT_EQ(test_files::contentOf(path), "varnotel flags 1\r\nUS\tUSD\r\n");
    EXPECT_EQ(rowFlagOf(readRowFlags(path), table[1]), "US");
  }
  EXPECT_EQ(readRowFlags((test_files::newFolder("row-flags") / kRowFlagsFileName).string()), RowFlags{});
}

#ifndef _WIN32
// A named pipe in the file's place is never opened for reading, which would wait for a writer.
TEST(RowFlags, ANamedPipeOrADirectoryIsNotRead) {
  const std::filesystem::path folder = test_files::newFolder("row-flags");
  const std::filesystem::path path = folder / kRowFlagsFileName;
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  EXPECT_EQ(readRowFlags(path.string()), RowFlags{});
  std::filesystem::remove(path);
  std::filesystem::create_directory(path);
  EXPECT_EQ(readRowFlags(path.string()), RowFlags{});
}
#endif

TEST(CurrencyFlag, ACountrysPaletteEntryOrAFlagBeyondIt) {
  EXPECT_EQ(currencyFlag("GBP"), (FlagChoice{40, {}}));
  EXPECT_EQ(currencyFlag("FRF"), (FlagChoice{11, {}}));
  EXPECT_EQ(currencyFlag("USD"), (FlagChoice{kEuropeanUnionFlag, "US"}));
  EXPECT_EQ(currencyFlag("XOF"), (FlagChoice{kEuropeanUnionFlag, "XOF"}));
  EXPECT_EQ(currencyFlag("XAU"), FlagChoice{});
}

}  // namespace
}  // namespace varnotel
