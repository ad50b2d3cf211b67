#include "driver/SdlTimers.h"

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace {

typedef std::chrono::steady_clock Clock;

struct TimerRecord {
  uint32_t interval;
  TimerCallback callback;
  void* argument;
  uint32_t flags;
  Clock::time_point due;
};

// The driver's own timer thread, which sleeps until the next timer is due
// (SDL 1.2's timer thread wakes every millisecond even with no timer).
// The lock is held while a callback runs, so once RemoveTimer returns its
// callback is not running and will not run again; it is recursive, so a
// callback may add or remove timers.
struct Timers {
  std::recursive_mutex lock;
  std::condition_variable_any changed;
  std::map<int, TimerRecord> records;
  int nextId = 1;
  bool started = false;  // between SdlStartTimers and SdlStopTimers
  bool stopping = false;
  std::thread thread;
};

Timers& State() {
  static Timers* timers = new Timers;  // never destroyed: the thread may outlive statics
  return *timers;
}

void Run() {
  Timers& t = State();
  std::unique_lock<std::recursive_mutex> hold(t.lock);
  while (!t.stopping) {
    auto next = t.records.end();
    for (auto it = t.records.begin(); it != t.records.end(); ++it)
      if (next == t.records.end() || it->second.due < next->second.due) next = it;
    if (next == t.records.end()) {
      t.changed.wait(hold);
      continue;
    }
    // A copy: the record may go while the lock is released in the wait.
    const Clock::time_point due = next->second.due;
    if (Clock::now() < due) {
      t.changed.wait_until(hold, due);
      continue;
    }
    const int id = next->first;
    TimerRecord record = next->second;
    if (record.callback) record.callback(record.argument, record.interval);
    // The callback may have removed it already.
    auto found = t.records.find(id);
    if (found == t.records.end()) continue;
    if (record.flags & kTimerOneShot) {
      t.records.erase(found);
    } else {
      // A late tick is not made up for: the next one is an interval on.
      Clock::time_point due = found->second.due + std::chrono::milliseconds(record.interval);
      Clock::time_point now = Clock::now();
      found->second.due = due < now ? now + std::chrono::milliseconds(record.interval) : due;
    }
  }
}

int AddTimer(uint32_t interval, TimerCallback callback, void* argument, uint32_t flags) {
  if (!callback || !(flags & (kTimerOneShot | kTimerPeriodic))) return 0;
  Timers& t = State();
  std::lock_guard<std::recursive_mutex> hold(t.lock);
  // Without a started driver there is no timer.
  if (!t.started) return 0;
  if (!t.thread.joinable()) t.thread = std::thread(Run);
  int id = t.nextId++;
  // A periodic timer of 0 ms would spin: it ticks every millisecond.
  uint32_t wait = interval == 0 && (flags & kTimerPeriodic) ? 1 : interval;
  t.records[id] = TimerRecord{wait, callback, argument, flags,
                              Clock::now() + std::chrono::milliseconds(wait)};
  t.changed.notify_all();
  return id;
}

int RemoveTimer(int id) {
  Timers& t = State();
  std::lock_guard<std::recursive_mutex> hold(t.lock);
  if (id == 0) {
    t.records.clear();
    t.changed.notify_all();
    return 1;
  }
  auto found = t.records.find(id);
  if (found == t.records.end()) return 0;
  t.records.erase(found);
  t.changed.notify_all();
  return 1;
}

}  // namespace

void SdlRemoveAllTimers() { RemoveTimer(0); }

void SdlStartTimers() {
  Timers& t = State();
  std::lock_guard<std::recursive_mutex> hold(t.lock);
  t.started = true;
}

void SdlStopTimers() {
  Timers& t = State();
  std::thread thread;
  {
    std::lock_guard<std::recursive_mutex> hold(t.lock);
    t.records.clear();
    t.started = false;
    t.stopping = true;
    t.changed.notify_all();
    thread.swap(t.thread);
  }
  if (thread.joinable()) {
    // A callback that stops the driver from the timer thread cannot wait for itself.
    if (thread.get_id() == std::this_thread::get_id()) {
      thread.detach();
    } else {
      thread.join();
    }
  }
  std::lock_guard<std::recursive_mutex> hold(t.lock);
  t.stopping = false;
}

bool SdlTimersStarted() {
  Timers& t = State();
  std::lock_guard<std::recursive_mutex> hold(t.lock);
  return t.started;
}

void SdlFillTimerSlots(PlatformDriverOps& ops) {
  ops.AddTimer = AddTimer;
  ops.RemoveTimer = RemoveTimer;
}
