// The level-complete panel: its texts from the profile, the map and the
// side panel, and its reveal in two groups.
#include <gtest/gtest.h>

#include <string>

#include "LevelsTesting.h"
#include "framework/controls/Image.h"
#include "framework/controls/Label.h"
#include "game/elements/Map.h"
#include "game/elements/Pda.h"
#include "game/elements/PlayerProfile.h"
#include "game/elements/Score.h"
#include "game/elements/WinContainer.h"

namespace {

// Fills a WinContainer panel from a profile, a map and a side panel, compares the captions, then
// drives its timed reveal frame by frame. SetUp gives each label a known caption, so one that
// FillTexts leaves alone still reads as old. The panel knows its parts by pointer, which lets a
// test remove or swap one with another setter call. Reveal tests call Reset first and then count
// frames with FramesInState.
class WinContainerTest : public testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < WinContainer::kLabelCount; ++i) {
      labels_[i].SetCaption("old" + std::to_string(i));
      panel_.SetLabel(i, &labels_[i]);
    }
    // Label 1 is also a source: its caption is the prefix of label 0, giving "Clue #2" at level 3.
    labels_[1].SetCaption("Clue");
    panel_.SetString(0, "Yes");
    panel_.SetString(1, "Maybe");
    rankTitle_.SetCaption("Rookie");
    // Titles are looked up by rank minus one, so the profile's rank 2 finds index 1.
    map_.SetRankLabel(1, &rankTitle_);
    pda_.SetScore(&score_);
    profile_.SetLevel(3);
    profile_.SetRank(2);
    panel_.SetProfile(&profile_);
    panel_.SetMap(&map_);
    panel_.SetPda(&pda_);
  }

  // Frames until the reveal leaves the state; the labels and the splash
  // are updated along with the panel.
  int FramesInState(int limit) {
    // The state is read once at entry, so just that state is counted; a result equal to limit can
    // mean it never ended. The panel is updated before the labels, so it sees an alpha they reach
    // only in the next frame.
    int32_t state = panel_.GetRevealState();
    int frames = 0;
    while (panel_.GetRevealState() == state && frames < limit) {
      panel_.Update(0.1f);
      for (Label& label : labels_) label.Update(0.1f);
      splash_.Update(0.1f);
      ++frames;
    }
    return frames;
  }

  WinContainer panel_;
  Label labels_[WinContainer::kLabelCount];
  Label rankTitle_;
  Image splash_;
  Map map_;
  Pda pda_;
  Score score_;
  PlayerProfile profile_;
};

