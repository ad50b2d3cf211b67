/*
 * Checks the drawing operations by rendering into small surfaces and reading single pixels back.
 * Most tests share a fixture that supplies a black target and a texture whose pixels identify
 * their own position; a test sets state bits, binds a texture if it needs one, issues a command
 * and compares pixels inside and just outside the expected area. State bits, bound texture, render
 * target and clip persist between draws, so tests that loop over cases set or clear what matters
 * to them each time. The last tests cover the fallback to the current display's screen, freed
 * surfaces, extreme coordinates and a display opened by the driver itself.
 */
#include <limits>

#include "SurfaceTesting.h"

namespace {

// Pixels are written as red, green, blue, alpha from the top byte down, so this is opaque black
// and not transparent.
constexpr uint32_t kBlack = 0x000000FF;

// Texture pixel (x, y): red 4x, green 4y, blue 0x55, opaque; every pixel of
// a 64x64 texture differs, so a read-back names where it came from.
uint32_t Pattern(int x, int y) { return uint32_t(x * 4) << 24 | uint32_t(y * 4) << 16 | 0x55FF; }

// Gives each test a fresh 32x32 black target, already set for drawing, and a 64x64 patterned
// texture that the test binds itself when it wants one.
class DrawTest : public SurfaceTest {
 protected:
  void SetUp() override {
    SurfaceTest::SetUp();
    target_ = Make(32, 32, kBlack);
    texture_ = Make(64, 64);
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) {
        SDL_Rect r = {int16_t(x), int16_t(y), 1, 1};
        // The largest coordinate, 63, gives 252, so neither channel overflows its byte. Pixel (3,
        // 2) for example becomes 0x0C0855FF.
        SDL_FillRect(texture_->native, &r, Pattern(x, y));
      }
    SDL_SetAlpha(texture_->native, 0, 255);  // plain copies, so pixels compare exactly
    ops().SetRenderTarget(target_);
  }

  // Builds a rectangle whose size lies in its texture coordinates: the source runs from (u0, v0)
  // up to but not including (u1, v1). The second corner is only one pixel from the first, so a
  // draw that took its size from the corners would show up at once.
  DrawCommand Blit(float x0, float y0, float u0, float v0, float u1, float v1) {
    DrawCommand c = Command(kDrawRectangle, {{x0, y0}, {x0 + 1, y0 + 1}});
    c.vertex[0].u = u0;
    c.vertex[0].v = v0;
    c.vertex[1].u = u1;
    c.vertex[1].v = v1;
    return c;
  }

  DriverSurface* target_ = nullptr;
  DriverSurface* texture_ = nullptr;
};

