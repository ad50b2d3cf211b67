#include "driver/SdlTimers.h"

#include <SDL.h>

#include <map>

namespace {

struct TimerRecord {
  uint32_t interval;
  TimerCallback callback;
  void* argument;
  uint32_t flags;
  SDL_TimerID sdlTimer;
};

// The table is shared with SDL's timer thread. The lock is held while a
// callback runs, so once RemoveTimer returns its callback is not running and
// will not run again. SDL releases its own timer lock around callbacks, so
// taking SDL's lock (SDL_AddTimer, SDL_RemoveTimer) under ours cannot
// deadlock. SDL mutexes are recursive: a callback may add or remove timers.
std::map<int, TimerRecord> g_timers;
int g_nextTimerId = 1;

SDL_mutex* TableLock() {
  static SDL_mutex* lock = SDL_CreateMutex();
  return lock;
}

struct Guard {
  Guard() { SDL_mutexP(TableLock()); }
  ~Guard() { SDL_mutexV(TableLock()); }
  Guard(const Guard&) = delete;
  Guard& operator=(const Guard&) = delete;
};

int IdOf(void* parameter) { return int(reinterpret_cast<intptr_t>(parameter)); }

Uint32 OneShotTrampoline(Uint32 interval, void* parameter) {
  (void)interval;
  Guard guard;
  auto found = g_timers.find(IdOf(parameter));
  if (found != g_timers.end()) {
    TimerRecord record = found->second;
    if (record.callback) record.callback(record.argument, record.interval);
    // The callback may have removed it already.
    found = g_timers.find(IdOf(parameter));
    if (found != g_timers.end()) {
      SDL_RemoveTimer(found->second.sdlTimer);
      g_timers.erase(found);
    }
  }
  return 0;
}

Uint32 PeriodicTrampoline(Uint32 interval, void* parameter) {
  Guard guard;
  auto found = g_timers.find(IdOf(parameter));
  if (found == g_timers.end()) return interval;
  TimerRecord record = found->second;
  if (record.callback) record.callback(record.argument, record.interval);
  return record.interval;
}

int AddTimer(uint32_t interval, TimerCallback callback, void* argument, uint32_t flags) {
  if (!callback) return 0;
  SDL_NewTimerCallback trampoline;
  if (flags & kTimerOneShot) {
    trampoline = OneShotTrampoline;
  } else if (flags & kTimerPeriodic) {
    trampoline = PeriodicTrampoline;
  } else {
    return 0;
  }
  // Held across SDL_AddTimer, so a timer due at once waits for its record.
  Guard guard;
  int id = g_nextTimerId;
  SDL_TimerID sdlTimer =
      SDL_AddTimer(interval, trampoline, reinterpret_cast<void*>(intptr_t(id)));
  // A refused timer is reported as refused: 0 is no timer id.
  if (!sdlTimer) return 0;
  ++g_nextTimerId;
  g_timers[id] = TimerRecord{interval, callback, argument, flags, sdlTimer};
  return id;
}

int RemoveTimer(int id) {
  Guard guard;
  if (id == 0) {
    for (auto& entry : g_timers) SDL_RemoveTimer(entry.second.sdlTimer);
    g_timers.clear();
    return 1;
  }
  auto found = g_timers.find(id);
  if (found == g_timers.end()) return 0;
  SDL_RemoveTimer(found->second.sdlTimer);
  g_timers.erase(found);
  return 1;
}

}  // namespace

void SdlRemoveAllTimers() { RemoveTimer(0); }

void SdlFillTimerSlots(PlatformDriverOps& ops) {
  ops.AddTimer = AddTimer;
  ops.RemoveTimer = RemoveTimer;
}
