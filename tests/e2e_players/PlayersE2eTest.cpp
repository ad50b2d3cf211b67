// Players and options in the real program on the built demo data: the
// program installed into a folder of its own with an empty data folder, on
// a private X server, driven by XTest keys and mouse; a name typed and
// pasted from another X client becomes the player of the next run, a
// volume set in the options is kept, and a kill in the middle of saving
// leaves every save file readable.
#include <SDL/SDL.h>
#include <SDL/SDL_image.h>
#include <dirent.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "framework/controls/Label.h"
#include "framework/core/TypeFinder.h"
#include "game/elements/GameTypeCodes.h"
#include "game/elements/PlayerOnList.h"
#include "game/elements/PlayerProfile.h"
#include "platform/clipboard/Clipboard.h"
#include "tests/elements/GameDocument.h"
#include "tests/support/DemoProgramRun.h"
#include "tests/support/ProgramFiles.h"
#include "tests/support/XInput.h"
#include "tests/support/XvfbServer.h"

namespace {

const char kTitle[] = "Quorvane - Velmarch";
const int kTimeout = 30000;

// The demo's screen places: dialogs are 400 by 300, centred.
const int kDialogX = 200, kDialogY = 150;
struct Point {
  int x, y;
};
const Point kPlayButton = {400, 248};
const Point kOptionsButton = {400, 398};
const Point kOptionsOk = {kDialogX + 40 + 75, kDialogY + 236 + 18};
// The name dialog's edit box and the menu's name label.
const int kBoxX = kDialogX + 90, kBoxY = kDialogY + 92, kBoxW = 220, kBoxH = 30;
const int kNameX = 76, kNameY = 32, kNameW = 300, kNameH = 24;
// The music slider: a 200-pixel track with a 16-pixel knob.
const int kSliderX = kDialogX + 170, kSliderY = kDialogY + 60, kSliderW = 200, kSliderH = 24;
const int kKnobW = 16;


// A generated picture of the demo library by file name, as 0xAARRGGBB;
// empty when it cannot be read.
ScreenShot LoadLibraryPicture(const std::string& name) {
  ScreenShot picture;
  SDL_Surface* loaded = IMG_Load((std::string(QV_DEMO_LIBRARY_DIR) + "/" + name).c_str());
  if (!loaded) return picture;
  SDL_Surface* argb =
      SDL_CreateRGBSurface(SDL_SWSURFACE, loaded->w, loaded->h, 32, 0x00FF0000, 0x0000FF00,
                           0x000000FF, 0xFF000000);
  if (argb) {
    SDL_SetAlpha(loaded, 0, 255);
    SDL_BlitSurface(loaded, nullptr, argb, nullptr);
    picture.width = argb->w;
    picture.height = argb->h;
    picture.pixels.resize(size_t(argb->w) * argb->h);
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
      const uint32_t* row = reinterpret_cast<const uint32_t*>(
          static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
      std::copy(row, row + argb->w, picture.pixels.begin() + size_t(y) * argb->w);
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
  }
  SDL_FreeSurface(loaded);
  return picture;
}

bool Poll(const std::function<bool()>& done, int milliseconds = kTimeout) {
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  while (std::chrono::steady_clock::now() < end) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
  }
  return done();
}

// The region of a capture, to compare with a later one.
ScreenShot Region(const ScreenShot& shot, int x, int y, int w, int h) {
  ScreenShot out;
  out.width = w;
  out.height = h;
  for (int yy = y; yy < y + h; ++yy) {
    for (int xx = x; xx < x + w; ++xx) out.pixels.push_back(shot.At(xx, yy));
  }
  return out;
}

// Pixels of the region further than the tolerance from the other capture.
int Differing(const ScreenShot& a, const ScreenShot& b, int tolerance = 40) {
  if (a.width != b.width || a.height != b.height) return a.width * a.height;
  int n = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) n += ColourDistance(a.pixels[i], b.pixels[i]) > tolerance;
  return n;
}

// The rightmost column of the region that differs from the other capture,
// -1 when none does.
int RightmostChange(const ScreenShot& a, const ScreenShot& b) {
  for (int x = a.width - 1; x >= 0; --x) {
    for (int y = 0; y < a.height; ++y) {
      if (ColourDistance(a.At(x, y), b.At(x, y)) > 60) return x;
    }
  }
  return -1;
}

