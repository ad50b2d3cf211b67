// The host's start-up and quit steps around the environment: a player
// made in one run is selected with its profile in the next, options are
// kept, and a save killed at any moment leaves every file readable.
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <memory>

#include "framework/controls/Slider.h"
#include "framework/core/Container.h"
#include "game/app/GameHost.h"
#include "game/elements/LeaveDialog.h"
#include "tests/elements/GameDocument.h"
#include "tests/players/PlayersFixture.h"

namespace {

class RestartTest : public PlayersTest {
 protected:
  // Start-up as the program does it: options, then the environment.
  GameHost* Run() {
    host_.reset();
    host_.reset(new GameHost(new Game));
    host_->LoadOptions();
    folder_.Write("envs.qve", PlayersEnvironment());
    G()->BindUi(folder_.path() + "envs.qve");
    return host_.get();
  }
  Game* G() { return host_->GetGame(); }
  ListBox* List() {
    TypeFinder finder;
    return static_cast<ListBox*>(finder.FindFirst(G()->GetEnvironmentRoot(), kTypeListBox));
  }
  EditBox* NameBox() {
    TypeFinder finder;
    return static_cast<EditBox*>(finder.FindFirst(G()->GetEnvironmentRoot(), kTypeEditBox));
  }

  std::unique_ptr<GameHost> host_;
};

TEST_F(RestartTest, APlayerMadeInOneRunIsTheNextRunsPlayer) {
  GameHost* host = Run();
  EXPECT_EQ(G()->GetCurrentProfile(), nullptr);
  // The dialog's fade takes its panel out of the tree: find the box first.
  EditBox* box = NameBox();
  ASSERT_NE(box, nullptr);
  G()->ShowNewPlayerDialog(false);
  box->SetText("Ann/Lee&Co");
  ASSERT_TRUE(G()->CreatePlayer());
  host->SaveAll();
  EXPECT_NE(Saved("players.qve").find("name=\"Ann/Lee&amp;Co\""), std::string::npos);
  EXPECT_NE(Saved("Ann~2FLee&Co.qve").find("username=\"Ann/Lee&amp;Co\""), std::string::npos);

  Run();
  ASSERT_NE(G()->GetCurrentProfile(), nullptr);
  EXPECT_EQ(G()->GetCurrentProfile()->GetUserName(), "Ann/Lee&Co");
  ASSERT_EQ(List()->GetRowCount(), 2);
  EXPECT_EQ(List()->GetRow(1)->text, "Ann/Lee&Co");
  EXPECT_TRUE(G()->GetPlayer(0)->IsDefault());
}

TEST_F(RestartTest, OptionsChangedInTheDialogAreKept) {
  Run();
  LeaveDialog* dialog = G()->GetDialog(13);
  ASSERT_NE(dialog, nullptr);
  G()->ShowOptionsDialog(dialog);
  Container* panel = static_cast<Container*>(dialog->GetOverlay());
  static_cast<Slider*>(panel->GetChild(2))->SetValue(22);
  G()->ReadOptionsDialog(dialog);
  host_->SetFullScreenOption(true);
  Run();
  EXPECT_EQ(G()->GetMusicVolume(), 22);
  EXPECT_EQ(G()->GetSoundVolume(), 85);
  EXPECT_TRUE(G()->GetFullScreenOption());
  EXPECT_EQ(G()->GetPendingDisplayMode(), 1);
}

// True when the file holds a document with at least one node of the type.
bool Holds(const std::string& path, uint32_t type) {
  std::string text = TempFolder::Read(path);
  std::unique_ptr<Node> root(LoadGameDocument(text.c_str()));
  TypeFinder finder;
  return root && finder.FindFirst(root.get(), type) != nullptr;
}

TEST_F(RestartTest, AKillDuringSavesLeavesEveryFileReadable) {
  Run();
  NameBox()->SetText("Kim");
  ASSERT_TRUE(G()->CreatePlayer());
  ASSERT_TRUE(G()->WriteOptionsFile());
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE(round);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Saves as fast as it can until it is killed.
      for (int i = 0;; ++i) {
        G()->GetCurrentProfile()->SetScore(i);
        G()->SaveAll();
        G()->SavePlayers();
        G()->WriteOptionsFile();
      }
    }
    struct timespec pause = {0, 1000000L * (1 + round * 3)};
    nanosleep(&pause, nullptr);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(Holds(SaveFolder() + "Kim.qve", kTypePlayerProfile));
    EXPECT_TRUE(Holds(SaveFolder() + "players.qve", kTypePlayerOnList));
    EXPECT_TRUE(Holds(SaveFolder() + "options.qvo", kTypeLabel));
  }
}

}  // namespace
