// The play clock's warnings, time-up and caption.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "game/elements/Clock.h"

namespace {

// Steps a standalone clock and collects the codes it sends through its notice hook, using the
// hook's context pointer as the vector to append to. The tests check which update sends which
// code, what pausing holds back, and how the remaining time is written for ordinary and extreme
// values.
void Record(void* context, int32_t code) { static_cast<std::vector<int>*>(context)->push_back(code); }

TEST(ClockTest, WarningsComeOnTheUpdateThatCrossesTheirSecond) {
  const int kNone = -1;
  // The code depends on the limit minus the whole second being left. Going from 420.9 to 421.1
  // leaves second 420, and 600 - 420 = 180 sends 3; likewise 120 sends 2, 60 sends 1 and 10 sends
  // 4. Leaving 599 gives 1 and sends nothing; leaving 600 gives 0, time-up.
  struct Case {
    float limit, elapsed, step;
    bool paused;
    int code;  // 0 time-up, -1 nothing
  } cases[] = {
      {600, 420.9f, 0.2f, false, 3},   {600, 420.5f, 0.2f, false, kNone},
      {600, 419.95f, 0.1f, false, kNone}, {600, 480.95f, 0.1f, false, 2},
      {600, 540.95f, 0.1f, false, 1},  {600, 590.95f, 0.1f, false, 4},
      {600, 599.95f, 0.1f, false, kNone}, {600, 600.5f, 0.6f, false, 0},
      {600, 420.97f, 0.1f, true, 3},   {300, 240.9f, 0.2f, false, 1},
      {600, 59.95f, 0.1f, false, kNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.limit << " " << c.elapsed << " +" << c.step);
    Clock clock;
    std::vector<int> sent;
    clock.SetNoticeHook(Record, &sent);
    clock.SetLimit(c.limit);
    clock.SetElapsed(c.elapsed);
    clock.SetPaused(c.paused);
    clock.Update(c.step);
    if (c.code == kNone) {
      EXPECT_TRUE(sent.empty());
    } else {
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_EQ(sent[0], c.code);
    }
    EXPECT_FLOAT_EQ(clock.GetElapsed(), c.paused ? c.elapsed : c.elapsed + c.step);
  }
}

// Pausing discards the new elapsed time but not the crossing test: 420.97 + 0.033 passes 421 on
// every update, so the warning repeats.
TEST(ClockTest, APausedClockJustBelowASecondWarnsOnEveryUpdate) {
  Clock clock;
  std::vector<int> sent;
  clock.SetNoticeHook(Record, &sent);
  clock.SetElapsed(420.97f);
  clock.SetPaused(true);
  for (int i = 0; i < 100; ++i) clock.Update(0.033f);
  EXPECT_EQ(sent, std::vector<int>(100, 3));
}

TEST(ClockTest, TimeUpRepeatsAtEveryWholeSecond) {
  Clock clock;
  std::vector<int> sent;
  clock.SetNoticeHook(Record, &sent);
  clock.SetLimit(10);
  clock.SetElapsed(9.5f);
  for (int i = 0; i < 30; ++i) clock.Update(0.1f);
  // 9 to 10 warns nothing (limit - 9 = 1); 10, 11 and 12 are up.
  EXPECT_EQ(sent, std::vector<int>({0, 0}));
}

TEST(ClockTest, WithoutAnOwnerNothingIsSent) {
  Clock clock;
  clock.SetElapsed(420.9f);
  clock.Update(0.2f);
  EXPECT_FLOAT_EQ(clock.GetElapsed(), 421.1f);
}

TEST(ClockTest, CaptionShowsTheTimeLeft) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // Elapsed time is cut to whole seconds before subtracting, so 599.9 leaves 600 - 599 = 1.
  // Negative elapsed time counts as zero. A limit of 1e30 saturates at 2147483647 seconds, which
  // is 596523:14:07, while an infinite one counts as zero.
  struct Case {
    float limit, elapsed;
    const char* caption;
  } cases[] = {
      {3725, 0, "01:02:05"},     {600, 0, "00:10:00"},       {600, 700, "00:00:00"},
      {600, 599.9f, "00:00:01"}, {600, -5, "00:10:00"},      {600, 1e30f, "00:00:00"},
      {600, nan, "00:10:00"},    {nan, 10, "00:00:00"},      {1e30f, 0, "596523:14:07"},
      {inf, 0, "00:00:00"},      {-600, 0, "00:00:00"},
  };
  for (const Case& c : cases) {
    Clock clock;
    clock.SetLimit(c.limit);
    clock.SetElapsed(c.elapsed);
    EXPECT_EQ(clock.GetCaption(), c.caption) << c.limit << " " << c.elapsed;
  }
}

TEST(ClockTest, WholeSecondsOfOutsideValuesStayInRange) {
  EXPECT_EQ(Clock::WholeSeconds(59.99f), 59);
  EXPECT_EQ(Clock::WholeSeconds(-0.5f), 0);
  EXPECT_EQ(Clock::WholeSeconds(std::numeric_limits<float>::quiet_NaN()), 0);
  EXPECT_EQ(Clock::WholeSeconds(3e9f), INT32_MAX);
}

}  // namespace