// The picture shows with its corner at the window's origin over the
// region: nine in ten of its sampled pixels are its own colours.
bool Shows(const ScreenShot& shot, const ScreenShot& picture, int x, int y, int w, int h) {
  int seen = 0, matched = 0;
  for (int yy = y; yy < y + h; yy += 3) {
    for (int xx = x; xx < x + w; xx += 3) {
      ++seen;
      matched += ColourDistance(shot.At(xx, yy), picture.At(xx, yy)) <= 16;
    }
  }
  return seen > 0 && matched * 10 >= seen * 9;
}

// Writes a capture as a PPM picture, to look at after a failure.
void SaveShot(const ScreenShot& shot, const std::string& path) {
  FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return;
  std::fprintf(out, "P6\n%d %d\n255\n", shot.width, shot.height);
  for (uint32_t p : shot.pixels) {
    unsigned char rgb[3] = {(unsigned char)(p >> 16), (unsigned char)(p >> 8), (unsigned char)p};
    std::fwrite(rgb, 1, 3, out);
  }
  std::fclose(out);
}

std::string Files(const std::string& folder) {
  std::string names;
  if (DIR* dir = opendir(folder.c_str())) {
    while (dirent* e = readdir(dir)) names += std::string(e->d_name) + " ";
    closedir(dir);
  }
  return names;
}

// A save file read by the game's loader with both tag handlers; null when
// it does not read.
std::unique_ptr<Node> ReadSaved(const std::string& path) {
  std::string text = ReadText(path);
  if (text.empty()) return nullptr;
  return std::unique_ptr<Node>(LoadGameDocument(text.c_str()));
}

std::vector<const PlayerOnList*> Players(Node* list) {
  std::vector<const PlayerOnList*> players;
  TypeFinder finder;
  DynArray<Node*> found = finder.FindAll(list, kTypePlayerOnList);
  for (int32_t i = 0; i < found.GetCount(); ++i) {
    players.push_back(static_cast<const PlayerOnList*>(found[i]));
  }
  return players;
}

// The options file's n-th label as a number (0 the music volume, 1 the
// sound volume), -1 when unreadable.
int SavedOption(const std::string& path, uint32_t n) {
  std::unique_ptr<Node> options = ReadSaved(path);
  TypeFinder finder;
  Node* label = options ? finder.FindNth(options.get(), kTypeLabel, n) : nullptr;
  return label ? std::atoi(static_cast<Label*>(label)->GetCaption().c_str()) : -1;
}

class PlayersOnX : public testing::Test {
 protected:
  void SetUp() override {
    if (!XvfbServer::Installed()) GTEST_SKIP() << "Xvfb is not installed: the players end-to-end test needs it";
    ASSERT_TRUE(server_.Start()) << "Xvfb did not start";
    ASSERT_EQ(InstallDemoRun(QV_PROGRAM, QV_DEMO_GAME_DIR, QV_TEST_BINARY_DIR, &installed_, &data_),
              "");
    saves_ = data_ + "Brimoth Games/Quorvane/";
    // The test's own clipboard client talks to the same server.
    setenv("DISPLAY", server_.name().c_str(), 1);
    x_.reset(new XInput(server_.name()));
    ASSERT_TRUE(x_->ready()) << "no XTest on the X server";
    x_->PauseEveryStep(true);
    menu_ = LoadLibraryPicture("mainmenu_bg.jpg");
    ASSERT_FALSE(menu_.empty()) << "the demo's menu picture does not read";
  }

  void TearDown() override {
    if (HasFailure() && x_) {
      const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
      SaveShot(x_->Capture(), std::string(QV_TEST_BINARY_DIR) + "/failed-" + info->name() + ".ppm");
      std::printf("save folder: %s\nplayers.qve: %s\nstderr: %s\n", Files(saves_).c_str(),
                  ReadText(saves_ + "players.qve").c_str(), ReadText(installed_ + "stderr.txt").c_str());
    }
    EndDemoRun(&pid_, installed_, data_);
  }

  void Start() {
    pid_ = StartDemoRun(installed_, data_, server_.name(), installed_ + "stderr.txt");
    ASSERT_GE(pid_, 0);
    ASSERT_TRUE(Poll([&] { return x_->FindWindow(kTitle); }))
        << "the window never opened: " << ReadText(installed_ + "stderr.txt");
  }

  // Waits until the check has held on every capture for a whole second (a
  // screen still fading takes no input).
  bool Settled(const std::function<bool(const ScreenShot&)>& holds) {
    auto since = std::chrono::steady_clock::now();
    return Poll([&] {
      ScreenShot shot = x_->Capture();
      auto now = std::chrono::steady_clock::now();
      if (shot.empty() || !holds(shot)) since = now;
      return now - since >= std::chrono::milliseconds(1000);
    });
  }

