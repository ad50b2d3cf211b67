#include "SurfaceTesting.h"

namespace {

class PackedBlend : public SurfaceTest {};

// Every pixel its own colour and alpha, runs of every length from 1 to 11
// at every start column modulo 4, onto a target with its own colours:
// each blended pixel is each channel's integer blend, one of weight 0 keeps
// its target word whole (top byte too), and nothing outside the run moves.
TEST_F(PackedBlend, EveryRunLengthAndPlaceIsExact) {
  const int kWidth = 64;
  DriverSurface* source =
      Keep(ops().CreateSurface(kWidth, 1, 32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000));
  DriverSurface* target = Keep(ops().CreateSurface(kWidth, 1, 32, 0xFF0000, 0xFF00, 0xFF, 0));
  ASSERT_NE(source, nullptr);
  ASSERT_NE(target, nullptr);
  uint32_t seed = 2024;
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return seed >> 8;
  };
  uint32_t* in = static_cast<uint32_t*>(source->native->pixels);
  for (int x = 0; x < kWidth; ++x) {
    uint32_t alpha = x % 7 == 0 ? 0 : x % 11 == 0 ? 255 : next() & 0xFF;
    in[x] = alpha << 24 | (next() & 0xFFFFFF);
  }
  uint32_t* out = static_cast<uint32_t*>(target->native->pixels);
  for (int surfaceAlpha : {254, 131, 2}) {
    for (int length = 1; length <= 11; ++length) {
      for (int start = 8; start < 12; ++start) {
        SCOPED_TRACE(testing::Message() << "surface alpha " << surfaceAlpha << " length "
                                        << length << " start " << start);
        std::vector<uint32_t> before(static_cast<size_t>(kWidth));
        for (int x = 0; x < kWidth; ++x) before[size_t(x)] = out[x] = next() | 0x01000000u;
        source->alpha = uint8_t(surfaceAlpha);
        ops().SetRenderTarget(target);
        ops().EnableStates(kStateTextured | kStateUnscaled | kStateTextureAlpha);
        ops().BindTexture(source);
        // Source columns 20.. onto target columns start..
        DrawCommand command = Command(kDrawRectangle, {{float(start), 0}, {float(start + 1), 1}});
        command.vertex[0].u = 20;
        command.vertex[1].u = float(20 + length);
        command.vertex[1].v = 1;
        ops().DrawPrimitive(&command);
        for (int x = 0; x < kWidth; ++x) {
          const uint32_t d = before[size_t(x)];
          if (x < start || x >= start + length) {
            ASSERT_EQ(out[x], d) << "column " << x;
            continue;
          }
          const uint32_t s = in[20 + x - start];
          const uint32_t a = (s >> 24) * uint32_t(surfaceAlpha) / 255;
          uint32_t want = d;
          if (a > 0) {
            want = 0;
            for (int shift = 0; shift < 24; shift += 8) {
              const uint32_t sc = (s >> shift) & 0xFF, dc = (d >> shift) & 0xFF;
              want |= ((sc * a + dc * (255 - a)) / 255) << shift;
            }
          }
          ASSERT_EQ(out[x], want) << "column " << x << " alpha " << a;
        }
      }
    }
  }
}

}  // namespace
