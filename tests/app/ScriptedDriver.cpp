/*
 * Fills a PlatformDriver table with plain functions that read their script from, and write their
 * record to, the one living ScriptedDriver. The constructor installs the table as g_platformDriver
 * and the destructor puts the former one back, so instances must not overlap. Events go from
 * batches to queue when WaitEvent finds the queue empty, and taking one there may move the clock.
 * PeepEvents sees just what is already queued.
 */
#include "ScriptedDriver.h"

namespace {

// Points to the living ScriptedDriver. The table's functions use it unchecked, so they may run
// only between its constructor and the end of its life.
ScriptedDriver* g_script = nullptr;
PlatformDriver g_table;
PlatformDriver* g_previous = nullptr;

// The size is fixed at 800 by 600 whatever OpenDisplay was asked for.
DriverSurface* NewScreen() {
  return g_sdlDriver.ops.CreateSurface(800, 600, 32, 0xFF, 0xFF00, 0xFF0000, 0xFF000000);
}

int Init(const char*) {
  ++g_script->inits;
  return g_script->initResult;
}

void CloseDisplay(Display* display) {
  if (!display) return;
  g_sdlDriver.ops.FreeSurface(display->screen);
  delete display;
  // Forgetting the display lets Shutdown or the destructor follow without freeing it twice.
  if (g_script->display == display) g_script->display = nullptr;
}

void Shutdown() {
  ++g_script->shutdowns;
  CloseDisplay(g_script->display);
}

void SetWindowParams(WindowParamsCallback callback, void* argument) {
  if (!callback) return;
  // One object serves all calls, so a field the callback leaves alone keeps its earlier value.
  static WindowParams params;
  callback(argument, &params);
  g_script->caption = params.caption;
}

// Allows one display at a time: a second call before CloseDisplay gives null. With
// openWithoutScreen the display still counts as opened and current, but has no screen.
Display* OpenDisplay(int w, int h, int bpp, uint32_t flags) {
  if (g_script->openDisplayFails || g_script->display) return nullptr;
  Display* d = new Display{};
  ++g_script->opened;
  d->mode = int(flags);
  if (!g_script->openWithoutScreen) {
    d->width = w;
    d->height = h;
    d->bitsPerPixel = bpp;
    d->screen = NewScreen();
    d->window = 77;
    if (!g_script->renderTarget) g_script->renderTarget = d->screen;
  }
  g_script->display = d;
  return d;
}

// Takes mode 1 for full screen and 2 for windowed, and ignores others without recording them. The
// old screen is released even when the new mode is refused: with refuseFullScreen, mode 1 leaves
// screen null and d->mode unchanged, and a later mode 2 can still make a screen.
void SetDisplayMode(Display* d, int mode) {
  if (!d || (mode != 1 && mode != 2)) return;
  g_script->modeSets.push_back(mode);
  g_script->timersAtModeSet.push_back(g_script->timersAdded);
  // Read before FreeSurface, since the surface may be gone afterwards.
  g_script->screenHoldersAtModeSet.push_back(d->screen ? d->screen->references : 0);
  g_sdlDriver.ops.FreeSurface(d->screen);
  d->screen = nullptr;
  bool refused = mode == 1 ? g_script->refuseFullScreen : g_script->refuseWindowed;
  if (refused) return;
  d->screen = NewScreen();
  d->mode = mode;
  // A new screen becomes the target only if none is set; a target chosen earlier is left alone.
  if (!g_script->renderTarget) g_script->renderTarget = d->screen;
}

Display* GetCurrentDisplay() { return g_script->display; }
uintptr_t GetDisplayWindow(Display* d) { return d ? d->window : 0; }
void Flip(Display*) { ++g_script->flips; }
void UpdateRects(Display*, const ScreenRect* rects, int count) {
  g_script->updates.emplace_back(rects, rects + count);
}
void SetShowWindow(Display*, int show) { g_script->shown = show; }
int ShowCursor(int toggle) {
  g_script->cursorShown = toggle;
  return 1;
}
void WarpMouse(uint16_t x, uint16_t y) {
  g_script->warpX = x;
  g_script->warpY = y;
}

DriverSurface* SetRenderTarget(DriverSurface* surface) {
  DriverSurface* previous = g_script->renderTarget;
  g_script->renderTarget = surface;
  return previous;
}
DriverSurface* GetRenderTarget() { return g_script->renderTarget; }

// Returns 0 when the script has run out, or once for an empty batch. With one batch of Tick(100)
// and Quit(), the first call gives the tick and sets the clock to 100, the second gives the quit
// and leaves it at 100, and the third returns 0.
int WaitEvent(DriverEvent* out) {
  ++g_script->waits;
  if (g_script->queue.empty()) {
    if (g_script->batches.empty()) return 0;
    for (const ScriptedEvent& e : g_script->batches.front()) g_script->queue.push_back(e);
    g_script->batches.pop_front();
    if (g_script->queue.empty()) return 0;
  }
  *out = g_script->queue.front().event;
  if (g_script->queue.front().ticks != kKeepClock) g_script->now = g_script->queue.front().ticks;
  g_script->queue.pop_front();
  return 1;
}

// Picks user events out of the queue and leaves the others in order; action 2 removes what it
// copies, other actions leave it queued. The clock does not move. For a queue of Tick, Press, Tick
// with maximum 8 and action 2, it returns 2 and Press remains.
int PeepEvents(DriverEvent* out, int maximum, int action, uint32_t mask) {
  if (!(mask & (8 | 16))) return 0;
  int n = 0;
  for (auto it = g_script->queue.begin(); it != g_script->queue.end() && n < maximum;) {
    if (it->event.type != kEventUser) {
      ++it;
      continue;
    }
    out[n++] = it->event;
    // Erasing invalidates a deque's iterators, so the loop goes on from the one erase returns.
    it = action == 2 ? g_script->queue.erase(it) : it + 1;
  }
  return n;
}

// Recorded only: a pushed event does not reach WaitEvent.
int PushEvent(const DriverEvent* event) {
  g_script->pushed.push_back(event->type);
  return 0;
}

uint32_t GetTicks() { return g_script->now; }

// Keeps the latest interval and callback but never fires them; moving the script's clock does not
// run the timer.
int AddTimer(uint32_t interval, TimerCallback callback, void*, uint32_t flags) {
  if (!callback || flags != kTimerPeriodic) return 0;
  ++g_script->timersAdded;
  g_script->timerInterval = interval;
  g_script->timerCallback = callback;
  return 5;
}

int RemoveTimer(int id) {
  g_script->removedTimers.push_back(id);
  return 1;
}

void Nothing(uint32_t) {}

}  // namespace

