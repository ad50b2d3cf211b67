// The scene map: scene buttons of a level, their counts, glow and hover
// look, the clue number and the unlimited mode's closing reveal.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "LevelsTesting.h"
#include "framework/controls/Image.h"
#include "framework/controls/Label.h"
#include "framework/core/Container.h"
#include "framework/render/Cursor.h"
#include "framework/render/Font.h"
#include "game/elements/AllButton.h"
#include "game/elements/Level.h"
#include "game/elements/Map.h"
#include "game/elements/PlayerProfile.h"
#include "game/elements/SceneButton.h"

namespace {

// A scene button with its glows, label back, labels and four fonts, all
// owned by the test.
struct ButtonParts {
  // These go to the button's image slots 0, 1 and 2 in this order. The first glow pulses while the
  // button is idle; the second is drawn only while it is hovered.
  Image glow, glow2, back;
  Label name, count;
  // The small and large fonts serve the count label, chosen by the size of the number; the over
  // and up fonts serve the name label, chosen by hovering.
  Font small, large, over, up;

  // The slot numbers here are the button's own numbering, so the order must match what its Update
  // expects. The button receives pointers to this struct's members.
  void Attach(SceneButton* button) {
    button->SetImage(0, &glow);
    button->SetImage(1, &glow2);
    button->SetImage(2, &back);
    button->SetLabel(0, &name);
    button->SetLabel(1, &count);
    button->SetFont(0, &small);
    button->SetFont(1, &large);
    button->SetFont(2, &over);
    button->SetFont(3, &up);
  }
};

// The level holds cafe and garage only, so bar and finalelevel stand for buttons that the level
// does not name. Tests address the buttons by their order in the name list: 0 cafe, 1 bar, 2
// garage, 3 finalelevel.
class MapTest : public testing::Test {
 protected:
  // A map with buttons for cafe, bar, garage and the final level.
  void SetUp() override {
    const char* names[] = {"cafe", "bar", "garage", "finalelevel"};
    for (const char* name : names) {
      SceneButton* button = new SceneButton;
      button->SetName(name);
      map_.AddChild(button);
      buttons_.push_back(button);
    }
    // A child of another kind is left alone by every walk.
    other_ = new Image;
    map_.AddChild(other_);
    level_.AddScene("cafe");
    level_.AddScene("garage");
  }

  Map map_;
  Level level_;
  // Extra pointers to the buttons that were added to the map, kept so a test can reach them
  // without walking the children.
  std::vector<SceneButton*> buttons_;
  Image* other_ = nullptr;
};

// Showing a level's scenes also hides the buttons of the others, the final level's included, and
// sets the glow: true makes it steady, false starts it pulsing downward.
TEST_F(MapTest, LevelScenesShowOnlyTheLevelsButtons) {
  map_.ShowLevelScenes(&level_, true);
  EXPECT_TRUE(Shown(buttons_[0]));
  EXPECT_TRUE(Hidden(buttons_[1]));
  EXPECT_TRUE(Shown(buttons_[2]));
  EXPECT_TRUE(Hidden(buttons_[3]));
  EXPECT_EQ(buttons_[0]->GetGlowMode(), SceneButton::kGlowSteady);
  EXPECT_TRUE(Shown(other_));

  map_.ShowLevelScenes(&level_, false);
  EXPECT_EQ(buttons_[0]->GetGlowMode(), SceneButton::kGlowDown);
  // A null level changes nothing: the cafe button stays as the previous call left it.
  map_.ShowLevelScenes(nullptr, true);
  EXPECT_TRUE(Shown(buttons_[0]));

  // Hiding never touches the final level's button; showing shows all.
  buttons_[3]->SetFlag(kFlagsShown, true);
  // The final level's button was hidden by the level calls above, so it had to be shown first for
  // this check to mean anything.
  map_.ShowSceneButtons(false);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Hidden(buttons_[i])) << i;
  EXPECT_TRUE(Shown(buttons_[3]));
  map_.ShowSceneButtons(true);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(Shown(buttons_[i])) << i;
}

