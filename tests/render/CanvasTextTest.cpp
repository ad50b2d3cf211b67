#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "FontStrip.h"
#include "RecordingDriver.h"
#include "framework/render/Canvas.h"
#include "framework/render/Font.h"
#include "framework/render/Texture.h"

namespace {

struct Placed {
  int x, y;
  int u;  // glyph column in the font texture
};

// A font of "abc": a is 10 wide at column 1, b 4 wide at 13, c 6 wide at
// 19; 20 high. Drawing is recorded on an 800 by 600 target.
class CanvasTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    target_.SetSurface(driver_.NewSurface(800, 600));
    glyphs_.SetSurface(MakeStrip(driver_, 30, 20, {{1, 10}, {13, 4}, {19, 6}}));
    font_.SetTexture(&glyphs_);
    font_.SetCharacterSet("abc");
  }

  // Null `kept`: the canvas's own layout.
  std::vector<Placed> Draw(Canvas& canvas, const char* text, int x, int y,
                           TextLayout* kept = nullptr) {
    driver_.draws.clear();
    if (kept) {
      canvas.DrawTextLines(text, x, y, kept);
    } else {
      canvas.DrawTextLines(text, x, y);
    }
    std::vector<Placed> placed;
    for (const RecordedDraw& d : driver_.draws) {
      placed.push_back({static_cast<int>(d.command.vertex[0].x),
                        static_cast<int>(d.command.vertex[0].y),
                        static_cast<int>(d.command.vertex[0].u)});
    }
    return placed;
  }

  RecordingDriver driver_;
  Texture target_;
  Texture glyphs_;
  Font font_;
};

