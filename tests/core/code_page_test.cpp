#include "core/code_page.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace varnotel {
namespace {

TEST(CodePage, ConvertsBetweenWindows1252AndUtf8) {
  struct Case {
    const char* name;
    std::string bytes;  // Windows-1252
    std::string utf8;
  };
  const Case cases[] = {
      {"ASCII unchanged", "FRF 6.5", "FRF 6.5"},
      {"Latin-1 letter", "\xE9", "\xC3\xA9"},                    // é
      {"euro sign at 0x80", "\x80", "\xE2\x82\xAC"},             // €
      {"ligature at 0x9C", "\x9C", "\xC5\x93"},                  // œ
      {"Y with diaeresis at 0x9F", "\x9F", "\xC5\xB8"},          // Ÿ
      {"undefined byte as its C1 control", "\x81", "\xC2\x81"},  // U+0081
      {"NUL byte kept", std::string("a\0b", 3), std::string("a\0b", 3)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(windows1252ToUtf8(c.bytes), c.utf8);
    EXPECT_EQ(utf8ToWindows1252(c.utf8), c.bytes);
    EXPECT_TRUE(fitsWindows1252(c.utf8));
  }
}

TEST(CodePage, WritesWhatTheCodePageCannotHoldAsQuestionMark) {
  struct Case {
    const char* name;
    std::string utf8;
    std::string bytes;
  };
  const Case cases[] = {
      {"CJK character", "\xE6\x97\xA5", "?"},  // 日
      {"ruble sign", "\xE2\x82\xBD", "?"},     // ₽
      {"four-byte character is one mark", "a\U0001F600b", "a?b"},
      {"C1 control that 1252 replaces", "\xC2\x80", "?"},  // U+0080, whose byte is €
      {"stray continuation byte", "\x80", "?"},
      {"cut sequence", "\xC3", "?"},
      {"overlong encoding", "\xC0\xAF", "??"},
      {"surrogate", "\xED\xA0\x80", "???"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(utf8ToWindows1252(c.utf8), c.bytes);
    EXPECT_FALSE(fitsWindows1252(c.utf8));
  }
}

TEST(CodePage, EveryByteSurvivesARoundTrip) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(utf8ToWindows1252(windows1252ToUtf8(all)), all);
  EXPECT_TRUE(fitsWindows1252(windows1252ToUtf8(all)));
}

TEST(CodePage, ReadsUtf16ThatStartsWithAByteOrderMark) {
  struct Case {
    const char* name;
    std::string bytes;
    std::optional<std::string> utf8;
  };
  const Case cases[] = {
      {"little-endian",
       std::string("\xFF\xFE"
                   "D\0a\0,\0\xE9\0\n\0",
                   12),
       "Da,\xC3\xA9\n"},
      {"big-endian", std::string("\xFE\xFF\0D\x20\xAC", 6), "D\xE2\x82\xAC"},
      {"a pair of surrogates", std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6), "\U0001F600"},
      {"only the mark", "\xFF\xFE", ""},
      {"no mark", std::string("D\0a\0", 4), std::nullopt},
      {"the UTF-8 mark",
       "\xEF\xBB\xBF"
       "Date",
       std::nullopt},
      {"an odd number of bytes",
       std::string("\xFF\xFE"
                   "D\0a",
                   5),
       std::nullopt},
      {"a first surrogate alone",
       std::string("\xFF\xFE\x3D\xD8"
                   "a\0",
                   6),
       std::nullopt},
      {"a second surrogate alone", std::string("\xFF\xFE\x00\xDE", 4), std::nullopt},
      {"cut after a first surrogate", std::string("\xFF\xFE\x3D\xD8", 4), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(utf16WithMarkToUtf8(c.bytes), c.utf8);
  }
}

}  // namespace
}  // namespace varnotel