// The corner is rounded by adding 0.5 and truncating: 10.4 becomes 10 and 10.6 becomes 11. A part
// cut off at the left or top also moves the source start: a blit beginning at -2 shows texture
// column 2 in target column 0. In the sub-rectangle case target (5, 8) lies 3 and 5 pixels past
// corner (2, 3), hence texture pixel (8 + 3, 4 + 5) = (11, 9).
TEST_F(DrawTest, TexturedRectanglesCopyTheSourceRectangleToTheRoundedCorner) {
  struct Case {
    const char* what;
    float x0, y0, u0, v0, u1, v1;
    SDL_Rect clip;               // of the target
    int px, py;                  // a target pixel expected ...
    int tx, ty;                  // ... to hold this texture pixel
    // Pixels just beyond the expected copy, which must still be black; they catch a copy that is
    // one pixel too large or misplaced.
    std::vector<std::pair<int, int>> untouched;
  } cases[] = {
      {"rounded corner", 10.4f, 10.6f, 0, 0, 4, 4, {0, 0, 32, 32}, 10, 11, 0, 0,
       {{10, 10}, {9, 11}, {14, 11}, {10, 15}}},
      {"whole source at origin", 0, 0, 0, 0, 8, 8, {0, 0, 32, 32}, 7, 7, 7, 7, {{8, 0}, {0, 8}}},
      {"sub-rectangle", 2, 3, 8, 4, 12, 10, {0, 0, 32, 32}, 5, 8, 11, 9,
       {{6, 3}, {2, 9}, {1, 3}, {2, 2}}},
      // -3 + 0.5 truncates toward zero: the blit starts at -2.
      {"cut at the left edge", -3, 5, 0, 0, 8, 8, {0, 0, 32, 32}, 0, 5, 2, 0, {{6, 5}}},
      {"cut at the top edge", 5, -2.5f, 0, 0, 8, 8, {0, 0, 32, 32}, 5, 0, 0, 2, {{5, 6}}},
      {"cut at the right edge", 28, 5, 0, 0, 8, 8, {0, 0, 32, 32}, 31, 5, 3, 0, {{27, 5}}},
      {"cut at the bottom edge", 5, 29, 0, 0, 8, 8, {0, 0, 32, 32}, 5, 31, 0, 2, {{5, 28}}},
      {"cut by the clip", 0, 0, 0, 0, 8, 8, {2, 2, 4, 4}, 2, 2, 2, 2, {{1, 1}, {6, 2}, {2, 6}}},
  };
  ops().EnableStates(kStateTextured | kStateUnscaled);
  ops().BindTexture(texture_);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // SDL_FillRect is itself limited by the clip that the previous case left behind. The case with
    // the narrow clip stands last, so it cannot spoil the clearing for another one.
    SDL_FillRect(target_->native, nullptr, kBlack);
    SDL_Rect clip = c.clip;
    SDL_SetClipRect(target_->native, &clip);
    DrawCommand command = Blit(c.x0, c.y0, c.u0, c.v0, c.u1, c.v1);
    ops().DrawPrimitive(&command);
    EXPECT_EQ(Pixel(target_, c.px, c.py), Pattern(c.tx, c.ty));
    for (auto& p : c.untouched)
      EXPECT_EQ(Pixel(target_, p.first, p.second), kBlack) << p.first << "," << p.second;
  }
}

TEST_F(DrawTest, UnscaledBlitIgnoresTheSecondCornerAndSkipsTheTextureItself) {
  DriverSurface* big = Make(64, 64, kBlack);
  ops().SetRenderTarget(big);
  ops().EnableStates(kStateTextured | kStateUnscaled);
  ops().BindTexture(texture_);
  DrawCommand c = Blit(0, 0, 0, 0, 32, 32);
  // The second corner is moved to (5, 50), which disagrees with the 32x32 source in both
  // directions. Pixel (31, 31) is drawn and column 32 is not, so the size came from the texture
  // coordinates.
  c.vertex[1].x = 5;
  c.vertex[1].y = 50;
  ops().DrawPrimitive(&c);
  EXPECT_EQ(Pixel(big, 31, 31), Pattern(31, 31));
  EXPECT_EQ(Pixel(big, 32, 0), kBlack);
  EXPECT_EQ(Pixel(big, 0, 32), kBlack);

  ops().SetRenderTarget(texture_);
  // Source (0, 0) would land on (4, 4) if this draw took place. Finding the pixel's own pattern
  // there shows that drawing a texture onto itself is skipped.
  DrawCommand self = Blit(4, 4, 0, 0, 8, 8);
  ops().DrawPrimitive(&self);
  EXPECT_EQ(Pixel(texture_, 4, 4), Pattern(4, 4));
}

// With a texture bound, the filled bit suppresses the textured copy and does not fill either. Once
// the texture is unbound, the same command and states fill with the vertex colour.
TEST_F(DrawTest, TexturedRectangleDrawsNothingWhenFilledOrWithoutTexture) {
  ops().EnableStates(kStateTextured | kStateUnscaled | kStateFilled);
  ops().BindTexture(texture_);
  DrawCommand c = Blit(0, 0, 0, 0, 8, 8);
  c.vertex[0].colour = 0xFFFFFFFF;
  ops().DrawPrimitive(&c);
  EXPECT_EQ(Pixel(target_, 0, 0), kBlack);

  // Without a texture the rectangle is a plain fill again.
  ops().BindTexture(nullptr);
  ops().DrawPrimitive(&c);
  EXPECT_EQ(Pixel(target_, 0, 0), 0xFFFFFFFFu);

  // With the texture gone and the filled bit cleared there is nothing left to draw, so the white
  // from the previous step must remain despite the new colour.
  ops().DisableStates(kStateFilled);
  c.vertex[0].colour = 0x12345678;
  ops().DrawPrimitive(&c);
  EXPECT_EQ(Pixel(target_, 0, 0), 0xFFFFFFFFu);
}

