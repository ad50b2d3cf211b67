#include "game/app/Program.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "driver/ResourceSource.h"
#include "framework/core/Event.h"
#include "framework/render/Canvas.h"
#include "framework/render/Texture.h"
#include "game/app/AppGame.h"
#include "game/app/ExecutableFolder.h"
#include "game/app/GameHost.h"
#include "platform/audio/AudioDevice.h"

namespace {

const int kScreenWidth = 800;
const int kScreenHeight = 600;
const uint32_t kTickInterval = 33;
const int kTickCode = 1;
const char kTitle[] = "Quorvane - Velmarch";

const int kSoundFrequency = 44100;

// The sound output needs no window on this platform.
bool StartSound(uintptr_t) { return AudioDevice::Start(kSoundFrequency); }
void StopSound() { AudioDevice::Stop(); }

ProgramHooks g_ownHooks = {MakeGameHost, StartSound, StopSound};
ProgramHooks g_hooks = g_ownHooks;

struct Program {
  AppGame* game = nullptr;
  Texture* screenTexture = nullptr;
  Canvas* screenCanvas = nullptr;
  Display* display = nullptr;
  uintptr_t window = 0;
  int tickTimer = 0;
  DriverEvent tickEvent{};
  bool driverStarted = false;
  bool soundStarted = false;
  bool fullScreen = false;
  // No screen is left to draw on: the game saved and quits.
  bool displayLost = false;
  // Waiting for an event failed: the loop ended without a quit.
  bool waitFailed = false;
  // The next present shows the whole screen (after a mode switch).
  bool presentWhole = false;
  uint32_t lastTick = 0;
  bool firstTick = true;
  // Set while there is something for AppShutdown to release.
  bool live = false;
  bool exitHandlerRegistered = false;
};

Program g;

bool Contains(const Rect& rect, int x, int y) {
  return x >= rect.x && x < rect.Right() && y >= rect.y && y < rect.Bottom();
}

// Binds the screen texture to the render target now current (the screen
// surface the last mode set made).
void BindScreenTexture() {
  Texture current(PlatformDriver::GetRenderTarget());
  *g.screenTexture = current;
}

// One mode set; true when it left a screen to draw on.
bool SetMode(bool fullScreen) {
  DriverSurface* oldScreen = g.screenTexture->GetSurface();
  DriverSurface* saved = PlatformDriver::SetRenderTarget(nullptr);
  // The mode set frees the old screen: it must not be restored as target,
  // and the screen texture lets go of it first, so the display's reference
  // is the last one.
  if (saved == oldScreen) saved = nullptr;
  g.screenTexture->FreeSurface();
  PlatformDriver::SetDisplayMode(g.display, fullScreen ? kDisplayFullScreen : kDisplayWindowed);
  BindScreenTexture();
  PlatformDriver::SetRenderTarget(saved);
  return g.screenTexture->GetSurface() != nullptr;
}

void Present(const FramePaint& painted) {
  if (g.presentWhole || painted.whole) {
    g.presentWhole = false;
    PlatformDriver::Flip(g.display);
    return;
  }
  if (painted.rects.empty()) return;
  std::vector<ScreenRect> rects;
  rects.reserve(painted.rects.size());
  for (Rect r : painted.rects) {
    r.Intersect(Rect(0, 0, kScreenWidth, kScreenHeight));
    if (r.IsEmpty()) continue;
    rects.push_back(ScreenRect{int16_t(r.x), int16_t(r.y), uint16_t(r.width), uint16_t(r.height)});
  }
  if (!rects.empty()) PlatformDriver::UpdateRects(g.display, rects.data(), int(rects.size()));
}

// The window controls a left press may hit before the screen sees it.
// True when the press was used here.
bool HandleWindowControls(const DriverEvent& event, AppGame* game) {
  int x = event.button.x;
  int y = event.button.y;
  bool handled = false;
  if (g.fullScreen && game->GetMode() != 0) {
    if (game->GetMode() == 1 && game->HasLink() && Contains(game->GetLinkRect(), x, y)) {
      ApplyDisplayMode(false, game);
      game->SetFullScreenOption(false);
      game->OpenLink();
      handled = true;
    }
    Rect button;
    if (game->GetWindowedModeButtonBounds(&button) && Contains(button, x, y)) {
      ApplyDisplayMode(false, game);
      game->SetFullScreenOption(false);
      handled = true;
    }
  } else if (!g.fullScreen) {
    if (game->HasLink() && game->GetMode() == 1 && Contains(game->GetLinkRect(), x, y)) {
      game->OpenLink();
      handled = true;
    }
  }
  return handled;
}

void StopTicks() {
  if (g.tickTimer == 0) return;
  PlatformDriver::RemoveTimer(g.tickTimer);
  g.tickTimer = 0;
}

void HandleWindowMessage(const DriverEvent& event, AppGame* game) {
  if (event.sysWM.message == kMessageActivate) {
    if (event.sysWM.first == 0) {
      game->Pause();
    } else {
      game->OnAppActivated();
    }
  } else if (event.sysWM.message == kMessageSysCommand &&
             (event.sysWM.first & 0xFFF0) == kSysCommandMaximize) {
    ApplyDisplayMode(true, game);
    // The option follows the mode actually reached.
    game->SetFullScreenOption(g.fullScreen);
  }
}

}  // namespace

