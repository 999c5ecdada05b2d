#include "convert/search_query.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rates/day_number.hpp"

namespace varnotel {
namespace {

TEST(SearchQuery, AnAmountACurrencyMoreCurrenciesAndADay) {
  struct Case {
    const char* text;
    bool conversion;
    const char* currency;
    std::vector<std::string> targets;
    const char* day;
  };
  const Case cases[] = {
      {"250 gbp", true, "gbp", {}, ""},
      {"  250   gbp usd jpy ", true, "gbp", {"usd", "jpy"}, ""},
      {"100 usd 13/03/2020", true, "usd", {}, "2020-03-13"},
      {"100 usd chf 13.03.2020", true, "usd", {"chf"}, "2020-03-13"},
      {"100 usd 13-03-2020", true, "usd", {}, "2020-03-13"},
      {"100 usd 2020-03-13", true, "usd", {}, "2020-03-13"},
      {"12,5 €", true, "€", {}, ""},
      {"100 usd 31/02/2020", false, "", {}, ""},  // no such day: no currency either
      {"firefox", false, "", {}, ""},
      {"250", false, "", {}, ""},
      {"gbp 250", false, "", {}, ""},
      {"250 gbp 300", false, "", {}, ""},
      {"250 pounds", false, "", {}, ""},  // longer than a row's name
      {"13/03/2020 usd", false, "", {}, ""},
      {"", false, "", {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<ConversionRequest> request = searchRequest(c.text);
    ASSERT_EQ(request.has_value(), c.conversion);
    if (!request) continue;
    EXPECT_EQ(request->currency, c.currency);
    EXPECT_EQ(request->targets, c.targets);
    EXPECT_EQ(request->day ? isoDate(*request->day) : "", c.day);
  }
  EXPECT_FALSE(searchRequest("250 gbp " + std::string(300, 'x')));
}

}  // namespace
}  // namespace varnotel
