// The side panel's label texts, key bar, key report and rank-up blink.
#include <gtest/gtest.h>

#include <memory>

#include "ControlsFixture.h"
#include "HudSounds.h"
#include "framework/controls/Image.h"
#include "framework/controls/Label.h"
#include "framework/core/Container.h"
#include "framework/core/UpdateTraverser.h"
#include "game/elements/EyeSpyArea.h"
#include "game/elements/Pda.h"
#include "game/elements/PlayerProfile.h"
#include "game/elements/Score.h"

namespace {

// Bits that Shown() asks HasFlags for together, so the tests treat updating, drawing and taking
// events as one state.
const uint32_t kShown = kFlagUpdate | kFlagRender | kFlagEvents;

// Builds a panel whose labels carry numbered captions, with a key bar of width 0 and a profile and
// area the tests can edit. A test changes the profile, calls the panel, then lets time pass with
// Step() and reads captions, bar width and label flags back.
class PdaTest : public ControlsFixture {
 protected:
  void SetUp() override {
    ControlsFixture::SetUp();
    pda = new Pda();
    pda->SetBounds(0, 0, 200, 600, true);
    doc.AddChild(pda);
    for (int i = 0; i < Pda::kLabelCount; ++i) {
      Label* label = new Label();
      // The number in each caption shows which template a refreshed text was built from.
      label->SetCaption("T" + std::to_string(i));
      pda->AddChild(label);
      pda->SetLabel(label, i);
    }
    bar = new Image();
    bar->SetBounds(10, 300, 0, 12, true);
    pda->AddChild(bar);
    pda->SetKeyBar(bar);
    pda->SetProfile(&profile);
    pda->SetEyeSpyArea(&area);
    // This comes after the captions are set, because the stored captions are what later refreshes
    // build on. A test that changes a caption afterwards has to store them again.
    pda->StoreLabelTemplates();
  }

  // Each step is one walk of the whole document, so animations and labels advance along with the
  // panel. Step(20) is one second at the default 0.05 s.
  void Step(int times = 1, float seconds = 0.05f) {
    for (int i = 0; i < times; ++i) {
      UpdateTraverser walk(seconds);
      walk.Traverse(&doc);
    }
  }
  int BarWidth() const { return bar->GetStoredBounds().width; }
  bool Shown(int i) const { return pda->GetLabel(i)->HasFlags(kShown); }

