// The game's loaders of match boards and the jigsaw puzzle, against an
// environment with a match-game screen and a jigsaw screen.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <string>
#include <vector>

#include "MatchFixture.h"
#include "driver/ResourceSource.h"
#include "game/app/Game.h"
#include "game/app/GameFinders.h"
#include "game/elements/JswGame.h"
#include "game/elements/JswPuzzle.h"
#include "game/elements/JswTray.h"
#include "game/elements/Level.h"
#include "game/elements/MatchBoard.h"
#include "game/elements/MatchGame.h"
#include "game/elements/PlayerProfile.h"
#include "game/elements/Tile.h"
#include "tests/app/TempFolder.h"

using namespace match_test;

namespace {

// Loads board and puzzle documents into the live controls of a bound environment and checks what
// those controls hold afterwards. The fixture writes the documents to a temporary folder, binds
// the environment and finds the live board, tray and screens in its tree. Each load replaces the
// content of these controls while the controls themselves stay, so the pointers found in SetUp
// remain usable through a test. Level boards take a further path: the name comes from the level
// and the clue from the profile, both handed over with SetBoardSources.
const char kEnvironment[] =
    "<xui>\n"
    "<texture id='own_back'/><texture id='own_hi'/><texture id='own_sel'/>\n"
    "<qvx:matchgame id='mg' x='0' y='0' w='800' h='600'>\n"
    "  <qvx:matchboard id='board' tileback='own_back' highlight='own_hi' select='own_sel'/>\n"
    "</qvx:matchgame>\n"
    "<qvx:jswgame id='jg' x='0' y='0' w='800' h='600'>\n"
    "  <qvx:jswpuzzle id='jp' tx='100' ty='50'/>\n"
    "  <qvx:piecelist id='pl' puzzle='jp' x='600' y='50'/>\n"
    "</qvx:jswgame>\n"
    "</xui>\n";

// A board with its own three textures and four tiles, 1 to 4.
const char kBoardA[] =
    "<xui><texture id='a_back'/><texture id='a_hi'/><texture id='a_sel'/>\n"
    "<qvx:matchboard type='samecolor' pairscount='12' tileback='a_back' highlight='a_hi'"
    " select='a_sel'>\n"
    "<qvx:tile value='1' w='80' h='80'/><qvx:tile value='2' w='80' h='80'/>"
    "<qvx:tile value='1' w='80' h='80'/><qvx:tile value='4' w='80' h='80'/>\n"
    "</qvx:matchboard></xui>\n";

// A board without textures and three tiles, 11 to 13.
const char kBoardB[] =
    "<xui><qvx:matchboard type='sametype'>\n"
    "<qvx:tile value='11'/><qvx:tile value='12'/><qvx:tile value='13'/>\n"
    "</qvx:matchboard></xui>\n";

// Three pieces with their pictures in the document, a texture and an image
// inside the puzzle; the document's own offsets are not the live ones.
const char kPuzzle[] =
    "<xui><texture id='p_small'/><texture id='p_large'/>\n"
    "<qvx:jswpuzzle tx='999' ty='999'>\n"
    "<texture id='inner'/>\n"
    "<qvx:jswpiece targetx='10' targety='5' smallpiece='p_small' largepiece='p_large'/>\n"
    "<image id='stray'/>\n"
    "<qvx:jswpiece targetx='20' targety='5' smallpiece='p_small' largepiece='inner'/>\n"
    "<qvx:jswpiece targetx='30' targety='5' smallpiece='p_small' largepiece='p_large'/>\n"
    "</qvx:jswpuzzle></xui>\n";

// Gives an empty string when the working folder cannot be read.
std::string CurrentFolder() {
  char buffer[PATH_MAX];
  return getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string();
}

class GameLoadersTest : public testing::Test {
 protected:
  // The files must exist before BindUi reads the environment. A fatal failure here keeps the test
  // body from running, so tests use the found pointers without checking them.
  void SetUp() override {
    folder_.Write("envs.qve", kEnvironment);
    folder_.Write("a.qvl", kBoardA);
    folder_.Write("b.qvl", kBoardB);
    folder_.Write("puzzle.qvl", kPuzzle);
    game_.BindUi(folder_.path() + "envs.qve");
    Node* root = game_.GetEnvironmentRoot();
    ASSERT_NE(root, nullptr);
    board_ = FindFirst<MatchBoard>(root);
    screen_ = FindFirst<MatchGame>(root);
    tray_ = FindFirst<PieceList>(root);
    jigsaw_ = FindFirst<JswGame>(root);
    puzzle_ = FindFirst<JswPuzzle>(root);
    ASSERT_TRUE(board_ && screen_ && tray_ && jigsaw_ && puzzle_);
    // Taken before any load, while the board still shows the textures named in the environment;
    // later checks compare against these.
    own_[0] = board_->GetTexture(0);
    own_[1] = board_->GetTexture(1);
    own_[2] = board_->GetTexture(2);
    // With a null here, the later comparisons would also pass for a board that lost its texture.
    ASSERT_NE(own_[0], nullptr);
  }

