// The one-pass conversion to the display format must give exactly what
// SDL's own conversion gives, and decline the cases it does not handle.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "driver/SdlImageConvert.h"

namespace {

// Opens one video mode for the whole suite, since converting to the display format needs a display
// to match. The tests build small source surfaces, convert each with SdlConvertToDisplay() and
// with SDL, and compare the two results field by field and pixel by pixel.
class ImageConvertTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    ASSERT_NE(SDL_SetVideoMode(64, 48, 32, SDL_SWSURFACE), nullptr) << SDL_GetError();
  }
  static void TearDownTestSuite() { SDL_Quit(); }
};

// A surface of odd width (so rows carry padding at 24 bits) with every
// byte different.
SDL_Surface* Picture(int bpp, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
  // At 24 bits a row is 13 * 3 = 39 bytes, padded to 40. The caller frees the surface.
  SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, 13, 7, bpp, r, g, b, a);
  if (!s) return nullptr;
  uint8_t* p = static_cast<uint8_t*>(s->pixels);
  // 37 is odd, so values repeat only after 256 bytes. The padding is filled too, so reading it as
  // pixels would show up in the result.
  for (int i = 0; i < s->pitch * s->h; ++i) p[i] = uint8_t(i * 37 + 11);
  return s;
}

void ExpectSame(SDL_Surface* ours, SDL_Surface* sdl) {
  // A failed ASSERT leaves only this helper, so the caller still reaches its SDL_FreeSurface
  // calls.
  ASSERT_NE(ours, nullptr);
  ASSERT_NE(sdl, nullptr);
  EXPECT_EQ(ours->flags, sdl->flags);
  EXPECT_EQ(ours->w, sdl->w);
  EXPECT_EQ(ours->h, sdl->h);
  ASSERT_EQ(ours->pitch, sdl->pitch);
  const SDL_PixelFormat* a = ours->format;
  const SDL_PixelFormat* b = sdl->format;
  EXPECT_EQ(a->BitsPerPixel, b->BitsPerPixel);
  EXPECT_EQ(a->Rmask, b->Rmask);
  EXPECT_EQ(a->Gmask, b->Gmask);
  EXPECT_EQ(a->Bmask, b->Bmask);
  EXPECT_EQ(a->Amask, b->Amask);
  EXPECT_EQ(a->alpha, b->alpha);
  EXPECT_EQ(a->colorkey, b->colorkey);
  for (int y = 0; y < ours->h; ++y) {
    // Rows are found through the pitch and read as 32-bit words, so both surfaces must have 4
    // bytes per pixel. Padding at the row ends is not compared.
    const uint32_t* ra = reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(ours->pixels) + y * ours->pitch);
    const uint32_t* rb = reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(sdl->pixels) + y * sdl->pitch);
    for (int x = 0; x < ours->w; ++x) ASSERT_EQ(ra[x], rb[x]) << "pixel " << x << "," << y;
  }
}

TEST_F(ImageConvertTest, GivesWhatSdlGives) {
  struct Case {
    const char* name;
    int bpp;
    uint32_t r, g, b, a;
    bool displayLayout;  // SDL's own byte copy serves it; declined here
  } cases[] = {
      {"RGB bytes", 24, 0x0000FF, 0x00FF00, 0xFF0000, 0, false},
      {"BGR bytes", 24, 0xFF0000, 0x00FF00, 0x0000FF, 0, false},
      {"RGBA bytes", 32, 0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000, false},
      {"ARGB words", 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000, true},
      {"RGBA words", 32, 0xFF000000, 0x00FF0000, 0x0000FF00, 0x000000FF, false},
      {"XBGR words", 32, 0x000000FF, 0x0000FF00, 0x00FF0000, 0, false},
      {"XRGB words", 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0, true},
  };
  // The dummy display is XRGB words.
  ASSERT_EQ(SDL_GetVideoSurface()->format->Rmask, 0x00FF0000u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SDL_Surface* image = Picture(c.bpp, c.r, c.g, c.b, c.a);
    ASSERT_NE(image, nullptr);
    // A source with an alpha mask is compared with SDL's alpha conversion, one without with the
    // plain conversion.
    bool alpha = c.a != 0;
    SDL_Surface* ours = SdlConvertToDisplay(image, alpha);
    SDL_Surface* sdl = alpha ? SDL_DisplayFormatAlpha(image) : SDL_DisplayFormat(image);
    if (c.displayLayout)
      EXPECT_EQ(ours, nullptr);
    else
      ExpectSame(ours, sdl);
    // For a declined layout this is null, which SDL_FreeSurface accepts.
    SDL_FreeSurface(ours);
    SDL_FreeSurface(sdl);
    SDL_FreeSurface(image);
  }
}

TEST_F(ImageConvertTest, DeclinesWhatItDoesNotHandle) {
  SDL_Surface* palette = SDL_CreateRGBSurface(SDL_SWSURFACE, 8, 8, 8, 0, 0, 0, 0);
  SDL_Surface* narrow = SDL_CreateRGBSurface(SDL_SWSURFACE, 8, 8, 16, 0xF800, 0x07E0, 0x001F, 0);
  SDL_Surface* keyed = Picture(24, 0x0000FF, 0x00FF00, 0xFF0000, 0);
  // The same layout is converted in the test above, so it is the surface alpha of 100 set below
  // that makes the call decline.
  SDL_Surface* faded = Picture(32, 0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000);
  ASSERT_TRUE(palette && narrow && keyed && faded);
  // A colour key makes some pixels transparent, a case this conversion leaves to SDL.
  SDL_SetColorKey(keyed, SDL_SRCCOLORKEY, 0);
  SDL_SetAlpha(faded, SDL_SRCALPHA, 100);
  // Declining means returning null without a new surface, so only the four sources have to be
  // freed.
  EXPECT_EQ(SdlConvertToDisplay(palette, false), nullptr);
  EXPECT_EQ(SdlConvertToDisplay(narrow, false), nullptr);
  EXPECT_EQ(SdlConvertToDisplay(keyed, true), nullptr);
  EXPECT_EQ(SdlConvertToDisplay(faded, true), nullptr);
  EXPECT_EQ(SdlConvertToDisplay(nullptr, false), nullptr);
  SDL_FreeSurface(palette);
  SDL_FreeSurface(narrow);
  SDL_FreeSurface(keyed);
  SDL_FreeSurface(faded);
}

}  // namespace
