// The match game and the jigsaw through the game object, on a private X
// server: a board of 36 tiles that all pair is solved by pointer moves and
// presses at its 36 places, then the screen shows no tile, the win text and
// the OK button; a one-piece puzzle is lifted and placed by two presses and
// its completion reported.
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>

#include "driver/PlatformDriver.h"
#include "driver/ResourceSource.h"
#include "framework/controls/Button.h"
#include "framework/controls/Label.h"
#include "framework/core/Event.h"
#include "framework/render/Texture.h"
#include "game/app/Game.h"
#include "game/app/GameFinders.h"
#include "game/elements/JswGame.h"
#include "game/elements/JswPuzzle.h"
#include "game/elements/JswTray.h"
#include "game/elements/MatchBoard.h"
#include "game/elements/MatchGame.h"
#include "game/elements/Tile.h"
#include "tests/support/ScreenWindow.h"

namespace {

const uint32_t kTileBack = 0xC000C0;
const uint32_t kTileFace = 0x00C0C0;
const uint32_t kOkButton = 0xE0E000;
const uint32_t kPiece = 0x20D020;

// The board at (220, 40): 36 tiles of value 0, 80 by 80 on the 85 grid.
std::string Environment() {
  std::ostringstream out;
  out << "<xui>\n"
      << "<texture id='back' uri='back.png'/><texture id='face' uri='face.png'/>\n"
      << "<texture id='ok' uri='ok.png'/><texture id='clue' uri='clue.png'/>\n"
      << "<texture id='small' uri='small.png'/>\n"
      << "<qvx:matchgame id='mg' x='0' y='0' w='800' h='600' clue0='c0' smlclue0='s0'"
      << " congratulationslbl='congrats' okbutton='okbutton'>\n"
      << "<image id='c0' tex='clue' x='220' y='40'/>\n"
      << "<image id='s0' tex='small' x='0' y='0' flags='traverse'/>\n"
      << "<qvx:matchboard id='board' x='220' y='40' tileback='back' highlight='back'"
      << " select='back' labelmatch='found' labelmatch1='f1' labelmatch2='f2' labelmatch3='f3'"
      << " labelend='end' labelend1='e1' labelend2='e2' labelmiss='miss'>\n";
  for (int i = 0; i < 36; ++i)
    out << "<qvx:tile x='" << (i % 6) * 85 << "' y='" << (i / 6) * 85
        << "' w='80' h='80' value='0' image='face'/>\n";
  out << "</qvx:matchboard>\n"
      << "<label id='found' flags='traverse'/><label id='miss' flags='traverse'/>\n"
      << "<label id='end' flags='traverse'/>\n"
      << "<label id='f1' caption='Found' flags='traverse'/><label id='f2' caption='of'"
      << " flags='traverse'/><label id='f3' caption='pairs' flags='traverse'/>\n"
      << "<label id='e1' caption='pairs in' flags='traverse'/><label id='e2' caption='tries'"
      << " flags='traverse'/>\n"
      << "<label id='congrats' w='200' h='30' flags='traverse'/>\n"
      << "<qvx:allbutton id='okbutton' w='100' h='40' value='344' texnormal='ok' texhover='ok'"
      << " texpushed='ok' flags='traverse'/>\n"
      << "</qvx:matchgame>\n"
      << "<qvx:jswgame id='jg' x='0' y='0' w='800' h='600' flags='traverse'>\n"
      << "<qvx:jswpuzzle id='jp' x='0' y='0' w='800' h='600' tx='100' ty='100'/>\n"
      << "<qvx:piecelist id='pl' x='600' y='50' puzzle='jp'/>\n"
      << "</qvx:jswgame>\n"
      << "</xui>\n";
  return out.str();
}

const char kPuzzle[] =
    "<xui><texture id='small' uri='piece_small.png'/><texture id='large' uri='piece_large.png'/>"
    "<qvx:jswpuzzle><qvx:jswpiece targetx='0' targety='0' targetw='80' targeth='60'"
    " smallpiece='small' largepiece='large'/></qvx:jswpuzzle></xui>";

void WriteFile(const std::string& path, const std::string& text) {
  FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return;
  std::fwrite(text.data(), 1, text.size(), out);
  std::fclose(out);
}

class MatchOnScreen : public ScreenWindowTest {
 protected:
  void SetUp() override {
    ASSERT_NE(TestXServer(), nullptr);
    char buffer[PATH_MAX];
    ASSERT_NE(getcwd(buffer, sizeof buffer), nullptr);
    base_ = buffer;
    ASSERT_NO_FATAL_FAILURE(OpenWindow("match"));
    PlatformDriver::EnableStates(kStateTextured | kStateUnscaled);

    // The pictures made at build time lie in the data folder; the documents
    // are written beside them.
    const std::string dir = std::string(QV_TEST_BINARY_DIR) + "/data/";
    WriteFile(dir + "envs.qve", Environment());
    WriteFile(dir + "puzzle1.qvl", kPuzzle);
    ASSERT_EQ(chdir(dir.c_str()), 0);
    AddDirectorySource("loose");
    SetCurrentSource("loose");

    game_.reset(new Game());
    game_->LoadEnvironment();
    Node* root = game_->GetEnvironmentRoot();
    ASSERT_NE(root, nullptr);
    board_ = FindFirst<MatchBoard>(root);
    screenRoot_ = FindFirst<MatchGame>(root);
    jigsaw_ = FindFirst<JswGame>(root);
    tray_ = FindFirst<PieceList>(root);
    puzzle_ = FindFirst<JswPuzzle>(root);
    ASSERT_TRUE(board_ && screenRoot_ && jigsaw_ && tray_ && puzzle_);
    ASSERT_EQ(board_->GetChildCount(), 36);

    ASSERT_NO_FATAL_FAILURE(ConnectProbe());
  }

