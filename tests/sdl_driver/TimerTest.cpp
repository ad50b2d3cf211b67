// Timers: ids, one-shot and periodic firing, and dropping queued ticks.
#include <atomic>

#include "DriverFixture.h"

namespace {

struct TickSource {
  std::atomic<int> calls{0};
  std::atomic<uint32_t> interval{0};
  int32_t code = 0;
};

uint32_t PushTick(void* argument, uint32_t interval) {
  TickSource* source = static_cast<TickSource*>(argument);
  ++source->calls;
  source->interval = interval;
  DriverEvent tick{};
  tick.type = kEventUser;
  tick.user.code = source->code;
  tick.user.data1 = source;
  PlatformDriver::PushEvent(&tick);
  return interval;
}

uint32_t Nothing(void*, uint32_t interval) { return interval; }

DriverEvent Key(uint32_t symbol) {
  DriverEvent e{};
  e.type = kEventKeyDown;
  e.key.symbol = symbol;
  return e;
}

DriverEvent User(int32_t code) {
  DriverEvent e{};
  e.type = kEventUser;
  e.user.code = code;
  return e;
}

using DriverTimers = StartedDriver;

TEST_F(DriverTimers, IdsCountUpAndRemovalAnswersWhetherFound) {
  int first = PlatformDriver::AddTimer(100000, Nothing, nullptr, kTimerPeriodic);
  ASSERT_GT(first, 0);
  int second = PlatformDriver::AddTimer(100000, Nothing, nullptr, kTimerOneShot);
  EXPECT_EQ(second, first + 1);
  EXPECT_EQ(PlatformDriver::RemoveTimer(second + 5), 0);
  EXPECT_EQ(PlatformDriver::RemoveTimer(first), 1);
  EXPECT_EQ(PlatformDriver::RemoveTimer(first), 0);
  EXPECT_EQ(PlatformDriver::RemoveTimer(0), 1);
  EXPECT_EQ(PlatformDriver::RemoveTimer(second), 0);  // went with "every timer"
  EXPECT_EQ(PlatformDriver::RemoveTimer(0), 1);       // also on an empty table
}

TEST_F(DriverTimers, RefusedTimersGetNoId) {
  struct Case {
    TimerCallback callback;
    uint32_t flags;
  } cases[] = {{nullptr, kTimerPeriodic}, {Nothing, 4}, {Nothing, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    EXPECT_EQ(PlatformDriver::AddTimer(10, c.callback, nullptr, c.flags), 0);
  }
  // No id was used up by the refusals.
  int a = PlatformDriver::AddTimer(100000, Nothing, nullptr, kTimerPeriodic);
  int b = PlatformDriver::AddTimer(100000, Nothing, nullptr, kTimerPeriodic);
  EXPECT_EQ(b, a + 1);
}

TEST(DriverTimersUnstarted, SdlRefusingATimerAnswersZero) {
  // Without a started driver there are no timers.
  EXPECT_EQ(PlatformDriver::AddTimer(10, Nothing, nullptr, kTimerPeriodic), 0);
}

TEST_F(DriverTimers, OneShotFiresOnceAndIsGone) {
  TickSource source;
  source.code = 7;
  // Flags 3: the one-shot bit is tested first.
  int id = PlatformDriver::AddTimer(1, PushTick, &source, kTimerOneShot | kTimerPeriodic);
  ASSERT_GT(id, 0);
  DriverEvent e;
  ASSERT_EQ(PlatformDriver::WaitEvent(&e), 1);
  EXPECT_EQ(e.type, kEventUser);
  EXPECT_EQ(e.user.code, 7);
  EXPECT_EQ(e.user.data1, &source);
  EXPECT_EQ(source.interval.load(), 1u);
  EXPECT_EQ(PlatformDriver::RemoveTimer(id), 0);
  EXPECT_EQ(source.calls.load(), 1);
}

TEST_F(DriverTimers, PeriodicTicksAreDroppedAndOtherEventsKept) {
  TickSource source;
  source.code = 1;
  DriverEvent keyA = Key(SDLK_a), keyB = Key(SDLK_b);
  ASSERT_EQ(PlatformDriver::PushEvent(&keyA), 0);
  int id = PlatformDriver::AddTimer(1, PushTick, &source, kTimerPeriodic);
  ASSERT_GT(id, 0);
  // The key came first; then ticks, one after another.
  DriverEvent e;
  ASSERT_EQ(PlatformDriver::WaitEvent(&e), 1);
  EXPECT_EQ(e.type, kEventKeyDown);
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(PlatformDriver::WaitEvent(&e), 1);
    EXPECT_EQ(e.type, kEventUser);
  }
  ASSERT_EQ(PlatformDriver::RemoveTimer(id), 1);
  int calls = source.calls.load();
  EXPECT_GE(calls, 3);
  EXPECT_EQ(source.interval.load(), 1u);
  // Whatever ticks are still queued go; a key pushed meanwhile stays.
  ASSERT_EQ(PlatformDriver::PushEvent(&keyB), 0);
  DriverEvent buffer[10];
  while (PlatformDriver::PeepEvents(buffer, 10, 2, 24) > 0) {
  }
  SDL_Event rest[8];
  ASSERT_EQ(SDL_PeepEvents(rest, 8, SDL_GETEVENT, SDL_ALLEVENTS), 1);
  EXPECT_EQ(rest[0].type, SDL_KEYDOWN);
  EXPECT_EQ(rest[0].key.keysym.sym, SDLK_b);
  EXPECT_EQ(source.calls.load(), calls);  // removed: it never fires again
}

TEST_F(DriverTimers, PeepingSelectsOnlyUserEvents) {
  const DriverEvent queued[] = {User(1), Key(SDLK_a), User(2), User(3), Key(SDLK_b), User(4)};
  for (const DriverEvent& e : queued) ASSERT_EQ(PlatformDriver::PushEvent(&e), 0);
  DriverEvent buffer[10];
  // No user-event bit: nothing, and the queue is untouched.
  EXPECT_EQ(PlatformDriver::PeepEvents(buffer, 10, 2, 0), 0);
  EXPECT_EQ(PlatformDriver::PeepEvents(buffer, 10, 2, 4), 0);
  // Peeking copies and leaves them queued.
  ASSERT_EQ(PlatformDriver::PeepEvents(buffer, 10, 1, 8), 4);
  EXPECT_EQ(buffer[3].user.code, 4);
  // Taking stops at the maximum.
  ASSERT_EQ(PlatformDriver::PeepEvents(buffer, 3, 2, 16), 3);
  EXPECT_EQ(buffer[0].user.code, 1);
  EXPECT_EQ(buffer[2].user.code, 3);
  ASSERT_EQ(PlatformDriver::PeepEvents(buffer, 10, 2, 24), 1);
  EXPECT_EQ(buffer[0].user.code, 4);
  EXPECT_EQ(PlatformDriver::PeepEvents(buffer, 10, 2, 24), 0);
  SDL_Event rest[8];
  ASSERT_EQ(SDL_PeepEvents(rest, 8, SDL_GETEVENT, SDL_ALLEVENTS), 2);
  EXPECT_EQ(rest[0].key.keysym.sym, SDLK_a);
  EXPECT_EQ(rest[1].key.keysym.sym, SDLK_b);
  EXPECT_EQ(PlatformDriver::PeepEvents(nullptr, 10, 2, 24), 0);
  EXPECT_EQ(PlatformDriver::PeepEvents(buffer, 0, 2, 24), 0);
}

}  // namespace

