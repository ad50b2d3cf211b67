// Start-up, the display record and its modes on SDL's dummy back end.
#include <cstdlib>
#include <cstring>
#include <string>

#include "DriverFixture.h"

namespace {

// Reads an environment variable as a string. An unset variable comes back as "(none)", so a test
// can compare it without building a std::string from a null pointer.
std::string Setting(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "(none)";
}

// The selection name is matched with regard to case: "BESTPERF" starts the driver while "bestperf"
// is refused. Shutdown also runs after a refusal, and either way no SDL subsystem may remain
// started.
TEST(DriverStartup, InitBySelectionName) {
  struct Case {
    const char* name;
    int answer;
  } cases[] = {{"BESTPERF", 1}, {"BESTCOMP", 1}, {"hxSDL", 1}, {"bestperf", 0}, {"DirectX", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PlatformDriver::Init(c.name, ""), c.answer);
    // SDL_WasInit returns the mask of those subsystems that are running, so a nonzero result means
    // at least one of the two is up. A refused name must therefore have started neither.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0, c.answer == 1);
    PlatformDriver::Shutdown();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_EVERYTHING), 0u);
  }
}

TEST(DriverStartup, InitFailsWhenSdlCannotStart) {
  std::string saved = Setting("SDL_VIDEODRIVER");
  // The name BESTPERF is accepted elsewhere, so an answer of 0 here can only come from SDL failing
  // to start with an unknown video back end.
  setenv("SDL_VIDEODRIVER", "no-such-back-end", 1);
  EXPECT_EQ(PlatformDriver::Init("BESTPERF", ""), 0);
  setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
  PlatformDriver::Shutdown();
}

// Counts its calls through the argument, which must point to an int that lives as long as the
// callback is registered. The icon id is handed over as a number and later read back from the
// environment as "108".
void GiveInfo(void* argument, PlatformInfo* info) {
  ++*static_cast<int*>(argument);
  info->iconId = 108;
  info->parentWindow = 0;
}

TEST(DriverStartup, InitTakesThePlatformInfoAndSetsInputUp) {
  int calls = 0;
  // Registered before Init, because Init is what calls it, exactly once.
  PlatformDriver::SetPlatformInfoCallback(GiveInfo, &calls);
  // A leftover caption is planted so that the "(none)" below proves Init removed the variable, not
  // merely that nobody had set it.
  setenv("SDL_VIDEO_WM_CAPTION", "class", 1);
  ASSERT_EQ(PlatformDriver::Init("hxSDL", ""), 1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Setting("SDL_VIDEO_WM_ICONRESID"), "108");
  EXPECT_EQ(Setting("SDL_VIDEO_WM_CAPTION"), "(none)");
  // An argument of -1 asks SDL for the current setting without changing it; 1 means that key
  // presses carry translated characters.
  EXPECT_EQ(SDL_EnableUNICODE(-1), 1);
  int delay = 0, interval = 0;
  SDL_GetKeyRepeat(&delay, &interval);
  // 500 and 30 milliseconds are SDL's own default repeat delay and interval.
  EXPECT_EQ(delay, 500);
  EXPECT_EQ(interval, 30);
  // SDL ignores window-manager events until told otherwise, so finding them enabled shows that
  // Init switched them on.
  EXPECT_EQ(SDL_EventState(SDL_SYSWMEVENT, SDL_QUERY), SDL_ENABLE);
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), 1);
  // The callback holds the address of the local counter, so it is unregistered before the counter
  // goes out of scope.
  PlatformDriver::SetPlatformInfoCallback(nullptr, nullptr);
  PlatformDriver::Shutdown();
}

using DriverDisplay = StartedDriver;

