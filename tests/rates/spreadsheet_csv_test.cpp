// The ECB's CSV as a French spreadsheet saves it, read as the ECB's own file.
#include "rates/spreadsheet_csv.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "rates/rate_csv.hpp"

namespace varnotel {
namespace {

TEST(SpreadsheetCsv, SemicolonsDecimalCommasAndDatesReadAsTheEcbFile) {
  struct Case {
    const char* name;
    std::string saved;
    std::optional<std::string> ecb;
  };
  const Case cases[] = {
      {"semicolons, decimal commas, the last empty column dropped",
       "Date;USD;JPY\r\n2024-06-28;1,0705;171,94\r\n", "Date,USD,JPY\n2024-06-28,1.0705,171.94\n"},
      {"a day written 28/06/2024", "Date;USD\n28/06/2024;1,0705\n", "Date,USD\n2024-06-28,1.0705\n"},
      {"quoted fields and blanks, a byte-order mark",
       "\xEF\xBB\xBF\"Date\" ; \"USD\"\n\"28/06/2024\"; 1,0705 \n", "Date,USD\n2024-06-28,1.0705\n"},
      {"a history of two days", "Date;USD\n28/06/2024;1,0705\n27/06/2024;1,0700\n",
       "Date,USD\n2024-06-28,1.0705\n2024-06-27,1.0700\n"},
      {"the ECB's own file is left as it stands", "Date, USD, JPY, \n28 June 2024, 1.0705, 171.94, \n",
       std::nullopt},
      {"a semicolon file of something else", "Nom;Prix\nPain;1,20\n", std::nullopt},
      {"empty", "", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(spreadsheetCsvAsEcb(c.saved), c.ecb);
  }
}

TEST(SpreadsheetCsv, TheRewrittenDayReadsAsItsRates) {
  const std::optional<std::string> ecb = spreadsheetCsvAsEcb("Date;USD;GBP\n28/06/2024;1,0705;0,84638\n");
  ASSERT_TRUE(ecb);
  const RateReadResult read = readRateCsv(*ecb);
  ASSERT_EQ(read.error, RateReadError::None) << read.detail;
  EXPECT_EQ(read.document.date, "2024-06-28");
  ASSERT_EQ(read.document.rates.size(), 2u);
  EXPECT_EQ(read.document.rates[1].code, "GBP");
  EXPECT_EQ(read.document.rates[1].text, "0.84638");
}

}  // namespace
}  // namespace varnotel
