// The demo as one game: the environment binds every element the game
// drives, and the level sets, scenes, board, puzzle and music fit together.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "framework/controls/Dialog.h"
#include "framework/controls/MusicPlayer.h"
#include "game/app/Game.h"
#include "game/app/GameFinders.h"
#include "game/elements/LeaveDialog.h"
#include "tests/demo_data/DemoFiles.h"

// Every element pointer the binding sets.
class DemoGameAccess {
 public:
  // The pointers have different types, so they are held as const void*, which is enough for a null
  // test. The label is what a failure prints. A new bound element needs its own entry here, or the
  // binding test does not see it.
  static std::vector<std::pair<const char*, const void*>> Bound(const Game& g) {
    return {{"environment root", g.environmentRoot_},
            {"windowed-mode button", g.windowedModeButton_},
            {"cursor", g.cursor_},
            {"music player", g.musicPlayer_},
            {"match board", g.matchBoard_},
            {"match game", g.matchGame_},
            {"piece list", g.pieceList_},
            {"jigsaw", g.jswGame_},
            {"jigsaw puzzle", g.jswPuzzle_},
            {"final level", g.finaleLevel_},
            {"object placeholder", g.eyeSpyObjects_},
            {"list placeholder", g.eyeSpyPlaylist_},
            {"main menu", g.mainMenu_},
            {"map", g.map_},
            {"eye-spy area", g.eyeSpyArea_},
            {"players list", g.playersListBox_},
            {"name box", g.nameEditBox_},
            {"screen fader", g.screenFader_},
            {"backdrop 0", g.backdrops_[0]},
            {"backdrop 1", g.backdrops_[1]},
            {"backdrop 2", g.backdrops_[2]},
            {"leave-scene dialog", g.leaveSceneDialog_},
            {"mission dialog", g.missionDialog_},
            {"high-score table", g.highScoreTable_},
            {"final clock", g.finalClock_},
            {"pause button", g.pauseButton_},
            {"unpause hotspot", g.unpauseHotspot_},
            {"link image", g.linkImage_},
            {"side panel", g.sidePanel_},
            {"level-complete panel", g.winContainer_}};
  }
};

namespace {

// Dialog numbers the game never opens.
const std::set<int> kUnusedDialogs = {4, 14, 16, 17, 18, 19, 21, 26, 27, 29, 30, 31, 36, 37};

// The scene index of the unlimited counters.
const char* const kSceneIndex[] = {"firehall", "cafe",      "bar",        "garage",   "library",
                                   "backyard", "sportsroom", "toystore",  "divesite", "antiquestore",
                                   "bathroom", "cruiseship", "diner",     "factory",  "garagesale",
                                   "train",    "aquarium",   "park",      "chinatown", "townfair",
                                   "livingroombonus"};

// "cafe,bar" gives two parts and an empty text gives none. Spaces stay in the parts, and "a,,b"
// keeps an empty part in the middle, so a stray comma shows up in the counts checked by the tests.
std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, ',');) parts.push_back(part);
  return parts;
}

class DemoGameTest : public DemoDataTest {
 protected:
  // Returns copies in document order. Because nothing points back into the argument, callers can
  // pass the temporary result of Elements and loop over what comes back.
  std::vector<Element> Of(const std::vector<Element>& all, const char* tag) {
    std::vector<Element> found;
    for (const Element& e : all)
      if (e.tag == tag) found.push_back(e);
    return found;
  }
  // Looks for the exact name in the packed list; the resource itself is not opened.
  bool Packed(const std::string& name) {
    return std::find(library.begin(), library.end(), name) != library.end();
  }
};