  void TearDown() override {
    game_.reset();
    RemoveSource("loose");
    if (chdir(base_.c_str()) != 0) std::perror("chdir");
    CloseWindow();
  }

  void Frames(int count, float seconds = 0.1f) {
    for (int i = 0; i < count; ++i) {
      game_->Frame(screen_.get(), seconds, nullptr);
      PlatformDriver::Flip(display_);
    }
  }

  // Hands the server's events to the game until one of the type arrives
  // at the point.
  bool DeliverUntil(uint32_t type, int x, int y) {
    return DispatchUntil([this](const Event& event) { game_->DispatchEvent(event); }, type, x, y);
  }

  bool MoveTo(int x, int y) {
    WarpPointer(x, y);
    return DeliverUntil(Event::kMouseMotion, x, y);
  }

  // A left press and release at the pointer's place, sent to the window.
  bool Click(int x, int y) {
    // SDL listens on the window under the pointer (its own child of the
    // display's window when it has one).
    Window target = display_->window;
    Window root = 0, child = 0;
    int rx = 0, ry = 0, wx = 0, wy = 0;
    unsigned int state = 0;
    if (XQueryPointer(probe_->connection(), display_->window, &root, &child, &rx, &ry, &wx, &wy,
                      &state) &&
        child != 0)
      target = child;
    for (bool press : {true, false}) {
      SendButton(target, press, x, y);
      uint32_t arrives = press ? Event::kMouseButtonDown : Event::kMouseButtonUp;
      if (!DeliverUntil(arrives, x, y)) return false;
    }
    return true;
  }

