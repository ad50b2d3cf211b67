// A level's item-set counters in unlimited mode.
#include <gtest/gtest.h>

#include "game/elements/Level.h"

namespace {

TEST(LevelTest, SubtractingPastZeroHasNoFloor) {
  Level level;
  level.SetSetsInScene("0,3,,2");  // cafe 3, bar 2
  level.SubtractSetsLeft("cafe", 5);
  EXPECT_EQ(level.GetSetsLeftByName("cafe"), -2);
  EXPECT_EQ(level.GetTotalSetsLeft(false), 0);
  level.SubtractSetsLeft("Cafe", 5);  // not a known name
  EXPECT_EQ(level.GetSetsLeftByName("cafe"), -2);
  level.SubtractSetsLeft("livingroombonus", 1);
  EXPECT_EQ(level.GetTotalSetsLeft(false), 0);
  EXPECT_EQ(level.GetTotalSetsLeft(true), -1);
  // A stored text reads a negative count as 0.
  level.SetSetsInScene("-4,-4");
  EXPECT_EQ(level.GetSetsLeftByName("cafe"), 0);
}

TEST(LevelTest, AtMostTwentyOneTokensAreStored) {
  Level level;
  std::string text;
  for (int i = 1; i <= 25; ++i) text += std::to_string(i) + ",";
  level.SetSetsInScene(text.c_str());
  EXPECT_EQ(level.GetSetsLeft(20), 21);
  EXPECT_EQ(level.GetTotalSetsLeft(true), 231);
}

}  // namespace
