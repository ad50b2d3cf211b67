// The demo's high-score dialog and default table, bound as the game binds
// the environment at start-up.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "driver/ResourceSource.h"
#include "framework/controls/Button.h"
#include "game/app/Game.h"
#include "game/elements/HScoreRow.h"
#include "game/elements/HScoreTable.h"
#include "game/elements/LeaveDialog.h"
#include "tests/app/ScopedEnv.h"
#include "tests/app/TempFolder.h"

namespace {

// Climbs the parent links from node, so a node counts as inside itself and a null node gives
// false.
bool Contains(Node* root, Node* node) {
  for (Node* n = node; n; n = n->GetParent()) {
    if (n == root) return true;
  }
  return false;
}

TEST(DemoHighScoresTest, DialogThirtyNineHoldsTheDefaultTable) {
  ASSERT_EQ(AddLibrarySource("demo", QV_DEMO_RESOURCES), 1);
  SetCurrentSource("demo");
  TempFolder user;
  // Set before the Game exists, so that a save folder derived from this variable falls inside the
  // temporary one.
  ScopedEnv data("XDG_DATA_HOME", (user.path() + "xdg").c_str());
  {
    // The inner block destroys the Game before its resource source is removed and the environment
    // and folder are restored.
    Game game;
    game.BindUi("envs.qve");
    HScoreTable* table = game.GetHighScoreTable();
    ASSERT_NE(table, nullptr);
    ASSERT_NE(game.GetDialog(39), nullptr);
    EXPECT_TRUE(Contains(game.GetDialog(39)->GetOverlay(), table));
    ASSERT_EQ(table->GetChildCount(), 12);
    // Starts above any expected score so the first row passes; equal neighbours are allowed, since
    // the order is only non-increasing.
    int previous = 1 << 30;
    for (int i = 0; i < 12; ++i) {
      HScoreRow* row = static_cast<HScoreRow*>(table->GetChild(i));
      EXPECT_LE(row->GetScore(), previous);
      previous = row->GetScore();
      EXPECT_NE(row->GetFont(), nullptr);
      EXPECT_NE(row->GenderIcon(), nullptr);
      // Ten of the twelve rows are shown at once, so rows 10 and 11 start hidden.
      EXPECT_EQ(row->HasFlags(kFlagsShown), i < 10);
    }
    table->UpdateArrowButtons();
    ASSERT_NE(table->GetArrowButton(0), nullptr);
    ASSERT_NE(table->GetArrowButton(1), nullptr);
    EXPECT_EQ(table->GetArrowButton(0)->GetState(), Button::kNormal);
    table->Scroll(5);
    // With 12 rows and 10 visible, the last valid first row is 12 - 10 = 2, so scrolling by 5
    // stops there.
    EXPECT_EQ(table->GetFirstVisibleRow(), 2);
    // The default went into the save folder as the game writes it.
    EXPECT_EQ(TempFolder::Read(game.GetSaveFolder() + "highscore.qve"), game.HighScoreText());
  }
  RemoveSource("demo");
}

}  // namespace