  Pda* pda = nullptr;
  Image* bar = nullptr;
  PlayerProfile profile;
  EyeSpyArea area;
};

TEST_F(PdaTest, LabelTextsComeFromTheirTemplatesAndTheProfile) {
  profile.SetLevel(3);
  profile.SetPickedObjects(42);
  profile.SetSceneCount(4);
  profile.SetKeys(7);
  // The empty entry does not count as a name: level 3 gives "pearl", the third of ruby, emerald
  // and pearl. Levels count from 1.
  pda->SetItemNames("ruby,,emerald,pearl");
  pda->RefreshTexts(Pda::kAllLabels, false);
  EXPECT_EQ(pda->GetLabel(0)->GetCaption(), "T0 3");
  EXPECT_EQ(pda->GetLabel(1)->GetCaption(), "T1 42");
  EXPECT_EQ(pda->GetLabel(2)->GetCaption(), "T2 pearl");
  // Labels 3 and 5 put the number before the template, label 3 with a space and label 5 without.
  EXPECT_EQ(pda->GetLabel(3)->GetCaption(), "4 T3");
  EXPECT_EQ(pda->GetLabel(5)->GetCaption(), "7T5");
  EXPECT_EQ(pda->GetLabel(10)->GetCaption(), "T10 42");
  EXPECT_EQ(pda->GetLabel(6)->GetCaption(), "T6");
  // With true, the key label reads 20 although the profile holds 7.
  pda->RefreshTexts(5, true);
  EXPECT_EQ(pda->GetLabel(5)->GetCaption(), "20T5");

  struct Case {
    int level;
    const char* caption;
  } cases[] = {{1, "T2 ruby"}, {21, "unchanged"}, {0, "unchanged"}, {-5, "unchanged"}};
  for (const Case& c : cases) {
    // The marker tells a skipped refresh from a rewritten one. A level below 1 or past the last
    // name must leave the caption alone.
    pda->GetLabel(2)->SetCaption("unchanged");
    profile.SetLevel(c.level);
    pda->RefreshTexts(2, false);
    EXPECT_EQ(pda->GetLabel(2)->GetCaption(), c.caption) << c.level;
  }
  pda->SetLabelText(11, "9", true);
  EXPECT_EQ(pda->GetLabel(11)->GetCaption(), "T11 9");
  pda->SetLabelText(11, "plain", false);
  EXPECT_EQ(pda->GetLabel(11)->GetCaption(), "plain");
}

TEST_F(PdaTest, ARefreshedBarShowsTheKeysOrIsFull) {
  profile.SetKeys(19);
  // With true first, the bar is set at once and no key is added. 19 keys of 20 give 111 * 19 / 20
  // = 105.45, shown as 105.
  pda->AddKey(true, false);
  EXPECT_EQ(BarWidth(), 105);
  profile.SetKeys(3);
  // The second true fills the bar to 111 whatever the profile says, here 3 keys.
  pda->AddKey(true, true);
  EXPECT_EQ(BarWidth(), 111);
  profile.SetKeys(0);
  pda->AddKey(true, false);
  EXPECT_EQ(BarWidth(), 0);
}

TEST_F(PdaTest, TheTwentiethKeyGrowsTheBarThenOpensThePadlockAndReportsOnce) {
  HudSounds sounds;
  // Declared after the mixer object, so the sound is deleted before the mixer stops.
  std::unique_ptr<Sfx> padlock(HudSounds::MakeSound());
  pda->SetSound(2, padlock.get());
  // The picked key is recorded under this scene name, so it is set before the key is added.
  area.SetSceneName("attic");
  profile.SetKeys(19);
  pda->AddKey(true, false);
  // False first is the real pick-up: the profile gains a key and the bar starts growing from its
  // present 105.
  pda->AddKey(false, false);
  EXPECT_EQ(profile.GetKeys(), 20);
  EXPECT_TRUE(profile.IsKeyPicked("attic"));
  EXPECT_TRUE(pda->IsBarGrowing());
  // The bar grows one pixel per update. The report and the padlock sound must wait even on the
  // update that reaches 111.
  for (int width = 106; width <= 111; ++width) {
    Step();
    EXPECT_EQ(BarWidth(), width);
    EXPECT_EQ(pda->GetKeyReportCount(), 0);
    if (sounds.Started() && padlock->IsLoaded()) {
      EXPECT_FALSE(padlock->IsPlaying());
    }
  }
  // The seventh update finds the bar at full width, ends the growth and makes the report.
  Step();
  EXPECT_EQ(BarWidth(), 111);
  EXPECT_FALSE(pda->IsBarGrowing());
  EXPECT_EQ(pda->GetKeyReportCount(), 1);
  EXPECT_EQ(pda->GetLabel(5)->GetCaption(), "20T5");
  EXPECT_TRUE(Shown(7));
  EXPECT_FALSE(Shown(8));
  ASSERT_TRUE(sounds.Started());
  ASSERT_TRUE(padlock->IsLoaded());
  EXPECT_TRUE(padlock->IsPlaying());
  Step(30);
  EXPECT_EQ(pda->GetKeyReportCount(), 1);
  // The panel outlives this test body, while the sound is deleted at its end, so the panel must
  // let go of the pointer first.
  pda->SetSound(2, nullptr);
}

TEST_F(PdaTest, TheKeyAnimationReportsWhenItEndsAfterTheBar) {
  Image* animation = new Image();
  pda->AddChild(animation);
  pda->SetKeyAnimation(animation);
  profile.SetKeys(4);
  pda->AddKey(true, false);
  pda->StartKeyAnimation();
  EXPECT_TRUE(animation->HasFlags(kShown));
  pda->AddKey(false, false);
  // A plain image has no done flag: it ends on the first update, the bar a
  // few updates later, and only then is the count reported.
  Step();
  EXPECT_FALSE(animation->HasFlags(kShown));
  EXPECT_EQ(pda->GetKeyReportCount(), 0);
  // A key is worth between five and six pixels of bar, so ten updates cover the growth and the
  // report after it.
  Step(10);
  EXPECT_EQ(pda->GetKeyReportCount(), 1);
}

// The side panel's animation may end while the key still flies: nothing is
// reported then (the count without the new key would read as the first key
// again), and the landed key is reported once its bar has grown.
TEST_F(PdaTest, AKeyAnimationEndingBeforeTheKeyLandsReportsOnlyTheLandedKey) {
  Image* animation = new Image();
  pda->AddChild(animation);
  pda->SetKeyAnimation(animation);
  profile.SetKeys(1);
  pda->AddKey(true, false);
  pda->StartKeyAnimation();
  Step();
  EXPECT_FALSE(animation->HasFlags(kShown));
  Step(5);
  EXPECT_EQ(pda->GetKeyReportCount(), 0);
  pda->AddKey(false, false);
  EXPECT_EQ(profile.GetKeys(), 2);
  Step(10);
  EXPECT_FALSE(pda->IsBarGrowing());
  EXPECT_EQ(pda->GetKeyReportCount(), 1);
  Step(10);
  EXPECT_EQ(pda->GetKeyReportCount(), 1);
}

TEST_F(PdaTest, TheRankBlinkRunsTenStepsAndEndsOnce) {
  pda->GetLabel(15)->SetCaption("Score:");
  // Stored again so that the rank text is built from "Score:" and not from "T15".
  pda->StoreLabelTemplates();
  Score* score = new Score();
  pda->AddChild(score);
  pda->SetScore(score);
  score->SetTotal(2000000000);
  profile.SetScore(2000000000);
  pda->ShowRankUp();
  EXPECT_TRUE(pda->IsRankShown());
  EXPECT_FLOAT_EQ(pda->GetRankSteps(), 10.0f);
  EXPECT_FALSE(Shown(1));
  EXPECT_TRUE(Shown(6) && Shown(13) && Shown(14) && Shown(15));
  // The two amounts add up to 4,000,000,000, which does not fit 32 signed bits, so the caption
  // stops at the largest int.
  EXPECT_EQ(pda->GetLabel(15)->GetCaption(), "Score: 2,147,483,647");

  Step(20);
  EXPECT_LT(pda->GetRankSteps(), 10.0f);
  // A second call during the blink starts the ten steps afresh.
  pda->ShowRankUp();
  EXPECT_FLOAT_EQ(pda->GetRankSteps(), 10.0f);

  float seconds = 0.0f;
  // The 20-second bound turns a blink that never ends into a failed check instead of a hang.
  while (pda->IsRankShown() && seconds < 20.0f) {
    Step();
    seconds += 0.05f;
  }
  EXPECT_FALSE(pda->IsRankShown());
  EXPECT_GT(seconds, 4.0f);
  EXPECT_LT(seconds, Pda::kRankSecondsLimit);
  EXPECT_TRUE(Shown(1));
  EXPECT_FALSE(Shown(6) || Shown(13) || Shown(14) || Shown(15));
  // Over: later updates leave the labels alone.
  pda->ShowLabel(1, false);
  Step(5);
  EXPECT_FALSE(Shown(1));
}

TEST_F(PdaTest, HidingTheRankLabelMidBlinkEndsTheDisplay) {
  pda->ShowRankUp();
  Step(7);
  ASSERT_TRUE(pda->IsRankShown());
  // The blink depends on label 6 being shown. Once it is hidden, the next update must end the
  // display and bring label 1 back.
  pda->ShowLabel(6, false);
  Step();
  EXPECT_FALSE(pda->IsRankShown());
  EXPECT_TRUE(Shown(1));
  pda->ShowLabel(1, false);
  Step(3);
  EXPECT_FALSE(Shown(1));
}

TEST_F(PdaTest, AStalledRankLabelEndsTheDisplayAfterEightSeconds) {
  // Label 6 inside a frozen container: its fade never moves.
  Container* frozen = new Container();
  pda->AddChild(frozen);
  Label* rank = new Label();
  frozen->AddChild(rank);
  pda->SetLabel(rank, 6);
  // Without the update flag the walk does not update what is inside, so only the panel's own time
  // limit can end the display.
  frozen->ClearFlag(kFlagUpdate);
  pda->ShowRankUp();
  Step(3);
  ASSERT_TRUE(pda->IsRankShown());
  // 200 updates are 10 seconds, past the eight-second limit.
  Step(200);
  EXPECT_FALSE(pda->IsRankShown());
}

TEST_F(PdaTest, WithoutTheRankLabelsTheDisplayEndsOnTheNextUpdate) {
  Pda bare;
  bare.ShowRankUp();
  EXPECT_TRUE(bare.IsRankShown());
  // This panel is not in the document, so it is updated directly. Missing labels must neither stop
  // ShowRankUp() nor keep the display open.
  bare.Update(0.05f);
  EXPECT_FALSE(bare.IsRankShown());
}

}  // namespace