TEST_F(DemoGameTest, TheEnvironmentBindsEveryElementAndEveryDialog) {
  Game game;
  // BindUi fills the pointers that Bound reads, so it has to run before the loop. The loop uses
  // EXPECT so that one run reports each element left unbound.
  game.BindUi("envs.qve");
  for (const auto& bound : DemoGameAccess::Bound(game)) EXPECT_NE(bound.second, nullptr) << bound.first;
  Node* root = game.GetEnvironmentRoot();
  ASSERT_NE(root, nullptr);
  DynArray<LeaveDialog*> dialogs = FindAll<LeaveDialog>(root);
  // The total includes the numbers skipped below: a dialog the game does not open must still be in
  // the document to keep its place. Of the 68, 14 are skipped and 54 are checked.
  ASSERT_EQ(dialogs.GetCount(), 68);  // the numbering holds
  for (int n = 0; n < 68; ++n) {
    if (kUnusedDialogs.count(n)) continue;
    SCOPED_TRACE("dialog " + std::to_string(n));
    // This stops the test on a missing dialog, because the next line calls through the pointer.
    ASSERT_NE(game.GetDialog(n), nullptr);
    EXPECT_NE(game.GetDialog(n)->GetOverlay(), nullptr);
  }
  ASSERT_NE(game.GetMusicPlayer(), nullptr);
  EXPECT_EQ(game.GetMusicPlayer()->GetTrackCount(), 4);
}

TEST_F(DemoGameTest, LevelSetsNameScenesTheMapAndThePackageHold) {
  std::set<std::string> mapScenes;
  // A set holds a name once, so the count looked up below is 1 for a scene with a map button and 0
  // for one without.
  for (const Element& e : Of(Elements("envs.qve"), "qvx:scenebutton")) mapScenes.insert(e.Get("name"));
  for (const char* set : {"levels_1.xui", "levels_2.xui"}) {
    SCOPED_TRACE(set);
    std::vector<Element> all = Elements(set);
    std::vector<Element> levels = Of(all, "qvx:level");
    EXPECT_EQ(levels.size(), 2u);
    for (const Element& level : levels) {
      // For the scene "cafe" the package must hold both scene_cafe.qvl, the document, and
      // scene_cafe.txt, its string table.
      std::vector<std::string> scenes = Split(level.Get("scenes"));
      EXPECT_EQ(scenes.size(), 2u);
      for (const std::string& scene : scenes) {
        EXPECT_EQ(mapScenes.count(scene), 1u) << scene << " has no map button";
        EXPECT_TRUE(Packed("scene_" + scene + ".qvl")) << scene;
        EXPECT_TRUE(Packed("scene_" + scene + ".txt")) << scene;
      }
      // The bonus attribute is a document name without its extension. A level that lacks the
      // attribute would look for ".qvl" and fail here.
      EXPECT_TRUE(Packed(level.Get("bonus") + ".qvl")) << level.Get("bonus");
    }
  }
}

// Each scene's count in the unlimited set is its number of sets, so the
// unlimited mode can end; level scenes list 10 sets, the unlimited-only
// scene 12, and every scene has its key.
TEST_F(DemoGameTest, ScenesHoldTheirSetsAndKeysAndTheUnlimitedCountsAgree) {
  std::vector<Element> unlimited = Of(Elements("unlimited.xui"), "qvx:level");
  ASSERT_EQ(unlimited.size(), 1u);
  // The counts go by position: counts[i] belongs to kSceneIndex[i], so counts[5] is the
  // backyard's. The scenes attribute read below is a plain list of names in no such order. The
  // size assertion keeps the loop to 21 inside the vector.
  std::vector<std::string> counts = Split(unlimited[0].Get("setsinscene"));
  ASSERT_EQ(counts.size(), 21u);
  // Scenes named by the two level sets are gathered first, because the number of sets expected of
  // a scene below depends on whether a level uses it.
  std::set<std::string> levelScenes;
  for (const char* set : {"levels_1.xui", "levels_2.xui"})
    for (const Element& level : Of(Elements(set), "qvx:level"))
      for (const std::string& scene : Split(level.Get("scenes"))) levelScenes.insert(scene);
  std::vector<std::string> unlimitedScenes = Split(unlimited[0].Get("scenes"));
  std::set<std::string> mapScenes;
  for (const Element& e : Of(Elements("envs.qve"), "qvx:scenebutton")) mapScenes.insert(e.Get("name"));
  for (const std::string& scene : unlimitedScenes)
    EXPECT_EQ(mapScenes.count(scene), 1u) << scene << " has no map button";
  for (int i = 0; i < 21; ++i) {
    const std::string scene = kSceneIndex[i];
    SCOPED_TRACE(scene);
    const std::string document = "scene_" + scene + ".qvl";
    // A scene without a packed document must have the count 0, or the unlimited mode would wait
    // for sets that cannot be shown.
    if (!Packed(document)) {
      EXPECT_EQ(std::stoi(counts[i]), 0);
      continue;
    }
    std::vector<Element> all = Elements(document);
    int sets = int(Of(all, "qvx:eyespyset").size());
    EXPECT_EQ(Of(all, "qvx:key").size(), 1u);
    EXPECT_EQ(sets, levelScenes.count(scene) ? 10 : 12);
    // A packed scene may still be absent from the unlimited list, and then its count must be 0
    // although its document holds sets.
    const bool inUnlimited =
        std::find(unlimitedScenes.begin(), unlimitedScenes.end(), scene) != unlimitedScenes.end();
    EXPECT_EQ(std::stoi(counts[i]), inUnlimited ? sets : 0);
  }
}

