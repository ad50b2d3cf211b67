/*
 * Checks the conversion of UTF-8 bytes to UTF-16 units, including malformed, null and unterminated
 * input.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/render/Utf8.h"

namespace {

// A sequence cut short after a valid start gives one U+FFFD, as E2 82 does. When the second byte
// cannot follow the lead, as in E0 80 AF, each byte gets its own. Code points above U+FFFF become
// a surrogate pair.
TEST(Utf8Test, DecodesWellFormedAndReplacesIllFormed) {
  struct Case {
    const char* name;
    std::string bytes;
    std::u16string units;
  } cases[] = {
      {"ascii", "Ab!", u"Ab!"},
      {"two bytes", "\xC3\xA9", u"\u00E9"},
      {"three bytes", "\xE2\x82\xAC", u"\u20AC"},
      {"four bytes to a pair", "\xF0\x9F\x98\x80", u"\xD83D\xDE00"},
      {"highest code point", "\xF4\x8F\xBF\xBF", u"\xDBFF\xDFFF"},
      {"stray continuation", "a\x80" "b", u"a\uFFFDb"},
      {"overlong two bytes", "\xC0\xAF", u"\uFFFD\uFFFD"},
      {"overlong three bytes", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
      {"surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
      {"above U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"lead F5", "\xF5", u"\uFFFD"},
      {"truncated at end", "x\xE2\x82", u"x\uFFFD"},
      {"truncated before ascii", "\xE2\x82" "A", u"\uFFFDA"},
      {"stops at zero byte", std::string("ab\0cd", 5), u"ab"},
      {"empty", "", u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Utf8ToUtf16(c.bytes), c.units);
  }
}

TEST(Utf8Test, NullTextIsEmpty) {
  EXPECT_TRUE(Utf8ToUtf16(nullptr).empty());
  EXPECT_TRUE(Utf8ToUtf16(nullptr, 10).empty());
}

// Two bytes cut the three-byte sign short and give one replacement; four bytes read it whole and
// then the z.
TEST(Utf8Test, LengthBoundsTheRead) {
  const char text[] = {'\xE2', '\x82', '\xAC', 'z'};  // no terminating zero
  EXPECT_EQ(Utf8ToUtf16(text, 2), u"\uFFFD");
  EXPECT_EQ(Utf8ToUtf16(text, 4), u"\u20ACz");
}

}  // namespace
