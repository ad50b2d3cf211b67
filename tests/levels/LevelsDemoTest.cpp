// The bundled demo data through the game object: the environment's main
// menu, map, final level and level-complete panel are wired to every part
// they name, the levels' dialogs are in their places, the level sets load,
// and the demo's clock is solved by a drag round its face.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <set>
#include <string>

#include "LevelsTesting.h"
#include "driver/ResourceSource.h"
#include "framework/controls/Image.h"
#include "framework/controls/Label.h"
#include "framework/core/Container.h"
#include "framework/core/TypeFinder.h"
#include "game/app/Game.h"
#include "game/app/GameFinders.h"
#include "game/elements/AllButton.h"
#include "game/elements/FinaleClock.h"
#include "game/elements/FinaleHotspot.h"
#include "game/elements/FinaleLevel.h"
#include "game/elements/ImageFader.h"
#include "game/elements/Level.h"
#include "game/elements/Levels.h"
#include "game/elements/MainMenu.h"
#include "game/elements/Map.h"
#include "game/elements/PlayerProfile.h"
#include "game/elements/QuitButton.h"
#include "game/elements/SceneButton.h"
#include "game/elements/WinContainer.h"
#include "tests/support/DemoSources.h"

namespace {

// Every test here gets a fresh Game bound to the demo's envs.qve document and looks up what it
// examines by type below the environment root. The game works on a profile that belongs to the
// fixture, lent through LevelsTestAccess, so a test can set the level, rank or level list and then
// read back what the game wrote. Pointers that a test goes on to use are checked with ASSERT,
// while parts that only have to be wired use EXPECT, so one run can report several of them.
class LevelsDemoTest : public testing::Test {
 protected:
  // The sources have to be open before BindUi reads its document from them. A fatal failure here
  // makes gtest skip the test body but still run TearDown, so TearDown cannot count on a game
  // being there.
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(demo_.Open());
    game_.reset(new Game);
    game_->BindUi("envs.qve");
    root_ = game_->GetEnvironmentRoot();
    ASSERT_NE(root_, nullptr);
    LevelsTestAccess::SetProfile(*game_, &profile_);
  }
  // Undoes SetUp backwards: the borrowed profile is taken out of the game, then the game goes
  // while the demo sources are still open, and the sources close last.
  void TearDown() override {
    if (game_) LevelsTestAccess::SetProfile(*game_, nullptr);  // the test's own
    game_.reset();
    demo_.Close();
  }

  // A text of the document: set, and no unresolved "@" key.
  static void ExpectText(const std::string& text, const std::string& what) {
    EXPECT_FALSE(text.empty()) << what;
    // Comparing at most one character works for an empty text too: it merely differs from "@", so
    // an empty text is reported by the check above alone.
    EXPECT_NE(text.compare(0, 1, "@"), 0) << what << ": " << text;
  }

  // Members are destroyed in reverse order, so the profile would go before the game that points to
  // it. TearDown therefore releases the game explicitly instead of leaving it to the destructors.
  DemoSources demo_;
  std::unique_ptr<Game> game_;
  Node* root_ = nullptr;
  PlayerProfile profile_;
};