// The profile and the level are two sources for the same counts. The profile fills only buttons
// whose scene is in the level, while the level's counters are written to the buttons by name, even
// for a scene it does not hold.
TEST_F(MapTest, CountsComeFromTheProfileOrTheLevel) {
  PlayerProfile profile;
  PlayerProfile::TextList items;
  items.Append("a");
  items.Append("b");
  profile.SetSceneItems("cafe", items, false);
  // Two stored items give cafe a count of 2. Garage is in the level but has no stored entry and
  // gets 10, the same number that the untouched bar button still shows.
  map_.SetSceneCountsFromProfile(&level_, &profile);
  EXPECT_EQ(buttons_[0]->GetItemCount(), 2);   // stored items
  EXPECT_EQ(buttons_[1]->GetItemCount(), 10);  // not in the level: unchanged
  EXPECT_EQ(buttons_[2]->GetItemCount(), 10);  // no entry: 10
  // A null profile has to be accepted; the counts are overwritten right after, so this call only
  // has to return.
  map_.SetSceneCountsFromProfile(&level_, nullptr);

  // The first token belongs to none of these three scenes, which is why cafe reads the second one.
  // Bar becomes 6 although the level has no bar scene.
  level_.SetSetsInScene("0,4,6,8");  // cafe 4, bar 6, garage 8
  map_.SetSceneCountsFromLevel(&level_);
  EXPECT_EQ(buttons_[0]->GetItemCount(), 4);
  EXPECT_EQ(buttons_[1]->GetItemCount(), 6);
  EXPECT_EQ(buttons_[2]->GetItemCount(), 8);
  EXPECT_EQ(buttons_[3]->GetItemCount(), 0);  // a name outside the table

  // Bar goes from 6 to 1 in the level, and UpdateSceneCount carries the new number to its button.
  level_.SubtractSetsLeft("bar", 5);
  map_.UpdateSceneCount(&level_, "bar");
  EXPECT_EQ(buttons_[1]->GetItemCount(), 1);
  // Writes the button's count directly and leaves the level's 8 alone. The following call with a
  // null level must therefore keep 99.
  map_.SetSceneCount("garage", 99);
  EXPECT_EQ(buttons_[2]->GetItemCount(), 99);
  map_.UpdateSceneCount(nullptr, "garage");
  EXPECT_EQ(buttons_[2]->GetItemCount(), 99);
}

TEST_F(MapTest, ClueNumberJoinsTheTextAndTheProfilesClues) {
  Label number, text;
  text.SetCaption("Clue");
  // An old caption shows that the label is emptied, not merely left alone, when there is no
  // profile to take the clues from.
  number.SetCaption("old");
  map_.SetClueNumberLabel(&number);
  map_.SetClueNumberText(&text);
  map_.ShowClueNumber();
  EXPECT_EQ(number.GetCaption(), "");  // no profile yet

  PlayerProfile profile;
  profile.SetClues(3);
  map_.SetProfile(&profile);
  map_.ShowClueNumber();
  EXPECT_EQ(number.GetCaption(), "Clue 3");
  // Without the text label the number is not shown on its own either: the caption becomes empty
  // although the profile still has 3 clues.
  map_.SetClueNumberText(nullptr);
  map_.ShowClueNumber();
  EXPECT_EQ(number.GetCaption(), "");
}

TEST_F(MapTest, ProfileGetsThePlayerFontAndTheRankLabelsAreBounded) {
  Font font;
  // The font is set before the profile because SetProfile is the step that hands it on to the
  // profile.
  map_.SetPlayerFont(&font);
  PlayerProfile profile;
  map_.SetProfile(&profile);
  EXPECT_EQ(profile.GetFont(), &font);
  // An index outside the labels gives null instead of reading past the array.
  EXPECT_EQ(map_.GetRankLabel(15), nullptr);
  EXPECT_EQ(map_.GetRankLabel(-1), nullptr);

  Label mission;
  map_.SetMissionPlayerName("nobody");  // no label: nothing
  map_.SetMissionPlayerNameLabel(&mission);
  map_.SetMissionPlayerName("Ann");
  EXPECT_EQ(mission.GetCaption(), "Ann");

  AllButton finale;
  map_.SetFinaleButton(&finale);
  map_.ShowFinaleButton(false);
  EXPECT_TRUE(Hidden(&finale));
  map_.ShowFinaleButton(true);
  EXPECT_TRUE(Shown(&finale));
}