void SetProgramHooks(const ProgramHooks* hooks) { g_hooks = hooks ? *hooks : g_ownHooks; }

void GetPlatformInfo(void*, PlatformInfo* info) {
  info->iconId = 108;
  info->parentWindow = 0;
}

void GetWindowParams(void*, WindowParams* params) {
  params->width = kScreenWidth;
  params->height = kScreenHeight;
  params->bitsPerPixel = 32;
  params->reserved = 2;
  params->backgroundRed = 0;
  params->backgroundGreen = 0;
  params->backgroundBlue = 0;
  params->caption = kTitle;
  params->centred = 0;
}

uint32_t OnTickTimer(void*, uint32_t interval) {
  PlatformDriver::PushEvent(&g.tickEvent);
  return interval;
}

int AppMain() {
  if (!g.exitHandlerRegistered) {
    // A fallback for an exit() from anywhere; the normal path shuts down
    // explicitly below.
    std::atexit(AppShutdown);
    g.exitHandlerRegistered = true;
  }
  g.live = true;
  std::string folder = ExecutableFolder();
  if (!folder.empty() && chdir(folder.c_str()) != 0) {
    // The working folder stays as it was.
  }
  AddDirectorySource("std");
  AddLibrarySource("res", "Resources.dll");
  SetCurrentSource("res");
  int code = 1;
  if (AppInit()) {
    RunEventLoop();
    code = g.displayLost || g.waitFailed || g.game->GetExitStatus() != 0 ? 1 : 0;
  }
  AppShutdown();
  return code;
}

bool AppInit() {
  g.live = true;
  g.game = g_hooks.makeGame();
  if (!g.game) {
    std::fputs("Out of memory\n", stderr);
    return false;
  }
  AppGame* game = g.game;
  game->ReadConfigTxt();
  game->LoadOptions();
  PlatformDriver::SetPlatformInfoCallback(GetPlatformInfo, nullptr);
  if (!PlatformDriver::Init("BESTPERF", "")) return false;
  PlatformDriver::EnableStates(kStateTextured | kStateUnscaled);
  g.driverStarted = true;
  PlatformDriver::ShowCursor(1);
  g.screenTexture = new (std::nothrow) Texture(nullptr);
  PlatformDriver::SetWindowParamsCallback(GetWindowParams, nullptr);
  g.display = PlatformDriver::OpenDisplay(kScreenWidth, kScreenHeight, 32, 0);
  if (!g.display) return false;
  if (g.screenTexture) BindScreenTexture();
  PlatformDriver::SetRenderTarget(nullptr);
  g.fullScreen = false;
  if (!g.screenTexture || !g.screenTexture->GetSurface()) return false;
  g.window = PlatformDriver::GetDisplayWindow(PlatformDriver::GetCurrentDisplay());
  g.soundStarted = g_hooks.startSound(g.window);
  if (!g.soundStarted) std::fputs("Can't initialize BASS\n", stderr);
  game->InitAudioAndBuffers();
  game->LoadGameStart();
  game->StartIntro();
  bool fullScreen = false;
  int request = game->GetPendingDisplayMode();
  if (request != 0) {
    game->SetPendingDisplayMode(0);
    fullScreen = request == 1;
  }
  PlatformDriver::SetShowWindow(g.display, 1);
  ApplyDisplayMode(fullScreen, game);
  if (g.displayLost) return false;
  g.screenCanvas = new (std::nothrow) Canvas(g.screenTexture);
  if (!g.screenCanvas) return false;
  g.tickEvent = DriverEvent{};
  g.tickEvent.type = kEventUser;
  g.tickEvent.user.code = kTickCode;
  g.tickEvent.user.data1 = nullptr;
  g.tickEvent.user.data2 = nullptr;
  g.tickTimer = PlatformDriver::AddTimer(kTickInterval, OnTickTimer, nullptr, kTimerPeriodic);
  return true;
}

