// Start-up, the one display, presenting, ticks and delays.
//
// On Linux the video back end is SDL's own choice (X11, or whatever the
// user puts in SDL_VIDEODRIVER). SDL 1.2 on X11 reads neither the icon
// resource, nor the first background colour, nor the initial visibility
// from the environment; the driver still puts them, and obtains the last two
// itself after each mode set: it fills the new screen with the background
// colour and flips it, and it unmaps a window that is to start hidden (SDL
// maps it when it makes it) and maps it again when it is to be shown. A
// window that was shown once stays shown, and a full-screen mode set always
// shows it.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <set>

#include "driver/SdlDriverSlots.h"
#include "driver/SdlEventConvert.h"
#include "driver/SdlEvents.h"
#include "driver/SdlTimers.h"
#include "driver/SdlX11.h"

namespace {

PlatformInfoCallback g_platformInfoCallback = nullptr;
void* g_platformInfoArgument = nullptr;
WindowParamsCallback g_windowParamsCallback = nullptr;
void* g_windowParamsArgument = nullptr;

Display* g_currentDisplay = nullptr;
// Every record OpenDisplay made and CloseDisplay has not freed: a handle
// not in it is stale and ignored.
std::set<Display*> g_displays;

int g_backgroundRed = 0, g_backgroundGreen = 0, g_backgroundBlue = 0;
bool g_windowShown = false;

bool Live(Display* display) { return display && g_displays.count(display) != 0; }

void PutSetting(const char* name, const char* value) { setenv(name, value, 1); }

void PutNumber(const char* name, long value) {
  char text[32];
  std::snprintf(text, sizeof text, "%ld", value);
  PutSetting(name, text);
}

// What the environment settings would have done on a back end that reads
// them; see the top of this file.
void AfterModeSet(SDL_Surface* screen, bool fullScreen) {
  if (!screen) return;
  SDL_FillRect(screen, nullptr,
               SDL_MapRGB(screen->format, Uint8(g_backgroundRed), Uint8(g_backgroundGreen),
                          Uint8(g_backgroundBlue)));
  SDL_Flip(screen);
  const char* show = std::getenv("SDL_VIDEO_INITSHOWWINDOW");
  bool shown = fullScreen || (show && std::strcmp(show, "1") == 0);
  if (shown) {
    if (!fullScreen) SdlShowNativeWindow();
    g_windowShown = true;
  } else if (!g_windowShown) {
    SdlHideNativeWindow();
  }
}

// Wraps a new screen; it becomes the render target when none is set.
void AdoptScreen(Display* display, SDL_Surface* screen) {
  display->sdlScreen = screen;
  display->screen = SdlWrapSurface(screen);
  PlatformDriverOps& ops = g_sdlDriver.ops;
  if (display->screen && ops.GetRenderTarget && ops.SetRenderTarget && !ops.GetRenderTarget())
    ops.SetRenderTarget(display->screen);
}

int Init(const char* argument) {
  (void)argument;
  PlatformInfo info{};
  if (g_platformInfoCallback) g_platformInfoCallback(g_platformInfoArgument, &info);
  PutNumber("SDL_VIDEO_WM_ICONRESID", info.iconId);
  if (info.parentWindow != 0) PutNumber("SDL_WINDOWID", long(info.parentWindow));
  // An empty setting means none: SDL keeps its default window class.
  unsetenv("SDL_VIDEO_WM_CAPTION");
  // The driver keeps its own timers (SDL's timer thread polls every
  // millisecond).
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK) < 0) return 0;
  SdlStartTimers();
  g_windowShown = false;
  SdlResetWindowMessageState();
  SdlResetMaximiseState();
  SdlStartEvents();
  return 1;
}

// Drops the display's reference to its screen descriptor while SDL still
// knows the video surface (SDL_FreeSurface ignores it then). A holder left
// over keeps a descriptor without a surface, which every operation ignores,
// instead of a pointer into SDL's stopped video.
void ReleaseScreen(Display* display) {
  DriverSurface* screen = display->screen;
  display->screen = nullptr;
  if (!screen) return;
  // Other holders (a screen texture) keep a descriptor without a surface
  // until they let it go; SDL's old screen is never touched again.
  SdlReleaseDetached(screen);
}

