// The driver's window on a real X server (Xvfb): size, caption, visibility,
// presenting, full screen and the window-system messages made from X.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "driver/PlatformDriver.h"
#include "tests/support/XWindowProbe.h"
#include "tests/support/XvfbTestProgram.h"

namespace {

struct Params {
  const char* caption;
  int red, green, blue;
};

void FillParams(void* argument, WindowParams* p) {
  const Params* params = static_cast<const Params*>(argument);
  p->width = 800;
  p->height = 600;
  p->bitsPerPixel = 32;
  p->reserved = 2;
  p->backgroundRed = params->red;
  p->backgroundGreen = params->green;
  p->backgroundBlue = params->blue;
  p->caption = params->caption;
  p->centred = 0;
}

uint32_t PushTimeout(void*, uint32_t interval) {
  DriverEvent e{};
  e.type = kEventUser;
  e.user.code = 999;
  PlatformDriver::PushEvent(&e);
  return interval;
}

class DriverOnX : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(TestXServer(), nullptr);
    ASSERT_EQ(PlatformDriver::Init("BESTPERF", ""), 1)
        << SDL_GetError() << " on " << TestXServer()->name();
    PlatformDriver::SetWindowParamsCallback(FillParams, &params_);
  }
  void TearDown() override {
    PlatformDriver::SetWindowParamsCallback(nullptr, nullptr);
    PlatformDriver::Shutdown();
  }

  Display* Open(uint32_t flags) {
    Display* d = PlatformDriver::OpenDisplay(800, 600, 32, flags);
    EXPECT_NE(d, nullptr);
    return d;
  }

  // Blocks until a window-system message comes; a watchdog timer ends the wait.
  bool WaitForMessage(uint32_t message, DriverEvent* out) {
    int watchdog = PlatformDriver::AddTimer(5000, PushTimeout, nullptr, kTimerOneShot);
    bool found = false;
    DriverEvent e;
    while (PlatformDriver::WaitEvent(&e)) {
      if (e.type == kEventUser && e.user.code == 999) break;
      if (e.type == kEventSysWM && e.sysWM.message == message) {
        *out = e;
        found = true;
        break;
      }
    }
    PlatformDriver::RemoveTimer(watchdog);
    return found;
  }

  Params params_{"Quorvane - Velmarch", 0, 0, 0};
};

TEST_F(DriverOnX, WindowOpensAt800By600WithItsCaption) {
  Display* d = Open(kDisplayWindowed | kDisplayStartShown);
  ASSERT_NE(d->sdlScreen, nullptr) << SDL_GetError();
  ASSERT_NE(d->window, 0u);
  EXPECT_EQ(PlatformDriver::GetDisplayWindow(d), d->window);
  XWindowProbe x(TestXServer()->name());
  ASSERT_TRUE(x.connected());
  XWindowProbe::Geometry g;
  ASSERT_TRUE(x.GetGeometry(d->window, &g));
  EXPECT_EQ(g.width, 800);
  EXPECT_EQ(g.height, 600);
  EXPECT_TRUE(g.viewable);
  EXPECT_EQ(x.Title(d->window), "Quorvane - Velmarch");
}

TEST_F(DriverOnX, WindowStartsHiddenUntilShownAndModeSet) {
  Display* d = Open(0);
  ASSERT_NE(d->sdlScreen, nullptr);
  XWindowProbe x(TestXServer()->name());
  XWindowProbe::Geometry g;
  ASSERT_TRUE(x.GetGeometry(d->window, &g));
  EXPECT_FALSE(g.viewable);
  PlatformDriver::SetShowWindow(d, 1);
  PlatformDriver::SetDisplayMode(d, 2);
  ASSERT_NE(d->sdlScreen, nullptr);
  ASSERT_TRUE(x.GetGeometry(d->window, &g));
  EXPECT_TRUE(g.viewable);
  // Once shown it stays shown, whatever the next mode set is told.
  PlatformDriver::SetShowWindow(d, 0);
  PlatformDriver::SetDisplayMode(d, 2);
  ASSERT_TRUE(x.GetGeometry(d->window, &g));
  EXPECT_TRUE(g.viewable);
}

