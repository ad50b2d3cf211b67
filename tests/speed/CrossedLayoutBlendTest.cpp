#include "SurfaceTesting.h"

namespace {

class CrossedLayoutBlend : public SurfaceTest {};

// A source whose red and blue sit the other way round from the target's
// (a layer kept as RGBA bytes drawn onto an XRGB screen) blends exactly as
// each channel's integer blend, for every source alpha, at surface alphas
// below opaque; alpha 0 leaves the target pixel as it was.
TEST_F(CrossedLayoutBlend, IsTheIntegerBlendOfEachChannel) {
  struct Layouts {
    const char* what;
    uint32_t sourceRed, sourceBlue, targetRed, targetBlue;
  } layouts[] = {{"red low onto red high", 0xFF, 0xFF0000, 0xFF0000, 0xFF},
                 {"red high onto red low", 0xFF0000, 0xFF, 0xFF, 0xFF0000}};
  const uint8_t kSource[3] = {250, 3, 129}, kTarget[3] = {17, 240, 96};
  for (const Layouts& l : layouts) {
    SCOPED_TRACE(l.what);
    DriverSurface* source =
        Keep(ops().CreateSurface(256, 1, 32, l.sourceRed, 0xFF00, l.sourceBlue, 0xFF000000));
    DriverSurface* target =
        Keep(ops().CreateSurface(256, 1, 32, l.targetRed, 0xFF00, l.targetBlue, 0));
    ASSERT_NE(source, nullptr);
    ASSERT_NE(target, nullptr);
    for (int x = 0; x < 256; ++x) {
      SDL_Rect r = {int16_t(x), 0, 1, 1};
      const uint32_t colour =
          SDL_MapRGBA(source->native->format, kSource[0], kSource[1], kSource[2], uint8_t(x));
      SDL_FillRect(source->native, &r, colour);
    }
    for (int surfaceAlpha : {254, 128, 3}) {
      SCOPED_TRACE(surfaceAlpha);
      // The target's unused top byte is set, to see that alpha 0 keeps it.
      const uint32_t background =
          SDL_MapRGB(target->native->format, kTarget[0], kTarget[1], kTarget[2]) | 0xAB000000u;
      SDL_FillRect(target->native, nullptr, background);
      source->alpha = uint8_t(surfaceAlpha);
      ops().SetRenderTarget(target);
      ops().EnableStates(kStateTextured | kStateUnscaled | kStateTextureAlpha);
      ops().BindTexture(source);
      DrawCommand command = Command(kDrawRectangle, {{0, 0}, {1, 1}});
      command.vertex[1].u = 256;
      command.vertex[1].v = 1;
      ops().DrawPrimitive(&command);
      for (int x = 0; x < 256; ++x) {
        const uint32_t a = uint32_t(x) * uint32_t(surfaceAlpha) / 255;
        const uint32_t pixel = Pixel(target->native, x, 0);
        if (a == 0) {
          ASSERT_EQ(pixel, background) << "alpha " << x;
          continue;
        }
        Uint8 got[3];
        SDL_GetRGB(pixel, target->native->format, &got[0], &got[1], &got[2]);
        for (int c = 0; c < 3; ++c) {
          const uint32_t want = (kSource[c] * a + kTarget[c] * (255 - a)) / 255;
          ASSERT_EQ(got[c], want) << "alpha " << x << " channel " << c;
        }
      }
    }
  }
}

}  // namespace