void AppShutdown() {
  if (!g.live) return;
  g.live = false;
  if (g.driverStarted) PlatformDriver::ShowCursor(0);
  delete g.screenTexture;
  g.screenTexture = nullptr;
  delete g.screenCanvas;
  g.screenCanvas = nullptr;
  delete g.game;
  g.game = nullptr;
  if (g.soundStarted) {
    g_hooks.stopSound();
    g.soundStarted = false;
  }
  if (g.driverStarted) {
    PlatformDriver::Shutdown();
    g.driverStarted = false;
  }
  RemoveSource("res");
  RemoveSource("std");
  g.display = nullptr;
  g.window = 0;
  g.tickTimer = 0;
  g.fullScreen = false;
  g.displayLost = false;
  g.waitFailed = false;
  g.presentWhole = false;
  g.lastTick = 0;
  g.firstTick = true;
}

void RunEventLoop() {
  AppGame* game = g.game;
  if (!game) return;
  DriverEvent event;
  DriverEvent dropped[10];
  while (!game->IsQuitting()) {
    if (!PlatformDriver::WaitEvent(&event)) {
      // No more events can come: end as a quit would, keeping the player's
      // data, and report the failure.
      g.waitFailed = true;
      StopTicks();
      game->SaveAll();
      break;
    }
    if (event.type != kEventUser) {
      Event input(event);
      if (input.type != Event::kNone) {
        bool handled = input.type == Event::kMouseButtonDown && input.button.button == Event::kButtonLeft &&
                       HandleWindowControls(event, game);
        if (!handled) game->DispatchEvent(input);
      }
    }
    // Ticks that queued up meanwhile are dropped, so they never pile up.
    while (PlatformDriver::PeepEvents(dropped, 10, 2, kEventUser) > 0) {
    }
    switch (event.type) {
      case kEventQuit:
        StopTicks();
        game->SaveAll();
        game->SetQuit(true);
        break;
      case kEventSysWM:
        HandleWindowMessage(event, game);
        break;
      case kEventUser:
        AppTick(g.screenTexture, game);
        break;
      default:
        break;
    }
  }
}

void AppTick(Texture* screen, AppGame* game) {
  int request = game->GetPendingDisplayMode();
  if (request != 0) {
    game->SetPendingDisplayMode(0);
    ApplyDisplayMode(request == 1, game);
    if (g.displayLost) return;
  }
  uint32_t now = PlatformDriver::GetTicks();
  uint32_t milliseconds = 0;
  if (g.firstTick) {
    g.firstTick = false;
  } else {
    milliseconds = now - g.lastTick;
  }
  g.lastTick = now;
  float seconds = float(milliseconds) * 0.001f;
  if (seconds > 0.1f) seconds = 0.1f;
  FramePaint painted;
  game->Frame(screen, seconds, &painted);
  Present(painted);
}

void ApplyDisplayMode(bool fullScreen, AppGame* game) {
  if (!g.screenTexture || g.displayLost) return;
  Texture snapshot(nullptr);
  snapshot.Resize(kScreenWidth, kScreenHeight, 0);
  {
    Canvas canvas(&snapshot);
    canvas.SetClip(0, 0, kScreenWidth, kScreenHeight);
    canvas.DrawTexture(g.screenTexture, 0, 0, kScreenWidth, kScreenHeight, 0, 0);
  }
  g.fullScreen = fullScreen;
  bool haveScreen = SetMode(fullScreen);
  if (!haveScreen && fullScreen) {
    // Full screen refused: stay in a window.
    g.fullScreen = fullScreen = false;
    haveScreen = SetMode(false);
  }
  if (!haveScreen) {
    // Nothing left to draw into: keep the player's data and stop.
    g.displayLost = true;
    game->SaveAll();
    game->SetQuit(true);
    return;
  }
  {
    Canvas canvas(g.screenTexture);
    canvas.SetClip(0, 0, kScreenWidth, kScreenHeight);
    canvas.DrawTexture(&snapshot, 0, 0, kScreenWidth, kScreenHeight, 0, 0);
  }
  game->SetFullScreenState(fullScreen);
  if (fullScreen) PlatformDriver::WarpMouse(400, 300);
  g.presentWhole = true;
  AppTick(g.screenTexture, game);
}

ProgramState GetProgramState() {
  return ProgramState{g.game,       g.screenTexture, g.screenCanvas, g.display,
                      g.window,     g.tickTimer,     g.driverStarted, g.soundStarted,
                      g.fullScreen, g.displayLost,   g.lastTick,      g.firstTick};
}