TEST_F(LevelsDemoTest, MainMenuHasEveryPart) {
  MainMenu* menu = FindFirst<MainMenu>(root_);
  ASSERT_NE(menu, nullptr);
  for (int i = 0; i < MainMenu::kImageCount; ++i) EXPECT_NE(menu->GetImage(i), nullptr) << i;
  for (int i = 0; i < MainMenu::kButtonCount; ++i) EXPECT_NE(menu->GetButton(i), nullptr) << i;
  EXPECT_NE(menu->GetPlayerNameLabel(), nullptr);
  // The ASSERT ends the whole test at the first null fader, because the next lines follow the
  // pointer.
  for (int i = 0; i < MainMenu::kFaderCount; ++i) {
    SCOPED_TRACE(i);
    ImageFader* fader = menu->GetFader(i);
    ASSERT_NE(fader, nullptr);
    EXPECT_NE(fader->GetImage(), nullptr);
    EXPECT_NE(fader->GetLabel(), nullptr);
  }
  EXPECT_EQ(menu->GetButton(1)->GetValue(), 326);
  // The choices of the menu by their commands.
  std::set<int32_t> values;
  // Searches the menu's whole set of AllButton elements by type, so a choice counts whether or not
  // it is one of the indexed buttons above.
  DynArray<AllButton*> buttons = FindAll<AllButton>(menu);
  for (int32_t i = 0; i < buttons.GetCount(); ++i) values.insert(buttons[i]->GetValue());
  // A set holds each value once, so a count of 1 means that at least one button carries the
  // command. Two buttons sharing a command would still pass.
  for (int32_t value : {299, 326, 6, 30, 200, 312}) EXPECT_EQ(values.count(value), 1u) << value;
  EXPECT_NE(FindFirst<QuitButton>(menu), nullptr);
  // The sliding picture waits invisible at x 227.
  EXPECT_EQ(menu->GetImage(MainMenu::kSlidingImage)->GetAlpha(), 0.0f);
  EXPECT_EQ(menu->GetImage(MainMenu::kSlidingImage)->GetStoredBounds().x, 227);
}

TEST_F(LevelsDemoTest, MapHoldsAButtonPerSceneTwoOfThemOverlapping) {
  Map* map = FindFirst<Map>(root_);
  ASSERT_NE(map, nullptr);
  EXPECT_NE(map->GetPlayerFont(), nullptr);
  ASSERT_NE(map->GetFinaleButton(), nullptr);
  EXPECT_EQ(map->GetFinaleButton()->GetValue(), 323);
  EXPECT_NE(map->GetFinishedButton(), nullptr);
  EXPECT_NE(map->GetMissionPlayerNameLabel(), nullptr);
  EXPECT_NE(map->GetClueNumberLabel(), nullptr);
  ASSERT_NE(map->GetClueNumberText(), nullptr);
  ExpectText(map->GetClueNumberText()->GetCaption(), "clue text");
  for (int i = 0; i < Map::kRankLabelCount; ++i) {
    ASSERT_NE(map->GetRankLabel(i), nullptr) << i;
    ExpectText(map->GetRankLabel(i)->GetCaption(), "rank " + std::to_string(i + 1));
  }
  for (int i = 0; i < Map::kUnlimitedLabelCount; ++i) EXPECT_NE(map->GetUnlimitedLabel(i), nullptr);

  std::set<std::string> names;
  std::vector<Rect> places;
  // The map's children can be of other kinds, so the type code is checked before the static_cast,
  // which checks nothing itself.
  for (int32_t i = 0; i < map->GetChildCount(); ++i) {
    Control* child = map->GetChild(i);
    if (!child->IsA(kTypeSceneButton)) continue;
    SceneButton* button = static_cast<SceneButton*>(child);
    SCOPED_TRACE(button->GetName());
    names.insert(button->GetName());
    places.push_back(button->GetStoredBounds());
    for (int k = 0; k < SceneButton::kImageCount; ++k) EXPECT_NE(button->GetImage(k), nullptr) << k;
    for (int k = 0; k < SceneButton::kLabelCount; ++k) EXPECT_NE(button->GetLabel(k), nullptr) << k;
    for (int k = 0; k < SceneButton::kFontCount; ++k) EXPECT_NE(button->GetFont(k), nullptr) << k;
    // Fonts 2 and 3 are the name's hovered and normal fonts. If both were the same font, hovering
    // would not change the look of the name.
    EXPECT_NE(button->GetFont(2), button->GetFont(3));
    EXPECT_EQ(button->GetOwner(), game_.get());
  }
  // Comparing whole sets catches a scene that is absent as well as one too many; a repeated name
  // would collapse into one entry.
  EXPECT_EQ(names, (std::set<std::string>{"cafe", "bar", "garage", "library", "backyard"}));
  // Starting b at a + 1 visits each pair of buttons once, which makes 10 pairs for five buttons,
  // and never compares a button with itself.
  int overlaps = 0;
  for (size_t a = 0; a < places.size(); ++a)
    for (size_t b = a + 1; b < places.size(); ++b) {
      const Rect &p = places[a], &q = places[b];
      // The strict comparisons leave out rectangles that only touch: with x 0 and width 10 beside
      // x 10, the test 10 < 10 fails. The resulting bool adds 0 or 1 to the count.
      overlaps += p.x < q.x + q.width && q.x < p.x + p.width && p.y < q.y + q.height &&
                  q.y < p.y + p.height;
    }
  EXPECT_EQ(overlaps, 1);
}

