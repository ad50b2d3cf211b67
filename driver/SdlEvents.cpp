// The event queue, event hooks and the keyboard and mouse state.
//
// SDL 1.2 on X11 has none of the window-system messages the game reacts
// to, so the driver makes them (see SdlSynthesiseWindowMessages): a change
// of input focus is delivered only as message 134, not also as an
// activation record (type 1), because the main loop reacts to 134 and one
// change must not pause or resume twice; activation records without a
// focus change (mouse focus, iconified state) stay type 1. SDL's own
// window-system events are raw X events, one for nearly every X event,
// that mean nothing to the game and would crowd the queue: the driver's
// filter reads them, turns the window manager's maximise into the maximise
// command and drops them all, so the queue only holds the driver's own
// window-system messages.
#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <vector>

#include "driver/SdlDriverSlots.h"
#include "driver/SdlEventConvert.h"
#include "driver/SdlEvents.h"
#include "driver/SdlX11.h"

namespace {

struct EventHook {
  EventHookFunction function;
  void* argument;  // stored, never passed
};

std::vector<EventHook> g_hooks;
// Set by the first AddEventHook: from then on every event SDL is about to
// queue goes to the hooks and is dropped, even after the hooks are removed.
bool g_hooksFilter = false;

// The display's handle and mode for the messages the driver makes.
void DisplayFacts(uint32_t* window, bool* fullScreen) {
  Display* display = g_sdlDriver.ops.GetCurrentDisplay ? g_sdlDriver.ops.GetCurrentDisplay()
                                                       : nullptr;
  *window = display ? uint32_t(display->window) : 0;
  *fullScreen = display && display->sdlScreen && (display->sdlScreen->flags & SDL_FULLSCREEN);
}

// A driver record for an event just taken from SDL.
DriverEvent Taken(const SDL_Event& event) {
  DriverEvent out = SdlEventFromSdl(event);
  uint32_t window;
  bool fullScreen;
  DisplayFacts(&window, &fullScreen);
  SdlSynthesiseWindowMessages(&out, window, fullScreen);
  return out;
}

int Filter(const SDL_Event* event) {
  bool maximise = event->type == SDL_SYSWMEVENT && SdlIsMaximiseNotice(event->syswm.msg);
  uint32_t window;
  bool fullScreen;
  DisplayFacts(&window, &fullScreen);
  if (g_hooksFilter) {
    DriverEvent record;
    if (maximise) {
      record = DriverEvent{};
      record.type = kEventSysWM;
      record.sysWM = {window, kMessageSysCommand, kSysCommandMaximize, 0};
    } else {  // a raw X event gives a window-system record of zero fields
      record = Taken(*event);
    }
    // A hook may add or remove hooks: walk a copy.
    std::vector<EventHook> hooks = g_hooks;
    for (const EventHook& hook : hooks) hook.function(&record);
    return 0;
  }
  if (event->type == SDL_SYSWMEVENT) {
    if (maximise && !fullScreen) {
      SdlPushWindowMessage(window, kMessageSysCommand, kSysCommandMaximize, 0);
    }
    return 0;
  }
  return 1;
}

int PeepEvents(DriverEvent* events, int maximum, int action, uint32_t mask) {
  if (!events || maximum <= 0) return 0;
  if (!(mask & 8) && !(mask & 16)) return 0;
  // SDL's queue holds fewer than 128 events.
  if (maximum > 128) maximum = 128;
  SDL_Event taken[128];
  int n = SDL_PeepEvents(taken, maximum, action == 2 ? SDL_GETEVENT : SDL_PEEKEVENT,
                         SDL_EVENTMASK(SDL_USEREVENT));
  if (n <= 0) return 0;
  for (int i = 0; i < n; ++i) events[i] = action == 2 ? Taken(taken[i]) : SdlEventFromSdl(taken[i]);
  return n;
}

// A pipe whose read end wakes a waiting WaitEvent when an event is pushed
// (the tick timer pushes from SDL's timer thread); -1 until first needed,
// or when it cannot be made.
int g_wake[2] = {-1, -1};

void MakeWakePipe() {
  static bool tried = false;
  if (tried) return;
  tried = true;
  if (pipe2(g_wake, O_CLOEXEC | O_NONBLOCK) != 0) g_wake[0] = g_wake[1] = -1;
}

void Wake() {
  if (g_wake[1] < 0) return;
  const char byte = 1;
  // A full pipe already wakes the reader.
  if (write(g_wake[1], &byte, 1) < 0) {
  }
}

// The longest sleep without a sign of input: events SDL queues itself
// (a signal's quit) are seen at least this often.
const int kLongestWaitMs = 50;

// SDL 1.2 waits by polling every 10 ms. On X11 this sleeps on the X
// connection and the wake pipe instead, so an idle program stays asleep
// between its ticks.
int WaitEvent(DriverEvent* event) {
  if (!event) return 0;
  SDL_Event in;
  MakeWakePipe();
  const int fd = g_wake[0] >= 0 ? SdlConnectionFd() : -1;
  if (fd < 0) {
    if (!SDL_WaitEvent(&in)) return 0;
    *event = Taken(in);
    return 1;
  }
  for (;;) {
    SDL_PumpEvents();
    int n = SDL_PeepEvents(&in, 1, SDL_GETEVENT, SDL_ALLEVENTS);
    if (n < 0) return 0;
    if (n == 1) {
      *event = Taken(in);
      return 1;
    }
    pollfd fds[2] = {{fd, POLLIN, 0}, {g_wake[0], POLLIN, 0}};
    if (poll(fds, 2, kLongestWaitMs) > 0 && (fds[1].revents & POLLIN)) {
      char bytes[64];
      while (read(g_wake[0], bytes, sizeof bytes) > 0) {
      }
    }
  }
}

int PushEvent(const DriverEvent* event) {
  if (!event) return -1;
  if (event->type == kEventSysWM) {
    const auto& m = event->sysWM;
    const int result = SdlPushWindowMessage(m.window, m.message, m.first, m.second) == 0 ? 0 : -1;
    Wake();
    return result;
  }
  SDL_Event out;
  if (!SdlEventToSdl(*event, &out)) return -1;
  const int result = SDL_PushEvent(&out) == 0 ? 0 : -1;
  Wake();
  return result;
}

int AddEventHook(EventHookFunction function, void* argument) {
  if (!function) return int(g_hooks.size());
  if (g_hooks.empty()) {
    g_hooksFilter = true;
    SDL_SetEventFilter(Filter);
  }
  if (g_hooks.size() == g_hooks.capacity())
    g_hooks.reserve(g_hooks.empty() ? 2 : g_hooks.size() * 2);
  g_hooks.push_back(EventHook{function, argument});
  return int(g_hooks.size());
}

void RemoveEventHook(int index) {
  if (g_hooks.empty()) return;
  if (index == 1024) {
    g_hooks.clear();
    return;
  }
  if (index < 1) return;  // no such position
  size_t at = size_t(index) - 1;
  if (at >= g_hooks.size()) at = g_hooks.size() - 1;
  g_hooks.erase(g_hooks.begin() + long(at));
}

uint32_t GetModState() { return uint32_t(SDL_GetModState()); }

const uint8_t* GetKeyState(int* count) { return SDL_GetKeyState(count); }

uint8_t GetMouseState(int* x, int* y) {
  int px = 0, py = 0;
  uint8_t buttons = SDL_GetMouseState(&px, &py);
  if (x) *x = px;
  if (y) *y = py;
  return buttons;
}

void WarpMouse(uint16_t x, uint16_t y) { SDL_WarpMouse(x, y); }

}  // namespace

void SdlStartEvents() {
  SDL_ShowCursor(SDL_ENABLE);
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  SDL_EnableUNICODE(1);
  SDL_EnableKeyRepeat(500, 30);
  // SDL forgets its filter when its video restarts; hooks stay in force.
  if (g_hooks.empty()) g_hooksFilter = false;
  SDL_SetEventFilter(Filter);
}

void SdlFillEventSlots(PlatformDriverOps& ops) {
  ops.GetModState = GetModState;
  ops.GetKeyState = GetKeyState;
  ops.GetMouseState = GetMouseState;
  ops.WarpMouse = WarpMouse;
  ops.PeepEvents = PeepEvents;
  ops.WaitEvent = WaitEvent;
  ops.PushEvent = PushEvent;
  ops.AddEventHook = AddEventHook;
  ops.RemoveEventHook = RemoveEventHook;
  SdlFillCursorSlots(ops);
}