TEST_F(DemoGameTest, TheBoardHoldsEighteenPairsAndThePuzzleFitsItsBoard) {
  std::vector<Element> tiles = Of(Elements("match1.qvl"), "qvx:tile");
  ASSERT_EQ(tiles.size(), 36u);
  // 36 tiles over 18 faces could also be split unevenly, such as one face on three tiles and
  // another on one, so each face is counted. A face not met before starts at 0 in the map.
  std::map<int, int> faces;
  for (const Element& tile : tiles) ++faces[std::stoi(tile.Get("value"))];
  EXPECT_EQ(faces.size(), 18u);
  for (const auto& face : faces) EXPECT_EQ(face.second, 2) << "face " << face.first;

  // The puzzle document has a board element of its own, but the size and offset used below come
  // from the one in envs.qve.
  std::vector<Element> puzzle = Elements("puzzlegame.qvl");
  std::vector<Element> boards = Of(puzzle, "qvx:jswpuzzle");
  ASSERT_EQ(boards.size(), 1u);
  std::vector<Element> pieces = Of(puzzle, "qvx:jswpiece");
  EXPECT_EQ(pieces.size(), 6u);
  // Targets are offset by the live board's tx, ty and lie inside it.
  std::vector<Element> env = Elements("envs.qve");
  std::vector<Element> puzzles = Of(env, "qvx:jswpuzzle");
  ASSERT_EQ(puzzles.size(), 1u);
  const int boardW = std::stoi(puzzles[0].Get("w")), boardH = std::stoi(puzzles[0].Get("h"));
  const int tx = std::stoi(puzzles[0].Get("tx")), ty = std::stoi(puzzles[0].Get("ty"));
  for (const Element& piece : pieces) {
    SCOPED_TRACE(piece.Get("smallpiece"));
    // With tx 10, targetx 20 and targetw 50 the piece spans 30 to 80, so the board must be at
    // least 80 wide. Touching the far edge is allowed.
    const int x = tx + std::stoi(piece.Get("targetx")), y = ty + std::stoi(piece.Get("targety"));
    const int w = std::stoi(piece.Get("targetw")), h = std::stoi(piece.Get("targeth"));
    EXPECT_GE(x, 0);
    EXPECT_GE(y, 0);
    EXPECT_LE(x + w, boardW);
    EXPECT_LE(y + h, boardH);
    // Targets are quarter turns within one full turn; 360 or a negative angle fails.
    const int angle = std::stoi(piece.Get("targetangle"));
    EXPECT_TRUE(angle == 0 || angle == 90 || angle == 180 || angle == 270) << angle;
  }
}

}  // namespace