  // The cast is unchecked, so the board may hold nothing but tiles when this is called.
  std::vector<int> BoardValues() const {
    std::vector<int> values;
    for (int i = 0; i < board_->GetChildCount(); ++i)
      values.push_back(static_cast<Tile*>(board_->GetChild(i))->GetValue());
    return values;
  }

  // Counts direct children only: a piece in the tray or on the puzzle board is not included.
  int PiecesOnScreen() const {
    int count = 0;
    for (int i = 0; i < jigsaw_->GetChildCount(); ++i)
      if (jigsaw_->GetChild(i)->IsA(kTypeJswPiece)) ++count;
    return count;
  }

  // Members are destroyed in reverse order, so the game goes before the profile and the level it
  // may point to.
  TempFolder folder_;
  Level level_;
  PlayerProfile profile_;
  Game game_;
  // These point into the game's own tree and are not deleted here.
  MatchBoard* board_ = nullptr;
  MatchGame* screen_ = nullptr;
  PieceList* tray_ = nullptr;
  JswGame* jigsaw_ = nullptr;
  JswPuzzle* puzzle_ = nullptr;
  Texture* own_[3] = {};
};

TEST_F(GameLoadersTest, ABoardLoadedTwiceHoldsOnlyTheSecondDocumentsTilesInOrder) {
  game_.LoadMatchBoard(folder_.path() + "a.qvl");
  EXPECT_EQ(BoardValues(), (std::vector<int>{1, 2, 1, 4}));
  EXPECT_EQ(board_->GetMatchType(), MatchBoard::kMatchSameColor);
  EXPECT_EQ(board_->GetPairsCount(), 12);
  EXPECT_NE(board_->GetTexture(0), own_[0]);

  // If loads added to the old tiles, the three loads would leave 4 + 4 + 3 = 11 tiles instead of
  // 3.
  game_.LoadMatchBoard(folder_.path() + "a.qvl");
  game_.LoadMatchBoard(folder_.path() + "b.qvl");
  EXPECT_EQ(BoardValues(), (std::vector<int>{11, 12, 13}));
  EXPECT_EQ(board_->GetMatchType(), MatchBoard::kMatchSameType);
  // A board without textures shows the live board's own again, not those
  // of the document before.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(board_->GetTexture(i), own_[i]) << i;

  game_.LoadMatchBoard(folder_.path() + "a.qvl");
  game_.UnloadMatchBoard();
  EXPECT_EQ(board_->GetChildCount(), 0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(board_->GetTexture(i), own_[i]) << i;
  // A document that does not load leaves the board empty.
  game_.LoadMatchBoard(folder_.path() + "a.qvl");
  // The old tiles go even though there is nothing to put in their place.
  game_.LoadMatchBoard(folder_.path() + "missing.qvl");
  EXPECT_EQ(board_->GetChildCount(), 0);
}

TEST_F(GameLoadersTest, ABoardReloadedDuringTheCompareDelayComparesNothing) {
  game_.LoadMatchBoard(folder_.path() + "a.qvl");
  // Children 0 and 2 both have the value 1. Their pointers belong to the first document's tiles
  // and are not used after the next load.
  auto* first = static_cast<Tile*>(board_->GetChild(0));
  auto* second = static_cast<Tile*>(board_->GetChild(2));
  board_->SetHoveredTile(first);
  board_->OnTileClicked(first);
  Tick(game_.GetRoot(), 0.1f, 5);
  board_->SetHoveredTile(second);
  board_->OnTileClicked(second);
  // The 0.6 seconds after the second click still lie within the compare delay, so the load below
  // interrupts it.
  Tick(game_.GetRoot(), 0.1f, 6);
  ASSERT_TRUE(board_->IsComparePending());

  game_.LoadMatchBoard(folder_.path() + "b.qvl");
  EXPECT_EQ(board_->GetFirstTile(), nullptr);
  EXPECT_EQ(board_->GetHoveredTile(), nullptr);
  EXPECT_EQ(board_->GetSecondTile(), nullptr);
  Tick(game_.GetRoot(), 0.1f, 10);
  // The pending flag is checked only after a further second, when the delay has run out; the try
  // count shows that no compare took place.
  EXPECT_FALSE(board_->IsComparePending());
  EXPECT_EQ(board_->GetTries(), 0);
}

TEST_F(GameLoadersTest, TheLevelsBoardComesFromACheckedName) {
  // The working folder is shared by the whole process, so it is saved here and restored at the
  // end.
  std::string base = CurrentFolder();
  ASSERT_EQ(mkdir((folder_.path() + "sub").c_str(), 0700), 0);
  ASSERT_EQ(mkdir((folder_.path() + "sub/a").c_str(), 0700), 0);
  // Each refused name would reach a board without the check.
  folder_.Write("x.qvl", kBoardA);
  folder_.Write("sub/good.qvl", kBoardB);
  folder_.Write("sub/a/b.qvl", kBoardA);
  // The doubled backslash is one character, which POSIX allows in a file name, so this file lies
  // directly in sub and not in a folder.
  folder_.Write("sub/a\\b.qvl", kBoardA);
  ASSERT_EQ(chdir((folder_.path() + "sub").c_str()), 0);
  // Relative names are read through the current source, a folder source
  // of the working folder here.
  AddDirectorySource("loose");
  SetCurrentSource("loose");
  game_.SetBoardSources(&level_, &profile_);

  for (const char* name : {"", "../x", "a/b", "a\\b", "res:x"}) {
    SCOPED_TRACE(name);
    // A good board is loaded first in each round, so the 0 below shows that the refused name
    // cleared it.
    level_.SetBonus("good");
    game_.LoadLevelMatchBoard();
    ASSERT_EQ(board_->GetChildCount(), 3);
    level_.SetBonus(name);
    game_.LoadLevelMatchBoard();
    EXPECT_EQ(board_->GetChildCount(), 0);
    EXPECT_EQ(CurrentFolder(), folder_.path() + "sub");
  }
  game_.SetBoardSources(nullptr, nullptr);
  // The source is registered outside the fixture and would outlive this test.
  RemoveSource("loose");
  ASSERT_EQ(chdir(base.c_str()), 0);
}

TEST_F(GameLoadersTest, TheLevelsBoardIsResetWithTheProfilesClueKeptToTheTwenty) {
  level_.SetBonus("");
  game_.SetBoardSources(&level_, &profile_);
  // The profile counts clues from 1 and the screen from 0, so 5 becomes 4. Values outside 1 to 20
  // go to the nearest end: 21 gives 19 and -7 gives 0. INT_MIN has to be limited before 1 is
  // subtracted, since the subtraction would overflow.
  struct Case {
    int clues, chosen;
  } cases[] = {{1, 0}, {5, 4}, {20, 19}, {0, 0}, {-7, 0}, {21, 19}, {INT_MAX, 19}, {INT_MIN, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clues);
    profile_.SetClues(c.clues);
    game_.LoadLevelMatchBoard();
    EXPECT_EQ(screen_->GetChosenClue(), c.chosen);
  }
  game_.SetBoardSources(nullptr, nullptr);
}

TEST_F(GameLoadersTest, PuzzlePiecesGetTheLiveBoardsOffsetsAndGoToTheTray) {
  game_.LoadPuzzle(folder_.path() + "puzzle.qvl");
  ASSERT_EQ(tray_->GetChildCount(), 3);
  // Loading shuffles the pieces, so the targets are gathered and sorted before comparing. Each is
  // the document's value plus the live offset: 10 + 100 = 110, and 5 + 50 = 55 for y.
  std::vector<int> xs;
  for (int i = 0; i < 3; ++i) {
    auto* piece = static_cast<JswPiece*>(tray_->GetChild(i));
    xs.push_back(piece->GetTargetX());
    EXPECT_EQ(piece->GetTargetY(), 55);
    int angle = int(piece->GetAngle());
    EXPECT_EQ(angle % 90, 0);
    EXPECT_TRUE(piece->HasFlags(kFlagsShown));
  }
  std::sort(xs.begin(), xs.end());
  EXPECT_EQ(xs, (std::vector<int>{110, 120, 130}));
  // The second slot starts at 87, so the tray was laid out after the pieces arrived.
  EXPECT_EQ(tray_->GetChild(1)->GetStoredBounds().y, 87);

  // Loading again replaces the pieces.
  game_.LoadPuzzle(folder_.path() + "puzzle.qvl");
  EXPECT_EQ(tray_->GetChildCount(), 3);
  game_.UnloadPuzzle();
  EXPECT_EQ(tray_->GetChildCount(), 0);
}

TEST_F(GameLoadersTest, PiecesOnTheScreenAndOnTheBoardGoAtUnload) {
  game_.LoadPuzzle(folder_.path() + "puzzle.qvl");
  // One piece held on the screen, one placed on the board.
  static_cast<JswPiece*>(tray_->GetChild(0))->MoveBetweenTrayAndBoard();
  // The first piece has left the tray, so index 0 is now the next one. RemoveChildAt hands the
  // piece to the caller, and AddChild passes it on to the puzzle. One piece is then in each of the
  // three places.
  Control* placed = tray_->RemoveChildAt(0);
  puzzle_->AddChild(placed);
  ASSERT_EQ(PiecesOnScreen(), 1);
  game_.UnloadPuzzle();
  EXPECT_EQ(PiecesOnScreen(), 0);
  EXPECT_EQ(puzzle_->GetChildCount(), 0);
  EXPECT_EQ(tray_->GetChildCount(), 0);
  EXPECT_EQ(jigsaw_->GetChildCount(), 2);  // the board and the tray stay

  // A held piece left at the game's end goes with it.
  game_.LoadPuzzle(folder_.path() + "puzzle.qvl");
  // No expectation follows: the test ends with the piece on the screen, and the fixture's
  // destruction has to cope with it.
  static_cast<JswPiece*>(tray_->GetChild(2))->MoveBetweenTrayAndBoard();
}

TEST_F(GameLoadersTest, APuzzleDocumentWithoutAPuzzleLoadsNothing) {
  // The piece here stands outside any puzzle and must not reach the tray.
  folder_.Write("empty.qvl", "<xui><image id='x'/><qvx:jswpiece/></xui>");
  game_.LoadPuzzle(folder_.path() + "puzzle.qvl");
  game_.LoadPuzzle(folder_.path() + "empty.qvl");
  EXPECT_EQ(tray_->GetChildCount(), 0);
  game_.LoadPuzzle(folder_.path() + "missing.qvl");
  EXPECT_EQ(tray_->GetChildCount(), 0);
}

}  // namespace
