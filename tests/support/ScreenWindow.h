// The driver's window on the test X server for end-to-end tests: an
// 800x600 window shown with a caption, the screen texture drawn into,
// the X probe that reads the window back, and an event pump bounded by a
// watchdog timer. Fixtures derive from ScreenWindowTest and call its steps
// under ASSERT_NO_FATAL_FAILURE.
#pragma once

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <memory>

#include "driver/PlatformDriver.h"
#include "framework/core/Event.h"
#include "framework/render/Texture.h"
#include "tests/support/XvfbTestProgram.h"

// Xlib's Font and Region would clash with the framework's classes.
#define Font XlibFont
#define Region XlibRegion
#include "tests/support/XWindowProbe.h"
#undef Font
#undef Region

namespace screen_window {

// The window's parameters; the argument is the caption.
inline void FillParams(void* caption, WindowParams* p) {
  p->width = 800;
  p->height = 600;
  p->bitsPerPixel = 32;
  p->reserved = 2;
  p->backgroundRed = 0;
  p->backgroundGreen = 0;
  p->backgroundBlue = 0;
  p->caption = static_cast<const char*>(caption);
  p->centred = 0;
}

// The user event code of the watchdog timer.
const int kWatchdogCode = 999;

inline uint32_t PushWatchdog(void*, uint32_t interval) {
  DriverEvent e{};
  e.type = kEventUser;
  e.user.code = kWatchdogCode;
  PlatformDriver::PushEvent(&e);
  return interval;
}

}  // namespace screen_window

class ScreenWindowTest : public ::testing::Test {
 protected:
  // Starts the driver and opens the shown window titled with the caption
  // (a string that outlives the window), then makes the screen texture.
  void OpenWindow(const char* caption) {
    ASSERT_NE(TestXServer(), nullptr);
    ASSERT_EQ(PlatformDriver::Init("BESTPERF", ""), 1) << SDL_GetError();
    PlatformDriver::SetWindowParamsCallback(screen_window::FillParams,
                                            const_cast<char*>(caption));
    display_ = PlatformDriver::OpenDisplay(800, 600, 32, kDisplayWindowed | kDisplayStartShown);
    ASSERT_NE(display_, nullptr);
    ASSERT_NE(display_->sdlScreen, nullptr) << SDL_GetError();
    screen_.reset(new Texture(PlatformDriver::GetRenderTarget()));
  }

  // Connects the probe and takes the window's place on the screen; with
  // mustBeViewable the window must also be mapped and visible.
  void ConnectProbe(bool mustBeViewable = false) {
    probe_.reset(new XWindowProbe(TestXServer()->name()));
    ASSERT_TRUE(probe_->connected());
    XWindowProbe::Geometry g;
    ASSERT_TRUE(probe_->GetGeometry(display_->window, &g));
    if (mustBeViewable) {
      ASSERT_TRUE(g.viewable);
    }
    originX_ = g.x;
    originY_ = g.y;
  }

  // Drops the probe and the screen texture and shuts the driver down.
  void CloseWindow() {
    probe_.reset();
    screen_.reset();
    PlatformDriver::SetWindowParamsCallback(nullptr, nullptr);
    PlatformDriver::Shutdown();
  }

  // The colour at a window point as the X server shows it, 0xRRGGBB.
  uint32_t Pixel(int x, int y) {
    uint32_t rgb = 0xDEADBEEF;
    EXPECT_TRUE(probe_->ScreenPixel(originX_ + x, originY_ + y, &rgb));
    return rgb;
  }

  // How many pixels of the window rectangle have this colour; -1 (and a
  // failure) when the server gives no image.
  int Count(int x, int y, int w, int h, uint32_t rgb) {
    XSync(probe_->connection(), 0);
    XImage* image = XGetImage(probe_->connection(), DefaultRootWindow(probe_->connection()),
                              originX_ + x, originY_ + y, w, h, AllPlanes, ZPixmap);
    if (image == nullptr) {
      ADD_FAILURE() << "no image of " << x << "," << y;
      return -1;
    }
    int n = 0;
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i) {
        unsigned long p = XGetPixel(image, i, j);
        uint32_t c = uint32_t(((p & image->red_mask) >> 16) << 16 |
                              ((p & image->green_mask) >> 8) << 8 | (p & image->blue_mask));
        n += c == rgb;
      }
    XDestroyImage(image);
    return n;
  }

  // Moves the X pointer to the window point.
  void WarpPointer(int x, int y) {
    XWarpPointer(probe_->connection(), 0, display_->window, 0, 0, 0, 0, x, y);
    XSync(probe_->connection(), 0);
  }

  // Sends a left button press or release at the window point to the X
  // window target (the one SDL takes its input on).
  void SendButton(unsigned long target, bool press, int x, int y) {
    XEvent e{};
    e.xbutton.type = press ? ButtonPress : ButtonRelease;
    e.xbutton.display = probe_->connection();
    e.xbutton.window = target;
    e.xbutton.root = DefaultRootWindow(probe_->connection());
    e.xbutton.x = x;
    e.xbutton.y = y;
    e.xbutton.x_root = originX_ + x;
    e.xbutton.y_root = originY_ + y;
    e.xbutton.button = Button1;
    e.xbutton.state = press ? 0 : Button1Mask;
    e.xbutton.same_screen = 1;
    XSendEvent(probe_->connection(), target, 1, press ? ButtonPressMask : ButtonReleaseMask, &e);
    XSync(probe_->connection(), 0);
  }

  // The innermost window under the game window's frame: the one SDL takes
  // its input on.
  unsigned long InputWindow() {
    unsigned long target = display_->window;
    for (;;) {
      Window root, parent, *children = nullptr;
      unsigned int count = 0;
      if (!XQueryTree(probe_->connection(), target, &root, &parent, &children, &count)) break;
      unsigned long next = count > 0 ? children[count - 1] : 0;
      if (children) XFree(children);
      if (!next) break;
      target = next;
    }
    return target;
  }

  // Hands each driver event to handled until it answers true; false when
  // five seconds pass first.
  template <typename Handler>
  bool PumpUntil(Handler handled) {
    int watchdog =
        PlatformDriver::AddTimer(5000, screen_window::PushWatchdog, nullptr, kTimerOneShot);
    bool arrived = false;
    DriverEvent e;
    while (!arrived && PlatformDriver::WaitEvent(&e)) {
      if (e.type == kEventUser && e.user.code == screen_window::kWatchdogCode) break;
      arrived = handled(e);
    }
    PlatformDriver::RemoveTimer(watchdog);
    return arrived;
  }

  // Hands each driver event, as the framework's event, to dispatch until
  // one of the type arrives at the point; false when five seconds pass
  // first.
  template <typename Dispatch>
  bool DispatchUntil(Dispatch dispatch, uint32_t type, int x, int y) {
    return PumpUntil([&](const DriverEvent& e) {
      Event event(e);
      if (event.type == Event::kNone) return false;
      dispatch(event);
      if (event.type != type) return false;
      return type == Event::kMouseMotion ? event.motion.x == x && event.motion.y == y
                                         : event.button.x == x && event.button.y == y;
    });
  }

  Display* display_ = nullptr;
  std::unique_ptr<Texture> screen_;
  std::unique_ptr<XWindowProbe> probe_;
  int originX_ = 0, originY_ = 0;
};