// The profile's list number picks the level set, so it has to be set before LoadLevels. List 0
// puts cafe in the first level and garage in the second; list 1 has library and bar in those
// places.
TEST_F(LevelsDemoTest, LevelSetsLoadWithTheirScenes) {
  struct Case {
    int32_t list;
    const char* first;
    const char* second;
  };
  for (const Case& c : {Case{0, "cafe", "garage"}, Case{1, "library", "bar"}}) {
    SCOPED_TRACE(c.list);
    profile_.SetLevelsList(c.list);
    profile_.SetLevel(1);
    game_->LoadLevels(false);
    Levels* levels = LevelsTestAccess::GetLevels(*game_);
    ASSERT_NE(levels, nullptr);
    // Fatal because the loop below takes children 0 and 1 and casts them without another check.
    ASSERT_EQ(levels->GetChildCount(), 2);
    for (int32_t i = 0; i < 2; ++i) {
      Level* level = static_cast<Level*>(levels->GetChild(i));
      EXPECT_EQ(level->GetSceneCount(), 2);
      EXPECT_EQ(level->GetBonus(), "match1");
      // Clues count from 1 while children count from 0, so child 0 holds clue 1 and child 1 holds
      // clue 2.
      EXPECT_EQ(level->GetClue(), i + 1);
      EXPECT_EQ(level->GetObjects(), 20);
      EXPECT_EQ(level->GetTime(), 900.0f);
      EXPECT_TRUE(level->HasScene(i == 0 ? c.first : c.second));
    }
    EXPECT_EQ(profile_.GetPickedObjects(), 20);
  }
  // The flag decides what the next LoadLevels builds, so it is set first. The levels and the
  // current level are then fetched anew rather than kept from the loads above.
  LevelsTestAccess::SetUnlimited(*game_, true);
  game_->LoadLevels(false);
  Level* level = LevelsTestAccess::GetCurrentLevel(*game_);
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(LevelsTestAccess::GetLevels(*game_)->GetMode(), Levels::kModeUnlimited);
  EXPECT_EQ(level->GetSceneCount(), 5);
  EXPECT_EQ(level->GetSetsLeftByName("backyard"), 12);
  EXPECT_EQ(profile_.GetPickedObjects(), 52);
}