  // The menu's backdrop shows, below the choices and above them.
  bool MenuShown(const ScreenShot& shot) {
    return Shows(shot, menu_, 20, 300, 230, 180) && Shows(shot, menu_, 80, 110, 140, 100);
  }

  // A dialog covers the middle of the menu.
  bool DialogShown(const ScreenShot& shot) {
    return !Shows(shot, menu_, kDialogX + 10, kDialogY + 30, 80, 30) &&
           !Shows(shot, menu_, kDialogX + 310, kDialogY + 200, 80, 30);
  }

  // Clicks through the intro (a click ends its last wait) until the menu
  // stands; the click goes to an empty place of the menu.
  void ReachMenu() {
    bool shown = Poll([&] {
      if (MenuShown(x_->Capture())) return true;
      x_->MoveTo(720, 160);
      x_->Press();
      x_->Release();
      return false;
    });
    ASSERT_TRUE(shown) << "the menu never showed: " << ReadText(installed_ + "stderr.txt");
    ASSERT_TRUE(Settled([&](const ScreenShot& s) { return MenuShown(s) && !DialogShown(s); }));
  }

  // Moves onto a button and presses it once it shows its hover face; the
  // pointer goes off and back until it does.
  void ClickButton(Point p) {
    bool lit = false;
    for (int attempt = 0; attempt < 12 && !lit; ++attempt) {
      x_->MoveTo(p.x, p.y - 40);
      ScreenShot before = Region(x_->Capture(), p.x - 40, p.y - 12, 80, 24);
      x_->MoveTo(p.x, p.y);
      lit = Poll([&] {
        return Differing(Region(x_->Capture(), p.x - 40, p.y - 12, 80, 24), before, 8) > 10;
      }, 1500);
    }
    EXPECT_TRUE(lit) << "the button at " << p.x << "," << p.y << " never lit up";
    x_->Press();
    x_->Release();
  }

  void OpenDialog(Point button) {
    ClickButton(button);
    ASSERT_TRUE(Settled([&](const ScreenShot& s) { return DialogShown(s); })) << "no dialog opened";
  }

