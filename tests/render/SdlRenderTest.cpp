// Drawing through the SDL driver onto surfaces made by it, read back pixel
// by pixel (headless: the dummy video driver).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "driver/PlatformDriver.h"
#include "framework/core/Geometry.h"
#include "framework/render/Canvas.h"
#include "framework/render/Font.h"
#include "framework/render/Texture.h"

namespace {

// Red sits in the lowest byte and alpha in the highest, so 0xFF0000FF in these tests is opaque
// red.
const uint32_t kR = 0x000000FF, kG = 0x0000FF00, kB = 0x00FF0000, kA = 0xFF000000;

// Writes a raw pixel value of the surface's depth at x, y.
void PutPixel(DriverSurface* s, int x, int y, uint32_t value) {
  // The caller keeps x and y inside the surface, as nothing is checked here.
  int bytes = static_cast<int>(s->format.bitsPerPixel) / 8;
  // Rows are stepped by pitch, not by width times bytes: five 24-bit pixels take 15 bytes, and a
  // row may be padded beyond that.
  uint8_t* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * bytes;
  // The low byte goes first, so 0x123456 at 24 bits is stored as 56 34 12.
  for (int i = 0; i < bytes; ++i) p[i] = static_cast<uint8_t>(value >> (8 * i));
}

// Runs against the SDL driver table without calling Init, as plain surfaces need no display here.
// The state bits are shared by the whole driver, so TearDown clears all of them to keep one test's
// drawing states out of the next.
class SdlRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failure here skips the test body, so no test draws through some other driver table left in
    // place.
    ASSERT_EQ(g_platformDriver, &g_sdlDriver);
    PlatformDriver::EnableStates(kStateTextured | kStateUnscaled);
  }
  void TearDown() override { PlatformDriver::DisableStates(0xFFFFFFFF); }
};

