// Loading the game's documents and binding the environment document.
#include <gtest/gtest.h>

#include "driver/ResourceSource.h"
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "framework/controls/Image.h"
#include "framework/controls/Label.h"
#include "framework/controls/MusicPlayer.h"
#include "framework/core/Container.h"
#include "framework/core/Group.h"
#include "framework/render/Cursor.h"
#include "game/app/Game.h"
#include "game/app/GameFinders.h"
#include "game/elements/DialogImg.h"
#include "game/elements/LeaveDialog.h"
#include "game/elements/LeaveEyeSpy.h"
#include "game/elements/Tile.h"
#include "tests/app/TempFolder.h"

namespace {

// Empty when the working folder cannot be read.
std::string CurrentFolder() {
  char buffer[PATH_MAX];
  return getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string();
}

// The stream closes on return, so the text is on disk before the caller loads the file. Binary
// mode keeps the bytes as given.
void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

// Restores the working folder a test changes.
class FolderGuard {
 public:
  FolderGuard() : folder_(CurrentFolder()) {}
  ~FolderGuard() {
    // A destructor has no way to fail the caller, so a failed return is only printed.
    if (chdir(folder_.c_str()) != 0) std::perror("chdir");
  }

 private:
  std::string folder_;
};

// An environment whose dialog n has an overlay "o<n>" of 300 by 200 at
// (1, 1), a leave-scene dialog before the first dialog, two root images and
// a cursor in a group.
std::string Environment() {
  // Overlays come before the dialogs that name them. The leave-scene dialog stands ahead of dialog
  // 0, so counting it by mistake would shift every number by one.
  std::ostringstream out;
  out << "<xui>\n<musicplayer id='music'/>\n"
      << "<group><cursor id='cur'/></group>\n"
      << "<container id='os' x='1' y='1' w='100' h='50'/>\n"
      << "<qvx:leaveeyespy id='leave' overlay='os'/>\n";
  for (int n = 0; n < 68; ++n) {
    out << "<container id='o" << n << "' x='1' y='1' w='300' h='200'/>"
        << "<qvx:leavedialog id='d" << n << "' overlay='o" << n << "'/>\n";
  }
  // Two images under the root, so that taking the first one found would fail the check for the
  // last child.
  out << "<image id='first'/><label id='between' caption='x'/><image id='last'/>\n</xui>\n";
  return out.str();
}

// Gives each test its own folder and a path in it. The file does not exist until the test writes
// it.
class BindingTest : public testing::Test {
 protected:
  void SetUp() override { path_ = folder_.path() + "envs.qve"; }
  TempFolder folder_;
  std::string path_;
};

TEST_F(BindingTest, DialogsAreNumberedByLeaveDialogsAndCentredByTheirTable) {
  WriteFile(path_, Environment());
  Game game;
  game.BindUi(path_);
  ASSERT_NE(game.GetEnvironmentRoot(), nullptr);
  EXPECT_EQ(game.GetRoot()->GetChild(0), game.GetEnvironmentRoot());
  EXPECT_EQ(game.GetEnvironmentFile(), path_);

  // The leave-scene dialog does not shift the numbering.
  ASSERT_NE(game.GetDialog(0), nullptr);
  // Finds dialogs in document order, so all[n] is the dialog with id "d<n>", including those the
  // game does not keep.
  DynArray<LeaveDialog*> all = FindAll<LeaveDialog>(game.GetEnvironmentRoot());
  ASSERT_EQ(all.GetCount(), 68);
  EXPECT_EQ(game.GetDialog(0), all[0]);
  EXPECT_EQ(game.GetDialog(67), all[67]);

  // Each overlay is 300 by 200. In an area of 800 by 536 it goes to (800 - 300) / 2 = 250 and (536
  // - 200) / 2 = 168; a height of 537 gives 168.5, cut to 168. Right of the side panel the area
  // starts at 150 and is 650 wide, so x is 150 + 175 = 325.
  struct Case {
    int n;
    bool kept;
    int x, y;
  } cases[] = {
      {0, true, 250, 168},   // 800 by 536
      {1, true, 250, 200},   // 800 by 600
      {15, true, 250, 168},  // 800 by 537: the same half as 536
      {22, true, 325, 200},  // right of the side panel, fitted
      {20, true, 325, 200},  // right of the side panel
      {48, true, 250, 200},  // the whole screen, no fit
      {38, true, 1, 1},      // not moved
      {4, false, 1, 1},      // not kept: reached through the others
      {37, false, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(game.GetDialog(c.n) != nullptr, c.kept);
    // Goes through the full list, since GetDialog gives null for the dialogs that are not kept.
    Control* o = static_cast<Control*>(all[c.n]->GetOverlay());
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->GetStoredBounds().x, c.x);
    EXPECT_EQ(o->GetStoredBounds().y, c.y);
  }
  ASSERT_NE(game.GetLeaveSceneDialog(), nullptr);
  Control* leaveOverlay = static_cast<Control*>(game.GetLeaveSceneDialog()->GetOverlay());
  ASSERT_NE(leaveOverlay, nullptr);
  // Half of the 650 wide area, moved by the panel's 150, less half of the overlay's width of 100.
  // The height of 50 likewise gives 300 - 25.
  EXPECT_EQ(leaveOverlay->GetStoredBounds().x, 150 + 325 - 50);
  EXPECT_EQ(leaveOverlay->GetStoredBounds().y, 300 - 25);

  // The last image directly under the root is the windowed-mode button.
  ASSERT_NE(game.GetWindowedModeButton(), nullptr);
  Group* root = static_cast<Group*>(game.GetEnvironmentRoot());
  EXPECT_EQ(static_cast<Node*>(game.GetWindowedModeButton()),
            root->GetChild(root->GetChildCount() - 1));
  // The cursor is taken out of its group and belongs to the game.
  ASSERT_NE(game.GetCursorElement(), nullptr);
  // No parent: clearing the environment's tree no longer reaches the cursor.
  EXPECT_EQ(game.GetCursorElement()->GetParent(), nullptr);
  EXPECT_NE(game.GetMusicPlayer(), nullptr);
}

TEST_F(BindingTest, BindingTwiceThenUnbindingLeavesNothingBound) {
  WriteFile(path_, Environment());
  Game game;
  game.BindUi(path_);
  // The second binding replaces the first, so the root still has one child and not two.
  game.BindUi(path_);
  EXPECT_EQ(game.GetRoot()->GetChildCount(), 1);
  ASSERT_NE(game.GetDialog(67), nullptr);
  // Every getter must fall back to null or empty, or it would point into the tree that was just
  // removed.
  game.UnbindUi();
  EXPECT_EQ(game.GetRoot()->GetChildCount(), 0);
  EXPECT_EQ(game.GetEnvironmentRoot(), nullptr);
  EXPECT_EQ(game.GetDialog(0), nullptr);
  EXPECT_EQ(game.GetDialog(67), nullptr);
  EXPECT_EQ(game.GetLeaveSceneDialog(), nullptr);
  EXPECT_EQ(game.GetWindowedModeButton(), nullptr);
  EXPECT_EQ(game.GetCursorElement(), nullptr);
  EXPECT_EQ(game.GetMusicPlayer(), nullptr);
  EXPECT_TRUE(game.GetEnvironmentFile().empty());
  // The game's destructor unbinds a bound environment too (no leak).
  game.BindUi(path_);
}

TEST_F(BindingTest, ADocumentThatDoesNotLoadBindsNothing) {
  // The root element stays open, so the dialog that was already read must not be bound either.
  WriteFile(path_, "<xui><qvx:leavedialog id='d0'/>");  // never closed
  Game game;
  game.BindUi(path_);
  EXPECT_EQ(game.GetEnvironmentRoot(), nullptr);
  EXPECT_EQ(game.GetDialog(0), nullptr);
  EXPECT_EQ(game.GetRoot()->GetChildCount(), 0);
  // A missing file ends the same way as a malformed one.
  game.BindUi(folder_.path() + "missing.qve");
  EXPECT_EQ(game.GetEnvironmentRoot(), nullptr);
}

// The background grows to 4:3 in the one direction where it is too small: 300 by 300 becomes 400
// wide, 400 by 200 becomes 300 high. The label moves by half of the growth, 10 + 50 = 60, and so
// keeps its place relative to the middle.
TEST(CentreDialogTest, BackgroundsAreFittedToFourByThreeAndTheOverlayCentred) {
  struct Case {
    const char* name;
    int w, h;
    bool fit;
    int bgW, bgH, labelX, labelY;
  } cases[] = {
      {"narrow", 300, 300, true, 400, 300, 60, 10},
      {"wide", 400, 200, true, 400, 300, 10, 60},
      {"exactly 4:3", 400, 300, true, 400, 300, 10, 10},
      {"fit off", 300, 300, false, 300, 300, 10, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game game;
    Container overlay;
    for (int side = 0; side < 4; ++side) overlay.SetAutoSide(side, 0);
    overlay.SetBounds(5, 5, 320, 240, false);
    auto* background = new DialogImg();
    // The fit applies to this child's size; the overlay itself stays 320 by 240.
    background->SetBounds(0, 0, c.w, c.h, false);
    overlay.AddChild(background);
    auto* label = new Label();
    label->SetBounds(10, 10, 20, 20, false);
    overlay.AddChild(label);
    game.CentreDialog(&overlay, 800, 536, c.fit);
    EXPECT_EQ(background->GetStoredBounds().width, c.bgW);
    EXPECT_EQ(background->GetStoredBounds().height, c.bgH);
    EXPECT_EQ(label->GetStoredBounds().x, c.labelX);
    EXPECT_EQ(label->GetStoredBounds().y, c.labelY);
    // Centred from the overlay's own size, whatever the background became.
    EXPECT_EQ(overlay.GetStoredBounds().x, 400 - 160);
    EXPECT_EQ(overlay.GetStoredBounds().y, 268 - 120);
  }
  Game game;
  game.CentreDialogIn(nullptr, 0, 0, 800, 600, true);  // nothing for no overlay
}

// The search goes down into children before it moves on to siblings: b, inside a, comes before c,
// which sits directly under the root. Indexes count from 0, so index 2 is already past the two
// tiles.
TEST(FinderTest, FindersAtAndPastTheirCounts) {
  Group root;
  auto* a = new Container();
  auto* b = new Tile();
  auto* c = new Tile();
  a->AddChild(b);
  root.AddChild(a);
  root.AddChild(c);
  EXPECT_EQ(FindFirst<Tile>(&root), b);
  EXPECT_EQ(FindNth<Tile>(&root, 1), c);
  EXPECT_EQ(FindNth<Tile>(&root, 2), nullptr);
  EXPECT_EQ(FindAll<Tile>(&root).GetCount(), 2);
  // A null root is an empty tree to the finders.
  EXPECT_EQ(FindAll<Tile>(nullptr).GetCount(), 0);
  EXPECT_EQ(FindFirst<Tile>(nullptr), nullptr);

  // Detached from a container, then from a group; not deleted.
  std::unique_ptr<Tile> fromContainer(DetachFirst<Tile>(&root));
  // Detaching hands the node to the caller, hence the unique_ptr; its old parent no longer lists
  // it.
  EXPECT_EQ(fromContainer.get(), b);
  EXPECT_EQ(a->GetChildCount(), 0);
  EXPECT_EQ(fromContainer->GetParent(), nullptr);
  // With b gone, c is now the first tile.
  std::unique_ptr<Tile> fromGroup(DetachFirst<Tile>(&root));
  EXPECT_EQ(fromGroup.get(), c);
  // The emptied container stays in the tree.
  EXPECT_EQ(root.GetChildCount(), 1);
  EXPECT_EQ(DetachFirst<Tile>(&root), nullptr);
}

TEST(LoadXuiTest, OnlyANameWithABackslashEntersItsFolder) {
  TempFolder folder;
  // Declared after the temporary folder and so destroyed before it: the process has left that
  // folder by the time it is cleaned up.
  FolderGuard guard;
  // Drops the trailing slash so that the path compares equal to what getcwd returns.
  const std::string base = folder.path().substr(0, folder.path().size() - 1);
  ASSERT_EQ(mkdir((base + "/sub").c_str(), 0755), 0);
  WriteFile(base + "/sub/doc.xui", "<xui><label id='x' caption='a'/></xui>");
  WriteFile(base + "/plain.xui", "<xui/>");
  ASSERT_EQ(chdir(base.c_str()), 0);
  AddDirectorySource("loose");
  SetCurrentSource("loose");
  Game game;

  std::unique_ptr<Node> plain(game.LoadXui("plain.xui"));
  EXPECT_NE(plain, nullptr);
  EXPECT_EQ(CurrentFolder(), base);

  // Forward slashes load the document but leave the working folder alone.
  std::unique_ptr<Node> absolute(game.LoadXui(base + "/sub/doc.xui"));
  EXPECT_NE(absolute, nullptr);
  EXPECT_EQ(CurrentFolder(), base);

  // The part before the backslash is entered, and the working folder stays there after the load;
  // the guard brings it back.
  std::unique_ptr<Node> nested(game.LoadXui("sub\\doc.xui"));
  EXPECT_NE(nested, nullptr);
  EXPECT_EQ(CurrentFolder(), base + "/sub");
  // Sources are shared by the whole process, so this one must not stay for the next test.
  RemoveSource("loose");
}

}  // namespace