TEST_F(WinContainerTest, TextsFromTheProfile) {
  struct Case {
    const char* what;
    float totalSeconds;
    int32_t levelScore;
    int32_t panelScore;
    bool perfect;
    int32_t label;
    const char* text;
  };
  // The deadline is 12 hours minus the total time: 43200 - 3725 = 39475 seconds, or 10 hours and
  // 57 whole minutes. At 43300 the rest is -100 seconds, truncated toward zero to 0 hours and -1
  // minutes.
  const Case cases[] = {
      {"level number minus one", 3725.0f, 0, 0, false, 0, "Clue #2"},
      {"total time", 3725.0f, 0, 0, false, 10, "01:02:05"},
      {"deadline", 3725.0f, 0, 0, false, 16, "10 Hours 57 Minutes"},
      {"deadline past 12 hours", 43300.0f, 0, 0, false, 16, "0 Hours -1 Minutes"},
      {"deadline at the start", 0.0f, 0, 0, false, 16, "12 Hours 0 Minutes"},
      {"deadline of a broken time", -5.0f, 0, 0, false, 16, "12 Hours 0 Minutes"},
      {"perfect level score", 0.0f, 0, 130000, true, 5, "105,000"},
      {"perfect answer", 0.0f, 0, 130000, true, 20, "Yes"},
      {"imperfect level score", 0.0f, 0, 130000, false, 5, "130,000"},
      {"imperfect answer", 0.0f, 0, 130000, false, 20, "Maybe"},
      {"a negative panel score reads as 0", 0.0f, 0, -500, false, 5, "0"},
      {"clue score 999", 0.0f, 999, 0, false, 2, "999"},
      {"clue score 1000", 0.0f, 1000, 0, false, 2, "1,000"},
      {"rank title", 0.0f, 0, 0, false, 12, "Rookie / QVX 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    profile_.SetTime(c.totalSeconds);
    profile_.SetLevelScore(c.levelScore);
    score_.SetTotal(c.panelScore);
    profile_.SetSceneCount(2);
    // With 2 scenes, 20 objects count as perfect and 19 do not. A perfect level shows 25,000 less:
    // 130000 reads as 105,000.
    profile_.SetCountAllObjects(c.perfect ? 20 : 19);
    panel_.FillTexts();
    EXPECT_EQ(labels_[c.label].GetCaption(), c.text);
  }
}

TEST_F(WinContainerTest, OtherValueTextsAndStaticCaptionsKept) {
  profile_.SetScore(1234567);
  // The fraction of a second is dropped, not rounded.
  profile_.SetLevelTime(61.9f);
  profile_.SetKeys(7);
  profile_.SetKeysPerLevel(2);
  profile_.SetSpeedBonus(25000);
  panel_.FillTexts();
  EXPECT_EQ(labels_[4].GetCaption(), "00:01:01");
  EXPECT_EQ(labels_[8].GetCaption(), "1,234,567");
  EXPECT_EQ(labels_[14].GetCaption(), "7");
  EXPECT_EQ(labels_[22].GetCaption(), "2");
  EXPECT_EQ(labels_[18].GetCaption(), "25,000");
  for (int i : {3, 6, 7, 9, 11, 13, 15, 17, 19, 21, 23})
    EXPECT_EQ(labels_[i].GetCaption(), "old" + std::to_string(i)) << i;
}

TEST_F(WinContainerTest, MissingPartsKeepTheirLabelsOld) {
  panel_.SetMap(nullptr);
  panel_.SetPda(nullptr);
  // Label 0 loses its prefix with label 1 and so keeps its old text; label 2 needs neither and is
  // still filled.
  panel_.SetLabel(1, nullptr);
  panel_.FillTexts();
  EXPECT_EQ(labels_[12].GetCaption(), "old12");
  EXPECT_EQ(labels_[5].GetCaption(), "old5");
  EXPECT_EQ(labels_[0].GetCaption(), "old0");
  EXPECT_EQ(labels_[2].GetCaption(), "0");

  // A panel without its score and a rank without a title.
  Pda bare;
  panel_.SetPda(&bare);
  panel_.SetMap(&map_);
  profile_.SetRank(5);
  panel_.FillTexts();
  EXPECT_EQ(labels_[5].GetCaption(), "old5");
  EXPECT_EQ(labels_[12].GetCaption(), " / QVX 5");

  // Without a profile nothing changes.
  WinContainer empty;
  Label label;
  label.SetCaption("kept");
  empty.SetLabel(2, &label);
  empty.FillTexts();
  EXPECT_EQ(label.GetCaption(), "kept");
}

TEST_F(WinContainerTest, RevealShowsTheTwoGroupsInOrder) {
  panel_.SetSplashImage(&splash_);
  // A fade still running would move the alpha again after Reset, so Reset must stop it as well as
  // set the alpha.
  labels_[3].FadeAlpha(0.2f, 10.0f);
  EXPECT_EQ(panel_.GetRevealState(), +WinContainer::kRevealIdle);
  panel_.Reset();
  EXPECT_EQ(panel_.GetRevealState(), 0);
  EXPECT_EQ(labels_[0].GetAlpha(), 1.0f);
  for (int i = 1; i < WinContainer::kLabelCount; ++i) EXPECT_EQ(labels_[i].GetAlpha(), 0.0f) << i;
  EXPECT_EQ(splash_.GetAlpha(), 0.0f);
  labels_[3].Update(0.1f);
  EXPECT_EQ(labels_[3].GetAlpha(), 0.0f);  // its old fade stopped

  EXPECT_EQ(FramesInState(100), 1);
  // The first group fades in over 2 seconds (a label's fade lands on its
  // target one step early); the second waits.
  int frames = FramesInState(100);
  EXPECT_EQ(frames, 19);
  for (int i : {1, 2, 3, 4, 5, 6, 7, 18, 19, 20, 21, 22, 23})
    EXPECT_EQ(labels_[i].GetAlpha(), 1.0f) << i;
  for (int i = 8; i <= 17; ++i) EXPECT_EQ(labels_[i].GetAlpha(), 0.0f) << i;
  EXPECT_EQ(splash_.GetAlpha(), 1.0f);
  EXPECT_EQ(panel_.GetRevealState(), 2);
  EXPECT_EQ(FramesInState(100), 1);
  EXPECT_EQ(panel_.GetRevealState(), 4);
  EXPECT_EQ(FramesInState(100), 1);
  EXPECT_EQ(FramesInState(100), 19);
  for (int i = 8; i <= 17; ++i) EXPECT_EQ(labels_[i].GetAlpha(), 1.0f) << i;
  EXPECT_EQ(panel_.GetRevealState(), +WinContainer::kRevealIdle);
  // Idle does not end by itself, so the count runs to its limit.
  EXPECT_EQ(FramesInState(10), 10);
}

TEST_F(WinContainerTest, RevealWaitsWithoutLabelSevenOrSeventeen) {
  panel_.SetLabel(7, nullptr);
  panel_.Reset();
  FramesInState(100);
  // These 100 frames are 10 seconds, five times the fade, yet state 1 holds: the end of the first
  // group is read from label 7 alone.
  EXPECT_EQ(FramesInState(100), 100);
  EXPECT_EQ(panel_.GetRevealState(), 1);

  panel_.SetLabel(7, &labels_[7]);
  panel_.SetLabel(17, nullptr);
  panel_.Reset();
  // A limit of 1 makes each call exactly one frame, even across state changes.
  for (int i = 0; i < 200; ++i) FramesInState(1);
  EXPECT_EQ(panel_.GetRevealState(), 5);
}

}  // namespace