TEST_F(DrawTest, TextureAlphaBlendsByTheDescriptorAlpha) {
  // The last mask is 0, so this source has no alpha of its own and the descriptor's value alone
  // decides the blend: white at 128 over black gives about 128 per channel.
  DriverSurface* white = Keep(ops().CreateSurface(4, 4, 32, 0xFF0000, 0xFF00, 0xFF, 0));
  ASSERT_NE(white, nullptr);
  SDL_FillRect(white->native, nullptr, 0xFFFFFF);
  white->alpha = 128;
  ops().EnableStates(kStateTextured | kStateUnscaled | kStateTextureAlpha);
  ops().BindTexture(white);
  DrawCommand c = Blit(0, 0, 0, 0, 4, 4);
  ops().DrawPrimitive(&c);
  uint32_t half = Rgba(target_->native, 1, 1);
  EXPECT_NEAR(int(half >> 24), 128, 3);
  EXPECT_NEAR(int(half >> 8 & 0xFF), 128, 3);

  // Without bit 1 the surface's own alpha setting stays as it was.
  white->alpha = 0;
  ops().DisableStates(kStateTextureAlpha);
  SDL_FillRect(target_->native, nullptr, kBlack);
  ops().DrawPrimitive(&c);
  EXPECT_NEAR(int(Rgba(target_->native, 1, 1) >> 24), 128, 3);
}

// Blending composites the target's own alpha (a transparent layer drawn on
// keeps what was drawn) and honours the surface alpha of a source with an
// alpha channel (a picture fading in).
TEST_F(DrawTest, BlendedBlitsCompositeAlphaAndHonourTheSurfaceAlpha) {
  const uint32_t kClear = 0x00000000, kOpaqueBlue = 0x0000FFFF;
  struct Case {
    const char* what;
    uint32_t sourcePixel;  // RGBA
    int surfaceAlpha;
    bool rgbTarget;
    uint32_t targetFill;
    // Over a fully transparent layer the colour stays at full strength and only alpha carries the
    // weight: half-alpha red gives 255, 0, 0 with alpha 128. Over opaque blue the colours mix
    // instead, to about 128 red and 127 blue, with alpha 255.
    int r, g, b, a;  // expected, within 2
  } cases[] = {
      {"opaque onto a transparent layer", 0xFF0000FF, 255, false, kClear, 255, 0, 0, 255},
      {"half alpha onto a transparent layer", 0xFF000080, 255, false, kClear, 255, 0, 0, 128},
      {"half alpha onto opaque blue", 0xFF000080, 255, false, kOpaqueBlue, 128, 0, 127, 255},
      {"surface alpha onto a transparent layer", 0x00FF00FF, 128, false, kClear, 0, 255, 0, 128},
      {"surface alpha onto a screen", 0xFFFFFFFF, 128, true, 0, 128, 128, 128, 255},
      {"transparent pixel leaves the layer", 0xFF000000, 255, false, kOpaqueBlue, 0, 0, 255, 255},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DriverSurface* source = Make(4, 4, c.sourcePixel);
    source->alpha = uint8_t(c.surfaceAlpha);
    // The screen-like target has no alpha mask. SDL_GetRGBA reports 255 for such a format, which
    // is why that case expects an alpha of 255.
    DriverSurface* target = c.rgbTarget
        ? Keep(ops().CreateSurface(4, 4, 32, 0xFF0000, 0xFF00, 0xFF, 0))
        : Make(4, 4, c.targetFill);
    ASSERT_NE(target, nullptr);
    if (c.rgbTarget) SDL_FillRect(target->native, nullptr, c.targetFill);
    ops().SetRenderTarget(target);
    ops().EnableStates(kStateTextured | kStateUnscaled | kStateTextureAlpha);
    ops().BindTexture(source);
    DrawCommand command = Blit(0, 0, 0, 0, 4, 4);
    ops().DrawPrimitive(&command);
    Uint8 r, g, b, a;
    SDL_GetRGBA(Pixel(target->native, 1, 1), target->native->format, &r, &g, &b, &a);
    EXPECT_NEAR(r, c.r, 2);
    EXPECT_NEAR(g, c.g, 2);
    EXPECT_NEAR(b, c.b, 2);
    EXPECT_NEAR(a, c.a, 2);
  }
}

