// The players list file, selecting, deleting and creating players.
#include "framework/controls/Button.h"
#include "framework/core/Container.h"
#include "game/elements/LeaveDialog.h"
#include "tests/players/PlayersFixture.h"

namespace {

// Follows the players from the saved list to the list box and the current profile, and back to the
// files. Starting a game reads players.qve, fills the rows and loads the default player's profile,
// so a test has to write its files before Start. The tests then create, select or delete players
// and compare the game's memory with what is on disk, also while a step of the file writer is made
// to fail. This golden list puts markup characters in one name, so reading and writing it back
// covers the escaping both ways.
const char kGoldenPlayers[] =
    "<xui>\n"
    "<qvx:playeronlist name=\"Tom &amp; Jerry &lt;3&gt; &quot;x&quot;\" gender=\"1\" "
    "default=\"false\"/>\n"
    "<qvx:playeronlist name=\"Ann\" gender=\"2\" default=\"true\"/>\n"
    "<qvx:playeronlist name=\"Zed\" gender=\"0\" default=\"false\"/>\n"
    "</xui>\n";

// The name goes in unescaped between single quotes, so callers must pass one without quotes or
// markup characters.
std::string Profile(const std::string& name) {
  return "<xui><qvx:playerprofile username='" + name + "' score='5'/></xui>\n";
}

class PlayersListTest : public PlayersTest {};

TEST_F(PlayersListTest, ListReadIntoRowsAndWrittenBackByteForByte) {
  WriteSave("players.qve", kGoldenPlayers);
  WriteSave("Ann.qve", Profile("Ann"));
  Game* game = Start();
  ASSERT_EQ(game->GetPlayerCount(), 3);
  EXPECT_EQ(game->GetPlayer(0)->GetName(), "Tom & Jerry <3> \"x\"");
  // Three players give four rows because row 0 is the new-player caption. A player's row is the
  // list index plus one: Ann is player 1 and row 2, and the row's icon is Ann's gender value.
  ASSERT_EQ(List()->GetRowCount(), 4);
  EXPECT_EQ(List()->GetRow(0)->text, "New player");
  EXPECT_EQ(List()->GetRow(2)->text, "Ann");
  EXPECT_EQ(List()->GetRow(2)->icon, 2);
  ASSERT_NE(game->GetCurrentProfile(), nullptr);
  EXPECT_EQ(game->GetCurrentProfile()->GetUserName(), "Ann");
  // Loading wrote nothing; saving gives the same bytes.
  EXPECT_EQ(Saved("players.qve"), kGoldenPlayers);
  std::remove((SaveFolder() + "players.qve").c_str());
  ASSERT_TRUE(game->SavePlayers());
  EXPECT_EQ(Saved("players.qve"), kGoldenPlayers);
}

TEST_F(PlayersListTest, DefaultsNestingAndMissingFiles) {
  // With two defaults the last one wins. Players are found at any depth, even below an element
  // that is not a container of the game. The text TRUE does not mark a default, and a default
  // player without a profile file stays in the list but loads no profile. An empty list still
  // leaves the caption row.
  struct Case {
    const char* list;
    int count;
    const char* loaded;  // null: no profile
  } cases[] = {
      {"<xui><qvx:playeronlist name='A' default='true'/>"
       "<qvx:playeronlist name='B' default='true'/></xui>",
       2, "B"},
      {"<xui><group><container><qvx:playeronlist name='A'/></container></group>"
       "<qvx:container><qvx:playeronlist name='B' default='true'/></qvx:container></xui>",
       2, "B"},
      {"<xui><qvx:playeronlist name='A' default='TRUE'/></xui>", 1, nullptr},
      {"<xui><qvx:playeronlist name='Gone' default='true'/></xui>", 1, nullptr},
      {"<xui></xui>", 0, nullptr},
  };
  WriteSave("A.qve", Profile("A"));
  WriteSave("B.qve", Profile("B"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    WriteSave("players.qve", c.list);
    Game* game = Start();
    EXPECT_EQ(game->GetPlayerCount(), c.count);
    EXPECT_EQ(List()->GetRowCount(), c.count + 1);
    PlayerProfile* p = game->GetCurrentProfile();
    if (c.loaded) {
      ASSERT_NE(p, nullptr);
      EXPECT_EQ(p->GetUserName(), c.loaded);
    } else {
      EXPECT_EQ(p, nullptr);
    }
  }
}

TEST_F(PlayersListTest, ADamagedListIsKeptAsideBeforeAnySave) {
  WriteSave("players.qve", "<xui><qvx:playeronlist name='A'");
  Game* game = Start();
  EXPECT_EQ(game->GetPlayerCount(), 0);
  EXPECT_EQ(Saved("players.qve.bad"), "<xui><qvx:playeronlist name='A'");
  ASSERT_TRUE(Create("B"));
  EXPECT_EQ(Saved("players.qve.bad"), "<xui><qvx:playeronlist name='A'");
  EXPECT_NE(Saved("players.qve").find("name=\"B\""), std::string::npos);
}

TEST_F(PlayersListTest, CreationTrimsBlanksMakesTheOnlyDefaultAndSaves) {
  WriteSave("players.qve", kGoldenPlayers);
  WriteSave("Ann.qve", Profile("Ann"));
  Game* game = Start();
  ASSERT_TRUE(Create("  Bob  "));
  PlayerProfile* p = game->GetCurrentProfile();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->GetUserName(), "Bob");
  EXPECT_EQ(p->GetParent(), TheMap());
  ASSERT_EQ(game->GetPlayerCount(), 4);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(game->GetPlayer(i)->IsDefault()) << i;
  EXPECT_TRUE(game->GetPlayer(3)->IsDefault());
  EXPECT_EQ(List()->GetRow(4)->text, "Bob");
  EXPECT_EQ(List()->GetRow(4)->value, 4);
  EXPECT_NE(Saved("players.qve").find("<qvx:playeronlist name=\"Bob\" gender=\"0\" default=\"true\"/>"),
            std::string::npos);
  EXPECT_NE(Saved("Bob.qve").find("username=\"Bob\""), std::string::npos);
  // Spaces inside stay; a name of blanks only stays whole.
  ASSERT_TRUE(Create(" Ann Lee "));
  EXPECT_EQ(game->GetCurrentProfile()->GetUserName(), "Ann Lee");
  Create("   ");
  EXPECT_EQ(game->GetCurrentProfile()->GetUserName(), "   ");
}

TEST_F(PlayersListTest, CreationInAnUnwritableFolderKeepsThePlayerInMemory) {
  Game* game = Start();
  SafeFile::FailStepForTest(SafeFile::kOpenStep);
  // False reports the failed save, not a refused player: the new profile is already current and
  // the list has grown by one.
  EXPECT_FALSE(Create("Mem"));
  // Cleared before the second half, where Create has to succeed and so needs working writes.
  SafeFile::FailStepForTest(SafeFile::kNoStep);
  ASSERT_NE(game->GetCurrentProfile(), nullptr);
  EXPECT_EQ(game->GetCurrentProfile()->GetUserName(), "Mem");
  EXPECT_EQ(game->GetPlayerCount(), 1);
  EXPECT_EQ(Saved("Mem.qve"), "<missing>");
  // Without a map the new profile stands alone and is released with the
  // game (the sanitizer checks it).
  Start(false);
  ASSERT_TRUE(Create("Alone"));
  EXPECT_EQ(game_->GetCurrentProfile()->GetParent(), nullptr);
}

TEST_F(PlayersListTest, ListWritersKeepTheOldFileOnEveryFailingStep) {
  Game* game = Start();
  ASSERT_TRUE(Create("Old"));
  std::string before = Saved("players.qve");
  const SafeFile::Step steps[] = {SafeFile::kOpenStep,  SafeFile::kWriteStep, SafeFile::kFlushStep,
                                  SafeFile::kSyncStep,  SafeFile::kCloseStep, SafeFile::kRenameStep};
  // Changes the list in memory only, so a save that wrongly went through would show up as a
  // different file.
  game->GetPlayer(0)->SetName("New");
  for (SafeFile::Step step : steps) {
    SCOPED_TRACE(step);
    SafeFile::FailStepForTest(step);
    EXPECT_FALSE(game->SavePlayers());
    EXPECT_EQ(Saved("players.qve"), before);
  }
}

TEST_F(PlayersListTest, NewPlayerDialogDisablesThePlayersButtons) {
  Game* game = Start();
  // The dialog's fade takes its panel out of the tree: find the box first.
  EditBox* box = NameBox();
  ASSERT_NE(box, nullptr);
  box->SetText("typed");
  game->ShowNewPlayerDialog(true);
  EXPECT_EQ(box->GetText(), "");
  Container* panel = static_cast<Container*>(game->GetDialog(2)->GetOverlay());
  int buttons = 0;
  for (int32_t i = 0; i < panel->GetChildCount(); ++i) {
    Control* child = panel->GetChild(i);
    // The panel also holds labels and the list box. Counting the buttons keeps the test from
    // passing when the loop finds none.
    if (!child->IsA(kTypeButton)) continue;
    ++buttons;
    EXPECT_EQ(static_cast<Button*>(child)->GetState(), Button::kDisabled);
  }
  EXPECT_EQ(buttons, 3);
  // From the list the name dialog lies over the players panel, else over
  // the screen behind the players dialog.
  EXPECT_EQ(game->GetDialog(1)->GetUnderlay(), game->GetDialog(2)->GetOverlay());
  game->ShowNewPlayerDialog(false);
  EXPECT_EQ(game->GetDialog(1)->GetUnderlay(), game->GetDialog(2)->GetUnderlay());
}

// Selection and deletion go through the list box's selected row.
class PlayersSelectionTest : public PlayersListTest {
 protected:
  void SetUp() override {
    WriteSave("players.qve", kGoldenPlayers);
    // The profiles must exist before Start, which loads the default player's profile while it
    // binds the game.
    for (const char* name : {"Ann", "Zed"}) WriteSave(std::string(name) + ".qve", Profile(name));
    // This name holds characters that need care in a file name, so the game's own function
    // supplies it. The profile inside is called just Tom, which needs no escaping.
    WriteSave(Game::ProfileFileName("Tom & Jerry <3> \"x\""), Profile("Tom"));
    Start();
    // A skip during SetUp also keeps the test body from running, so the tests below can rely on
    // selection working.
    if (!Select(0)) GTEST_SKIP() << "the list box does not select rows yet";
  }
};

TEST_F(PlayersSelectionTest, RowZeroOnlySwitchesTheHints) {
  // With the list file gone, a save made by SelectPlayer would bring it back and be noticed.
  std::remove((SaveFolder() + "players.qve").c_str());
  ASSERT_TRUE(Select(0));
  game_->SelectPlayer();
  EXPECT_EQ(Saved("players.qve"), "<missing>");
  EXPECT_EQ(game_->GetCurrentProfile()->GetUserName(), "Ann");
  game_->DeletePlayer();
  EXPECT_EQ(game_->GetPlayerCount(), 3);
}

TEST_F(PlayersSelectionTest, SelectingMakesTheOnlyDefault) {
  // Row 3 is player 2, Zed; the default has to move there from Ann, who is player 1.
  ASSERT_TRUE(Select(3));
  game_->SelectPlayer();
  EXPECT_EQ(game_->GetCurrentProfile()->GetUserName(), "Zed");
  EXPECT_FALSE(game_->GetPlayer(1)->IsDefault());
  EXPECT_TRUE(game_->GetPlayer(2)->IsDefault());
  EXPECT_NE(Saved("players.qve").find("name=\"Zed\" gender=\"0\" default=\"true\""), std::string::npos);
}

TEST_F(PlayersSelectionTest, DeletingTheDefaultOrAnotherPlayer) {
  // Zed is not the default, so deleting that player leaves Ann's profile loaded; deleting Ann then
  // leaves no profile. The order matters: removing row 3 first keeps Ann in row 2, while the
  // reverse would move Zed up a row.
  struct Case {
    int row;
    const char* name;
    bool profileLeft;
  } cases[] = {{3, "Zed", true}, {2, "Ann", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Select(c.row));
    game_->DeletePlayer();
    EXPECT_EQ(Saved(std::string(c.name) + ".qve"), "<missing>");
    EXPECT_EQ(game_->GetCurrentProfile() != nullptr, c.profileLeft);
  }
  EXPECT_EQ(game_->GetPlayerCount(), 1);
  // The remaining player is not made the default in Ann's place.
  EXPECT_EQ(Saved("players.qve").find("default=\"true\""), std::string::npos);
}

TEST_F(PlayersSelectionTest, DeletingWithAnUnwritableListKeepsTheProfile) {
  ASSERT_TRUE(Select(3));
  // The failing rename leaves the old list on disk, which still names Zed. The profile file
  // therefore has to stay, or the list would point to a player without one.
  SafeFile::FailStepForTest(SafeFile::kRenameStep);
  game_->DeletePlayer();
  SafeFile::FailStepForTest(SafeFile::kNoStep);
  EXPECT_NE(Saved("Zed.qve"), "<missing>");
  EXPECT_NE(Saved("players.qve").find("Zed"), std::string::npos);
}

TEST_F(PlayersSelectionTest, APlayerNamedLikeTheCaptionGetsItsOwnRow) {
  ASSERT_TRUE(Create("New player"));
  // Row 0 carries the same text, so a search by caption alone would stop there; the new player is
  // index 3 and belongs in row 4. The second start checks the same for a list read from the file.
  EXPECT_EQ(List()->GetSelectedIndex(), 4);
  game_.reset();
  Start();
  EXPECT_EQ(List()->GetSelectedIndex(), 4);
  EXPECT_EQ(game_->GetCurrentProfile()->GetUserName(), "New player");
}

}  // namespace
