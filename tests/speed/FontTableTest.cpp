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

}  // namespace