// A source with its alpha in the top byte onto a screen-like target without
// alpha (a picture fading in on the screen) gives exactly the integer blend
// of each channel, for every source alpha, at several surface alphas below
// opaque (opaque ones are SDL's own blits), with red and blue in either
// place.
TEST_F(DrawTest, BlendsOntoAnOpaqueScreenAreExactForEveryAlpha) {
  struct Layout {
    const char* what;
    uint32_t r, g, b;
  } layouts[] = {{"red high", 0xFF0000, 0xFF00, 0xFF}, {"red low", 0xFF, 0xFF00, 0xFF0000}};
  // In two channels the source is brighter than the target and in one it is darker, so the blend
  // is checked both rising and falling.
  const uint8_t kSource[3] = {250, 3, 129}, kTarget[3] = {17, 240, 96};
  for (const Layout& layout : layouts) {
    SCOPED_TRACE(layout.what);
    // One pixel for each alpha value: column x holds alpha x, so a single draw covers the whole
    // range from 0 to 255.
    DriverSurface* source = Keep(ops().CreateSurface(256, 1, 32, layout.r, layout.g, layout.b, 0xFF000000));
    DriverSurface* target = Keep(ops().CreateSurface(256, 1, 32, layout.r, layout.g, layout.b, 0));
    ASSERT_NE(source, nullptr);
    ASSERT_NE(target, nullptr);
    for (int x = 0; x < 256; ++x) {
      SDL_Rect r = {int16_t(x), 0, 1, 1};
      SDL_FillRect(source->native, &r,
                   SDL_MapRGBA(source->native->format, kSource[0], kSource[1], kSource[2], uint8_t(x)));
    }
    for (int surfaceAlpha : {254, 200, 77, 1}) {
      SCOPED_TRACE(surfaceAlpha);
      // The previous draw has blended into the target, so it is refilled; otherwise the next
      // surface alpha would start from the wrong background.
      SDL_FillRect(target->native, nullptr,
                   SDL_MapRGB(target->native->format, kTarget[0], kTarget[1], kTarget[2]));
      source->alpha = uint8_t(surfaceAlpha);
      ops().SetRenderTarget(target);
      ops().EnableStates(kStateTextured | kStateUnscaled | kStateTextureAlpha);
      ops().BindTexture(source);
      DrawCommand command = Blit(0, 0, 0, 0, 256, 1);
      ops().DrawPrimitive(&command);
      for (int x = 0; x < 256; ++x) {
        // The two alphas are combined first and truncated, before any channel is touched. For x =
        // 200 and surface alpha 77 this is 15400 / 255 = 60.
        const uint32_t a = uint32_t(x) * uint32_t(surfaceAlpha) / 255;
        Uint8 got[3];
        SDL_GetRGB(Pixel(target->native, x, 0), target->native->format, &got[0], &got[1], &got[2]);
        for (int c = 0; c < 3; ++c) {
          // Truncates once more after the weighted sum. With a = 60, red is (250 * 60 + 17 * 195)
          // / 255 = 18315 / 255 = 71. Rounding, or merging the two divisions, would give different
          // values for some alphas.
          const uint32_t want = (kSource[c] * a + kTarget[c] * (255 - a)) / 255;
          ASSERT_EQ(got[c], want) << "alpha " << x << " channel " << c;
        }
      }
    }
  }
}