// Walks the reveal through its states: 0 idle, 1 start, 2 labels fading in, 3 pause, 4 button
// fading in, and back to 0. The map only watches the alphas, so the test has to update the labels
// and the button itself, as their own frames would.
TEST_F(MapTest, RevealFadesTheLabelsThenTheFinishedButton) {
  Label labels[3];
  AllButton finished;
  for (int i = 0; i < 3; ++i) map_.SetUnlimitedLabel(i, &labels[i]);
  map_.SetFinishedButton(&finished);
  PlayerProfile profile;
  profile.SetUserName("Ann");
  // The profile is set before the reset because the reset builds label 1's caption from the user
  // name, "Ann" becoming "Ann!".
  map_.SetProfile(&profile);

  map_.ResetUnlimitedReveal();
  for (Label& label : labels) {
    EXPECT_EQ(label.GetAlpha(), 0.0f);
    EXPECT_TRUE(Hidden(&label));
  }
  EXPECT_EQ(labels[1].GetCaption(), "Ann!");
  EXPECT_EQ(finished.GetAlpha(), 0.0f);
  EXPECT_TRUE(Hidden(&finished));

  map_.UpdateUnlimitedReveal(0.1f);  // idle
  EXPECT_EQ(map_.GetRevealState(), 0);
  map_.SetRevealState(1);
  // State 1 lasts a single update, which shows the labels, starts their fade and moves on to state
  // 2.
  map_.UpdateUnlimitedReveal(0.1f);
  EXPECT_EQ(map_.GetRevealState(), 2);
  EXPECT_TRUE(Shown(&labels[2]));

  // The labels' own updates run the 2.4-second fade; the map waits for it.
  int frames = 0;
  // The labels are updated before the map, so the map sees the finished fade in the same frame: 24
  // frames of 0.1 make the 2.4 seconds.
  while (map_.GetRevealState() == 2 && frames < 100) {
    for (Label& label : labels) label.Update(0.1f);
    map_.UpdateUnlimitedReveal(0.1f);
    ++frames;
  }
  EXPECT_EQ(frames, 24);
  EXPECT_EQ(map_.GetRevealState(), 3);
  // The pause begins at its full 2 seconds; the frame that ended the fade is not taken off.
  EXPECT_FLOAT_EQ(map_.GetRevealTimer(), 2.0f);

  // Two seconds later the button fades in, still not clickable.
  for (int i = 0; i < 19; ++i) map_.UpdateUnlimitedReveal(0.1f);
  EXPECT_EQ(map_.GetRevealState(), 3);
  map_.UpdateUnlimitedReveal(0.2f);
  EXPECT_EQ(map_.GetRevealState(), 4);
  EXPECT_TRUE(finished.HasFlags(kFlagUpdate | kFlagRender));
  EXPECT_FALSE(finished.HasFlags(kFlagEvents));

  frames = 0;
  while (map_.GetRevealState() == 4 && frames < 100) {
    finished.Update(0.1f);
    map_.UpdateUnlimitedReveal(0.1f);
    ++frames;
  }
  EXPECT_EQ(map_.GetRevealState(), 0);
  // Shown needs the events flag as well, so the button becomes clickable only now that its fade is
  // over.
  EXPECT_TRUE(Shown(&finished));
  EXPECT_EQ(finished.GetAlpha(), 1.0f);
}

TEST_F(MapTest, RevealWaitsWithoutItsThirdLabelOrFinishedButton) {
  Label first;
  map_.SetUnlimitedLabel(0, &first);
  map_.SetRevealState(1);
  // Five seconds are more than twice the label fade. The first label reaches full alpha, but the
  // map stays in state 2 because it waits for the third.
  for (int i = 0; i < 50; ++i) {
    first.Update(0.1f);
    map_.UpdateUnlimitedReveal(0.1f);
  }
  EXPECT_EQ(map_.GetRevealState(), 2);
  EXPECT_EQ(first.GetAlpha(), 1.0f);

  Label third;
  // Setting alpha 1 stands in for a finished fade, as nothing updates this label in the loop
  // below.
  third.SetAlpha(1.0f);
  map_.SetUnlimitedLabel(2, &third);
  // Five seconds cover the end of state 2 and the 2-second pause. State 4 then holds, because
  // there is no finished button whose fade could end.
  for (int i = 0; i < 50; ++i) map_.UpdateUnlimitedReveal(0.1f);
  EXPECT_EQ(map_.GetRevealState(), 4);
}