ScriptedDriver::ScriptedDriver() {
  g_script = this;
  g_table = PlatformDriver{};
  g_table.name = "scripted";
  PlatformDriverOps& ops = g_table.ops;
  ops.Init = Init;
  ops.Shutdown = Shutdown;
  ops.OpenDisplay = OpenDisplay;
  ops.CloseDisplay = CloseDisplay;
  ops.SetDisplayMode = SetDisplayMode;
  ops.GetCurrentDisplay = GetCurrentDisplay;
  ops.GetDisplayWindow = GetDisplayWindow;
  ops.Flip = Flip;
  ops.UpdateRects = UpdateRects;
  ops.SetShowWindow = SetShowWindow;
  ops.SetWindowParamsCallback = SetWindowParams;
  ops.ShowCursor = ShowCursor;
  ops.WarpMouse = WarpMouse;
  ops.SetRenderTarget = SetRenderTarget;
  ops.GetRenderTarget = GetRenderTarget;
  ops.EnableStates = Nothing;
  ops.DisableStates = Nothing;
  ops.WaitEvent = WaitEvent;
  ops.PeepEvents = PeepEvents;
  ops.PushEvent = PushEvent;
  ops.GetTicks = GetTicks;
  ops.AddTimer = AddTimer;
  ops.RemoveTimer = RemoveTimer;
  ops.CreateSurface = g_sdlDriver.ops.CreateSurface;
  ops.FreeSurface = g_sdlDriver.ops.FreeSurface;
  // Saved before the table is replaced, for the destructor to restore.
  g_previous = g_platformDriver;
  g_platformDriver = &g_table;
}

ScriptedDriver::~ScriptedDriver() {
  // Frees a display left open. It must come before g_script is cleared, because CloseDisplay uses
  // it.
  CloseDisplay(display);
  g_platformDriver = g_previous;
  g_script = nullptr;
}

ScriptedEvent ScriptedDriver::Tick(uint32_t ticks) {
  ScriptedEvent e{DriverEvent{}, ticks};
  e.event.type = kEventUser;
  e.event.user.code = 1;
  return e;
}

ScriptedEvent ScriptedDriver::Quit() {
  ScriptedEvent e{DriverEvent{}, kKeepClock};
  e.event.type = kEventQuit;
  return e;
}

ScriptedEvent ScriptedDriver::Message(uint32_t message, uint32_t first) {
  ScriptedEvent e{DriverEvent{}, kKeepClock};
  e.event.type = kEventSysWM;
  e.event.sysWM.message = message;
  e.event.sysWM.first = first;
  return e;
}

// Coordinates are cut to 16 unsigned bits, so -1 arrives as 65535.
ScriptedEvent ScriptedDriver::Press(int button, int x, int y) {
  ScriptedEvent e{DriverEvent{}, kKeepClock};
  e.event.type = kEventMouseButtonDown;
  e.event.button.button = uint8_t(button);
  e.event.button.state = 1;
  e.event.button.x = uint16_t(x);
  e.event.button.y = uint16_t(y);
  return e;
}

ScriptedEvent ScriptedDriver::Motion(int x, int y) {
  ScriptedEvent e{DriverEvent{}, kKeepClock};
  e.event.type = kEventMouseMotion;
  e.event.motion.x = uint16_t(x);
  e.event.motion.y = uint16_t(y);
  return e;
}

ScriptedEvent ScriptedDriver::Unconverted() {
  ScriptedEvent e{DriverEvent{}, kKeepClock};
  e.event.type = kEventActive;
  return e;
}