TEST_F(DrawTest, ScaledBlitShrinksTheTextureToTheSourceSize) {
  ops().EnableStates(kStateTextured);
  ops().BindTexture(texture_);
  DrawCommand c = Blit(1, 1, 0, 0, 16, 16);  // zoom 16/64 = 0.25: a 16x16 copy
  ops().DrawPrimitive(&c);
  EXPECT_NE(Pixel(target_, 1, 1), kBlack);
  EXPECT_NE(Pixel(target_, 16, 16), kBlack);
  // The copy is 16 pixels wide and starts at 1, so 16 is its last row and column and 17 the first
  // outside.
  EXPECT_EQ(Pixel(target_, 17, 17), kBlack);
  EXPECT_EQ(Pixel(target_, 0, 0), kBlack);
  // The far corner of the copy comes from the far corner of the texture.
  EXPECT_GT(Pixel(target_, 16, 16) >> 24, 200u);
}

// The two kinds of rectangle treat the far corner differently: a fill from (0, 0) to (9, 9) ends
// at pixel 8, while a box includes pixel 9. The fill stores the colour as it is, alpha byte
// included; the box blends it, so red at alpha 128 over black gives about 128.
TEST_F(DrawTest, FillWritesRawPixelsAndBoxBlends) {
  DrawCommand c = Command(kDrawRectangle, {{0, 0}, {9, 9}}, 0xFF000080);

  ops().EnableStates(kStateFilled);
  ops().DrawPrimitive(&c);
  EXPECT_EQ(Pixel(target_, 0, 0), 0xFF000080u);
  EXPECT_EQ(Pixel(target_, 8, 8), 0xFF000080u);
  EXPECT_EQ(Pixel(target_, 9, 9), kBlack);
  EXPECT_EQ(Pixel(target_, 9, 0), kBlack);

  SDL_FillRect(target_->native, nullptr, kBlack);
  // State bits add up, so the filled bit has to be cleared before the box can be tested alone.
  ops().DisableStates(kStateFilled);
  ops().EnableStates(kStateBox);
  ops().DrawPrimitive(&c);
  for (auto p : {std::pair<int, int>{0, 0}, {9, 9}, {5, 3}}) {
    uint32_t v = Pixel(target_, p.first, p.second);
    EXPECT_NEAR(int(v >> 24), 128, 3) << p.first << "," << p.second;
    // The mask picks out green and blue, which must stay exactly 0, while red is allowed a small
    // rounding difference.
    EXPECT_EQ(v & 0x00FFFF00u, 0u);
  }
  EXPECT_EQ(Pixel(target_, 10, 10), kBlack);
  EXPECT_EQ(Pixel(target_, 10, 0), kBlack);

  // With neither bit a rectangle draws nothing.
  SDL_FillRect(target_->native, nullptr, kBlack);
  ops().DisableStates(kStateBox);
  ops().DrawPrimitive(&c);
  EXPECT_EQ(Pixel(target_, 0, 0), kBlack);
}