  std::string base_;
  std::unique_ptr<Game> game_;
  MatchBoard* board_ = nullptr;
  MatchGame* screenRoot_ = nullptr;
  JswGame* jigsaw_ = nullptr;
  PieceList* tray_ = nullptr;
  JswPuzzle* puzzle_ = nullptr;
};

TEST_F(MatchOnScreen, TheBoardIsSolvedAtItsThirtySixPlacesUpToAClickableOkButton) {
  // The level's clue, as the level's board loading chooses it.
  screenRoot_->SelectClue(0);
  Frames(1);
  EXPECT_GT(Count(220, 40, 510, 510, kTileBack), 36 * 6000);

  for (int pair = 0; pair < 18; ++pair) {
    for (int k = 2 * pair; k < 2 * pair + 2; ++k) {
      const int x = 220 + (k % 6) * 85 + 40;
      const int y = 40 + (k / 6) * 85 + 40;
      ASSERT_TRUE(MoveTo(x, y)) << "tile " << k;
      ASSERT_TRUE(Click(x, y)) << "tile " << k;
      Frames(k % 2 == 0 ? 6 : 12);
    }
    EXPECT_EQ(board_->GetPairsFound(), pair + 1);
  }
  EXPECT_EQ(board_->GetTries(), 18);
  for (int i = 0; i < 36; ++i) EXPECT_FALSE(board_->GetChild(i)->HasFlags(kFlagRender)) << i;
  Frames(1);
  EXPECT_EQ(Count(220, 40, 510, 510, kTileBack), 0);
  EXPECT_EQ(Count(220, 40, 510, 510, kTileFace), 0);

  Label* win = board_->GetLabel(MatchBoard::kLabelEnd);
  ASSERT_NE(win, nullptr);
  EXPECT_TRUE(win->HasFlags(kFlagsShown));
  EXPECT_EQ(win->GetCaption(), "18 pairs in 18 tries");

  // 3.3 s to the win, then the small clue, the label and the button fade in.
  Button* ok = screenRoot_->GetOkButton();
  ASSERT_NE(ok, nullptr);
  int frames = 0;
  while (!ok->HasFlags(kFlagEvents) && frames < 200) {
    Frames(1);
    ++frames;
  }
  ASSERT_LT(frames, 200);
  EXPECT_GE(frames, 33 + 40);
  EXPECT_TRUE(ok->HasFlags(kFlagsShown));
  EXPECT_TRUE(screenRoot_->GetCongratulationsLabel()->HasFlags(kFlagsShown));
  Frames(2);
  // The OK button below the small clue centred at (475, 299).
  EXPECT_EQ(Count(425, 359, 100, 40, kOkButton), 100 * 40);
}

TEST_F(MatchOnScreen, AOnePiecePuzzleIsLiftedAndPlacedByTwoPresses) {
  screenRoot_->ClearFlag(kFlagsShown);
  jigsaw_->SetFlag(kFlagsShown, true);
  game_->LoadPuzzle("puzzle1.qvl");
  ASSERT_EQ(tray_->GetChildCount(), 1);
  auto* piece = static_cast<JswPiece*>(tray_->GetChild(0));
  EXPECT_FLOAT_EQ(piece->GetAngle(), 0.0f);  // the last index is never turned
  EXPECT_EQ(piece->GetTargetX(), 100);
  Frames(1);
  // The small picture centred in the tray's first slot.
  // (Its top-left 10 by 7 pixels are transparent.)
  EXPECT_EQ(Count(645, 75, 40, 30, kPiece), 40 * 30 - 10 * 7);

  ASSERT_TRUE(MoveTo(665, 90));
  ASSERT_TRUE(Click(665, 90));
  EXPECT_EQ(piece->GetState(), JswPiece::kStateHeld);
  ASSERT_TRUE(MoveTo(140, 130));
  Frames(1);
  EXPECT_EQ(Count(100, 100, 80, 60, kPiece), 80 * 60 - 20 * 15);
  EXPECT_EQ(tray_->GetCompletionsReported(), 0);
  ASSERT_TRUE(Click(140, 130));
  EXPECT_EQ(piece->GetState(), JswPiece::kStatePlaced);
  EXPECT_EQ(piece->GetParent(), puzzle_);
  EXPECT_EQ(tray_->GetCompletionsReported(), 1);
  Frames(1);
  EXPECT_EQ(Count(100, 100, 80, 60, kPiece), 80 * 60 - 20 * 15);
}

}  // namespace
