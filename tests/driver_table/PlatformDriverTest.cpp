/*
 * Checks the static PlatformDriver wrappers, the SDL driver's descriptor and the reading of colour
 * channels from packed pixels. The wrappers work through the global g_platformDriver, so a fixture
 * points it at a table of its own and puts the former pointer back after each test. A table with
 * empty slots and a null pointer must give the same answers, and one shared function checks both
 * cases. The descriptor test runs without the fixture and relies on that pointer having been
 * restored. The pixel tests need no driver; they build their formats from channel masks.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "driver/PlatformDriver.h"

namespace {

// These are globals because the Init slot takes a plain function pointer, which cannot carry
// state. SetUp resets them. The argument is kept as a bare pointer, so it must outlive the check;
// the tests pass string literals.
int g_initCalls;
const char* g_initArgument;
int CountingInit(const char* argument) {
  ++g_initCalls;
  g_initArgument = argument;
  // A result other than 0 lets the tests tell a forwarded call from the wrapper's own answer of 0.
  return 1;
}

// Points the global driver at a table of the test's own for one test.
class TestDriver : public ::testing::Test {
 protected:
  void SetUp() override {
    // The former pointer is saved before it is replaced. googletest runs TearDown even after a
    // failed assertion, so later tests get it back.
    saved_ = g_platformDriver;
    // A fresh table with just a name: a test fills the slots it needs, and the rest stay empty.
    driver_ = PlatformDriver{};
    driver_.name = "hxSDL";
    g_platformDriver = &driver_;
    g_initCalls = 0;
    g_initArgument = nullptr;
  }
  void TearDown() override { g_platformDriver = saved_; }

  PlatformDriver driver_{};
  PlatformDriver* saved_ = nullptr;
};

TEST_F(TestDriver, InitSelectsByExactName) {
  driver_.ops.Init = CountingInit;
  // answer serves twice, as the result and as the number of calls. A refused name must therefore
  // not reach the slot at all. The refused names differ from an accepted one by case, a trailing
  // space or a missing part.
  struct Case {
    const char* name;
    int answer;
  } cases[] = {
      {"BESTPERF", 1}, {"BESTCOMP", 1}, {"hxSDL", 1},  {"bestperf", 0},
      {"hxsdl", 0},    {"", 0},         {"BESTPERF ", 0}, {"SDL", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g_initCalls = 0;
    EXPECT_EQ(PlatformDriver::Init(c.name, "arg"), c.answer);
    EXPECT_EQ(g_initCalls, c.answer);
  }
  // An empty argument must arrive as an empty string and not as null.
  PlatformDriver::Init("BESTPERF", "");
  EXPECT_STREQ(g_initArgument, "");
}

TEST_F(TestDriver, InitWithNullSlotOrNoDriverAnswersZero) {
  // The name is an accepted one, so the 0 comes from the empty slot and not from the name check.
  // The second call repeats this without a driver.
  EXPECT_EQ(PlatformDriver::Init("BESTPERF", ""), 0);
  g_platformDriver = nullptr;
  EXPECT_EQ(PlatformDriver::Init("BESTPERF", ""), 0);
}

void ExpectEveryWrapperAnswersZero() {
  // Arbitrary start values: the wrapper must leave the outputs alone when it has nothing to call,
  // and zeros here would hide a write of 0.
  int x = 17, y = 23;
  EXPECT_EQ(PlatformDriver::GetMouseState(&x, &y), 0);
  EXPECT_EQ(x, 17);
  EXPECT_EQ(y, 23);
  EXPECT_EQ(PlatformDriver::OpenDisplay(800, 600, 32, 2), nullptr);
  EXPECT_EQ(PlatformDriver::GetCurrentDisplay(), nullptr);
  EXPECT_EQ(PlatformDriver::GetDisplayWindow(nullptr), 0u);
  EXPECT_EQ(PlatformDriver::SetRenderTarget(nullptr), nullptr);
  EXPECT_EQ(PlatformDriver::GetRenderTarget(), nullptr);
  EXPECT_EQ(PlatformDriver::CreateCursor(nullptr, nullptr, 16, 16, 0, 0), nullptr);
  EXPECT_EQ(PlatformDriver::ShowCursor(1), 0);
  DriverEvent e{};
  EXPECT_EQ(PlatformDriver::PeepEvents(&e, 10, 2, 24), 0);
  EXPECT_EQ(PlatformDriver::WaitEvent(&e), 0);
  EXPECT_EQ(PlatformDriver::PushEvent(&e), 0);
  EXPECT_EQ(PlatformDriver::CreateSurface(4, 4, 32, 0, 0, 0, 0), nullptr);
  EXPECT_EQ(PlatformDriver::LoadImage("x.png"), nullptr);
  EXPECT_EQ(PlatformDriver::RotateSurface(nullptr, 10, 1), nullptr);
  EXPECT_EQ(PlatformDriver::ZoomSurface(nullptr, 2, 2, 1), nullptr);
  EXPECT_EQ(PlatformDriver::RotozoomSurface(nullptr, 10, 2, 2, 1), nullptr);
  EXPECT_EQ(PlatformDriver::GetTicks(), 0u);
  EXPECT_EQ(PlatformDriver::AddTimer(33, nullptr, nullptr, 2), 0);
  EXPECT_EQ(PlatformDriver::RemoveTimer(0), 0);
  // The wrappers without a result simply return.
  PlatformDriver::Shutdown();
  // There is no result to compare, so the check is that these calls come back with neither a slot
  // nor a driver behind them.
  PlatformDriver::SetDisplayMode(nullptr, 1);
  PlatformDriver::Flip(nullptr);
  PlatformDriver::SetShowWindow(nullptr, 1);
  PlatformDriver::SetPlatformInfoCallback(nullptr, nullptr);
  PlatformDriver::SetWindowParamsCallback(nullptr, nullptr);
  PlatformDriver::SetClipRect(0, 0, 10, 10);
  PlatformDriver::DrawPrimitive(nullptr);
  PlatformDriver::EnableStates(4);
  PlatformDriver::DisableStates(4);
  PlatformDriver::BindTexture(nullptr);
  PlatformDriver::WarpMouse(1, 1);
  PlatformDriver::FreeCursor(nullptr);
  PlatformDriver::SetCursor(nullptr);
  PlatformDriver::FreeSurface(nullptr);
}

TEST_F(TestDriver, EmptyTableAnswersZeroFromEveryWrapper) { ExpectEveryWrapperAnswersZero(); }

TEST_F(TestDriver, NoDriverAnswersZeroFromEveryWrapper) {
  g_platformDriver = nullptr;
  ExpectEveryWrapperAnswersZero();
}

TEST(SdlDriverDescriptor, IdentityAndReservedSlots) {
  // Holds only if no earlier test has left its own table in the global pointer.
  EXPECT_EQ(g_platformDriver, &g_sdlDriver);
  EXPECT_STREQ(g_sdlDriver.name, "hxSDL");
  EXPECT_STREQ(g_sdlDriver.vendor, "Orrel");
  EXPECT_STREQ(g_sdlDriver.description,
               "Simple DirectMedia Layer (SDL) driver for Orrel Game Framework");
  EXPECT_STREQ(g_sdlDriver.extra, "");
  EXPECT_EQ(g_sdlDriver.version, 0x01000001u);
  ASSERT_NE(g_sdlDriver.ops.Reserved37, nullptr);
  ASSERT_NE(g_sdlDriver.ops.Reserved39, nullptr);
  // The two reserved slots are filled and answer differently, 0 and 1, so one function cannot
  // stand in for both.
  EXPECT_EQ(g_sdlDriver.ops.Reserved37(), 0);
  EXPECT_EQ(g_sdlDriver.ops.Reserved39(), 1);
  // The table must be exactly 58 function pointers long, whatever the pointer size: 464 bytes with
  // 8-byte pointers. An added or removed slot fails here, but two swapped slots would not.
  EXPECT_EQ(sizeof(PlatformDriverOps), 58 * sizeof(void (*)()));
}

// Builds a format the way SDL does from its masks.
PixelFormat Format(uint32_t bpp, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
  PixelFormat f{};
  f.bitsPerPixel = bpp;
  auto fill = [](uint32_t mask, uint32_t& m, uint8_t& shift, uint8_t& loss) {
    m = mask;
    // These values stay for a channel the format lacks. A zero mask has to return early, because
    // the search below would find no set bit to stop at.
    shift = 0;
    loss = 8;
    if (!mask) return;
    // The mask is widened because shift + bits can reach 32: for 0xFF000000 the shift is 24 and
    // the run is 8 bits long, and shifting a 32-bit value by 32 is undefined.
    const uint64_t wide = mask;
    while (!((wide >> shift) & 1)) ++shift;
    int bits = 0;
    while ((wide >> (shift + bits)) & 1) ++bits;
    // The loss is the number of bits the channel falls short of eight. The green mask 0x07E0 gives
    // shift 5, six bits and loss 2.
    loss = static_cast<uint8_t>(bits >= 8 ? 0 : 8 - bits);
  };
  fill(r, f.redMask, f.redShift, f.redLoss);
  fill(g, f.greenMask, f.greenShift, f.greenLoss);
  fill(b, f.blueMask, f.blueShift, f.blueLoss);
  fill(a, f.alphaMask, f.alphaShift, f.alphaLoss);
  return f;
}

TEST(PixelComponents, ExpandEachChannelToEightBits) {
  const PixelFormat rgba8888 = Format(32, 0xFF000000, 0x00FF0000, 0x0000FF00, 0x000000FF);
  const PixelFormat rgb565 = Format(16, 0xF800, 0x07E0, 0x001F, 0);
  const PixelFormat rgba5551 = Format(16, 0xF800, 0x07C0, 0x003E, 0x0001);
  const PixelFormat rgba2222 = Format(8, 0xC0, 0x30, 0x0C, 0x03);
  // Values spread over the full range. Red 16 of 31 is 131.6, so 132, where a plain shift would
  // give 128 and turn white into 248. Green 32 of 63 is 129.5, so 130. With two bits a step is 85,
  // so 3, 2, 1, 0 give 255, 170, 85, 0. The 565 format has no alpha mask and reads as opaque.
  struct Case {
    const char* what;
    const PixelFormat* format;
    uint32_t pixel;
    uint8_t r, g, b, a;
  } cases[] = {
      {"8888", &rgba8888, 0x12345678, 0x12, 0x34, 0x56, 0x78},
      {"565 white", &rgb565, 0xFFFF, 255, 255, 255, 255},
      {"565 black", &rgb565, 0x0000, 0, 0, 0, 255},
      {"565 red 16", &rgb565, 16u << 11, 132, 0, 0, 255},
      {"565 green 32", &rgb565, 32u << 5, 0, 130, 0, 255},
      {"5551 opaque white", &rgba5551, 0xFFFF, 255, 255, 255, 255},
      {"5551 clear blue", &rgba5551, 0x003E, 0, 0, 255, 0},
      {"5551 opaque black", &rgba5551, 0x0001, 0, 0, 0, 255},
      {"2222 mixed", &rgba2222, 0b11100100, 255, 170, 85, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(GetPixelRed(c.format, c.pixel), c.r);
    EXPECT_EQ(GetPixelGreen(c.format, c.pixel), c.g);
    EXPECT_EQ(GetPixelBlue(c.format, c.pixel), c.b);
    EXPECT_EQ(GetPixelAlpha(c.format, c.pixel), c.a);
  }
}

// Without a format the colours are 0 but alpha is 255, the same opaque answer as for a format
// without an alpha mask.
TEST(PixelComponents, NullFormat) {
  EXPECT_EQ(GetPixelRed(nullptr, 0xFFFFFFFF), 0);
  EXPECT_EQ(GetPixelGreen(nullptr, 0xFFFFFFFF), 0);
  EXPECT_EQ(GetPixelBlue(nullptr, 0xFFFFFFFF), 0);
  EXPECT_EQ(GetPixelAlpha(nullptr, 0), 255);
}

// A single set bit must become 255 and not 128, the value a plain shift to the top would give.
TEST(PixelComponents, OneBitChannelsUseFullRange) {
  const PixelFormat f = Format(8, 0x04, 0x02, 0x01, 0x80);
  EXPECT_EQ(GetPixelRed(&f, 0x04), 255);
  EXPECT_EQ(GetPixelGreen(&f, 0x02), 255);
  EXPECT_EQ(GetPixelBlue(&f, 0x00), 0);
  EXPECT_EQ(GetPixelAlpha(&f, 0x80), 255);
  EXPECT_EQ(GetPixelAlpha(&f, 0x00), 0);
}

}  // namespace