// Points round like blits, so (3.4, 4.5) lands on (3, 5), and a line includes both of its ends.
// Triangles and quads are drawn only with the filled bit set and the textured bit clear. Pixel
// (15, 15) lies beyond the triangle's slanted edge, where x + y = 20.
TEST_F(DrawTest, PrimitivesFollowTheirStateRules) {
  constexpr uint32_t kWhite = 0xFFFFFFFF;
  struct Case {
    const char* what;
    DrawCommand command;
    uint32_t states;
    std::vector<std::pair<int, int>> drawn, untouched;
  } cases[] = {
      {"point", Command(kDrawPoint, {{3.4f, 4.5f}}, kWhite), 0, {{3, 5}}, {{3, 4}, {4, 5}}},
      {"line", Command(kDrawLine, {{1, 1}, {6, 1}}, kWhite), 0, {{1, 1}, {6, 1}}, {{7, 1}, {0, 1}}},
      {"filled triangle", Command(kDrawTriangle, {{0, 0}, {20, 0}, {0, 20}}, kWhite),
       kStateFilled, {{2, 2}, {5, 5}}, {{15, 15}}},
      {"triangle needs fill", Command(kDrawTriangle, {{0, 0}, {20, 0}, {0, 20}}, kWhite), 0, {},
       {{2, 2}}},
      {"textured triangle draws nothing",
       Command(kDrawTriangle, {{0, 0}, {20, 0}, {0, 20}}, kWhite), kStateFilled | kStateTextured,
       {}, {{2, 2}, {5, 5}}},
      {"filled quad", Command(kDrawQuad, {{2, 2}, {8, 2}, {8, 8}, {2, 8}}, kWhite), kStateFilled,
       {{5, 5}, {3, 7}}, {{1, 1}, {10, 5}}},
      {"textured quad draws nothing", Command(kDrawQuad, {{2, 2}, {8, 2}, {8, 8}, {2, 8}}, kWhite),
       kStateFilled | kStateTextured, {}, {{5, 5}}},
      {"unknown kind", Command(9, {{2, 2}, {8, 8}}, kWhite), kStateFilled, {}, {{5, 5}}},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    SDL_FillRect(target_->native, nullptr, kBlack);
    // Clears all bits first, because EnableStates only adds and bits from the previous case would
    // otherwise change this one.
    ops().DisableStates(0xFFFFFFFFu);
    ops().EnableStates(c.states);
    ops().DrawPrimitive(&c.command);
    for (auto& p : c.drawn) EXPECT_EQ(Pixel(target_, p.first, p.second), kWhite);
    for (auto& p : c.untouched) EXPECT_EQ(Pixel(target_, p.first, p.second), kBlack);
  }
}

TEST_F(DrawTest, DrawPrimitivesRunsEachCommandAndSkipsNulls) {
  ops().EnableStates(kStateFilled);
  DrawCommand a = Command(kDrawRectangle, {{0, 0}, {2, 2}}, 0x11111111);
  DrawCommand b = Command(kDrawRectangle, {{4, 4}, {6, 6}}, 0x22222222);
  // The null sits between two valid commands, so the second rectangle shows that the loop goes on
  // past it and does not stop there.
  const DrawCommand* list[] = {&a, nullptr, &b};
  ops().DrawPrimitives(list, 3);
  EXPECT_EQ(Pixel(target_, 1, 1), 0x11111111u);
  EXPECT_EQ(Pixel(target_, 5, 5), 0x22222222u);
  ops().DrawPrimitives(nullptr, 3);
  ops().DrawPrimitive(nullptr);
}

