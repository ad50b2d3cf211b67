/*
 * Checks how a font finds its glyphs in a texture and how it looks them up, spaces them and draws
 * them. The strips are synthetic: columns given a high alpha form glyphs and the empty columns
 * between them separate the glyphs. Setting the texture triggers the scan and resets per-texture
 * settings, so the character set, baseline and space width have to be set after it. Results are
 * read through the font's getters or from the draw commands that the recording driver keeps.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "FontStrip.h"
#include "RecordingDriver.h"
#include "framework/render/Canvas.h"
#include "framework/render/CharSpacing.h"
#include "framework/render/Font.h"
#include "framework/render/Kern.h"
#include "framework/render/Texture.h"

namespace {

class FontTest : public ::testing::Test {
 protected:
  // Gives the font a texture made from the strip.
  void Use(DriverSurface* strip) {
    // The surface goes in first because SetTexture scans the pixels at once; columns painted after
    // this call would not be found.
    texture_.SetSurface(strip);
    font_.SetTexture(&texture_);
  }

  // Declared first so that it is constructed before the texture and font and destroyed after them,
  // which keeps the driver table installed for their whole lives.
  RecordingDriver driver_;
  Texture texture_;
  Font font_;
};

// A glyph is recorded at the first solid column and gets its width at the next empty one. A run
// that touches the right edge never meets an empty column, so {15, 5} in a strip 20 wide keeps x
// 15 but width 0.
TEST_F(FontTest, ScanFindsSeparatedRuns) {
  struct Case {
    const char* name;
    int width;
    std::vector<std::pair<int, int>> runs;
    std::vector<std::pair<int, int>> glyphs;  // x, width
  } cases[] = {
      {"two runs", 200, {{2, 4}, {8, 2}}, {{2, 4}, {8, 2}}},
      {"touching runs are one glyph", 50, {{2, 4}, {6, 4}}, {{2, 8}}},
      {"run at column 0", 20, {{0, 3}, {5, 1}}, {{0, 3}, {5, 1}}},
      {"run reaching the right edge gives no glyph", 20, {{2, 3}, {15, 5}}, {{2, 3}, {15, 0}}},
      {"only a run at the edge", 10, {{4, 6}}, {{4, 0}}},
      {"no runs", 10, {}, {{0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DriverSurface* strip = driver_.NewSurface(c.width, 12);
    for (const auto& run : c.runs) PaintColumns(strip, run.first, run.second, 255);
    Use(strip);
    for (size_t i = 0; i < c.glyphs.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(font_.GetGlyphX(static_cast<int>(i)), c.glyphs[i].first);
      EXPECT_EQ(font_.GetGlyphWidth(static_cast<int>(i)), c.glyphs[i].second);
    }
    // The entry after the last expected glyph must have no width, which catches a scan that
    // reports too many runs.
    EXPECT_EQ(font_.GetGlyphWidth(static_cast<int>(c.glyphs.size())), 0);
    // The blank's width follows the texture height and not the runs: 6 for this strip 12 high, 5
    // for the strip 10 high used further down.
    EXPECT_EQ(font_.GetSpaceWidth(), 6);
    EXPECT_EQ(font_.GetHeight(), 12);
  }
}

TEST_F(FontTest, AlphaFourIsEmptyAndFiveIsSolid) {
  DriverSurface* strip = driver_.NewSurface(20, 4);
  // Alpha 4 covers the whole strip first, and the later calls overwrite a few columns. If 4
  // counted as solid, everything would merge into one run starting at column 0.
  PaintColumns(strip, 0, 20, 4);
  PaintColumns(strip, 3, 2, 5);
  PaintColumns(strip, 10, 1, 255);
  Use(strip);
  EXPECT_EQ(font_.GetGlyphX(0), 3);
  EXPECT_EQ(font_.GetGlyphWidth(0), 2);
  EXPECT_EQ(font_.GetGlyphX(1), 10);
  EXPECT_EQ(font_.GetGlyphWidth(1), 1);
}

TEST_F(FontTest, OnlyTheFirst256RunsAreRecorded) {
  // Run i is one column wide at column 2i, with an empty column after it. Glyph 255 is therefore
  // at column 510, and runs 256 to 299 must leave no entry.
  DriverSurface* strip = driver_.NewSurface(300 * 2, 2);
  for (int i = 0; i < 300; ++i) PaintColumns(strip, i * 2, 1, 255);
  Use(strip);
  EXPECT_EQ(font_.GetGlyphX(255), 510);
  EXPECT_EQ(font_.GetGlyphWidth(255), 1);
  EXPECT_EQ(font_.GetGlyphWidth(256), 0);
}

TEST_F(FontTest, SetTextureClearsCharacterSetSpaceWidthAndBaseline) {
  Use(MakeStrip(driver_, 20, 10, {{1, 2}}));
  font_.SetCharacterSet("A");
  font_.SetBaseline(3);
  font_.SetSpaceWidth(9);
  // Setting the same texture again still resets these values: the space width goes from 9 back to
  // 5, taken from the height of 10.
  font_.SetTexture(&texture_);
  EXPECT_EQ(font_.GetCharacterSet()[0], 0);
  EXPECT_EQ(font_.GetBaseline(), 0);
  EXPECT_EQ(font_.GetSpaceWidth(), 5);
  font_.SetTexture(nullptr);
  EXPECT_EQ(font_.GetHeight(), 0);
  EXPECT_EQ(font_.GetSpaceWidth(), 0);
  // Starting at 7 shows that GetGlyphSize overwrites its outputs with 0 when there is no glyph,
  // rather than leaving them alone.
  int w = 7, h = 7;
  font_.GetGlyphSize(u'A', &w, &h);
  EXPECT_EQ(w, 0);
  EXPECT_EQ(h, 0);
}

// Glyph i at column 2 + 3i, 2 wide: 40 glyphs.
DriverSurface* FortyGlyphs(RecordingDriver& driver) {
  // The last run covers columns 119 and 120, so a width of 130 leaves empty columns after it and
  // glyph 39 gets its full width.
  DriverSurface* strip = driver.NewSurface(130, 20);
  for (int i = 0; i < 40; ++i) PaintColumns(strip, 2 + 3 * i, 2, 255);
  return strip;
}

TEST_F(FontTest, GlyphLookupWithAndWithoutCharacterSet) {
  Use(FortyGlyphs(driver_));
  // Without a character set, glyph 0 belongs to '!', so 'A' is glyph 65 - 33 = 32, at column 2 + 3
  // * 32 = 98. With a set, the position in the set is the glyph index: in "ABA" the last 'A' is at
  // 2, which gives column 8.
  struct Case {
    const char* characterSet;  // null: none
    char16_t character;
    bool hasGlyph;
    int x;
  } cases[] = {
      {nullptr, u'!', true, 2},       {nullptr, u'A', true, 2 + 3 * 32},
      {nullptr, u'\n', false, 0},     {nullptr, u' ' - 1, false, 0},
      {"AB", u'B', true, 5},          {"AB", u'C', false, 0},
      {"AB", u'!', false, 0},         {"A\xC3\xA9", u'\u00E9', true, 5},
      {"ABA", u'A', true, 8},  // a unit listed twice keeps its last position
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.characterSet ? c.characterSet : "none") << " "
                                    << static_cast<int>(c.character));
    // Setting the texture again clears the character set left by the previous case, which the
    // cases with a null set depend on.
    Use(FortyGlyphs(driver_));
    if (c.characterSet) font_.SetCharacterSet(c.characterSet);
    int w = -1, h = -1;
    font_.GetGlyphSize(c.character, &w, &h);
    EXPECT_EQ(w, c.hasGlyph ? 2 : 0);
    EXPECT_EQ(h, c.hasGlyph ? 20 : 0);
    Canvas canvas(&texture_);
    canvas.SetClip(0, 0, 130, 20);
    driver_.draws.clear();
    font_.DrawGlyph(&canvas, c.character, 0, 0, 0, 3);
    ASSERT_EQ(driver_.draws.size(), c.hasGlyph ? 1u : 0u);
    if (c.hasGlyph) {
      // The texture column of the first vertex tells which glyph was drawn, since all forty have
      // the same size.
      EXPECT_FLOAT_EQ(driver_.draws[0].command.vertex[0].u, c.x);
    }
  }
}

TEST_F(FontTest, CharacterSetIsCutAt255Units) {
  Use(FortyGlyphs(driver_));
  std::string text;
  for (int i = 0; i < 300; ++i) {  // U+0100 and up, two bytes each
    int c = 0x100 + i;
    // Encodes the unit as two UTF-8 bytes: U+0100 becomes 0xC4 0x80. The highest value used,
    // U+022B, still fits in two bytes.
    text += static_cast<char>(0xC0 | (c >> 6));
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
  font_.SetCharacterSet(text.c_str());
  const char16_t* set = font_.GetCharacterSet();
  // Index 254 holds the last of the 255 units kept and index 255 holds the terminating zero.
  EXPECT_EQ(set[254], 0x100 + 254);
  EXPECT_EQ(set[255], 0);
  font_.SetCharacterSet("");  // empty text changes nothing
  EXPECT_EQ(font_.GetCharacterSet()[0], 0x100);
  // The literal is split because a hex escape takes in every hex digit that follows, and 'A' is
  // one.
  font_.SetCharacterSet("\xFF" "A");  // an invalid byte is U+FFFD
  EXPECT_EQ(font_.GetCharacterSet()[0], 0xFFFD);
  int w = 0;
  font_.GetGlyphSize(u'A', &w, nullptr);
  EXPECT_EQ(w, 2);  // glyph 1
}

// The advance is the glyph width times a factor, truncated: 7 * 1.5 = 10.5 gives 10. A CharSpacing
// entry replaces the font's factor, so '"' gives 4 * 2 = 8. The blank ignores its own entry of 5
// and uses the font's factor: 10 * 1.5 = 15.
TEST_F(FontTest, AdvanceWithSpacingFactors) {
  Use(MakeStrip(driver_, 40, 20, {{1, 7}, {10, 4}}));  // '!' 7 wide, '"' 4 wide
  CharSpacing doubleQuote;
  doubleQuote.SetChar(u'"');
  doubleQuote.SetSpacing(2.0f);
  CharSpacing blank;
  blank.SetChar(u' ');
  blank.SetSpacing(5.0f);
  font_.AddCharSpacing(&doubleQuote);
  font_.AddCharSpacing(&blank);
  struct Case {
    const char* name;
    float spacing;
    char16_t character;
    int width, height;
  } cases[] = {
      {"plain", 1.0f, u'!', 7, 20},
      {"spacing 1.5 truncates 10.5", 1.5f, u'!', 10, 20},
      {"char spacing overrides the font's", 1.5f, u'"', 8, 20},
      {"blank is space width x spacing", 1.5f, u' ', 15, 0},
      {"huge spacing saturates", 1e30f, u'!', INT_MAX, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    font_.SetSpacing(c.spacing);
    int w = 0, h = 0;
    font_.GetGlyphSize(c.character, &w, &h);
    EXPECT_EQ(w, c.width);
    EXPECT_EQ(h, c.height);
  }
}

TEST_F(FontTest, KerningFirstPairWinsOnLowBytes) {
  font_.AddKerning('A', 'V', -2.5f);
  font_.AddKerning('A', 'V', 4.0f);
  font_.AddKerning('T', 'o', 1.0f);
  struct Case {
    int first, second;
    float extra;
  } cases[] = {
      {'A', 'V', -2.5f}, {'T', 'o', 1.0f}, {'V', 'A', 0.0f}, {0x141, 0x156, -2.5f}, {'A', 0, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    EXPECT_FLOAT_EQ(font_.GetKerning(c.first, c.second), c.extra);
  }
}

TEST_F(FontTest, DrawGlyphPlacement) {
  Use(MakeStrip(driver_, 40, 20, {{3, 10}}));  // '!' 10 wide, 20 high
  font_.SetBaseline(3);
  Canvas canvas(&texture_);
  // Wide enough that every placement reaches the driver.
  canvas.SetClip(0, 0, 200, 100);
  // Vertical modes 0 to 3 put the bottom, baseline, middle or top of the cell at y: 50 - 20 = 30,
  // 50 - (20 - 3) = 33, 50 - 10 = 40 and 50. Horizontal modes 1 and 2 move left by half or all of
  // the width of 10. Values outside these ranges act as left and top.
  struct Case {
    int halign, valign;
    int x, y;  // top-left of the glyph cell for a call at 100, 50
  } cases[] = {
      {0, 0, 100, 30}, {0, 1, 100, 33}, {0, 2, 100, 40}, {0, 3, 100, 50},
      {1, 3, 95, 50},  {2, 3, 90, 50},  {7, 9, 100, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.halign << "," << c.valign);
    driver_.draws.clear();
    font_.DrawGlyph(&canvas, u'!', 100, 50, c.halign, c.valign);
    ASSERT_EQ(driver_.draws.size(), 1u);
    const DrawCommand& d = driver_.draws[0].command;
    EXPECT_FLOAT_EQ(d.vertex[0].x, c.x);
    EXPECT_FLOAT_EQ(d.vertex[0].y, c.y);
    EXPECT_FLOAT_EQ(d.vertex[0].u, 3);
    // Vertices 0 and 1 are opposite corners of the cell, so their differences give the width and
    // height of the glyph in the texture.
    EXPECT_FLOAT_EQ(d.vertex[1].u - d.vertex[0].u, 10);
    EXPECT_FLOAT_EQ(d.vertex[1].v - d.vertex[0].v, 20);
  }
  driver_.draws.clear();
  font_.DrawGlyph(&canvas, u' ', 0, 0, 0, 0);
  font_.DrawGlyph(nullptr, u'!', 0, 0, 0, 0);
  EXPECT_TRUE(driver_.draws.empty());
}

TEST_F(FontTest, NodesKeepTheirValues) {
  Kern kern;
  EXPECT_EQ(kern.GetType(), 17u);
  EXPECT_EQ(kern.GetChar1(), 32);
  EXPECT_EQ(kern.GetChar2(), 32);
  EXPECT_FLOAT_EQ(kern.GetSpacing(), 0.0f);
  kern.SetChar1('A');
  kern.SetSpacing(1.5f);
  // The copy must carry the changed values, not the defaults of 32 and 0 that a new Kern starts
  // with.
  Kern copy(kern);
  EXPECT_EQ(copy.GetChar1(), 'A');
  EXPECT_FLOAT_EQ(copy.GetSpacing(), 1.5f);
  CharSpacing spacing;
  EXPECT_EQ(spacing.GetType(), 1u);
  EXPECT_EQ(spacing.GetChar(), 32);
  EXPECT_TRUE(font_.IsA(18));
  EXPECT_EQ(font_.GetType(), 20u);
  EXPECT_FLOAT_EQ(font_.GetSpacing(), 1.0f);
}

}  // namespace