// Stops SDL's video. Every display loses its screen with it (only one is
// current, but a caller may have opened another after clearing it).
void StopVideo() {
  for (Display* d : g_displays) {
    ReleaseScreen(d);
    d->sdlScreen = nullptr;
  }
  SdlReleaseCursors();
  // SDL_VideoQuit alone would leave SDL believing its video is still up,
  // and a later mode set would run on a freed device.
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  g_windowShown = false;
}

// SDL's video stops with a closed display; a started platform brings it
// back with the driver's input settings (SDL_SetVideoMode would start it
// bare).
void EnsureVideo() {
  if (!SDL_WasInit(SDL_INIT_VIDEO) && SdlTimersStarted()) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) SdlStartEvents();
  }
}

// SDL has one video surface: a mode set takes it from every other display.
void DropOtherScreens(Display* keep) {
  for (Display* d : g_displays) {
    if (d == keep) continue;
    ReleaseScreen(d);
    d->sdlScreen = nullptr;
  }
}

// SDL_SetVideoMode, refusing sizes no window can have.
SDL_Surface* SetVideoMode(int width, int height, int bpp, Uint32 flags) {
  if (width < 0 || height < 0 || bpp < 0) return nullptr;
  return SDL_SetVideoMode(width, height, bpp, flags);
}

void CloseDisplay(Display* display) {
  if (!Live(display)) return;
  StopVideo();
  g_displays.erase(display);
  delete display;
  // The current display becomes none.
  g_currentDisplay = nullptr;
}

void Shutdown() {
  if (g_currentDisplay) CloseDisplay(g_currentDisplay);
  if (!g_displays.empty()) StopVideo();
  for (Display* d : g_displays) delete d;
  g_displays.clear();
  g_currentDisplay = nullptr;
  SdlStopTimers();
  SdlReleaseCursors();
  SDL_Quit();
}

Display* OpenDisplay(int width, int height, int bpp, uint32_t flags) {
  WindowParams params{};
  params.width = width;
  params.height = height;
  params.bitsPerPixel = bpp;
  params.centred = 1;
  if (g_windowParamsCallback) {
    params = WindowParams{};
    g_windowParamsCallback(g_windowParamsArgument, &params);
  }
  char caption[100] = "";
  if (params.caption) {
    std::strncpy(caption, params.caption, sizeof caption - 1);
    caption[sizeof caption - 1] = '\0';
  }
  int show = (flags & kDisplayStartHidden) ? 0 : (flags & kDisplayStartShown) ? 1 : 0;

  EnsureVideo();  // the caption needs it
  SDL_WM_SetCaption(caption, "2");
  PutNumber("SDL_VIDEO_CENTERED", params.centred);
  char colour[48];
  std::snprintf(colour, sizeof colour, "%d,%d,%d", params.backgroundRed, params.backgroundGreen,
                params.backgroundBlue);
  PutSetting("SDL_VIDEO_INITBKCLR", colour);
  PutNumber("SDL_VIDEO_INITSHOWWINDOW", show);
  g_backgroundRed = params.backgroundRed;
  g_backgroundGreen = params.backgroundGreen;
  g_backgroundBlue = params.backgroundBlue;

  if (g_currentDisplay) return nullptr;

  Display* display = new Display{};
  g_displays.insert(display);
  SdlResetWindowMessageState();  // a new window starts without the focus
  SDL_Surface* screen = nullptr;
  bool fullScreen = false;
  if (flags & (kDisplayFullScreen | kDisplayWindowed) || flags == 0) DropOtherScreens(display);
  if (flags & kDisplayFullScreen) {
    fullScreen = true;
    screen = SetVideoMode(params.width, params.height, params.bitsPerPixel, SDL_FULLSCREEN);
  } else if (flags == 0 || (flags & kDisplayWindowed)) {
    screen = SetVideoMode(params.width, params.height, params.bitsPerPixel, 0);
  }
  if (screen) {
    SdlResetMaximiseState();
    AdoptScreen(display, screen);
    display->width = params.width;
    display->height = params.height;
    display->bitsPerPixel = params.bitsPerPixel;
    display->mode = int(flags);
    AfterModeSet(screen, fullScreen);
  }
  display->window = SdlNativeWindow();
  g_currentDisplay = display;
  return display;
}