// Two results are kept apart. The remembered clip is trimmed only at zero: x = -5 with width 20
// becomes x = 0 with width 15. SDL's clip is also cut to the 32x32 surface, so a width of 100 from
// x = 10 becomes 22. A rectangle wholly to the left is remembered with width -20, while SDL gets
// 0.
TEST_F(DrawTest, ClipRectTrimsNegativeOriginsAndIsRemembered) {
  struct Case {
    int x, y, w, h;
    ClipRect remembered;
    SDL_Rect sdl;
  } cases[] = {
      {-5, 0, 20, 20, {0, 0, 15, 20}, {0, 0, 15, 20}},
      {3, -4, 10, 10, {3, 0, 10, 6}, {3, 0, 10, 6}},
      {10, 10, 100, 100, {10, 10, 100, 100}, {10, 10, 22, 22}},
      {-40, 0, 20, 20, {0, 0, -20, 20}, {0, 0, 0, 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x << "," << c.y << "," << c.w << "," << c.h);
    ops().SetClipRect(c.x, c.y, c.w, c.h);
    ClipRect got{};
    ops().GetClipRect(&got);
    EXPECT_EQ(got.x, c.remembered.x);
    EXPECT_EQ(got.y, c.remembered.y);
    EXPECT_EQ(got.w, c.remembered.w);
    EXPECT_EQ(got.h, c.remembered.h);
    const SDL_Rect& r = target_->native->clip_rect;
    // When the clip is empty its origin has no meaning, so only its size is compared.
    if (c.sdl.w > 0) {
      EXPECT_EQ(r.x, c.sdl.x);
      EXPECT_EQ(r.y, c.sdl.y);
    }
    EXPECT_EQ(r.w, c.sdl.w);
    EXPECT_EQ(r.h, c.sdl.h);
    // The descriptor's own clip follows the area SDL really uses, not the remembered request: 22
    // and not 100 in the third case.
    EXPECT_EQ(target_->clip.w, float(r.w));
    EXPECT_EQ(target_->clip.h, float(r.h));
  }
}

// Clear respects the clip: a 4x4 area from (2, 2) covers pixels 2 to 5, so 6 keeps its black. The
// colour is stored unchanged, including its alpha byte.
TEST_F(DrawTest, ClearFillsTheClipAreaWithTheClearColour) {
  ops().SetClipRect(2, 2, 4, 4);
  ops().SetClearColor(0xABCDEF01);
  ops().Clear();
  EXPECT_EQ(Pixel(target_, 2, 2), 0xABCDEF01u);
  EXPECT_EQ(Pixel(target_, 5, 5), 0xABCDEF01u);
  EXPECT_EQ(Pixel(target_, 6, 6), kBlack);
  EXPECT_EQ(Pixel(target_, 1, 1), kBlack);
}

Display* g_testDisplay = nullptr;
// The driver slot needs a plain function, so the display is reached through a global that the test
// can change between draws without touching the slot again.
Display* TestDisplay() { return g_testDisplay; }

TEST_F(DrawTest, WithoutRenderTargetDrawingGoesToTheCurrentScreen) {
  // Works on a copy of the driver table, so that replacing one slot leaves the real table alone.
  // The global pointer is aimed at the copy for this test and put back at the end.
  PlatformDriver driver = g_sdlDriver;
  driver.ops.GetCurrentDisplay = TestDisplay;
  PlatformDriver* saved = g_platformDriver;
  g_platformDriver = &driver;

  DriverSurface* screen = Make(16, 16, kBlack);
  Display display{};
  display.screen = screen;
  display.sdlScreen = screen->native;
  // SetRenderTarget answers the target it replaces, here the one installed by the fixture.
  EXPECT_EQ(ops().SetRenderTarget(nullptr), target_);
  EXPECT_EQ(ops().GetRenderTarget(), nullptr);
  ops().EnableStates(kStateFilled);
  DrawCommand c = Command(kDrawRectangle, {{0, 0}, {2, 2}}, 0x11111111);

  g_testDisplay = nullptr;  // no display: nothing to draw on
  ops().DrawPrimitive(&c);
  ops().Clear();
  ops().SetClipRect(0, 0, 4, 4);

  g_testDisplay = &display;
  // Opens the clip to the whole screen after the 4x4 request made while there was no display.
  ops().SetClipRect(0, 0, 16, 16);
  ops().DrawPrimitive(&c);
  EXPECT_EQ(Pixel(screen, 1, 1), 0x11111111u);
  EXPECT_EQ(Pixel(target_, 1, 1), kBlack);

  // The display is a local variable, so the global must stop pointing at it before the test
  // returns.
  g_testDisplay = nullptr;
  g_platformDriver = saved;
}

TEST_F(DrawTest, FreeingTheTargetOrTextureLeavesNoDanglingState) {
  // Created without Keep, because the test releases this surface itself.
  DriverSurface* scratch = ops().CreateSurface(8, 8, 32, kRed, kGreen, kBlue, kAlpha);
  ASSERT_NE(scratch, nullptr);
  ops().SetRenderTarget(scratch);
  ops().BindTexture(scratch);
  // With two references, the first release only lowers the count and the surface stays the render
  // target. The second deletes it, and that is when target and texture must be forgotten.
  scratch->references = 2;
  ops().FreeSurface(scratch);
  EXPECT_EQ(ops().GetRenderTarget(), scratch);
  ops().FreeSurface(scratch);
  EXPECT_EQ(ops().GetRenderTarget(), nullptr);
  // A textured rectangle now finds no texture and falls back to the fill.
  ops().SetRenderTarget(target_);
  ops().EnableStates(kStateTextured | kStateUnscaled | kStateFilled);
  DrawCommand c = Command(kDrawRectangle, {{0, 0}, {2, 2}}, 0x33333333);
  ops().DrawPrimitive(&c);
  EXPECT_EQ(Pixel(target_, 0, 0), 0x33333333u);
}

// Converting NaN or a float outside the integer range to an integer is undefined in C++, so
// coordinates have to be brought into range first. The rectangle must still reach pixel (31, 31);
// the line is only required to return.
TEST_F(DrawTest, OutlandishCoordinatesAreClampedNotUndefined) {
  ops().EnableStates(kStateFilled);
  float nan = std::numeric_limits<float>::quiet_NaN();
  DrawCommand c = Command(kDrawRectangle, {{-1e30f, nan}, {1e30f, 1e30f}}, 0x44444444);
  ops().DrawPrimitive(&c);
  EXPECT_EQ(Pixel(target_, 31, 31), 0x44444444u);
  DrawCommand line = Command(kDrawLine, {{1e30f, -1e30f}, {nan, 3}}, 0xFFFFFFFF);
  ops().DrawPrimitive(&line);
  // A scaled blit whose source would need a copy of 65535x65535 pixels.
  ops().EnableStates(kStateTextured);
  ops().DisableStates(kStateFilled);
  ops().BindTexture(texture_);
  DrawCommand wide = Blit(0, 0, -1e30f, -1e30f, 1e30f, 1e30f);
  SDL_FillRect(target_->native, nullptr, kBlack);
  ops().DrawPrimitive(&wide);
  EXPECT_EQ(Pixel(target_, 0, 0), kBlack);
  // Here x + w exceeds the largest int, so computing the right edge without care would overflow.
  // The next call tries the smallest int as origin, written as a subtraction because 0x80000000
  // does not fit in an int. Neither has a result to compare.
  ops().SetClipRect(0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF);
  ops().SetClipRect(-0x7FFFFFFF - 1, 0, 5, 5);
}

}  // namespace