namespace {

// A periodic timer whose callback removes itself and starts a one-shot one
// from the timer thread: neither waits for the other, and the one-shot
// fires.
struct Chain {
  std::atomic<int> id{0};
  std::atomic<int> ticks{0};
  TickSource follower;
};

uint32_t RemoveSelfAndStartFollower(void* argument, uint32_t interval) {
  Chain* chain = static_cast<Chain*>(argument);
  if (++chain->ticks == 1) {
    PlatformDriver::RemoveTimer(chain->id);
    PlatformDriver::AddTimer(1, PushTick, &chain->follower, kTimerOneShot);
  }
  return interval;
}

TEST_F(DriverTimers, ACallbackMayRemoveItselfAndAddATimer) {
  Chain chain;
  chain.follower.code = 41;
  chain.id = PlatformDriver::AddTimer(1, RemoveSelfAndStartFollower, &chain, kTimerPeriodic);
  ASSERT_GT(chain.id.load(), 0);
  DriverEvent e;
  ASSERT_EQ(PlatformDriver::WaitEvent(&e), 1);
  EXPECT_EQ(e.type, kEventUser);
  EXPECT_EQ(e.user.code, 41);
  EXPECT_EQ(chain.ticks.load(), 1);
  EXPECT_EQ(chain.follower.calls.load(), 1);
}

// Shutting the driver down with timers running ends them: none fires
// afterwards, and a new start has timers again.
TEST(DriverTimersRestart, ShutdownEndsRunningTimersAndAStartBringsThemBack) {
  ASSERT_EQ(PlatformDriver::Init("BESTPERF", ""), 1);
  TickSource source;
  ASSERT_GT(PlatformDriver::AddTimer(1, PushTick, &source, kTimerPeriodic), 0);
  while (source.calls.load() == 0) SDL_Delay(1);
  PlatformDriver::Shutdown();
  int calls = source.calls.load();
  SDL_Delay(20);
  EXPECT_EQ(source.calls.load(), calls);
  EXPECT_EQ(PlatformDriver::AddTimer(1, Nothing, nullptr, kTimerPeriodic), 0);
  ASSERT_EQ(PlatformDriver::Init("BESTPERF", ""), 1);
  EXPECT_GT(PlatformDriver::AddTimer(1, Nothing, nullptr, kTimerPeriodic), 0);
  PlatformDriver::Shutdown();
}

}  // namespace