void SetDisplayMode(Display* display, int mode) {
  if (!Live(display) || (mode != 1 && mode != 2)) return;
  // The old screen record is released; holders that keep it keep no
  // pointer into SDL's replaced screen.
  ReleaseScreen(display);
  bool fullScreen = mode == 1;
  EnsureVideo();
  DropOtherScreens(display);
  SDL_Surface* screen = SetVideoMode(display->width, display->height, display->bitsPerPixel,
                                     fullScreen ? SDL_FULLSCREEN : 0);
  display->sdlScreen = screen;
  if (!screen) return;
  AdoptScreen(display, screen);
  display->width = screen->w;
  display->height = screen->h;
  display->bitsPerPixel = screen->format->BitsPerPixel;
  display->mode = mode;
  AfterModeSet(screen, fullScreen);
  display->window = SdlNativeWindow();
}

void SetCurrentDisplay(Display* display) {
  if (!display || Live(display)) g_currentDisplay = display;
}

Display* GetCurrentDisplay() { return g_currentDisplay; }

// Rectangles are cut to the screen: SDL does not clip what it updates.
bool ClipToScreen(const SDL_Surface* screen, int x, int y, int w, int h, SDL_Rect* out) {
  long left = x < 0 ? 0 : x, top = y < 0 ? 0 : y;
  long right = long(x) + w, bottom = long(y) + h;
  if (right > screen->w) right = screen->w;
  if (bottom > screen->h) bottom = screen->h;
  if (right <= left || bottom <= top) return false;
  *out = SDL_Rect{Sint16(left), Sint16(top), Uint16(right - left), Uint16(bottom - top)};
  return true;
}

void UpdateRect(Display* display, int x, int y, int w, int h) {
  if (!Live(display) || !display->sdlScreen) return;
  SDL_Surface* screen = display->sdlScreen;
  if (x == 0 && y == 0 && w == 0 && h == 0) {  // SDL's whole screen
    SDL_UpdateRect(screen, 0, 0, 0, 0);
    return;
  }
  SDL_Rect r;
  if (ClipToScreen(screen, x, y, w, h, &r)) SDL_UpdateRect(screen, r.x, r.y, r.w, r.h);
}

void UpdateRects(Display* display, const ScreenRect* rects, int count) {
  if (!Live(display) || !display->sdlScreen || !rects || count <= 0) return;
  SDL_Surface* screen = display->sdlScreen;
  SDL_Rect* clipped = new (std::nothrow) SDL_Rect[size_t(count)];
  if (!clipped) return;
  int n = 0;
  for (int i = 0; i < count; ++i) {
    if (ClipToScreen(screen, rects[i].x, rects[i].y, rects[i].w, rects[i].h, &clipped[n])) ++n;
  }
  if (n > 0) SDL_UpdateRects(screen, n, clipped);
  delete[] clipped;
}

void Flip(Display* display) {
  if (Live(display) && display->sdlScreen) SDL_Flip(display->sdlScreen);
}

void SetShowWindow(Display* display, int show) {
  if (!Live(display)) return;
  if (show == 1) PutSetting("SDL_VIDEO_INITSHOWWINDOW", "1");
  if (show == 0) PutSetting("SDL_VIDEO_INITSHOWWINDOW", "0");
}

void SetPlatformInfoCallback(PlatformInfoCallback callback, void* argument) {
  g_platformInfoCallback = callback;
  g_platformInfoArgument = argument;
}

void SetWindowParamsCallback(WindowParamsCallback callback, void* argument) {
  g_windowParamsCallback = callback;
  g_windowParamsArgument = argument;
}

uintptr_t GetDisplayWindow(Display* display) { return Live(display) ? display->window : 0; }

uint32_t GetTicks() { return SDL_GetTicks(); }

void Delay(uint32_t milliseconds) { SDL_Delay(milliseconds); }

}  // namespace

void SdlFillDisplaySlots(PlatformDriverOps& ops) {
  ops.Init = Init;
  ops.Shutdown = Shutdown;
  ops.OpenDisplay = OpenDisplay;
  ops.CloseDisplay = CloseDisplay;
  ops.SetDisplayMode = SetDisplayMode;
  ops.SetCurrentDisplay = SetCurrentDisplay;
  ops.GetCurrentDisplay = GetCurrentDisplay;
  ops.UpdateRect = UpdateRect;
  ops.UpdateRects = UpdateRects;
  ops.Flip = Flip;
  ops.SetShowWindow = SetShowWindow;
  ops.SetPlatformInfoCallback = SetPlatformInfoCallback;
  ops.SetWindowParamsCallback = SetWindowParamsCallback;
  ops.GetDisplayWindow = GetDisplayWindow;
  ops.GetTicks = GetTicks;
  ops.Delay = Delay;
  SdlFillTimerSlots(ops);
}