// Narrow channels are widened to the full byte: in 4444 the alpha nibble 8 of 0x8F00 becomes 0x88,
// and in 565 the red and blue of 0xF81F, both 31, become 255. A format without an alpha mask reads
// as opaque, and an 8-bit surface without masks reads as black.
TEST_F(SdlRenderTest, PixelComponentsAtEveryDepth) {
  struct Case {
    const char* name;
    int bpp;
    uint32_t r, g, b, a;
    uint32_t pixel;
    uint8_t expected[4];
  } cases[] = {
      {"8-bit palette", 8, 0, 0, 0, 0, 0x7F, {0, 0, 0, 255}},
      {"16-bit 565", 16, 0xF800, 0x07E0, 0x001F, 0, 0xF81F, {255, 0, 255, 255}},
      {"16-bit 4444", 16, 0x0F00, 0x00F0, 0x000F, 0xF000, 0x8F00, {255, 0, 0, 0x88}},
      {"24-bit", 24, 0xFF0000, 0x00FF00, 0x0000FF, 0, 0x123456, {0x12, 0x34, 0x56, 255}},
      {"32-bit RGBA", 32, kR, kG, kB, kA, 0x80563412, {0x12, 0x34, 0x56, 0x80}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Texture t;
    t.SetSurface(PlatformDriver::CreateSurface(5, 3, c.bpp, c.r, c.g, c.b, c.a));
    ASSERT_NE(t.GetSurface(), nullptr);
    // The last pixel of the 5 by 3 surface is used, so a wrong pitch or pixel size in the reader
    // would miss it.
    PutPixel(t.GetSurface(), 4, 2, c.pixel);
    for (int which = 0; which < 4; ++which) {
      SCOPED_TRACE(which);
      EXPECT_EQ(t.GetPixelComponent(4, 2, which), c.expected[which]);
    }
    // There are four components, 0 to 3, and a fifth answers 0. The positions outside are read as
    // alpha, because a pixel inside a format without alpha would answer 255, so the 0 can only
    // come from the bounds check.
    EXPECT_EQ(t.GetPixelComponent(4, 2, 4), 0);
    EXPECT_EQ(t.GetPixelComponent(5, 2, 3), 0);
    EXPECT_EQ(t.GetPixelComponent(-1, 2, 3), 0);
    EXPECT_EQ(t.GetPixelComponent(4, 3, 3), 0);
  }
}

// A glyph is a run of columns that are not fully transparent. Column 2 alone gives glyph 0 with
// width 1, and columns 6 and 7 together give glyph 1 with width 2.
TEST_F(SdlRenderTest, FontOnNon32BitTextureScansThroughItsFormat) {
  // 16-bit with alpha: two glyphs found through the format's alpha.
  Texture sixteen;
  sixteen.SetSurface(PlatformDriver::CreateSurface(12, 2, 16, 0x0F00, 0x00F0, 0x000F, 0xF000));
  for (int y = 0; y < 2; ++y) {
    PutPixel(sixteen.GetSurface(), 2, y, 0xF000);
    PutPixel(sixteen.GetSurface(), 6, y, 0xF000);
    PutPixel(sixteen.GetSurface(), 7, y, 0xF000);
  }
  Font font;
  font.SetTexture(&sixteen);
  EXPECT_EQ(font.GetGlyphX(0), 2);
  EXPECT_EQ(font.GetGlyphWidth(0), 1);
  EXPECT_EQ(font.GetGlyphX(1), 6);
  EXPECT_EQ(font.GetGlyphWidth(1), 2);
  // 24-bit and 8-bit: no alpha, every column solid, so no glyph.
  for (int bpp : {24, 8}) {
    SCOPED_TRACE(bpp);
    Texture opaque;
    opaque.SetSurface(PlatformDriver::CreateSurface(7, 3, bpp, 0, 0, 0, 0));
    // The font is reused on purpose: the widths 1 and 2 found in the 16-bit texture must be gone
    // after the new scan.
    font.SetTexture(&opaque);
    EXPECT_EQ(font.GetGlyphWidth(0), 0);
    int w = 0;
    // The height is not wanted, and a null pointer for it is accepted.
    font.GetGlyphSize(u'!', &w, nullptr);
    EXPECT_EQ(w, 0);
  }
}

// A font of "abc" in opaque red: a 4 wide at column 1, b 2 wide at 7, c 3
// wide at 11; 6 high.
void MakeRedFont(Texture* glyphs, Font* font) {
  glyphs->SetSurface(PlatformDriver::CreateSurface(16, 6, 32, kR, kG, kB, kA));
  // The empty columns 0, 5 to 6 and 9 to 10 are what separates the glyphs. A pixel set there would
  // join two letters into one.
  for (int y = 0; y < 6; ++y) {
    for (int x : {1, 2, 3, 4, 7, 8, 11, 12, 13}) PutPixel(glyphs->GetSurface(), x, y, 0xFF0000FF);
  }
  font->SetTexture(glyphs);
  // Characters are matched to glyphs from left to right, so a is glyph 0, b is glyph 1 and c is
  // glyph 2.
  font->SetCharacterSet("abc");
}

// The columns of the target holding red at row y.
std::vector<int> RedColumns(const Texture& target, int y) {
  std::vector<int> columns;
  for (int x = 0; x < target.GetWidth(); ++x) {
    // Only full red counts, so a blended or dimmed pixel would be missing from the list.
    if (target.GetPixelComponent(x, y, 0) == 255) columns.push_back(x);
  }
  return columns;
}

// The text "ab" is 4 + 2 = 6 columns wide and anchored at x 32. Alignment 0 starts there, 1
// centres it from 32 - 3 = 29, and 2 ends just before it, from 32 - 6 = 26. With vertical
// alignment 3 the anchor is the top row, so the 6 high glyphs fill rows 5 to 10.
TEST_F(SdlRenderTest, TextAlignmentReadBackFromTheTarget) {
  Texture glyphs;
  Font font;
  MakeRedFont(&glyphs, &font);
  struct Case {
    int align;
    std::vector<int> columns;
  } cases[] = {
      {0, {32, 33, 34, 35, 36, 37}},
      {1, {29, 30, 31, 32, 33, 34}},
      {2, {26, 27, 28, 29, 30, 31}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.align);
    Texture target;
    // Each case gets a new target, otherwise red left by the previous alignment would be counted
    // too.
    target.Resize(64, 16, 0);
    ASSERT_NE(target.GetSurface(), nullptr);
    Canvas canvas(&target);
    canvas.SetClip(0, 0, 64, 16);
    canvas.SetFont(&font);
    canvas.SetTextAlign(c.align);
    canvas.SetTextVAlign(3);
    canvas.DrawTextLines("ab", 32, 5);
    EXPECT_EQ(RedColumns(target, 5), c.columns);
    EXPECT_EQ(RedColumns(target, 10), c.columns);
    EXPECT_TRUE(RedColumns(target, 4).empty());
    EXPECT_TRUE(RedColumns(target, 11).empty());
  }
}

TEST_F(SdlRenderTest, ClipLimitsTextAndFills) {
  Texture glyphs;
  Font font;
  MakeRedFont(&glyphs, &font);
  Texture target;
  target.Resize(64, 16, 0);
  Canvas canvas(&target);
  canvas.SetClip(0, 0, 64, 16);
  canvas.Translate(10, 0);
  canvas.PushClip();
  canvas.IntersectClip(Rect(0, 0, 3, 16));  // target columns 10..12
  canvas.SetFont(&font);
  canvas.SetTextVAlign(3);
  // The letter a would cover columns 10 to 13, and the clip cuts off column 13.
  canvas.DrawTextLines("a", 0, 0);
  EXPECT_EQ(RedColumns(target, 0), (std::vector<int>{10, 11, 12}));
  // Popping brings back the wide clip but leaves the translation in force, so the box at x 20
  // below lands on column 30.
  canvas.PopClip();
  canvas.SetColor(255, 0, 0);
  canvas.SetAlpha(255);
  canvas.FillRect(Rect(20, 8, 4, 2));
  EXPECT_EQ(RedColumns(target, 8), (std::vector<int>{30, 31, 32, 33}));
  EXPECT_EQ(RedColumns(target, 9), (std::vector<int>{30, 31, 32, 33}));
  EXPECT_TRUE(RedColumns(target, 10).empty());
  // A box without width or height covers no pixel.
  canvas.FillRect(Rect(40, 12, 0, 2));
  canvas.FillRect(Rect(40, 12, 4, 0));
  canvas.FillRect(Rect(40, 12, -3, 2));
  // The empty boxes were placed at row 12, so every row below the filled box is searched for stray
  // red.
  for (int row = 10; row < 16; ++row) EXPECT_TRUE(RedColumns(target, row).empty()) << row;
}

TEST_F(SdlRenderTest, ResizeScalesOrRecreatesRealSurfaces) {
  Texture t;
  t.Resize(20, 10, 0);
  ASSERT_NE(t.GetSurface(), nullptr);
  EXPECT_EQ(t.GetSurface()->format.bitsPerPixel, 32u);
  EXPECT_EQ(t.GetSurface()->format.redMask, kR);
  EXPECT_EQ(t.GetSurface()->format.alphaMask, kA);
  // One red corner pixel marks the picture: it must survive the scaling in mode 1 and be gone
  // after the re-creation in mode 0.
  PutPixel(t.GetSurface(), 0, 0, 0xFF0000FF);
  t.Resize(40, 20, 1);
  ASSERT_NE(t.GetSurface(), nullptr);
  EXPECT_EQ(t.GetWidth(), 40);
  EXPECT_EQ(t.GetHeight(), 20);
  EXPECT_EQ(t.GetPixelComponent(0, 0, 0), 255);  // the scaled copy keeps the picture
  t.Resize(8, 8, 0);
  EXPECT_EQ(t.GetWidth(), 8);
  EXPECT_EQ(t.GetPixelComponent(0, 0, 0), 0);  // a fresh surface
}

TEST_F(SdlRenderTest, ScreenTextureAcrossADisplayModeSwitch) {
  ASSERT_EQ(PlatformDriver::Init("BESTPERF", ""), 1);
  Display* display = PlatformDriver::OpenDisplay(800, 600, 32, kDisplayWindowed);
  ASSERT_NE(display, nullptr);
  Texture* screen = new Texture(nullptr);
  {
    // This holder takes a reference of its own, the assignment adds one for the screen texture,
    // and the end of the block drops the holder's again.
    Texture onScreen(PlatformDriver::GetRenderTarget());
    *screen = onScreen;
  }
  PlatformDriver::SetRenderTarget(nullptr);
  ASSERT_NE(screen->GetSurface(), nullptr);
  EXPECT_EQ(screen->GetWidth(), 800);
  // Mode 1 is full screen and mode 2 a window, so the switch is tried in both directions.
  for (int mode : {1, 2, 1}) {
    SCOPED_TRACE(mode);
    // Clearing the target returns the previous one and makes GetRenderTarget answer the display's
    // own surface after the switch.
    DriverSurface* saved = PlatformDriver::SetRenderTarget(nullptr);
    PlatformDriver::SetDisplayMode(display, mode);
    {
      Texture onScreen(PlatformDriver::GetRenderTarget());
      *screen = onScreen;  // the old screen descriptor is released here
    }
    // The saved pointer may name a descriptor released by the assignment above, so it is only
    // compared by address, and set again only if it is still the screen's surface.
    PlatformDriver::SetRenderTarget(saved == screen->GetSurface() ? saved : nullptr);
    ASSERT_NE(screen->GetSurface(), nullptr);
    EXPECT_EQ(screen->GetSurface()->references, 2);  // the display and the texture
    // Clearing the whole area shows that the new surface can really be drawn on, beyond having the
    // right count.
    Canvas canvas(screen);
    canvas.SetClip(0, 0, 800, 600);
    canvas.ClearRect(0, 0, 800, 600, 0);
  }
  // The texture goes before Shutdown, so its reference is dropped while the driver is still
  // running.
  delete screen;
  PlatformDriver::Shutdown();
}

}  // namespace