// Bit 2 selects a window and bit 1 full screen; without either, the display record exists but has
// no screen and zero sizes. Of the show bits, 8 asks for a visible window and 4 overrides it: 2 |
// 4 | 8 still gives "0".
TEST_F(DriverDisplay, OpenFlagsChooseTheMode) {
  struct Case {
    uint32_t flags;
    bool screen;
    bool fullScreen;
    const char* show;
  } cases[] = {
      {0, true, false, "0"},   // neither show bit: a hidden window
      {2, true, false, "0"},
      {2 | 8, true, false, "1"},
      {2 | 4 | 8, true, false, "0"},
      {1, true, true, "0"},
      {1 | 8, true, true, "1"},
      {8, false, false, "1"},  // show bits alone set no mode
      {4, false, false, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    Display* d = PlatformDriver::OpenDisplay(800, 600, 32, c.flags);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(PlatformDriver::GetCurrentDisplay(), d);
    EXPECT_EQ(Setting("SDL_VIDEO_INITSHOWWINDOW"), c.show);
    if (c.screen) {
      ASSERT_NE(d->sdlScreen, nullptr);
      ASSERT_NE(d->screen, nullptr);
      EXPECT_EQ(d->screen->native, d->sdlScreen);
      EXPECT_EQ(d->screen->references, 1);
      EXPECT_EQ(d->width, 800);
      EXPECT_EQ(d->height, 600);
      EXPECT_EQ(d->bitsPerPixel, 32);
      // The record keeps the whole flag word, show bits included: opening with 2 | 8 leaves a mode
      // of 10.
      EXPECT_EQ(d->mode, int(c.flags));
      EXPECT_EQ((d->sdlScreen->flags & SDL_FULLSCREEN) != 0, c.fullScreen);
    } else {
      EXPECT_EQ(d->sdlScreen, nullptr);
      EXPECT_EQ(d->screen, nullptr);
      EXPECT_EQ(d->width, 0);
      EXPECT_EQ(d->mode, 0);
    }
    // While a display is current a further OpenDisplay answers null, so each case has to close its
    // own before the next one opens.
    ops().CloseDisplay(d);
    EXPECT_EQ(PlatformDriver::GetCurrentDisplay(), nullptr);
  }
}

// The values GiveParams passes on. The default size equals the one the tests ask OpenDisplay for,
// so a changed size shows up only where a test sets it.
struct WindowSetup {
  std::string caption;
  int red = 0, green = 0, blue = 0;
  int centred = 0;
  int width = 800, height = 600;
};

// Copies the setup into the driver's parameters. The caption is passed as a pointer into the
// setup's string, so the setup must stay alive and unchanged while a window is being opened.
void GiveParams(void* argument, WindowParams* p) {
  const WindowSetup* s = static_cast<const WindowSetup*>(argument);
  p->width = s->width;
  p->height = s->height;
  p->bitsPerPixel = 32;
  p->reserved = 2;
  p->backgroundRed = s->red;
  p->backgroundGreen = s->green;
  p->backgroundBlue = s->blue;
  p->caption = s->caption.c_str();
  p->centred = s->centred;
}

TEST_F(DriverDisplay, WindowParamsShapeTheWindow) {
  WindowSetup setup;
  // 99 bytes is the longest caption that survives whole; a longer one is cut to that length.
  setup.caption = std::string(99, 'c');
  setup.red = 255;
  setup.width = 640;
  setup.height = 480;
  PlatformDriver::SetWindowParamsCallback(GiveParams, &setup);
  Display* d = PlatformDriver::OpenDisplay(800, 600, 32, 2);
  ASSERT_NE(d, nullptr);
  ASSERT_NE(d->sdlScreen, nullptr);
  EXPECT_EQ(d->width, 640);  // the callback's size wins
  EXPECT_EQ(d->sdlScreen->h, 480);
  char* title = nullptr;
  char* icon = nullptr;
  SDL_WM_GetCaption(&title, &icon);
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(std::string(title), setup.caption);
  EXPECT_STREQ(icon, "2");
  EXPECT_EQ(Setting("SDL_VIDEO_CENTERED"), "0");
  EXPECT_EQ(Setting("SDL_VIDEO_INITBKCLR"), "255,0,0");
  // The new screen shows the background colour.
  SDL_Surface* s = d->sdlScreen;
  Uint8 r, g, b;
  // Looks at pixel (10, 10), which at width 640 is index 6410. The index counts 32-bit pixels and
  // takes rows to follow each other without padding.
  SDL_GetRGB(static_cast<Uint32*>(s->pixels)[s->w * 10 + 10], s->format, &r, &g, &b);
  EXPECT_EQ(r, 255);
  EXPECT_EQ(g, 0);
  EXPECT_EQ(b, 0);
}

TEST_F(DriverDisplay, LongCaptionIsCutTo99Bytes) {
  WindowSetup setup;
  setup.caption = std::string(150, 'x');
  PlatformDriver::SetWindowParamsCallback(GiveParams, &setup);
  ASSERT_NE(PlatformDriver::OpenDisplay(800, 600, 32, 2), nullptr);
  char* title = nullptr;
  SDL_WM_GetCaption(&title, nullptr);
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(std::strlen(title), 99u);
}

// The window parameters are taken before the open is refused: the title changes to "second"
// although no second display appears and the first stays current.
TEST_F(DriverDisplay, SecondOpenAnswersNullAfterTakingTheCaption) {
  Display* first = PlatformDriver::OpenDisplay(800, 600, 32, 2);
  ASSERT_NE(first, nullptr);
  WindowSetup setup;
  setup.caption = "second";
  PlatformDriver::SetWindowParamsCallback(GiveParams, &setup);
  EXPECT_EQ(PlatformDriver::OpenDisplay(800, 600, 32, 2), nullptr);
  EXPECT_EQ(PlatformDriver::GetCurrentDisplay(), first);
  char* title = nullptr;
  SDL_WM_GetCaption(&title, nullptr);
  EXPECT_STREQ(title, "second");
}

TEST_F(DriverDisplay, TheFirstScreenBecomesTheRenderTarget) {
  if (!ops().GetRenderTarget || !ops().SetRenderTarget) GTEST_SKIP() << "no drawing slots";
  // The target has to be empty at the start, otherwise the check after OpenDisplay would not show
  // that opening had set it.
  ASSERT_EQ(PlatformDriver::GetRenderTarget(), nullptr);
  Display* d = PlatformDriver::OpenDisplay(800, 600, 32, 2);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(PlatformDriver::GetRenderTarget(), d->screen);
  // A render target that is set stays.
  DriverSurface* own = PlatformDriver::CreateSurface(8, 8, 32, 0xFF, 0xFF00, 0xFF0000, 0);
  ASSERT_NE(own, nullptr);
  PlatformDriver::SetRenderTarget(own);
  // Even a switch to the same mode builds a new screen record, which is the moment at which a
  // target chosen by the caller could be lost.
  PlatformDriver::SetDisplayMode(d, 2);
  EXPECT_EQ(PlatformDriver::GetRenderTarget(), own);
  PlatformDriver::SetRenderTarget(nullptr);
  PlatformDriver::FreeSurface(own);
}

TEST_F(DriverDisplay, AScreenHolderKeepsTheOldRecordAcrossAModeSwitch) {
  Display* d = PlatformDriver::OpenDisplay(800, 600, 32, 2);
  ASSERT_NE(d, nullptr);
  DriverSurface* old = d->screen;
  // The test plays the holder by raising the count from 1 to 2. The mode switch gives up the
  // display's own reference, which leaves 1 and keeps the old record alive.
  ++old->references;  // a screen texture's reference
  PlatformDriver::SetDisplayMode(d, 2);
  ASSERT_NE(d->screen, nullptr);
  EXPECT_NE(d->screen, old);
  EXPECT_EQ(old->references, 1);
  EXPECT_EQ(old->native, nullptr);  // never freed through the old record
  // The old screen was the render target, so the target moves on to the new screen and does not
  // stay with the detached record.
  EXPECT_EQ(PlatformDriver::GetRenderTarget(), d->screen);
  // The holder's release deletes the old record (the leak check sees it
  // otherwise); the new screen is untouched.
  PlatformDriver::FreeSurface(old);
  EXPECT_EQ(d->screen->native, d->sdlScreen);
}

TEST_F(DriverDisplay, AnOldScreenRecordSetForDrawingIsForgottenWithItsLastHolder) {
  Display* d = PlatformDriver::OpenDisplay(800, 600, 32, 2);
  ASSERT_NE(d, nullptr);
  DriverSurface* old = d->screen;
  ++old->references;  // a screen texture's reference
  PlatformDriver::SetDisplayMode(d, 2);
  ASSERT_EQ(old->native, nullptr);
  // The holder still draws with it (nothing happens), then lets it go.
  PlatformDriver::SetRenderTarget(old);
  PlatformDriver::BindTexture(old);
  PlatformDriver::FreeSurface(old);
  EXPECT_EQ(PlatformDriver::GetRenderTarget(), nullptr);
  // Neither the target nor the texture may still name the deleted record.
  PlatformDriver::EnableStates(kStateTextured | kStateUnscaled);
  DrawCommand c{};
  c.kind = kDrawRectangle;
  // Texture coordinates from 0 to 4 describe a 4x4 source, so the draw is not empty and has a
  // reason to look at the bound texture.
  c.vertex[1].u = c.vertex[1].v = 4;
  PlatformDriver::DrawPrimitive(&c);
  PlatformDriver::DisableStates(kStateTextured | kStateUnscaled);
}

TEST_F(DriverDisplay, ModeSwitchesReplaceTheScreen) {
  Display* d = PlatformDriver::OpenDisplay(800, 600, 32, 0);
  ASSERT_NE(d, nullptr);
  // Kept for comparison: a refused switch must leave the same screen record in place, whereas an
  // accepted one replaces it.
  DriverSurface* before = d->screen;
  PlatformDriver::SetDisplayMode(d, 3);  // not a mode
  EXPECT_EQ(d->screen, before);
  EXPECT_EQ(d->mode, 0);
  PlatformDriver::SetDisplayMode(nullptr, 1);

  PlatformDriver::SetDisplayMode(d, 1);
  ASSERT_NE(d->sdlScreen, nullptr);
  EXPECT_EQ(d->mode, 1);
  EXPECT_TRUE(d->sdlScreen->flags & SDL_FULLSCREEN);
  ASSERT_NE(d->screen, nullptr);
  EXPECT_EQ(d->screen->native, d->sdlScreen);
  PlatformDriver::SetDisplayMode(d, 2);
  EXPECT_EQ(d->mode, 2);
  EXPECT_FALSE(d->sdlScreen->flags & SDL_FULLSCREEN);
  // SetDisplayMode takes no size, so the width has to be carried over from the display record
  // through both switches.
  EXPECT_EQ(d->width, 800);
}

TEST_F(DriverDisplay, AScreenHolderOutlivesTheDisplay) {
  Display* d = PlatformDriver::OpenDisplay(800, 600, 32, 2);
  ASSERT_NE(d, nullptr);
  DriverSurface* screen = d->screen;
  ++screen->references;  // a screen texture's reference
  // Closing drops the display's reference, taking the count from 2 to 1, and clears the native
  // pointer so that the holder cannot reach SDL's surface any more.
  ops().CloseDisplay(d);
  EXPECT_EQ(screen->references, 1);
  EXPECT_EQ(screen->native, nullptr);  // SDL's video surface is gone
  // The last holder's release deletes the record (the leak check sees it
  // otherwise) without touching SDL's old screen.
  PlatformDriver::FreeSurface(screen);
}

TEST_F(DriverDisplay, StaleAndMissingDisplaysAreIgnored) {
  Display* d = PlatformDriver::OpenDisplay(800, 600, 32, 2);
  ASSERT_NE(d, nullptr);
  ops().CloseDisplay(d);
  ScreenRect r = {0, 0, 10, 10};
  // Each call is made with null and with the pointer of a closed display. The driver must turn
  // both away, answer 0 for the window and leave no display current.
  for (Display* bad : {static_cast<Display*>(nullptr), d}) {
    PlatformDriver::Flip(bad);
    ops().UpdateRect(bad, 0, 0, 10, 10);
    ops().UpdateRects(bad, &r, 1);
    PlatformDriver::SetDisplayMode(bad, 2);
    PlatformDriver::SetShowWindow(bad, 1);
    EXPECT_EQ(PlatformDriver::GetDisplayWindow(bad), 0u);
    ops().CloseDisplay(bad);
    ops().SetCurrentDisplay(bad);
    EXPECT_EQ(PlatformDriver::GetCurrentDisplay(), nullptr);
  }
  // A new display can open after the old one closed.
  Display* again = PlatformDriver::OpenDisplay(800, 600, 32, 2);
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again->sdlScreen, nullptr);
}