TEST_F(LevelsDemoTest, FinalLevelIsWiredAndItsClockSolvesByADrag) {
  FinaleLevel* finale = FindFirst<FinaleLevel>(root_);
  ASSERT_NE(finale, nullptr);
  EXPECT_NE(finale->GetScene(0), nullptr);
  EXPECT_NE(finale->GetScene(1), nullptr);
  EXPECT_NE(finale->GetTicket(), nullptr);
  EXPECT_NE(finale->GetDresserScene(), nullptr);
  EXPECT_NE(finale->GetNewspaper(), nullptr);
  EXPECT_NE(finale->GetTicketHotspot(), nullptr);
  EXPECT_NE(finale->GetSound(), nullptr);
  for (int i = 0; i < FinaleLevel::kLabelCount; ++i) EXPECT_NE(finale->GetLabel(i), nullptr) << i;
  for (int i = 0; i < FinaleLevel::kResultLabelCount; ++i)
    EXPECT_NE(finale->GetResultLabel(i), nullptr) << i;
  for (int i = 0; i < FinaleLevel::kStringCount; ++i)
    ExpectText(finale->GetString(i), "text " + std::to_string(i));

  FinaleClock* clock = FindFirst<FinaleClock>(finale);
  ASSERT_NE(clock, nullptr);
  EXPECT_EQ(clock->GetFinaleLevel(), finale);
  EXPECT_NE(clock->GetImageContainer(), nullptr);
  EXPECT_NE(clock->GetImage(), nullptr);
  EXPECT_NE(clock->GetLargeHand(), nullptr);

  // Collects the order numbers of the counter hotspots, to be compared as a whole after the loop
  // whatever order the finder returns them in.
  std::set<int32_t> orders;
  int nextScenes = 0;
  // This finder returns plain nodes selected by type code, which is what makes the cast in the
  // loop valid.
  DynArray<Node*> hotspots = TypeFinder().FindAll(finale, kTypeFinaleHotspot);
  for (int32_t i = 0; i < hotspots.GetCount(); ++i) {
    FinaleHotspot* hotspot = static_cast<FinaleHotspot*>(hotspots[i]);
    EXPECT_EQ(hotspot->GetFinaleLevel(), finale);
    // Only counter hotspots have to be linked to the clock and to an image; the other action types
    // are checked for their final level alone.
    if (hotspot->GetActionType() == FinaleHotspot::kActionCounter) {
      orders.insert(hotspot->GetOrder());
      EXPECT_EQ(hotspot->GetClock(), clock);
      EXPECT_NE(hotspot->GetImage(), nullptr);
    }
    nextScenes += hotspot->GetActionType() == FinaleHotspot::kActionNextScene ||
                  hotspot->GetActionType() == FinaleHotspot::kActionNextSceneImage;
  }
  // The orders must run from 1 to 4 without a gap. A repeated order would not show, since the set
  // keeps one of each.
  EXPECT_EQ(orders, (std::set<int32_t>{1, 2, 3, 4}));
  EXPECT_GE(nextScenes, 1);

  // The clock's parent puts the face centre at 292, 203.
  finale->Reset();
  // The press lands 80 pixels to the right of the face centre, 372 - 292, which is angle 0 of the
  // circle that the drag follows.
  ASSERT_TRUE(clock->HandleEvent(Press(372, 203)));
  const double kPi = 3.14159265358979323846;
  // Moves in steps of 5 degrees and stops as soon as the clock is solved. The limit of 185 ends
  // the loop for a clock that never gets there, and the state check below then fails.
  for (int degrees = 5; degrees <= 185 && clock->GetState() != FinaleClock::kSolved; degrees += 5) {
    double a = degrees * kPi / 180.0;
    // The sine is subtracted because screen y grows downward, so the drag runs anticlockwise: 90
    // degrees gives 292, 123 and 180 degrees gives 212, 203.
    clock->HandleEvent(Motion(static_cast<int>(std::lround(292.0 + 80.0 * std::cos(a))),
                              static_cast<int>(std::lround(203.0 - 80.0 * std::sin(a))), true));
  }
  EXPECT_EQ(clock->GetState(), FinaleClock::kSolved);
  EXPECT_EQ(clock->GetHandPosition(), 18);
}

TEST_F(LevelsDemoTest, PanelAndTheLevelsDialogsAreInPlace) {
  WinContainer* panel = FindFirst<WinContainer>(root_);
  ASSERT_NE(panel, nullptr);
  for (int i = 0; i < WinContainer::kLabelCount; ++i) EXPECT_NE(panel->GetLabel(i), nullptr) << i;
  EXPECT_NE(panel->GetSplashImage(), nullptr);
  EXPECT_NE(panel->GetSfx(), nullptr);
  ExpectText(panel->GetString(0), "yes");
  ExpectText(panel->GetString(1), "maybe");
  for (int n : {40, 41, 45, 46, 60, 67}) EXPECT_NE(game_->GetDialog(n), nullptr) << n;

  // Its texts for a level 2 with its label 1 as the title.
  Map* map = FindFirst<Map>(root_);
  // FillTexts draws on both the profile and the map, so both are handed over before it is called.
  panel->SetProfile(&profile_);
  panel->SetMap(map);
  profile_.SetLevel(2);
  profile_.SetRank(1);
  panel->FillTexts();
  // With the profile at level 2 the title ends in "#1", so the number shown is one below the
  // profile's level.
  EXPECT_EQ(panel->GetLabel(0)->GetCaption(), panel->GetLabel(1)->GetCaption() + " #1");
  // Ranks count from 1 and the map's rank labels from 0, so rank 1 takes label 0.
  EXPECT_EQ(panel->GetLabel(12)->GetCaption(), map->GetRankLabel(0)->GetCaption() + " / QVX 1");
}

}  // namespace
