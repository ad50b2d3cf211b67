// Controls drawn through the SDL driver onto surfaces made by it, read back
// pixel by pixel (headless: the dummy video driver).
#include <gtest/gtest.h>

#include <cstdlib>

#include "driver/PlatformDriver.h"
#include "framework/controls/Frame.h"
#include "framework/controls/Image.h"
#include "framework/core/Container.h"
#include "framework/core/Document.h"
#include "framework/core/RenderTraverser.h"
#include "framework/render/Canvas.h"
#include "framework/render/Texture.h"

namespace {

// Pixel values of the driver's fresh 32-bit surfaces: red lowest byte.
const uint32_t kOpaqueBlue = 0xFFFF0000u;

// Writes the value lowest byte first, whatever the byte order of the machine, so kOpaqueBlue
// becomes the bytes 00 00 FF FF: red 0, green 0, blue 255, alpha 255. The pitch counts bytes per
// row, and x and y must lie within a surface of four bytes a pixel.
void PutPixel(Texture& t, int x, int y, uint32_t value) {
  DriverSurface* s = t.GetSurface();
  uint8_t* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(value >> (8 * i));
}

// Gives each test a 60 by 30 target filled with blue, so a pixel that was not painted reads red 0
// and blue 255.
class ControlPixelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Reading pixels back needs the SDL driver in force. A failed assertion here also keeps the
    // test body from running.
    ASSERT_EQ(g_platformDriver, &g_sdlDriver);
    PlatformDriver::EnableStates(kStateTextured | kStateUnscaled);
    target.Resize(60, 30, 0);
    ASSERT_NE(target.GetSurface(), nullptr);
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 60; ++x) PutPixel(target, x, y, kOpaqueBlue);
  }
  // The driver states are shared by the whole program, so they are all switched off before another
  // test starts.
  void TearDown() override { PlatformDriver::DisableStates(0xFFFFFFFF); }

  int Red(int x, int y) { return target.GetPixelComponent(x, y, 0); }
  int Blue(int x, int y) { return target.GetPixelComponent(x, y, 2); }

  Texture target;
};

TEST_F(ControlPixelsTest, FramesCoverOrBlendTheirBoundsOnly) {
  Document doc;
  Container* box = new Container;
  for (int side = 0; side < 4; ++side) box->SetAutoSide(side, 0);
  doc.AddChild(box);
  box->SetBounds(10, 5, 50, 25, false);
  Frame* solid = new Frame;
  Frame* half = new Frame;
  box->AddChild(solid);
  box->AddChild(half);
  solid->SetBounds(0, 0, 10, 10, true);
  solid->SetColor(255, 0, 0);
  half->SetBounds(20, 0, 10, 10, true);
  half->SetColor(255, 0, 0);
  half->SetAlpha(128);
  Canvas canvas(&target);
  RenderTraverser walk(&canvas);
  walk.TraverseIfValid(&doc);

  EXPECT_EQ(Red(10, 5), 255);  // the container's position moves the frames
  EXPECT_EQ(Red(19, 14), 255);
  EXPECT_EQ(Blue(19, 14), 0);
  EXPECT_EQ(Red(20, 5), 0);  // just right of the solid frame
  EXPECT_EQ(Red(10, 15), 0);  // just below it
  // The frame covers x 30 to 39 and y 5 to 14. At alpha 128 red gives 255 * 128 / 255 = 128 and
  // the blue beneath keeps 127; the tolerance of 2 allows for rounding.
  EXPECT_NEAR(Red(35, 10), 128, 2);
  EXPECT_NEAR(Blue(35, 10), 127, 2);
  EXPECT_FALSE(doc.IsDirty());
}

TEST_F(ControlPixelsTest, ImageShowsItsCurrentCell) {
  // Four 2 by 2 cells in a row: red, green, blue, white.
  const uint32_t cells[4] = {0xFF0000FFu, 0xFF00FF00u, 0xFFFF0000u, 0xFFFFFFFFu};
  Texture sheet;
  sheet.Resize(8, 2, 0);
  ASSERT_NE(sheet.GetSurface(), nullptr);
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 2; ++y) PutPixel(sheet, x, y, cells[x / 2]);
  Image image;
  image.SetBounds(30, 10, 2, 2, true);
  image.SetFrameSize(2, 2);
  image.SetTexture(&sheet);
  ASSERT_EQ(image.GetFrameCount(), 4);
  Canvas canvas(&target);
  canvas.SetClip(0, 0, 60, 30);
  // Frame 2 is not in the table: its cell has the target's own blue, so drawing it would look the
  // same as drawing nothing.
  struct Case {
    int frame, r, g, b;
  } cases[] = {{0, 255, 0, 0}, {1, 0, 255, 0}, {3, 255, 255, 255}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame);
    image.SetFrame(c.frame);
    image.Draw(&canvas);
    for (int dx = 0; dx < 2; ++dx) {
      EXPECT_EQ(target.GetPixelComponent(30 + dx, 11, 0), c.r);
      EXPECT_EQ(target.GetPixelComponent(30 + dx, 11, 1), c.g);
      EXPECT_EQ(target.GetPixelComponent(30 + dx, 11, 2), c.b);
    }
    // With frame 0 a draw one column too wide would put the green cell here and give blue 0.
    EXPECT_EQ(target.GetPixelComponent(32, 11, 2), 255);  // the cell's width only
  }
}

}  // namespace