namespace {

TEST_F(SurfaceTest, DrawingReachesTheScreenOfTheDriversOwnDisplay) {
  // The test needs the display slots as well as the drawing ones, so it skips itself where they
  // are not filled in.
  if (!ops().OpenDisplay) GTEST_SKIP() << "no display slots";
  ASSERT_EQ(PlatformDriver::Init("BESTPERF", ""), 1);
  Display* display = PlatformDriver::OpenDisplay(800, 600, 32, 0);
  ASSERT_NE(display, nullptr);
  ASSERT_NE(display->sdlScreen, nullptr);
  ASSERT_NE(display->screen, nullptr);
  EXPECT_EQ(display->screen->native, display->sdlScreen);
  EXPECT_EQ(display->screen->references, 1);

  // The screen descriptor or, with no target, the display's screen itself.
  for (DriverSurface* target : {display->screen, static_cast<DriverSurface*>(nullptr)}) {
    SCOPED_TRACE(target ? "screen as render target" : "no render target");
    // The first pass draws through the descriptor. The second clears the target, so the driver has
    // to find the same screen through its current display.
    ops().SetRenderTarget(target);
    SDL_FillRect(display->sdlScreen, nullptr, 0);
    ops().SetClipRect(0, 0, 800, 600);
    ops().DisableStates(0xFFFFFFFFu);
    ops().EnableStates(kStateFilled);
    // The far edge of a fill is excluded, so this covers columns 790 to 799 and rows 590 to 599.
    // Pixel (799, 599) is the last of the screen, and 789 is the first column left of the fill.
    DrawCommand c = Command(kDrawRectangle, {{790, 590}, {800, 600}}, 0x00ABCDEF);
    ops().DrawPrimitive(&c);
    EXPECT_EQ(Pixel(display->sdlScreen, 799, 599), 0x00ABCDEFu);
    EXPECT_EQ(Pixel(display->sdlScreen, 789, 599), 0u);
  }
  PlatformDriver::Shutdown();
}

}  // namespace
