/*
 * Table-driven checks of the text-to-value helpers behind the XUI tags. Colour text goes through
 * ParseColor into four output integers, while the alignment, slider and bool parsers return their
 * result directly. Text that doesn't match is no error here: it yields zero or false, and a null
 * pointer does the same.
 */
#include "framework/xui/ValueParsers.h"

#include <gtest/gtest.h>

#include "framework/xui/StdTagHandler.h"

namespace {

TEST(ParseColor, FormsBlanksClampsAndShortForms) {
  // In "rgba(+5,-0,0x10,1)" the third number reads as 0 and matching stops at the x, so the final
  // 1 is never reached and alpha stays 0.
  struct Case {
    const char* text;
    int r, g, b, a;
  } cases[] = {
      {"rgba(255,0,0,128)", 255, 0, 0, 128},
      {"rgb(255, 255, 255)", 255, 255, 255, 0},
      {"rgba(300, -4, 0, 999)", 255, 0, 0, 255},
      {"  rgba ( 1 ,\t2 ,\n3 , 4 )", 1, 2, 3, 4},
      {"rgba(10,20,30,40", 10, 20, 30, 40},  // the closing bracket is not needed
      {"rgb(7,8,9,10)", 7, 8, 9, 0},          // a fourth number is ignored
      // Numbers read before the text stops matching are kept.
      {"rgba(1,2,3)", 1, 2, 3, 0},
      {"rgb(1,2)", 1, 2, 0, 0},
      {"rgba(+5,-0,0x10,1)", 5, 0, 0, 0},
      {"rgba(99999999999,-99999999999,1,1)", 255, 0, 1, 1},
      {"RGB(1,2,3)", 0, 0, 0, 0},
      {"#ff0000", 0, 0, 0, 0},
      {"", 0, 0, 0, 0},
      {"rgb", 0, 0, 0, 0},
      {"rgb(", 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Starting at -1, which no case expects, exposes an output that ParseColor leaves unwritten.
    int32_t r = -1, g = -1, b = -1, a = -1;
    ParseColor(c.text, &r, &g, &b, &a);
    EXPECT_EQ(r, c.r);
    EXPECT_EQ(g, c.g);
    EXPECT_EQ(b, c.b);
    EXPECT_EQ(a, c.a);
  }
  int32_t r = -1, g = -1, b = -1, a = -1;
  ParseColor(nullptr, &r, &g, &b, &a);
  EXPECT_EQ(r + g + b + a, 0);
}

TEST(ParseWords, ExactWordsElseZero) {
  struct Case {
    // The function pointer lets one table drive three parsers with the same signature.
    int32_t (*parse)(const char*);
    const char* text;
    int32_t expected;
  } cases[] = {
      {ParseHAlign, "left", 0},      {ParseHAlign, "center", 1},  {ParseHAlign, "right", 2},
      {ParseHAlign, "Center", 0},    {ParseHAlign, "centre", 0},  {ParseHAlign, "", 0},
      {ParseHAlign, nullptr, 0},     {ParseVAlign, "top", 0},     {ParseVAlign, "middle", 1},
      {ParseVAlign, "bottom", 2},    {ParseVAlign, "center", 0},  {ParseVAlign, " bottom", 0},
      {ParseVAlign, nullptr, 0},     {ParseSliderType, "smooth", 0},
      {ParseSliderType, "discrete", 1}, {ParseSliderType, "Discrete", 0},
      {ParseSliderType, nullptr, 0},
  };
  for (const Case& c : cases) {
    // The trace message must not be built from a null pointer, and some rows pass one.
    SCOPED_TRACE(c.text ? c.text : "(null)");
    EXPECT_EQ(c.parse(c.text), c.expected);
  }
}

TEST(ParseBool, OnlyTheExactTextTrue) {
  EXPECT_TRUE(StdTagHandler::ParseBool("true"));
  for (const char* text : {"True", "TRUE", "1", "yes", "true ", "", "false"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(StdTagHandler::ParseBool(text));
  }
  EXPECT_FALSE(StdTagHandler::ParseBool(nullptr));
}

TEST(Clamp, LowWinsOverHigh) {
  EXPECT_EQ(Clamp(-1, 0, 255), 0);
  EXPECT_EQ(Clamp(256, 0, 255), 255);
  EXPECT_EQ(Clamp(17, 0, 255), 17);
  // An inverted range answers low for values below it, else high.
  EXPECT_EQ(Clamp(15, 10, 0), 0);
  // 5 is below low, so low is returned; testing high first would give 0.
  EXPECT_EQ(Clamp(5, 10, 0), 10);
}

}  // namespace
