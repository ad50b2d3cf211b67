// Shared fixture of the surface tests: SDL's video subsystem up (headless),
// the driver's drawing state reset, and pixel access to 32-bit surfaces.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "driver/PlatformDriver.h"
#include "driver/SdlDriverSlots.h"
#include "driver/SdlSurfaces.h"

// RGBA with red highest: the order the driver's colours are packed in, so a
// raw fill reads back unchanged.
constexpr uint32_t kRed = 0xFF000000, kGreen = 0x00FF0000, kBlue = 0x0000FF00,
                   kAlpha = 0x000000FF;

class SurfaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    ops().SetRenderTarget(nullptr);
    ops().BindTexture(nullptr);
    ops().DisableStates(0xFFFFFFFFu);
  }
  void TearDown() override {
    ops().SetRenderTarget(nullptr);
    ops().BindTexture(nullptr);
    for (DriverSurface* s : made_) ops().FreeSurface(s);
    SDL_Quit();
  }

  static PlatformDriverOps& ops() { return g_sdlDriver.ops; }

  // A surface freed at the end of the test; RGBA unless masks are given.
  DriverSurface* Make(int w, int h, uint32_t fill = 0x000000FF) {
    DriverSurface* s = ops().CreateSurface(w, h, 32, kRed, kGreen, kBlue, kAlpha);
    EXPECT_NE(s, nullptr);
    if (!s) return nullptr;
    SDL_FillRect(s->native, nullptr, fill);
    made_.push_back(s);
    return s;
  }
  DriverSurface* Keep(DriverSurface* s) {
    if (s) made_.push_back(s);
    return s;
  }

  // The raw pixel value, for surfaces of 1 to 4 bytes per pixel.
  static uint32_t Pixel(const SDL_Surface* s, int x, int y) {
    int bytes = s->format->BytesPerPixel;
    const uint8_t* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * bytes;
    uint32_t value = 0;
    std::memcpy(&value, p, bytes);  // little-endian host
    return value;
  }
  static uint32_t Pixel(const DriverSurface* s, int x, int y) { return Pixel(s->native, x, y); }
  // The pixel as RGBA, red highest, whatever the surface's own layout.
  static uint32_t Rgba(const SDL_Surface* s, int x, int y) {
    uint8_t r, g, b, a;
    SDL_GetRGBA(Pixel(s, x, y), s->format, &r, &g, &b, &a);
    return uint32_t(r) << 24 | uint32_t(g) << 16 | uint32_t(b) << 8 | a;
  }

  static DrawCommand Command(uint32_t kind, std::initializer_list<std::pair<float, float>> xy,
                             uint32_t colour = 0) {
    DrawCommand c{};
    c.kind = kind;
    int i = 0;
    for (auto& p : xy) {
      c.vertex[i].x = p.first;
      c.vertex[i].y = p.second;
      ++i;
    }
    c.vertex[0].colour = colour;
    return c;
  }

 private:
  std::vector<DriverSurface*> made_;
};

inline std::vector<uint8_t> ReadFixture(const std::string& name) {
  std::string path = std::string(QV_TEST_SOURCE_DIR) + "/data/" + name;
  std::vector<uint8_t> bytes;
  if (FILE* f = std::fopen(path.c_str(), "rb")) {
    int c;
    while ((c = std::fgetc(f)) != EOF) bytes.push_back(uint8_t(c));
    std::fclose(f);
  }
  return bytes;
}