TEST_F(DriverOnX, StartingHiddenIsNoDeactivation) {
  // The game's start: a hidden window, shown by the next mode set. The
  // driver's own unmapping must not pause the game.
  Display* d = Open(0);
  PlatformDriver::SetShowWindow(d, 1);
  PlatformDriver::SetDisplayMode(d, 2);
  SDL_PumpEvents();
  DriverEvent sentinel{};
  sentinel.type = kEventUser;
  sentinel.user.code = 5;
  ASSERT_EQ(PlatformDriver::PushEvent(&sentinel), 0);
  DriverEvent e;
  while (PlatformDriver::WaitEvent(&e) && !(e.type == kEventUser && e.user.code == 5)) {
    EXPECT_FALSE(e.type == kEventSysWM && e.sysWM.message == kMessageActivate &&
                 e.sysWM.first == 0);
  }
}

TEST_F(DriverOnX, OnlyPresentedRectanglesReachTheScreen) {
  params_.blue = 255;  // the new screen shows the background colour
  Display* d = Open(kDisplayWindowed | kDisplayStartShown);
  ASSERT_NE(d->sdlScreen, nullptr);
  XWindowProbe x(TestXServer()->name());
  XWindowProbe::Geometry g;
  ASSERT_TRUE(x.GetGeometry(d->window, &g));
  uint32_t rgb = 0;
  ASSERT_TRUE(x.ScreenPixel(g.x + 5, g.y + 5, &rgb));
  EXPECT_EQ(rgb, 0x0000FFu);

  SDL_Surface* s = d->sdlScreen;
  SDL_Rect red = {100, 100, 50, 40};
  SDL_FillRect(s, &red, SDL_MapRGB(s->format, 255, 0, 0));
  SDL_Rect green = {300, 300, 20, 20};  // drawn but not presented
  SDL_FillRect(s, &green, SDL_MapRGB(s->format, 0, 255, 0));
  SDL_Rect corner = {780, 580, 20, 20};
  SDL_FillRect(s, &corner, SDL_MapRGB(s->format, 255, 255, 255));
  // The second rectangle reaches past the screen and is cut to it.
  ScreenRect rects[] = {{100, 100, 50, 40}, {780, 580, 500, 500}, {-50, -50, 10, 10}};
  g_sdlDriver.ops.UpdateRects(d, rects, 3);

  struct Probe {
    int x, y;
    uint32_t rgb;
  } probes[] = {
      {100, 100, 0xFF0000}, {149, 139, 0xFF0000}, {150, 140, 0x0000FF},
      {310, 310, 0x0000FF}, {799, 599, 0xFFFFFF}, {5, 5, 0x0000FF},
  };
  for (const Probe& p : probes) {
    SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
    ASSERT_TRUE(x.ScreenPixel(g.x + p.x, g.y + p.y, &rgb));
    EXPECT_EQ(rgb, p.rgb);
  }
  // A flip shows the whole screen.
  PlatformDriver::Flip(d);
  ASSERT_TRUE(x.ScreenPixel(g.x + 310, g.y + 310, &rgb));
  EXPECT_EQ(rgb, 0x00FF00u);
}

TEST_F(DriverOnX, FullScreenAndBackEitherWorksOrSaysSo) {
  Display* d = Open(kDisplayWindowed | kDisplayStartShown);
  ASSERT_NE(d->sdlScreen, nullptr);
  PlatformDriver::SetDisplayMode(d, 1);
  RecordProperty("full_screen", d->sdlScreen ? "set" : "refused");
  if (d->sdlScreen) {
    EXPECT_EQ(d->mode, 1);
    EXPECT_TRUE(d->sdlScreen->flags & SDL_FULLSCREEN);
    ASSERT_NE(d->screen, nullptr);
    EXPECT_EQ(d->screen->native, d->sdlScreen);
  } else {
    // Refused: no screen, and the record keeps its windowed mode.
    EXPECT_EQ(d->screen, nullptr);
    EXPECT_EQ(d->mode, kDisplayWindowed | kDisplayStartShown);
  }
  PlatformDriver::SetDisplayMode(d, 2);
  ASSERT_NE(d->sdlScreen, nullptr) << SDL_GetError();
  EXPECT_EQ(d->mode, 2);
  EXPECT_FALSE(d->sdlScreen->flags & SDL_FULLSCREEN);
  XWindowProbe x(TestXServer()->name());
  XWindowProbe::Geometry g;
  ASSERT_TRUE(x.GetGeometry(d->window, &g));
  EXPECT_EQ(g.width, 800);
  EXPECT_EQ(g.height, 600);
  EXPECT_TRUE(g.viewable);
}