// ---------------------------------------------------------------------------
// Scene buttons

TEST(SceneButtonTest, IdleGlowPulsesBetweenItsEnds) {
  struct Case {
    float alpha;
    int32_t mode;
    float nextAlpha;
    int32_t nextMode;
  };
  // The glow moves by 0.05 an update between 0.2 and 1 and turns at either end: 0.22 - 0.05 is
  // 0.17, held at 0.2, and 0.97 + 0.05 is 1.02, held at 1. A steady glow goes straight to 1 from
  // any alpha.
  const Case cases[] = {
      {0.22f, SceneButton::kGlowDown, 0.2f, SceneButton::kGlowUp},
      {0.5f, SceneButton::kGlowDown, 0.45f, SceneButton::kGlowDown},
      {0.97f, SceneButton::kGlowUp, 1.0f, SceneButton::kGlowDown},
      {0.5f, SceneButton::kGlowUp, 0.55f, SceneButton::kGlowUp},
      {0.3f, SceneButton::kGlowSteady, 1.0f, SceneButton::kGlowSteady},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.alpha);
    SceneButton button;
    ButtonParts parts;
    parts.Attach(&button);
    // Mode 0 comes from an unsteady glow, 2 from a steady one; 1 from a
    // turn at the bottom.
    if (c.mode == SceneButton::kGlowUp) {
      // SetGlow offers no way to ask for the rising mode, so the glow is put just above the lower
      // end and one update turns it: 0.21 - 0.05 falls below 0.2.
      parts.glow.SetAlpha(0.21f);
      button.Update(0.03f);
      ASSERT_EQ(button.GetGlowMode(), SceneButton::kGlowUp);
    } else {
      button.SetGlow(true, c.mode == SceneButton::kGlowSteady);
    }
    // Set after the mode, since the update that reaches the rising mode has changed the alpha
    // itself.
    parts.glow.SetAlpha(c.alpha);
    button.Update(0.03f);
    EXPECT_FLOAT_EQ(parts.glow.GetAlpha(), c.nextAlpha);
    EXPECT_EQ(button.GetGlowMode(), c.nextMode);
    EXPECT_TRUE(parts.glow.HasFlags(kFlagUpdate | kFlagRender));
    // An idle button draws only the first glow and keeps its name in the normal font.
    EXPECT_FALSE(parts.glow2.HasFlags(kFlagRender));
    EXPECT_EQ(parts.name.GetFont(), &parts.up);
  }
}