TEST_F(DriverDisplay, ShowWindowPutsTheSettingForTheNextModeSet) {
  Display* d = PlatformDriver::OpenDisplay(800, 600, 32, 0);
  ASSERT_NE(d, nullptr);
  struct Case {
    int show;
    const char* setting;
  } cases[] = {{1, "1"}, {0, "0"}, {7, "0"}, {1, "1"}};
  // Only the value 1 means visible: 7 is nonzero and still gives "0". The final 1 shows that the
  // setting can be turned back on afterwards.
  for (const Case& c : cases) {
    PlatformDriver::SetShowWindow(d, c.show);
    EXPECT_EQ(Setting("SDL_VIDEO_INITSHOWWINDOW"), c.setting) << c.show;
  }
}

TEST(DriverTicks, TicksAdvanceWithDelay) {
  ASSERT_EQ(PlatformDriver::Init("BESTPERF", ""), 1);
  uint32_t before = PlatformDriver::GetTicks();
  g_sdlDriver.ops.Delay(5);
  // The unsigned difference stays right if the tick counter wraps: from 0xFFFFFFFE to 3 it is
  // still 5.
  EXPECT_GE(PlatformDriver::GetTicks() - before, 5u);
  PlatformDriver::Shutdown();
}

}  // namespace

namespace {

using DriverDisplays = StartedDriver;

TEST_F(DriverDisplays, ASecondDisplayTakesTheScreenFromTheFirst) {
  // Only the current display blocks OpenDisplay; SDL still has one screen.
  Display* first = PlatformDriver::OpenDisplay(800, 600, 32, 2);
  ASSERT_NE(first, nullptr);
  // Clears the current display without closing it, so the next open is allowed while the first
  // record still exists.
  g_sdlDriver.ops.SetCurrentDisplay(nullptr);
  Display* second = PlatformDriver::OpenDisplay(800, 600, 32, 2);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second->sdlScreen, nullptr);
  EXPECT_EQ(first->sdlScreen, nullptr);
  EXPECT_EQ(first->screen, nullptr);
  PlatformDriver::Flip(first);  // nothing to show
  g_sdlDriver.ops.CloseDisplay(second);
  PlatformDriver::Flip(first);
  PlatformDriver::SetDisplayMode(first, 2);  // SDL's video starts again
  EXPECT_NE(first->sdlScreen, nullptr);
  // SDL starts with this translation off, so the 1 shows that the driver applied its input
  // settings again when video restarted.
  EXPECT_EQ(SDL_EnableUNICODE(-1), 1);  // with the driver's input settings
  // Shutdown frees the record that was never current again.
}

// A negative size still yields a display record, only without a screen, so a caller has to check
// sdlScreen as well as the returned pointer.
TEST_F(DriverDisplays, NegativeSizesSetNoMode) {
  Display* d = PlatformDriver::OpenDisplay(-800, 600, 32, 2);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->sdlScreen, nullptr);
}

}  // namespace