TEST_F(CanvasTextTest, LinesAndEscapes) {
  struct Case {
    const char* name;
    const char* text;
    int align;
    std::vector<std::pair<int, int>> at;  // x, y of each glyph drawn (top placement)
  } cases[] = {
      {"left", "ab", 0, {{400, 100}, {410, 100}}},
      {"centre", "ab", 1, {{393, 100}, {403, 100}}},
      {"right", "ab", 2, {{386, 100}, {396, 100}}},
      {"centred lines of 100 and 40", "aaaaaaaaaa\\naaaa", 1,
       {{350, 100}, {360, 100}, {370, 100}, {380, 100}, {390, 100}, {400, 100}, {410, 100},
        {420, 100}, {430, 100}, {440, 100}, {380, 115}, {390, 115}, {400, 115}, {410, 115}}},
      {"line advance 12", "a\\sa12b", 0, {{400, 100}, {400, 112}}},
      {"line advance 123", "a\\sa123b", 2, {{390, 100}, {396, 223}}},
      {"line advance without digits", "a\\sab", 0, {{400, 100}, {400, 100}}},
      {"backslash s alone is dropped alike in measure and draw", "a\\sb", 1,
       {{393, 100}, {403, 100}}},
      {"other escapes are glyphs", "a\\xb", 0, {{400, 100}, {410, 100}}},
      {"blank advances without drawing", "a b", 0, {{400, 100}, {420, 100}}},
      {"unknown characters draw nothing and do not advance", "aZb", 0,
       {{400, 100}, {410, 100}}},
      {"trailing line break", "a\\n", 1, {{395, 100}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas canvas(&target_);
    canvas.SetClip(0, 0, 800, 600);
    canvas.SetFont(&font_);
    canvas.SetTextVAlign(3);
    canvas.SetTextAlign(c.align);
    std::vector<Placed> placed = Draw(canvas, c.text, 400, 100);
    ASSERT_EQ(placed.size(), c.at.size());
    for (size_t i = 0; i < placed.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(placed[i].x, c.at[i].first);
      EXPECT_EQ(placed[i].y, c.at[i].second);
    }
  }
}

TEST_F(CanvasTextTest, ElevenLinesAreAllAligned) {
  Canvas canvas(&target_);
  canvas.SetClip(0, 0, 800, 600);
  canvas.SetFont(&font_);
  canvas.SetTextVAlign(3);
  canvas.SetTextAlign(2);
  std::string text = "a";
  for (int i = 1; i < 11; ++i) text += i % 2 ? "\\nb" : "\\na";
  std::vector<Placed> placed = Draw(canvas, text.c_str(), 400, 0);
  ASSERT_EQ(placed.size(), 11u);
  for (size_t i = 0; i < placed.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(placed[i].x, i % 2 ? 396 : 390);
    EXPECT_EQ(placed[i].y, static_cast<int>(15 * i));
  }
}

TEST_F(CanvasTextTest, HugeLineAdvanceSaturates) {
  Canvas canvas(&target_);
  canvas.SetClip(0, 0, 800, INT_MAX);
  canvas.SetFont(&font_);
  canvas.SetTextVAlign(3);
  // The advance saturates: the lines after it stay at the very bottom,
  // beyond any clip, instead of wrapping round into view.
  std::vector<Placed> placed = Draw(canvas, "a\\sa99999999999999999999999b\\sa5c", 0, 10);
  ASSERT_EQ(placed.size(), 1u);
  EXPECT_EQ(placed[0].y, 10);
  // A line far below, inside the clip, is held where the driver can still
  // round it.
  placed = Draw(canvas, "a\\sa20000000b", 0, 10);
  ASSERT_EQ(placed.size(), 2u);
  EXPECT_EQ(placed[1].y, 1 << 24);
}

TEST_F(CanvasTextTest, KerningAndVerticalPlacement) {
  font_.AddKerning('a', 'b', 2.5f);
  font_.AddKerning('b', 'c', -1.0f);
  font_.SetBaseline(3);
  Canvas canvas(&target_);
  canvas.SetClip(0, 0, 800, 600);
  canvas.SetFont(&font_);
  EXPECT_EQ(canvas.GetTextVAlign(), 1);  // baseline by default
  std::vector<Placed> placed = Draw(canvas, "abc", 100, 50);
  ASSERT_EQ(placed.size(), 3u);
  EXPECT_EQ(placed[0].x, 100);
  EXPECT_EQ(placed[1].x, 112);  // 100 + 10 + 2.5 truncated
  EXPECT_EQ(placed[2].x, 115);  // 112 + 4 - 1
  EXPECT_EQ(placed[0].y, 33);   // 50 - (20 - 3)
  EXPECT_EQ(placed[0].u, 1);
  EXPECT_EQ(placed[1].u, 13);
  EXPECT_EQ(placed[2].u, 19);
}

// Under a clip, the glyphs drawn are exactly those of the unclipped text
// whose rows reach it, for each vertical placement, line by line.
TEST_F(CanvasTextTest, ClippedLinesDrawTheGlyphsThatReachTheClip) {
  font_.SetBaseline(3);
  const char* text = "ab\\nabc\\sa30ab";
  for (int valign = 0; valign < 4; ++valign) {
    Canvas canvas(&target_);
    canvas.Translate(5, 7);
    canvas.SetFont(&font_);
    canvas.SetTextVAlign(valign);
    canvas.SetClip(-5, -7, 800, 600);
    const std::vector<Placed> all = Draw(canvas, text, 100, 100);
    ASSERT_EQ(all.size(), 7u);
    for (int top : {40, 60, 85, 100, 106, 119, 120, 134, 150, 170, 200}) {
      SCOPED_TRACE("placement " + std::to_string(valign) + ", clip rows from " +
                   std::to_string(top));
      canvas.SetClip(0, top, 800, 3);
      std::vector<Placed> expected;
      for (const Placed& p : all) {
        const int rowTop = p.y, clipTop = top + 7;  // in target rows
        if (rowTop < clipTop + 3 && clipTop < rowTop + 20) expected.push_back(p);
      }
      const std::vector<Placed> drawn = Draw(canvas, text, 100, 100);
      ASSERT_EQ(drawn.size(), expected.size());
      for (size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_EQ(drawn[i].x, expected[i].x);
        EXPECT_EQ(drawn[i].y, expected[i].y);
        EXPECT_EQ(drawn[i].u, expected[i].u);
      }
    }
  }
}

// A layout kept from an earlier draw draws exactly what a fresh canvas
// draws, when the anchor moves and when the text, font or alignment change
// between the two draws.
TEST_F(CanvasTextTest, AKeptLayoutDrawsWhatAFreshOneDraws) {
  struct Case {
    const char* name;
    const char* first;
    int x, y;
    const char* second;
    int x2, y2;
    int align2;
    void (*change)(Font&);
  } cases[] = {
      {"moved, lines", "ab\\nabc\\sa30ab", 400, 100, "ab\\nabc\\sa30ab", 90, 7, 1, nullptr},
      {"moved left of 0, whole kerning", "abc", 400, 100, "abc", -30, 5, 0,
       [](Font& f) { f.AddKerning('a', 'b', -3.0f); }},
      // With half pixels the truncation differs once the pen is below 0.
      {"moved left of 0, half-pixel kerning", "abab", 400, 100, "abab", -11, 100, 0,
       [](Font& f) { f.AddKerning('a', 'b', 0.5f); }},
      {"saturated advance, moved", "a\\sa99999999999999999999999b", 0, 10,
       "a\\sa99999999999999999999999b", 0, 20, 0, nullptr},
      {"another text", "abc", 400, 100, "cab", 400, 100, 0, nullptr},
      {"another alignment", "ab\\nabc", 400, 100, "ab\\nabc", 400, 100, 2, nullptr},
      {"the font's spacing changed", "a b", 400, 100, "a b", 400, 100, 0,
       [](Font& f) { f.SetSpacing(2.0f); }},
      {"the font's baseline changed", "abc", 400, 100, "abc", 400, 100, 0,
       [](Font& f) { f.SetBaseline(7); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Font font;
    font.SetTexture(&glyphs_);
    font.SetCharacterSet("abc");
    if (c.change && std::string(c.name).find("kerning") != std::string::npos) c.change(font);
    TextLayout kept;
    {
      // Places left of 0 still reach the target.
      Canvas canvas(&target_);
      canvas.Translate(60, 0);
      canvas.SetClip(-60, 0, 800, INT_MAX);
      canvas.SetFont(&font);
      ASSERT_FALSE(Draw(canvas, c.first, c.x, c.y, &kept).empty());
    }
    if (c.change && std::string(c.name).find("kerning") == std::string::npos) c.change(font);
    auto drawn = [&](TextLayout* layout) {
      // Places left of 0 still reach the target.
      Canvas canvas(&target_);
      canvas.Translate(60, 0);
      canvas.SetClip(-60, 0, 800, INT_MAX);
      canvas.SetFont(&font);
      canvas.SetTextAlign(c.align2);
      return Draw(canvas, c.second, c.x2, c.y2, layout);
    };
    const std::vector<Placed> expected = drawn(nullptr), got = drawn(&kept);
    ASSERT_FALSE(expected.empty());
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(got[i].x, expected[i].x);
      EXPECT_EQ(got[i].y, expected[i].y);
      EXPECT_EQ(got[i].u, expected[i].u);
    }
  }
}

TEST_F(CanvasTextTest, TextAlphaFadesTheFontTexture) {
  Canvas canvas(&target_);
  canvas.SetClip(0, 0, 800, 600);
  canvas.SetFont(&font_);
  canvas.SetTextAlpha(90);
  Draw(canvas, "a", 0, 100);
  EXPECT_EQ(glyphs_.GetAlpha(), 90);
  ASSERT_EQ(driver_.draws.size(), 1u);
  EXPECT_EQ(driver_.draws[0].command.vertex[0].colour, 90u);
  canvas.SetTextAlpha(400);
  Draw(canvas, "a", 0, 100);
  EXPECT_EQ(glyphs_.GetAlpha(), 255);
}

TEST_F(CanvasTextTest, NothingWithoutFontOrClip) {
  Canvas canvas(&target_);
  canvas.SetFont(&font_);
  EXPECT_TRUE(Draw(canvas, "abc", 0, 0).empty());  // clip never applied
  canvas.SetClip(0, 0, 800, 600);
  canvas.SetFont(nullptr);
  EXPECT_TRUE(Draw(canvas, "abc", 0, 0).empty());
  canvas.SetFont(&font_);
  EXPECT_TRUE(Draw(canvas, nullptr, 0, 0).empty());
}

TEST_F(CanvasTextTest, MeasureTextSumsGlyphs) {
  Canvas canvas(&target_);
  struct Case {
    const char* text;
    int width, height;
  } cases[] = {
      {"aaaaa", 50, 100},   // five glyphs of a 20-high font
      {"ab c", 30, 60},     // the blank is 10 wide and 0 high
      {"a\\nb", 14, 40},    // no escapes: backslash and n have no glyphs
      {"", 0, 0},
      {"\xE2\x82\xAC", 0, 0},
  };
  canvas.SetFont(&font_);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    int w = 0, h = 0;
    canvas.MeasureText(c.text, &w, &h);
    EXPECT_EQ(w, c.width);
    EXPECT_EQ(h, c.height);
  }
  int w = 5;
  canvas.MeasureText("a", &w, nullptr);  // adds to the out
  EXPECT_EQ(w, 15);
  canvas.SetFont(nullptr);
  int h = 0;
  canvas.MeasureText("aaa", nullptr, &h);
  EXPECT_EQ(h, 0);
}

}  // namespace
