#include <gtest/gtest.h>

#include "FontStrip.h"
#include "RecordingDriver.h"
#include "framework/render/Canvas.h"
#include "framework/render/Font.h"
#include "framework/render/Texture.h"

namespace {

// Glyph i at column 2 + 3i, 2 wide.
DriverSurface* Glyphs(RecordingDriver& driver, int count) {
  DriverSurface* strip = driver.NewSurface(3 * count + 4, 10);
  for (int i = 0; i < count; ++i) PaintColumns(strip, 2 + 3 * i, 2, 255);
  return strip;
}

// The glyph column a character draws from, -1 when it draws nothing.
int DrawnColumn(RecordingDriver& driver, Texture& target, const Font& font, char16_t c) {
  Canvas canvas(&target);
  canvas.SetClip(0, 0, 100, 20);
  driver.draws.clear();
  font.DrawGlyph(&canvas, c, 0, 0, 0, 3);
  if (driver.draws.size() != 1) return -1;
  return static_cast<int>(driver.draws[0].command.vertex[0].u);
}

TEST(FontCharacterTable, LaterSetsKeepWhatTheyDoNotList) {
  RecordingDriver driver;
  Texture strip, target;
  strip.SetSurface(Glyphs(driver, 8));
  target.SetSurface(driver.NewSurface(100, 20));
  Font font;
  font.SetTexture(&strip);
  // "a" glyph 0, "b" 1, U+00E9 2, then "b" moves to 0 and "c" is glyph 1.
  font.SetCharacterSet("ab\xC3\xA9");
  font.SetCharacterSet("bc");
  struct Case {
    char16_t c;
    int column;
  } cases[] = {
      {u'a', 2},  {u'b', 2}, {u'c', 5}, {u'\u00E9', 8},
      {u'd', -1}, {u'!', -1}, {u'\u007F', -1}, {u'\u0100', -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.c));
    EXPECT_EQ(DrawnColumn(driver, target, font, c.c), c.column);
  }
}

TEST(FontGlyphScan, EveryPixelFormatFindsTheSameColumns) {
  RecordingDriver driver;
  // Runs at 1 (3 wide), 6 (1 wide, alpha only in the bottom row) and 9 (2
  // wide, alpha 5: just solid); alpha 4 at 12 is empty.
  auto strip = [&](bool alphaLow) {
    DriverSurface* s = driver.NewSurface(16, 6);
    for (int y = 0; y < 6; ++y) {
      uint32_t* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
      for (int x = 0; x < 16; ++x) {
        uint32_t a = (x >= 1 && x < 4) ? 255 : (x == 6 && y == 5) ? 200 : (x == 9 || x == 10) ? 5
                     : x == 12 ? 4 : 0;
        // The other layout keeps alpha in the low byte, full bytes above it.
        row[x] = alphaLow ? (0xFFFFFF00u | a) : (a << 24 | 0x00808080u);
      }
    }
    if (alphaLow) {
      s->format.alphaMask = 0x000000FFu;
      s->format.alphaShift = 0;
      s->format.redMask = 0xFF000000u;
      s->format.redShift = 24;
      s->format.blueMask = 0x0000FF00u;
      s->format.blueShift = 8;
    }
    return s;
  };
  for (bool alphaLow : {false, true}) {
    SCOPED_TRACE(alphaLow ? "alpha in the low byte" : "alpha in the top byte");
    Texture texture;
    texture.SetSurface(strip(alphaLow));
    Font font;
    font.SetTexture(&texture);
    const int x[] = {1, 6, 9}, w[] = {3, 1, 2};
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(font.GetGlyphX(i), x[i]) << i;
      EXPECT_EQ(font.GetGlyphWidth(i), w[i]) << i;
    }
    EXPECT_EQ(font.GetGlyphWidth(3), 0);
  }
}

}  // namespace