TEST_F(DriverOnX, WindowManagerMaximiseBecomesTheMaximiseCommand) {
  Display* d = Open(kDisplayWindowed | kDisplayStartShown);
  ASSERT_NE(d->window, 0u);
  XWindowProbe x(TestXServer()->name());
  XlibDisplay* c = x.connection();
  Atom state = XInternAtom(c, "_NET_WM_STATE", 0);
  Atom maximised[2] = {XInternAtom(c, "_NET_WM_STATE_MAXIMIZED_VERT", 0),
                       XInternAtom(c, "_NET_WM_STATE_MAXIMIZED_HORZ", 0)};
  XChangeProperty(c, d->window, state, XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(maximised), 2);
  XSync(c, 0);
  DriverEvent e;
  ASSERT_TRUE(WaitForMessage(kMessageSysCommand, &e));
  EXPECT_EQ(e.sysWM.first, kSysCommandMaximize);
  EXPECT_EQ(e.sysWM.window, uint32_t(d->window));
}

TEST_F(DriverOnX, InputFocusBecomesTheActivationMessage) {
  Display* d = Open(kDisplayWindowed | kDisplayStartShown);
  ASSERT_NE(d->window, 0u);
  XWindowProbe x(TestXServer()->name());
  XlibDisplay* c = x.connection();
  XSetInputFocus(c, d->window, RevertToParent, CurrentTime);
  XSync(c, 0);
  DriverEvent e;
  ASSERT_TRUE(WaitForMessage(kMessageActivate, &e));
  EXPECT_NE(e.sysWM.first, 0u);
  XSetInputFocus(c, DefaultRootWindow(c), RevertToParent, CurrentTime);
  XSync(c, 0);
  ASSERT_TRUE(WaitForMessage(kMessageActivate, &e));
  EXPECT_EQ(e.sysWM.first, 0u);
}

// SDL believes a new window has the focus: focus given to it by the window
// system brings no gain, and the first loss after that must still reach
// the game (the player switching away pauses it).
TEST_F(DriverOnX, TheFirstFocusLossAfterOpeningIsReported) {
  // Opened as the game opens it: hidden, then shown by the mode set.
  Display* d = Open(0);
  PlatformDriver::SetShowWindow(d, 1);
  PlatformDriver::SetDisplayMode(d, 2);
  ASSERT_NE(d->window, 0u);
  XWindowProbe x(TestXServer()->name());
  XlibDisplay* c = x.connection();
  XSetInputFocus(c, d->window, RevertToParent, CurrentTime);
  XSync(c, 0);
  XSetInputFocus(c, DefaultRootWindow(c), RevertToParent, CurrentTime);
  XSync(c, 0);
  DriverEvent e;
  bool lost = false;
  while (!lost && WaitForMessage(kMessageActivate, &e)) lost = e.sysWM.first == 0;
  EXPECT_TRUE(lost) << "the loss of the focus never became a deactivation";
}

// The wait sleeps on the X connection and on a wake-up for pushed events:
// both an event pushed from another thread and pointer input on the
// window end it.
TEST_F(DriverOnX, WaitingSeesEventsPushedFromAnotherThreadAndWindowInput) {
  Display* d = Open(kDisplayWindowed | kDisplayStartShown);
  ASSERT_NE(d->window, 0u);
  auto waitFor = [](uint32_t type, int code) {
    int watchdog = PlatformDriver::AddTimer(5000, PushTimeout, nullptr, kTimerOneShot);
    bool found = false;
    DriverEvent e;
    while (!found && PlatformDriver::WaitEvent(&e)) {
      if (e.type == kEventUser && e.user.code == 999) break;
      found = e.type == type && (type != kEventUser || e.user.code == code);
    }
    PlatformDriver::RemoveTimer(watchdog);
    return found;
  };
  std::thread pusher([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    DriverEvent e{};
    e.type = kEventUser;
    e.user.code = 77;
    PlatformDriver::PushEvent(&e);
  });
  EXPECT_TRUE(waitFor(kEventUser, 77));
  pusher.join();
  XWindowProbe x(TestXServer()->name());
  XlibDisplay* c = x.connection();
  XWarpPointer(c, 0, d->window, 0, 0, 0, 0, 100, 120);
  XSync(c, 0);
  EXPECT_TRUE(waitFor(kEventMouseMotion, 0));
}

}  // namespace