TEST(SceneButtonTest, CountLabelTakesTheFontOfItsSize) {
  struct Case {
    int32_t count;
    const char* text;
    bool large;
  };
  // The large font is used up to 99 and the small one from 100 on. Zero and negative counts are
  // shown as they are, in the large font.
  const Case cases[] = {{99, "99", true}, {100, "100", false}, {0, "0", true}, {-3, "-3", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    SceneButton button;
    ButtonParts parts;
    parts.Attach(&button);
    // Hidden beforehand, so the flags checked below must have been set by the button's Update.
    parts.count.SetFlag(kFlagsShown, false);
    button.SetItemCount(c.count);
    button.Update(0.03f);
    EXPECT_EQ(parts.count.GetCaption(), c.text);
    EXPECT_EQ(parts.count.GetFont(), c.large ? &parts.large : &parts.small);
    EXPECT_TRUE(parts.count.HasFlags(kFlagUpdate | kFlagRender));
  }
}

TEST(SceneButtonTest, HoveredButtonShowsBothGlowsAndTheOverFont) {
  SceneButton button;
  ButtonParts parts;
  parts.Attach(&button);
  // Covers x 10 to 109 and y 10 to 49, so the pointer at 20, 20 is on the button and at 300, 300
  // is off it.
  button.SetBounds(10, 10, 100, 40, true);
  parts.glow.SetAlpha(0.4f);
  parts.glow2.SetFlag(kFlagsShown, false);

  // Not hovered: events pass on and the state goes back to normal.
  EXPECT_FALSE(button.HandleEvent(Motion(20, 20)));
  EXPECT_EQ(button.GetState(), Button::kNormal);

  // Being hovered is set from outside and is separate from the pointer's place. The button takes a
  // motion only while this is set, even one beyond its bounds.
  button.SetHovered(true);
  EXPECT_TRUE(button.HandleEvent(Motion(20, 20)));
  EXPECT_EQ(button.GetState(), Button::kHover);
  button.Update(0.03f);
  EXPECT_EQ(parts.glow.GetAlpha(), 1.0f);
  EXPECT_TRUE(parts.glow2.HasFlags(kFlagUpdate | kFlagRender));
  EXPECT_EQ(parts.name.GetFont(), &parts.over);

  // Hovered but the pointer left: the look stays as it was.
  parts.name.SetFont(&parts.up);
  EXPECT_TRUE(button.HandleEvent(Motion(300, 300)));
  button.Update(0.03f);
  EXPECT_EQ(parts.name.GetFont(), &parts.up);

  button.SetHovered(false);
  button.Update(0.03f);
  EXPECT_FALSE(parts.glow2.HasFlags(kFlagRender));

  // Switching the glow off hides every part but keeps events.
  button.SetGlow(false, false);
  // The casts give the list a single element type; Image and Label pointers side by side would not
  // deduce one.
  for (Control* part : {static_cast<Control*>(&parts.glow), static_cast<Control*>(&parts.glow2),
                        static_cast<Control*>(&parts.back), static_cast<Control*>(&parts.name),
                        static_cast<Control*>(&parts.count)}) {
    EXPECT_FALSE(part->HasFlags(kFlagUpdate));
    EXPECT_FALSE(part->HasFlags(kFlagRender));
  }
}

TEST(SceneButtonTest, CursorIsTheHandUnlessDisabled) {
  SceneButton button;
  Cursor cursor;
  // The result tells whether the button set the cursor, so it is false without a cursor to set and
  // also while the button is disabled.
  EXPECT_FALSE(button.UpdateCursor(nullptr));
  EXPECT_TRUE(button.UpdateCursor(&cursor));
  button.SetState(Button::kDisabled);
  EXPECT_FALSE(button.UpdateCursor(&cursor));
}

// Values 30 and 200 leave the underlay drawn behind the overlay, while 0 and 299 hide it. In all
// four cases it stops receiving updates and events, so it cannot react while the overlay is open.
TEST(SceneButtonTest, ClickOpensTheOverlaysAndFreezesOrHidesTheUnderlay) {
  struct Case {
    int32_t value;
    bool underlayDrawn;
  };
  const Case cases[] = {{30, true}, {200, true}, {0, false}, {299, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    Game game;
    SceneButton button;
    Container underlay, overlay;
    Label overlay2;
    for (int side = 0; side < 4; ++side) overlay.SetAutoSide(side, 0);
    overlay.SetBounds(100, 50, 300, 200, true);
    // The pointer of the headless driver stands at 0, 0: only a child whose
    // bounds, moved by the overlay's place, touch that point is hovered.
    Button* near = new Button;
    // Moved by the overlay's 100, 50 this child covers 0 to 9 on both axes and contains the
    // pointer. The other child lands at 100, 50 and does not.
    near->SetBounds(-100, -50, 10, 10, true);
    Button* far = new Button;
    far->SetBounds(0, 0, 10, 10, true);
    // Starts out hovered to show that the click recomputes the state of each child and clears an
    // old hover, not only sets new ones.
    far->SetState(Button::kHover);
    overlay.AddChild(near);
    overlay.AddChild(far);
    // Both overlays start hidden, so their shown state after the click comes from OnClick.
    overlay.SetFlag(kFlagsShown, false);
    overlay2.SetFlag(kFlagsShown, false);
    button.SetUnderlay(&underlay);
    button.SetOverlay(&overlay);
    button.SetOverlay2(&overlay2);
    button.SetValue(c.value);
    button.SetOwner(&game);
    button.SetName("cafe");

    button.OnClick();
    EXPECT_EQ(underlay.HasFlags(kFlagRender), c.underlayDrawn);
    EXPECT_FALSE(underlay.HasFlags(kFlagUpdate));
    EXPECT_FALSE(underlay.HasFlags(kFlagEvents));
    EXPECT_TRUE(Shown(&overlay));
    EXPECT_TRUE(Shown(&overlay2));
    EXPECT_EQ(near->GetState(), Button::kHover);
    EXPECT_EQ(far->GetState(), Button::kNormal);
  }
  // Without any links the click does nothing.
  SceneButton bare;
  bare.OnClick();
}

}  // namespace