  // Closes the window and waits for the program's end: its exit status, -1
  // when it does not end. A close that comes while start-up still sets the
  // window up may be lost, so it is sent again now and then.
  int Quit() {
    int status = 0;
    int polls = 0;
    bool ended = Poll([&] {
      if (polls++ % 50 == 0) x_->CloseWindow();
      return waitpid(pid_, &status, WNOHANG) == pid_;
    });
    if (!ended) return -1;
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // The player creation of a first run: the name typed, then a pasted
  // part (when given), then Return. Leaves the menu with the name shown
  // and answers its label's pixels; noName gets the label before.
  ScreenShot CreatePlayer(const std::string& typed, const std::string& pasted, ScreenShot* noName) {
    ScreenShot named;
    ReachMenu();
    if (HasFatalFailure()) return named;
    *noName = Region(x_->Capture(), kNameX, kNameY, kNameW, kNameH);
    // Play without a profile opens the new-player dialog.
    OpenDialog(kPlayButton);
    if (HasFatalFailure()) return named;
    ScreenShot emptyBox = Region(x_->Capture(), kBoxX, kBoxY, kBoxW, kBoxH);
    auto boxRight = [&] {
      return RightmostChange(Region(x_->Capture(), kBoxX, kBoxY, kBoxW, kBoxH), emptyBox);
    };
    x_->Type(typed);
    // Every letter is some pixels wide: the text reaches past a few per
    // letter, whatever the caret does.
    EXPECT_TRUE(Poll([&] { return boxRight() >= 4 * int(typed.size()); }))
        << "the typed name did not show";
    // Another X client holds the clipboard and answers the program's
    // request for it; it stays until the dialog has closed, long after the
    // program took the text.
    std::unique_ptr<Clipboard> other;
    if (!pasted.empty()) {
      int typedRight = -1;
      for (int i = 0; i < 10; ++i) typedRight = std::max(typedRight, boxRight());
      other.reset(new Clipboard);
      EXPECT_TRUE(other->IsShared());
      EXPECT_TRUE(other->PutText(pasted));
      x_->Key("v", true);
      EXPECT_TRUE(Poll([&] { return boxRight() >= typedRight + 4 * int(pasted.size()); }))
          << "the pasted text did not show";
    }
    x_->Key("Return");
    EXPECT_TRUE(Settled([&](const ScreenShot& s) { return MenuShown(s) && !DialogShown(s); }))
        << "the dialog did not close";
    EXPECT_TRUE(Settled([&](const ScreenShot& s) {
      return Differing(Region(s, kNameX, kNameY, kNameW, kNameH), *noName) > 30;
    })) << "the menu does not show a name";
    return Region(x_->Capture(), kNameX, kNameY, kNameW, kNameH);
  }

  // Every save file (".qve", ".qvo") reads, no damaged file was put aside,
  // and the list holds exactly this player, selected, with its profile.
  void ExpectReadableSaves(const std::string& name, const std::string& profileFile) {
    std::string files = Files(saves_);
    EXPECT_EQ(files.find(".bad"), std::string::npos) << files;
    DIR* dir = opendir(saves_.c_str());
    ASSERT_NE(dir, nullptr);
    std::vector<std::string> saved;
    while (dirent* e = readdir(dir)) {
      std::string file = e->d_name;
      auto endsWith = [&](const char* tail) {
        std::string t = tail;
        return file.size() > t.size() && file.compare(file.size() - t.size(), t.size(), t) == 0;
      };
      if (endsWith(".qve") || endsWith(".qvo")) saved.push_back(file);
    }
    closedir(dir);
    for (const std::string& file : saved) {
      EXPECT_NE(ReadSaved(saves_ + file), nullptr) << file << " does not read";
    }
    std::unique_ptr<Node> list = ReadSaved(saves_ + "players.qve");
    ASSERT_NE(list, nullptr) << files;
    std::vector<const PlayerOnList*> players = Players(list.get());
    ASSERT_EQ(players.size(), 1u) << ReadText(saves_ + "players.qve");
    EXPECT_EQ(players[0]->GetName(), name);
    EXPECT_TRUE(players[0]->IsDefault());
    std::unique_ptr<Node> profile = ReadSaved(saves_ + profileFile);
    ASSERT_NE(profile, nullptr) << files;
    TypeFinder finder;
    Node* element = finder.FindFirst(profile.get(), kTypePlayerProfile);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(static_cast<PlayerProfile*>(element)->GetUserName(), name);
  }

  // The save folder's temporary files (a save's new version before its
  // rename).
  std::set<std::string> TemporaryFiles() {
    std::set<std::string> found;
    if (DIR* dir = opendir(saves_.c_str())) {
      while (dirent* e = readdir(dir)) {
        if (std::string(e->d_name).find(".tmp") != std::string::npos) found.insert(e->d_name);
      }
      closedir(dir);
    }
    return found;
  }

  XvfbServer server_;
  std::unique_ptr<XInput> x_;
  ScreenShot menu_;
  std::string installed_, data_, saves_;
  pid_t pid_ = -1;
};

TEST_F(PlayersOnX, ANameTypedAndPastedIsTheSelectedPlayerOfTheNextRun) {
  ASSERT_NO_FATAL_FAILURE(Start());
  ScreenShot noName;
  ScreenShot named = CreatePlayer("Ann/Lee", "&Co", &noName);
  ASSERT_FALSE(HasFailure());
  ASSERT_EQ(Quit(), 0);

  // The name's '/' is mapped in the profile's file name only.
  std::string list = ReadText(saves_ + "players.qve");
  EXPECT_NE(list.find("name=\"Ann/Lee&amp;Co\""), std::string::npos) << list;
  EXPECT_NE(ReadText(saves_ + "Ann~2FLee&Co.qve").find("username=\"Ann/Lee&amp;Co\""),
            std::string::npos);
  ExpectReadableSaves("Ann/Lee&Co", "Ann~2FLee&Co.qve");

  // The next run starts with the player selected: the menu shows the same
  // name at once.
  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_NO_FATAL_FAILURE(ReachMenu());
  EXPECT_TRUE(Settled([&](const ScreenShot& s) {
    return Differing(Region(s, kNameX, kNameY, kNameW, kNameH), named, 16) < 10;
  })) << "the restarted menu does not show the player's name";
  EXPECT_GT(Differing(Region(x_->Capture(), kNameX, kNameY, kNameW, kNameH), noName), 30);
  ASSERT_EQ(Quit(), 0);
  ExpectReadableSaves("Ann/Lee&Co", "Ann~2FLee&Co.qve");
}

TEST_F(PlayersOnX, AMusicVolumeSetInTheOptionsIsKeptForTheNextRun) {
  ASSERT_NO_FATAL_FAILURE(Start());
  // Without a player the options button asks for a name first.
  ScreenShot noName;
  CreatePlayer("Vi", "", &noName);
  ASSERT_FALSE(HasFailure());
  ASSERT_NO_FATAL_FAILURE(OpenDialog(kOptionsButton));
  ScreenShot before = Region(x_->Capture(), kSliderX, kSliderY, kSliderW, kSliderH);
  // The knob of the default 75 lies three quarters along the track; it is
  // dragged a half track to the left.
  int range = kSliderW - kKnobW;
  int knobX = kSliderX + range * 75 / 100 + kKnobW / 2, knobY = kSliderY + kSliderH / 2;
  x_->MoveTo(knobX, knobY);
  x_->Press();
  x_->MoveTo(knobX - range / 2, knobY);
  x_->Release();
  // Off the knob, so that it shows its plain face.
  x_->MoveTo(kDialogX + 20, kDialogY + 200);
  ScreenShot moved;
  ASSERT_TRUE(Settled([&](const ScreenShot& s) {
    moved = Region(s, kSliderX, kSliderY, kSliderW, kSliderH);
    return Differing(moved, before) > 20;
  })) << "the knob did not move";
  ClickButton(kOptionsOk);
  ASSERT_TRUE(Settled([&](const ScreenShot& s) { return MenuShown(s) && !DialogShown(s); }))
      << "the options dialog did not close";
  ASSERT_EQ(Quit(), 0);

  // Half the track from 75: about 25; the sound volume stays at its 85.
  int volume = SavedOption(saves_ + "options.qvo", 0);
  EXPECT_GE(volume, 15) << ReadText(saves_ + "options.qvo");
  EXPECT_LE(volume, 35) << ReadText(saves_ + "options.qvo");
  EXPECT_EQ(SavedOption(saves_ + "options.qvo", 1), 85);

  // The next run loads it: its dialog's knob stands where it was left.
  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_NO_FATAL_FAILURE(ReachMenu());
  ASSERT_NO_FATAL_FAILURE(OpenDialog(kOptionsButton));
  x_->MoveTo(kDialogX + 20, kDialogY + 200);
  EXPECT_TRUE(Settled([&](const ScreenShot& s) {
    return Differing(Region(s, kSliderX, kSliderY, kSliderW, kSliderH), moved, 16) < 10;
  })) << "the knob is not where the last run left it";
  ASSERT_EQ(Quit(), 0);
  EXPECT_EQ(SavedOption(saves_ + "options.qvo", 0), volume);
}

// Each round closes the window, so that the program saves, and kills it as
// soon as a save's temporary file shows in the folder (or at its end when
// none is seen): the old or the new version of every file is there, whole.
TEST_F(PlayersOnX, AKillWhileSavingLeavesEverySaveFileReadable) {
  ASSERT_NO_FATAL_FAILURE(Start());
  ScreenShot noName;
  ScreenShot named = CreatePlayer("Bo", "", &noName);
  ASSERT_FALSE(HasFailure());
  ASSERT_EQ(Quit(), 0);
  ExpectReadableSaves("Bo", "Bo.qve");

  // Rounds go on until three kills came while a save was under way, within
  // a bound on rounds and on the time they take together (a round runs the
  // whole intro).
  int caught = 0, rounds = 0;
  auto budget = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  for (; rounds < 8 && caught < 3 && std::chrono::steady_clock::now() < budget; ++rounds) {
    SCOPED_TRACE("round " + std::to_string(rounds));
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(ReachMenu());
    // Temporary files an earlier kill left behind do not count.
    std::set<std::string> left = TemporaryFiles(), seen;
    // Every other round lets the first save end before the kill.
    size_t killAt = size_t(rounds % 2) + 1;
    x_->CloseWindow();
    bool killed = false;
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kTimeout);
    while (std::chrono::steady_clock::now() < end) {
      for (const std::string& file : TemporaryFiles()) {
        if (!left.count(file)) seen.insert(file);
      }
      if (seen.size() >= killAt) {
        kill(pid_, SIGKILL);
        killed = true;
        break;
      }
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        break;
      }
    }
    if (pid_ > 0) {
      if (!killed) kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
      pid_ = -1;
    }
    caught += killed;
    ExpectReadableSaves("Bo", "Bo.qve");
  }
  std::printf("killed while saving in %d of %d rounds\n", caught, rounds);
  EXPECT_GT(caught, 0) << "no kill came while a save was under way";

  // A run after the kills still has the player.
  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_NO_FATAL_FAILURE(ReachMenu());
  EXPECT_TRUE(Settled([&](const ScreenShot& s) {
    return Differing(Region(s, kNameX, kNameY, kNameW, kNameH), named, 16) < 10;
  })) << "the player is gone after the kills";
  ASSERT_EQ(Quit(), 0);
  ExpectReadableSaves("Bo", "Bo.qve");
}

}  // namespace
