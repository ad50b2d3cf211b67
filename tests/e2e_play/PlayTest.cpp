// The whole game played end to end by the real program on the built demo
// data: installed into a folder of its own with a save folder of its own,
// on a private X server, driven by XTest mouse and keys. Every step waits
// for what the demo data say must be on the screen, polling pixels.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "DemoData.h"
#include "DemoText.h"
#include "tests/support/DemoProgramRun.h"
#include "tests/support/ProgramFiles.h"
#include "tests/support/XInput.h"
#include "tests/support/XvfbServer.h"

namespace {

const char kTitle[] = "Quorvane - Velmarch";

// How much slower than a plain build the program runs: the sanitizer build
// is several times slower, and QV_PLAY_SLOWDOWN may ask for more.
int Slowdown() {
  static const int factor = [] {
    int f = 1;
#if defined(__SANITIZE_ADDRESS__)
    f = 4;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    f = 4;
#endif
#endif
    if (const char* asked = std::getenv("QV_PLAY_SLOWDOWN")) f = std::max(f, std::atoi(asked));
    return std::max(1, f);
  }();
  return factor;
}


class Play : public testing::Test {
 protected:
  void SetUp() override {
    if (!XvfbServer::Installed()) GTEST_SKIP() << "Xvfb is not installed: the play test needs it";
    ASSERT_TRUE(server_.Start()) << "Xvfb did not start";
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    // QV_PLAY_OUTPUT puts the output elsewhere, so that runs can go side by side.
    const char* output = std::getenv("QV_PLAY_OUTPUT");
    output_ = std::string(output && *output ? output : QV_TEST_BINARY_DIR "/output") + "/" +
              info->name() + "/";
    ASSERT_EQ(std::system(("rm -rf '" + output_ + "' && mkdir -p '" + output_ + "'").c_str()), 0);
    ASSERT_EQ(InstallDemoRun(QV_PROGRAM, QV_DEMO_GAME_DIR, QV_TEST_BINARY_DIR, &installed_, &data_),
              "");
    player_.reset(new XInput(server_.name()));
    ASSERT_TRUE(player_->ready()) << "no XTest on the X server";
  }

  void TearDown() override { EndDemoRun(&pid_, installed_, data_); }

  void StartProgram() {
    pid_ = StartDemoRun(installed_, data_, server_.name(), output_ + "stderr.txt");
    ASSERT_GE(pid_, 0);
    bool shown = Poll([&] { return player_->FindWindow(kTitle); }, 20000);
    ASSERT_TRUE(shown) << "the window never opened: " << ReadText(output_ + "stderr.txt");
  }

  // Polls until done() holds; false at the timeout, which grows with the
  // build's slowdown.
  bool Poll(const std::function<bool()>& done, int milliseconds) {
    auto end = std::chrono::steady_clock::now() +
               std::chrono::milliseconds(int64_t(milliseconds) * Slowdown());
    while (std::chrono::steady_clock::now() < end) {
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    return done();
  }

  // What a step waits for: a region of the screen and a test of a capture.
  struct Expect {
    std::string what;
    int x = 0, y = 0, w = 800, h = 600;
    std::function<bool(const ScreenShot&)> holds;
    const Picture* picture = nullptr;  // what should show there, when known
    int pictureX = 0, pictureY = 0;    // where the picture's corner lies
  };

  // An expectation over a region of the screen; its test is set after.
  static Expect Over(const std::string& what, int x, int y, int w, int h) {
    Expect e;
    e.what = what;
    e.x = x;
    e.y = y;
    e.w = w;
    e.h = h;
    return e;
  }

  // Waits until the expectation holds on a fresh capture. On timeout the
  // step's screenshot, its region and the expected picture stay in the
  // output folder and the test fails.
  bool WaitFor(const std::string& step, const Expect& e, int milliseconds = kTimeout) {
    ScreenShot last;
    auto from = std::chrono::steady_clock::now();
    bool held = Poll([&] {
      last = player_->Capture();
      return !last.pixels.empty() && e.holds(last);
    }, milliseconds);
    LogStep(step, from, held);
    if (held) return true;
    std::string base = output_ + "failed-" + step;
    last.SavePng(base + ".png");
    ScreenShot region;
    region.width = e.w;
    region.height = e.h;
    for (int y = 0; y < e.h; ++y) {
      for (int x = 0; x < e.w; ++x) region.pixels.push_back(last.At(e.x + x, e.y + y) & 0xFFFFFF);
    }
    region.SavePng(base + "-region.png");
    if (e.picture && !e.picture->empty()) {
      ScreenShot expected;
      expected.width = e.w;
      expected.height = e.h;
      for (int y = 0; y < e.h; ++y) {
        for (int x = 0; x < e.w; ++x) {
          int px = e.x + x - e.pictureX, py = e.y + y - e.pictureY;
          bool inside = px >= 0 && py >= 0 && px < e.picture->width && py < e.picture->height;
          expected.pixels.push_back(inside ? e.picture->At(px, py) & 0xFFFFFF : 0xFF00FF);
        }
      }
      expected.SavePng(base + "-expected.png");
    }
    FILE* note = std::fopen((base + ".txt").c_str(), "w");
    if (note) {
      std::fprintf(note, "step %s: expected %s in the region x %d y %d w %d h %d\n", step.c_str(),
                   e.what.c_str(), e.x, e.y, e.w, e.h);
      std::fclose(note);
    }
    ADD_FAILURE() << "step " << step << ": " << e.what << " not seen within " << milliseconds
                  << " ms (screenshot and region in " << base << "*)";
    return false;
  }

  // Each step's end and how long it waited, in the output folder: where a
  // run spends its time.
  void LogStep(const std::string& step, std::chrono::steady_clock::time_point from, bool held) {
    auto now = std::chrono::steady_clock::now();
    if (FILE* log = std::fopen((output_ + "steps.txt").c_str(), "a")) {
      std::fprintf(log, "%8.2f %6.2f %s%s\n",
                   std::chrono::duration<double>(now - started_).count(),
                   std::chrono::duration<double>(now - from).count(), step.c_str(),
                   held ? "" : " FAILED");
      std::fclose(log);
    }
  }

  // Waits until the expectation has held for half a second: a screen
  // still fading answers no clicks.
  bool Settled(const std::string& step, const Expect& e, int milliseconds = kTimeout) {
    auto since = std::chrono::steady_clock::now();
    Expect steady = e;
    steady.holds = [&](const ScreenShot& shot) {
      auto now = std::chrono::steady_clock::now();
      if (!e.holds(shot)) since = now;
      return now - since >= std::chrono::milliseconds(500);
    };
    return WaitFor(step, steady, milliseconds);
  }

  // The picture shows with its corner at (px, py) over the region: most
  // of its opaque pixels there are its own colours.
  static bool Shows(const ScreenShot& shot, const Picture& picture, int px, int py, int x, int y,
                    int w, int h, int tolerance = 40) {
    int seen = 0, matched = 0;
    for (int yy = y; yy < y + h; yy += 3) {
      for (int xx = x; xx < x + w; xx += 3) {
        int qx = xx - px, qy = yy - py;
        if (qx < 0 || qy < 0 || qx >= picture.width || qy >= picture.height) continue;
        if (picture.Alpha(qx, qy) < 255) continue;
        ++seen;
        if (ColourDistance(shot.At(xx, yy), picture.At(qx, qy)) <= tolerance) ++matched;
      }
    }
    return seen > 0 && matched * 10 >= seen * 9;
  }

  Expect PictureAt(const std::string& what, const Picture& picture, int px, int py, int x, int y,
                   int w, int h, int tolerance = 40) {
    Expect e = Over(what, x, y, w, h);
    e.picture = &picture;
    e.pictureX = px;
    e.pictureY = py;
    e.holds = [&picture, px, py, x, y, w, h, tolerance](const ScreenShot& shot) {
      return Shows(shot, picture, px, py, x, y, w, h, tolerance);
    };
    return e;
  }

  const Picture& Demo(const std::string& name) {
    auto found = pictures_.find(name);
    if (found == pictures_.end()) found = pictures_.emplace(name, LoadDemoPicture(name)).first;
    return found->second;
  }

  // A text drawn off-screen, kept by its name.
  const Picture& Text(const std::string& name, const std::function<Picture()>& draw) {
    auto found = texts_.find(name);
    if (found == texts_.end()) found = texts_.emplace(name, draw()).first;
    return found->second;
  }

  const DialogLayout& Dialog(int n) {
    auto found = dialogs_.find(n);
    if (found == dialogs_.end()) {
      DialogLayout layout;
      std::string error;
      EXPECT_TRUE(LoadDialogLayout(n, &layout, &error)) << error;
      found = dialogs_.emplace(n, layout).first;
    }
    return found->second;
  }

  // Dialog n stands on the screen: its frame's corners are there.
  bool DialogShown(const ScreenShot& shot, int n) {
    const DialogLayout& d = Dialog(n);
    const Picture& tl = Demo("diag_tleft.png");
    const Picture& br = Demo("diag_bright.png");
    return d.w > 0 && Shows(shot, tl, d.x, d.y, d.x, d.y, tl.width, tl.height, 12) &&
           Shows(shot, br, d.x + d.w - br.width, d.y + d.h - br.height, d.x + d.w - br.width,
                 d.y + d.h - br.height, br.width, br.height, 12);
  }

  Expect DialogOpen(int n) {
    const DialogLayout& d = Dialog(n);
    Expect e = Over("dialog " + std::to_string(n), d.x, d.y, std::max(1, std::min(d.w, 800 - d.x)), std::max(1, std::min(d.h, 600 - d.y)));
    e.holds = [this, n](const ScreenShot& shot) { return DialogShown(shot, n); };
    return e;
  }

  // Moves onto a button and clicks it once it shows its hover face, as a
  // player does: a screen still fading in takes no input, so the pointer
  // goes off the button and back until the button lights up.
  bool ClickButton(int x, int y, int offX = 0, int offY = -30) {
    bool lit = false;
    for (int attempt = 0; attempt < 12 && !lit; ++attempt) {
      player_->MoveTo(x + offX, y + offY);
      ScreenShot before = player_->Capture();
      player_->MoveTo(x, y);
      lit = Poll([&] {
        ScreenShot now = player_->Capture();
        int changed = 0;
        for (int dy = -12; dy <= 12; dy += 3) {
          for (int dx = -40; dx <= 40; dx += 4) {
            if (ColourDistance(now.At(x + dx, y + dy), before.At(x + dx, y + dy)) > 8) ++changed;
          }
        }
        return changed > 10;
      }, 1500);
    }
    player_->Press(1);
    player_->Release(1);
    return lit;
  }

  // Awaits dialog n and presses its button with this command value.
  bool CloseDialog(const std::string& step, int n, int value) {
    if (!Settled(step, DialogOpen(n))) return false;
    int cx = 0, cy = 0;
    EXPECT_TRUE(Dialog(n).Button(value, &cx, &cy)) << "dialog " << n << " has no button " << value;
    ClickButton(cx, cy);
    Expect gone;
    gone.what = "dialog " + std::to_string(n) + " closed";
    gone.holds = [this, n](const ScreenShot& shot) { return !DialogShown(shot, n); };
    return Settled(step + "-closed", gone);
  }

  // The dialog of the list that is open now, -1 when none.
  int OpenDialog(const std::vector<int>& candidates) {
    ScreenShot shot = player_->Capture();
    for (int n : candidates) {
      if (DialogShown(shot, n)) return n;
    }
    return -1;
  }

  // Closes the notices a scene may raise (key hint, first key, penalty...)
  // with their first button; answers the dialog closed, -1 when none.
  int CloseSceneNotice() {
    static const std::vector<int> kNotices = {53, 54, 57, 32, 15};
    int n = OpenDialog(kNotices);
    if (n < 0) return -1;
    const DialogLayout& d = Dialog(n);
    if (d.buttons.empty()) return -1;
    auto from = std::chrono::steady_clock::now();
    Shot("notice-" + std::to_string(++noticesClosed_) + "-dialog-" + std::to_string(n));
    ClickButton(d.buttons.front().second.first, d.buttons.front().second.second);
    bool closed = Poll([&] { return !DialogShown(player_->Capture(), n); }, kTimeout);
    LogStep("notice " + std::to_string(n) + " closed", from, closed);
    return n;
  }

  int ExitStatus(int milliseconds) {
    int status = 0;
    bool ended = Poll([&] { return waitpid(pid_, &status, WNOHANG) == pid_; }, milliseconds);
    if (!ended) return -1;
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  void Shot(const std::string& name) { player_->Capture().SavePng(output_ + name + ".png"); }

  static const int kTimeout = 20000;

  XvfbServer server_;
  std::unique_ptr<XInput> player_;
  std::string installed_, data_, output_;
  pid_t pid_ = -1;
  std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
  int noticesClosed_ = 0;  // by CloseSceneNotice, in this test
  std::map<std::string, Picture> pictures_;
  std::map<std::string, Picture> texts_;
  std::map<int, DialogLayout> dialogs_;
};

// The play, step by step.
class PlayGame : public Play {
 protected:
  // 1. The intro: the first logo with its version label, then the last
  // logo, skipped by a click.
  void Intro() {
    // Everything the intro is compared with is made before the first logo
    // shows: the logos stay only seconds, and a slow build under load takes
    // longer than that to draw a text.
    const Picture& notice = Demo("intro_notice.jpg");
    ASSERT_FALSE(notice.empty());
    // The version label, written into the logo at its lower right by the
    // game's canvas: the same text drawn here by the same code.
    const Picture& label = Text("version", [] {
      return DrawDemoText("fnt_body", DemoString("IDS_VERSION"), 778, 575, 2);
    });
    ASSERT_FALSE(label.empty()) << "the version text could not be drawn";
    const Picture& title = Demo("intro_title.jpg");
    ASSERT_FALSE(title.empty());
    Expect first = PictureAt("the first logo", notice, 0, 0, 0, 0, 800, 540);
    ASSERT_TRUE(WaitFor("1-first-logo", first));
    Expect version = PictureAt("the version label over the first logo", label, 0, 0, 598, 551, 180, 48);
    version.holds = [&](const ScreenShot& shot) {
      return Shows(shot, notice, 0, 0, 0, 0, 800, 540) && Shows(shot, label, 0, 0, 598, 551, 180, 48);
    };
    ASSERT_TRUE(WaitFor("1-version", version));
    Shot("1-first-logo");
    // Faded in completely: only then does a click skip the wait.
    ASSERT_TRUE(
        WaitFor("1-last-logo", PictureAt("the last logo", title, 0, 0, 0, 0, 800, 600, 12)));
    Shot("1-last-logo");
    player_->Click(400, 300);
    ASSERT_TRUE(WaitFor("1-menu", MenuShown(), 6000)) << "the click did not skip the last logo";
    ASSERT_TRUE(Settled("1-menu-settled", MenuShown()));
  }

  // The menu's backdrop, fully faded in, both below the choices and where
  // the last logo has its title.
  Expect MenuShown() {
    const Picture& menu = Demo("mainmenu_bg.jpg");
    Expect e = PictureAt("the main menu", menu, 0, 0, 20, 300, 230, 180, 16);
    e.holds = [&menu](const ScreenShot& shot) {
      return Shows(shot, menu, 0, 0, 20, 300, 230, 180, 16) &&
             Shows(shot, menu, 0, 0, 80, 110, 140, 100, 16);
    };
    return e;
  }

  // Columns of the region holding text brighter than its backdrop.
  static int TextRight(const ScreenShot& shot, int x, int y, int w, int h) {
    int right = -1;
    for (int xx = x; xx < x + w; ++xx) {
      for (int yy = y; yy < y + h; ++yy) {
        uint32_t p = shot.At(xx, yy);
        if (((p >> 16) & 0xFF) > 200 && ((p >> 8) & 0xFF) > 200 && (p & 0xFF) > 180) {
          right = xx;
          break;
        }
      }
    }
    return right;
  }

  // The right edge of the text in the name box; the caret (a bar reaching
  // above the letters) is not counted.
  static int NameRight(const ScreenShot& shot, int x, int y) {
    auto bright = [&](int xx, int yy) {
      uint32_t p = shot.At(xx, yy);
      return ((p >> 16) & 0xFF) > 200 && ((p >> 8) & 0xFF) > 200 && (p & 0xFF) > 180;
    };
    int right = -1;
    for (int xx = x; xx < x + 220; ++xx) {
      bool caret = false, letter = false;
      for (int yy = y + 3; yy < y + 8; ++yy) caret = caret || bright(xx, yy);
      for (int yy = y + 9; yy < y + 21; ++yy) letter = letter || bright(xx, yy);
      if (letter && !caret) right = xx - x;
    }
    return right;
  }

  // 2. Play without a profile: the new-player dialog; a name typed with
  // one Backspace, a gender, Return; the menu shows the name.
  void NewPlayer() {
    ClickButton(400, 248);
    ASSERT_TRUE(Settled("2-new-player", DialogOpen(1)));
    const DialogLayout& d = Dialog(1);
    int boxX = d.x + 90, boxY = d.y + 92;
    player_->Type("Annx");
    Expect typed = Over("the typed name", boxX, boxY, 220, 30);
    // Four letters, then three: each letter of the font is about 8
    // pixels wide.
    typed.holds = [&](const ScreenShot& shot) { return NameRight(shot, boxX, boxY) >= 41; };
    ASSERT_TRUE(WaitFor("2-typed", typed));
    player_->Key("BackSpace");
    Expect erased = typed;
    erased.what = "the name one letter shorter";
    erased.holds = [&](const ScreenShot& shot) {
      int now = NameRight(shot, boxX, boxY);
      return now >= 30 && now <= 39;
    };
    ASSERT_TRUE(WaitFor("2-backspace", erased));
    // The second box of the three: male.
    int checkX = d.x + 60 + 110, checkY = d.y + 146;
    player_->Click(checkX + 12, checkY + 12);
    const Picture& on = Demo("players_check_on.png");
    ASSERT_TRUE(Settled("2-gender", PictureAt("the male box checked", on, checkX, checkY, checkX,
                                                 checkY, on.width, on.height)));
    Shot("2-new-player");
    player_->Key("Return");
    ASSERT_TRUE(Settled("2-menu", MenuShown()));
    const Picture& male = Demo("mm_icon_male.png");
    ASSERT_TRUE(WaitFor("2-male-icon",
                        PictureAt("the male icon", male, 20, 20, 20, 20, male.width, male.height)));
    Expect name = Over("the player's name", 76, 32, 70, 24);
    // "Ann", three letters: not "Annx".
    name.holds = [](const ScreenShot& shot) {
      int r = TextRight(shot, 76, 32, 70, 24);
      return r > 104 && r < 120;
    };
    ASSERT_TRUE(WaitFor("2-name", name));
    ASSERT_NO_FATAL_FAILURE(NameDrawn("2-name-text"));
    Shot("2-menu");
  }

  // The name on the menu is the text the game's label draws for "Ann", and
  // not that of the name as typed before the Backspace.
  void NameDrawn(const std::string& step) {
    auto label = [](const char* text) {
      return [text] { return DrawDemoLabel("fnt_body", text, 76, 32, 300, 24); };
    };
    const Picture& ann = Text("Ann", label("Ann"));
    const Picture& typed = Text("Annx", label("Annx"));
    ASSERT_FALSE(ann.empty());
    Expect e = PictureAt("the name \"Ann\" as the game's label draws it", ann, 0, 0, 76, 32, 120, 24, 40);
    e.holds = [&](const ScreenShot& shot) {
      return Shows(shot, ann, 0, 0, 76, 32, 120, 24) && !Shows(shot, typed, 0, 0, 76, 32, 120, 24);
    };
    ASSERT_TRUE(WaitFor(step, e));
  }

  Expect MapShown() {
    return PictureAt("the map", Demo("map_bg.jpg"), 0, 0, 300, 420, 240, 160);
  }

  // 3. Play again: the map with its mission briefing.
  void MapWithBriefing() {
    ClickButton(400, 248);
    ASSERT_TRUE(Settled("3-briefing", DialogOpen(38)));
    Shot("3-briefing");
    const DialogLayout& d = Dialog(38);
    player_->Click(d.x + d.w / 2, d.y + d.h / 2);
    // The follow-up's title as the game's label draws it.
    ASSERT_TRUE(Settled("3-good-luck", DialogOpen(51)));
    const DialogLayout& follow = Dialog(51);
    const Picture& title = Text("d51", [&] {
      return DrawDemoLabel("fnt_clock", DemoString("IDS_HUD_D51_TITLE"), follow.x + 24, follow.y + 22,
                           372, 32);
    });
    ASSERT_FALSE(title.empty());
    ASSERT_TRUE(WaitFor("3-good-luck-title",
                        PictureAt("the title \"Good luck!\"", title, 0, 0, follow.x + 24, follow.y + 22,
                                  372, 32)));
    ASSERT_TRUE(CloseDialog("3-good-luck", 51, 335));
    ASSERT_TRUE(Settled("3-map", MapShown()));
    Shot("3-map");
  }

  SceneLayout Layout(const std::string& scene) {
    SceneLayout layout;
    std::string error;
    EXPECT_TRUE(LoadSceneLayout(scene, &layout, &error)) << error;
    return layout;
  }

  // The background's own pixels show over the rectangle.
  Expect BackgroundAt(const std::string& what, const SceneLayout& s, int x, int y, int w, int h) {
    return PictureAt(what, Demo(s.background), s.backgroundX, s.backgroundY, x, y, w, h);
  }

  // Rows of the item list that hold text.
  static int ListRows(const ScreenShot& shot) {
    int rows = 0;
    for (int i = 0; i < 10; ++i) {
      if (TextRight(shot, 4, 134 + 34 * i, 142, 26) >= 0) ++rows;
    }
    return rows;
  }

  // Closes every notice now open, then waits until none has shown for a
  // moment (a find may raise one as it lands).
  bool QuietScene(const std::string& step) {
    Expect quiet;
    quiet.what = "no notice over the scene";
    auto since = std::chrono::steady_clock::now();
    quiet.holds = [&](const ScreenShot&) {
      auto now = std::chrono::steady_clock::now();
      if (CloseSceneNotice() >= 0) since = std::chrono::steady_clock::now();
      return now - since >= std::chrono::milliseconds(400);
    };
    return WaitFor(step, quiet);
  }

  // Pixels of the region that differ between two captures.
  static int Changed(const ScreenShot& a, const ScreenShot& b, int x, int y, int w, int h) {
    int changed = 0;
    for (int yy = y; yy < y + h; yy += 2) {
      for (int xx = x; xx < x + w; xx += 2) {
        if (ColourDistance(a.At(xx, yy), b.At(xx, yy)) > 40) ++changed;
      }
    }
    return changed;
  }

  // Clicks the object at its point. Found, the list shows it at once (the
  // name effect over its row); a miss leaves the list as it was and shows
  // the miss effect at the point. Then the object's place shows the
  // background.
  bool FindObject(const std::string& step, const SceneLayout& s, const SceneObject& o) {
    if (!QuietScene(step + "-quiet")) return false;
    ScreenShot before = player_->Capture();
    player_->Click(o.clickX, o.clickY);
    bool missed = false;
    bool taken = Poll([&] {
      ScreenShot now = player_->Capture();
      if (Changed(now, before, o.clickX - 16, o.clickY - 16, 32, 32) > 10) missed = true;
      return Changed(now, before, 0, 130, 150, 340) > 20;
    }, 5000);
    Expect gone = BackgroundAt(o.id + " gone from the picture", s, o.x, o.y, o.w, o.h);
    if (taken) return WaitFor(step, gone);
    // The screen the click was given on, beside the failed step's own.
    before.SavePng(output_ + "failed-" + step + "-before.png");
    gone.what = o.id + (missed ? " found, but a miss is seen at its point" : " found by its click");
    gone.holds = [](const ScreenShot&) { return false; };
    return WaitFor(step, gone, 0);
  }

  // 4. One eye-spy scene found completely, from its map button.
  void PlayScene(const std::string& scene, int buttonX, int buttonY, bool first,
                 bool lastOfLevel = false) {
    SceneLayout s = Layout(scene);
    ASSERT_FALSE(s.objects.empty());
    std::vector<std::vector<std::string>> sets = LoadSceneSets(scene);
    ASSERT_NO_FATAL_FAILURE(EnterScene(s, sets, buttonX, buttonY, first));
    ASSERT_NO_FATAL_FAILURE(FindAll(s, sets, first, lastOfLevel));
  }

  void EnterScene(const SceneLayout& s, const std::vector<std::vector<std::string>>& sets,
                  int buttonX, int buttonY, bool first) {
    const std::string& scene = s.name;
    // A scene button takes a press once a frame has marked it hovered: on a
    // slow run the player clicks again when the scene does not come.
    const Picture& bg = Demo(s.background);
    for (int attempt = 0; attempt < 3; ++attempt) {
      ClickButton(buttonX, buttonY);
      bool came = Poll([&] {
        ScreenShot shot = player_->Capture();
        return DialogShown(shot, 52) ||
               Shows(shot, bg, s.backgroundX, s.backgroundY, s.emptyX - 20, s.emptyY - 20, 40, 40);
      }, 6000);
      if (came) break;
    }
    if (first) {
      ASSERT_TRUE(CloseDialog("4-tutorial-" + scene, 52, 336));
    }
    ASSERT_TRUE(WaitFor("4-scene-" + scene,
                        BackgroundAt("the scene " + scene, s, s.emptyX - 20, s.emptyY - 20, 40, 40)));
    ASSERT_TRUE(WaitFor("4-list-" + scene, [&] {
      Expect e = Over("the item list with every set", 0, 130, 150, 340);
      size_t count = sets.size();
      e.holds = [count](const ScreenShot& shot) { return ListRows(shot) == int(std::min<size_t>(count, 10)); };
      return e;
    }()));
    Shot("4-scene-" + scene);
    // The picture of an eye-spy scene for the documentation.
    if (first) player_->Capture().SavePng(std::string(QV_TEST_BINARY_DIR) + "/output/eyespy.png");
    if (first) {
      // A click on empty scenery: the miss effect there.
      player_->Click(s.emptyX, s.emptyY);
      Expect miss = BackgroundAt("the miss effect", s, s.emptyX - 16, s.emptyY - 16, 32, 32);
      miss.what = "the miss effect over the scenery";
      const Picture& bg = Demo(s.background);
      int ex = s.emptyX, ey = s.emptyY, bx = s.backgroundX, by = s.backgroundY;
      miss.holds = [&bg, ex, ey, bx, by](const ScreenShot& shot) {
        return !Shows(shot, bg, bx, by, ex - 16, ey - 16, 32, 32, 30);
      };
      ASSERT_TRUE(WaitFor("4-miss", miss));
      Shot("4-miss");
    }
  }

  void FindAll(const SceneLayout& s, const std::vector<std::vector<std::string>>& sets, bool first,
               bool lastOfLevel) {
    const std::string& scene = s.name;
    int remaining = int(sets.size());
    bool hinted = !first;
    bool keyPicked = false;
    for (const std::vector<std::string>& set : sets) {
      for (const std::string& id : set) {
        const SceneObject* o = s.Find(id);
        ASSERT_NE(o, nullptr) << id;
        ASSERT_TRUE(FindObject("4-find-" + id, s, *o));
      }
      --remaining;
      Expect fewer = Over("the found set gone from the list", 0, 130, 150, 340);
      int left = remaining;
      fewer.holds = [left](const ScreenShot& shot) { return ListRows(shot) <= left; };
      ASSERT_TRUE(WaitFor("4-list-" + set.front(), fewer));
      if (!hinted && remaining > 0) {
        hinted = true;
        Hint(s, set);
      }
      if (!keyPicked) {
        keyPicked = true;
        ASSERT_NO_FATAL_FAILURE(PickKey(s, first));
        // The key's bonus leaves points to lose.
        if (first) {
          ASSERT_NO_FATAL_FAILURE(MissPenalty(s));
        }
      }
    }
    Shot("4-found-" + scene);
    if (lastOfLevel) {
      // The level's every object: its bonus, then the match game comes.
      ASSERT_TRUE(CloseDialog("4-level-done-" + scene, 56, 341));
      return;
    }
    ASSERT_TRUE(CloseDialog("4-complete-" + scene, 50, 334));
    ASSERT_TRUE(Settled("4-map-after-" + scene, MapShown()));
  }

  // The scene's key: clicked on a painted pixel, it flies off its place to
  // the side panel; the first key of a game brings its notice.
  void PickKey(const SceneLayout& s, bool first) {
    ASSERT_TRUE(QuietScene("4-key-quiet"));
    player_->Click(s.keyClickX, s.keyClickY);
    if (first) {
      // Landed in the side panel, the game's first key brings its notice.
      ASSERT_TRUE(CloseDialog("4-first-key", 54, 338));
    }
    ASSERT_TRUE(Settled("4-key-gone",
                        BackgroundAt("the key gone from its place", s, s.keyX, s.keyY, s.keyW, s.keyH)));
  }

  // Quick misses cost points: six clicks on empty scenery within two
  // seconds bring, the game's first time, the penalty's notice instead; the
  // next six lower the score at the top left. A burst is given again when
  // a loaded machine spread its clicks too far apart.
  void MissPenalty(const SceneLayout& s) {
    auto burst = [&] {
      for (int i = 0; i < 6; ++i) player_->Click(s.emptyX, s.emptyY);
    };
    bool notice = false;
    for (int round = 0; round < 4 && !notice; ++round) {
      burst();
      notice = Poll([&] { return DialogShown(player_->Capture(), 57); }, 3000);
    }
    ASSERT_TRUE(notice) << "quick misses brought no penalty notice";
    Shot("4-penalty-notice");
    ASSERT_TRUE(CloseDialog("4-penalty-notice", 57, 342));
    ASSERT_TRUE(QuietScene("4-penalty-quiet"));
    ScreenShot before = player_->Capture();
    // Below the clock's row and left of the scenery, where the misses'
    // effects play: nothing else changes the score while the scene is quiet.
    auto lower = [&before](const ScreenShot& shot) { return Changed(shot, before, 61, 44, 85, 26) > 20; };
    bool lowered = false;
    for (int round = 0; round < 4 && !lowered; ++round) {
      burst();
      lowered = Poll([&] { return lower(player_->Capture()); }, 3000);
    }
    Expect cost = Over("the score lowered by the quick misses", 61, 44, 85, 26);
    cost.holds = lower;
    ASSERT_TRUE(WaitFor("4-penalty", cost));
    Shot("4-penalty");
  }

  // The map's summary of the player's profile (name, rank, score, clues).
  static const int kSummaryX = 560, kSummaryY = 26, kSummaryW = 230, kSummaryH = 72;

  // Back on the map after a restart: dialogs of a first visit closed when
  // they come, the summary as it was before the quit.
  bool MapKeepsProgress(const std::string& step, const ScreenShot& summary) {
    ClickButton(400, 248);
    Expect map = MapShown();
    Expect ready;
    ready.what = "the map, its briefing answered";
    ready.holds = [&](const ScreenShot& shot) {
      if (DialogShown(shot, 38)) {
        const DialogLayout& d = Dialog(38);
        player_->Click(d.x + d.w / 2, d.y + d.h / 2);
        return false;
      }
      if (DialogShown(shot, 51)) {
        int cx, cy;
        if (Dialog(51).Button(335, &cx, &cy)) ClickButton(cx, cy);
        return false;
      }
      return map.holds(shot);
    };
    if (!Settled(step + "-map", ready)) return false;
    Expect kept = Over("the progress kept: the profile summary as before the quit", kSummaryX, kSummaryY, kSummaryW, kSummaryH);
    kept.holds = [&](const ScreenShot& shot) {
      return Changed(shot, summary, kSummaryX, kSummaryY, kSummaryW, kSummaryH) <= 2;
    };
    return WaitFor(step, kept, 3000);
  }

  // The menu shows the player of the last run: the male icon and the name.
  void PlayerShown(const std::string& step) {
    const Picture& male = Demo("mm_icon_male.png");
    ASSERT_TRUE(WaitFor(step + "-male-icon",
                        PictureAt("the male icon", male, 20, 20, 20, 20, male.width, male.height)));
    Expect name = Over("the player's name", 76, 32, 70, 24);
    name.holds = [](const ScreenShot& shot) {
      int r = TextRight(shot, 76, 32, 70, 24);
      return r > 104 && r < 120;
    };
    ASSERT_TRUE(WaitFor(step + "-name", name));
    ASSERT_NO_FATAL_FAILURE(NameDrawn(step + "-name-text"));
  }

  // Plays the first scene, quits and starts again; answers whether the
  // restart found the player and the progress. The save folder is made
  // read-only after the player is made when asked.
  bool PlayQuitAndRestart(bool readOnly) {
    StartProgram();
    Intro();
    if (!HasFatalFailure()) NewPlayer();
    if (!HasFatalFailure() && readOnly) {
      // Root writes through mode bits: then the folder is made immutable.
      std::string folder = data_ + "Brimoth Games";
      std::string command = "chmod -R a-w '" + folder + "'";
      if (geteuid() == 0) command += " && chattr -R +i '" + folder + "'";
      EXPECT_EQ(std::system(command.c_str()), 0) << command;
    }
    if (!HasFatalFailure()) MapWithBriefing();
    if (!HasFatalFailure()) PlayScene("cafe", 280, 160, true);
    if (HasFatalFailure()) return false;
    ScreenShot summary = player_->Capture();
    summary.SavePng(output_ + "6-before-quit.png");
    QuitByWindow();
    if (HasFatalFailure()) return false;
    StartProgram();
    Intro();
    if (!HasFatalFailure()) PlayerShown("6-restart");
    if (HasFatalFailure()) return false;
    return MapKeepsProgress("6-restart", summary);
  }

  // 5. The match game: a 6 by 6 board at 220, 40 with an 85-pixel pitch.
  // A tile's face is chosen by its colour at the tile centre and taken only
  // when the whole tile shows that face's picture; the back is known by its
  // blue at the tile's left.
  static const int kBoardX = 220, kBoardY = 40, kPitch = 85, kTiles = 36;
  // What TileFace answers besides a face (0-17).
  static const int kBack = -1, kTurning = -2, kGone = -3;

  // The face a tile shows; kBack for its back; kTurning while it turns or
  // shows its hover look; kGone where no tile shows (a matched pair leaves
  // the clue under the board).
  int TileFace(const ScreenShot& shot, int tile) {
    int x = kBoardX + kPitch * (tile % 6), y = kBoardY + kPitch * (tile / 6);
    const Picture& back = Demo("tile_back.png");
    if (ColourDistance(shot.At(x + 15, y + 40), back.At(15, 40)) <= 12 &&
        ColourDistance(shot.At(x + 40, y + 40), back.At(40, 40)) <= 12) {
      return kBack;
    }
    if (Shows(shot, Demo("tile_highlight.png"), x, y, x, y, 80, 80, 24)) return kTurning;
    int best = -1, bestDistance = 20;
    for (int face = 0; face < 18; ++face) {
      char name[32];
      std::snprintf(name, sizeof name, "face_%02d.png", face);
      const Picture& p = Demo(name);
      if (p.empty()) continue;
      int d = ColourDistance(shot.At(x + 40, y + 40), p.At(p.width / 2, p.height / 2));
      if (d < bestDistance) {
        bestDistance = d;
        best = face;
      }
    }
    char name[32];
    if (best >= 0) {
      std::snprintf(name, sizeof name, "face_%02d.png", best);
      // The clue under a cleared place may share a face's centre colour.
      if (Shows(shot, Demo(name), x, y, x, y, 80, 80, 24)) return best;
    }
    // A cleared place shows the level's clue, which lies under the board.
    for (int clue = 0; clue < 20; ++clue) {
      std::snprintf(name, sizeof name, "clue_%02d.jpg", clue);
      if (Shows(shot, Demo(name), kBoardX, kBoardY, x, y, 80, 80)) return kGone;
    }
    return kTurning;
  }

  // Turns a tile and waits until its face can be read; kGone when it left
  // the board before a capture showed its face (matched and cleared at once).
  int TurnTile(int tile) {
    int x = kBoardX + kPitch * (tile % 6) + 40, y = kBoardY + kPitch * (tile / 6) + 40;
    player_->MoveTo(x, y);
    player_->Click(x, y);
    int face = kTurning;
    Expect shown = Over("tile " + std::to_string(tile) + " turned to its face", x - 40, y - 40, 80, 80);
    // Gone on two captures in a row: one capture may catch a repaint half done.
    int gone = 0;
    // A click the board did not take (it was still turning the last pair
    // back) is given again, as a player would, while the tile shows its back.
    auto clicked = std::chrono::steady_clock::now();
    shown.holds = [&](const ScreenShot& shot) {
      int now = TileFace(shot, tile);
      gone = now == kGone ? gone + 1 : 0;
      if (now >= 0 || gone >= 2) {
        face = now;
        return true;
      }
      if (now == kBack && std::chrono::steady_clock::now() - clicked > std::chrono::seconds(3)) {
        player_->Click(x, y);
        clicked = std::chrono::steady_clock::now();
      }
      return false;
    };
    return WaitFor("5-turn-" + std::to_string(tile), shown) ? face : kTurning;
  }

  bool TilesBack(int a, int b) {
    Expect back;
    back.what = "tiles " + std::to_string(a) + " and " + std::to_string(b) + " turned back";
    back.holds = [&](const ScreenShot& shot) {
      return TileFace(shot, a) == kBack && TileFace(shot, b) == kBack;
    };
    return WaitFor("5-back", back);
  }

  void MatchGame() {
    Expect board = Over("the match board, every tile face down", kBoardX, kBoardY, 6 * kPitch, 6 * kPitch);
    board.holds = [&](const ScreenShot& shot) {
      for (int t = 0; t < kTiles; ++t) {
        if (TileFace(shot, t) != kBack) return false;
      }
      return true;
    };
    ASSERT_TRUE(Settled("5-board", board));
    Shot("5-board");
    std::vector<int> known(kTiles, -1);
    std::vector<bool> matched(kTiles, false);
    auto partnerOf = [&](int tile) {
      for (int t = 0; t < kTiles; ++t) {
        if (t != tile && !matched[t] && known[t] >= 0 && known[t] == known[tile]) return t;
      }
      return -1;
    };
    int pairs = 0;
    while (pairs < kTiles / 2) {
      int a = -1, b = -1;
      // A known pair first; else the first unknown tile.
      for (int t = 0; t < kTiles && a < 0; ++t) {
        if (!matched[t] && known[t] >= 0 && partnerOf(t) >= 0) {
          a = t;
          b = partnerOf(t);
        }
      }
      if (a < 0) {
        for (int t = 0; t < kTiles && a < 0; ++t) {
          if (!matched[t] && known[t] < 0) a = t;
        }
      }
      ASSERT_GE(a, 0) << "no tile left to turn with " << pairs << " pairs matched";
      known[a] = TurnTile(a);
      ASSERT_GE(known[a], 0);
      if (b < 0) b = partnerOf(a);
      if (b < 0) {
        for (int t = 0; t < kTiles && b < 0; ++t) {
          if (!matched[t] && known[t] < 0 && t != a) b = t;
        }
      }
      ASSERT_GE(b, 0);
      known[b] = TurnTile(b);
      // Only a pair leaves the board.
      if (known[b] == kGone) known[b] = known[a];
      ASSERT_GE(known[b], 0);
      if (known[a] == known[b]) {
        matched[a] = matched[b] = true;
        ++pairs;
        // A matched pair stays face up (or leaves the board): never the back.
        Expect stays;
        stays.what = "the matched pair kept off the back";
        stays.holds = [&](const ScreenShot& shot) {
          return TileFace(shot, a) != kBack && TileFace(shot, b) != kBack;
        };
        ASSERT_TRUE(Settled("5-pair", stays));
      } else {
        ASSERT_TRUE(TilesBack(a, b));
      }
    }
    Shot("5-solved");
    // The clue won shrinks to its place; the OK button under it awards the
    // time bonus and opens the level-complete panel.
    const Picture& button = Demo("btn_normal.png");
    ASSERT_TRUE(Settled("5-ok-button",
                        PictureAt("the OK button under the clue", button, 400, 410, 400, 410, 150, 8)));
    ASSERT_TRUE(ClickButton(475, 428)) << "the match game's OK button never lit up";
    ASSERT_TRUE(Settled("5-level-complete", DialogOpen(40)));
    Shot("5-level-complete");
    ASSERT_TRUE(CloseDialog("5-level-complete", 40, 317));
    ASSERT_TRUE(CloseDialog("5-clue", 41, 318));
  }

  // Answers each dialog of the list that comes with its button of that
  // value until the target holds; the dialogs answered are added to *seen.
  bool AnswerUntil(const std::string& step, const std::vector<std::pair<int, int>>& answers,
                   const Expect& target, std::vector<int>* seen = nullptr, int milliseconds = 60000) {
    Expect e = target;
    // The target holds for a second with no dialog of the list over it: a
    // dialog may come a moment after the screen beneath it.
    auto since = std::chrono::steady_clock::now();
    e.holds = [&](const ScreenShot& shot) {
      auto now = std::chrono::steady_clock::now();
      for (const auto& answer : answers) {
        if (!DialogShown(shot, answer.first)) continue;
        int cx = 0, cy = 0;
        if (!Dialog(answer.first).Button(answer.second, &cx, &cy)) continue;
        ClickButton(cx, cy);
        Poll([&] { return !DialogShown(player_->Capture(), answer.first); }, 5000);
        if (seen && std::find(seen->begin(), seen->end(), answer.first) == seen->end()) {
          seen->push_back(answer.first);
        }
        since = std::chrono::steady_clock::now();
        return false;
      }
      if (!target.holds(shot)) since = now;
      return now - since >= std::chrono::milliseconds(1000);
    };
    return WaitFor(step, e, milliseconds);
  }

  // 7. The jigsaw: six pieces, each with its own colour mark near the top
  // left corner of its cell once turned right. The tray shows three
  // pieces from 615, 90, 87 pixels apart; a piece's target is its cell on
  // the board at 250, 170 (cells 110 wide).
  static const int kTrayX = 615, kTrayY = 90, kTrayPitch = 87;

  // The piece whose mark is in the region, -1 when none.
  static int MarkIn(const ScreenShot& shot, int x, int y, int w, int h, int least) {
    static const uint32_t kMarks[6] = {0xFF2828, 0x28DC28, 0x2850FF, 0xFFDC00, 0xFF00FF, 0x00E6E6};
    int best = -1, bestCount = least - 1;
    for (int m = 0; m < 6; ++m) {
      int count = 0;
      for (int yy = y; yy < y + h; ++yy) {
        for (int xx = x; xx < x + w; ++xx) {
          if (ColourDistance(shot.At(xx, yy), kMarks[m]) <= 30) ++count;
        }
      }
      if (count > bestCount) {
        best = m;
        bestCount = count;
      }
    }
    return best;
  }

  // The piece in tray slot k, -1 when the slot shows none.
  static int TrayPiece(const ScreenShot& shot, int k) {
    return MarkIn(shot, kTrayX + 27, kTrayY + kTrayPitch * k + 2, 76, 76, 3);
  }

  // Which corner of a held or placed piece centred at (cx, cy) shows the
  // piece's mark: 0 top left, 1 top right, 2 bottom right, 3 bottom left;
  // -1 when none does.
  static int MarkCorner(const ScreenShot& shot, int piece, int cx, int cy) {
    static const int kCorners[4][2] = {{-40, -40}, {40, -40}, {40, 40}, {-40, 40}};
    for (int c = 0; c < 4; ++c) {
      if (MarkIn(shot, cx + kCorners[c][0] - 3, cy + kCorners[c][1] - 3, 7, 7, 12) == piece) return c;
    }
    return -1;
  }

  void Jigsaw() {
    ASSERT_TRUE(CloseDialog("7-jigsaw-help", 47, 329));
    Expect tray = Over("the tray with three pieces", kTrayX, kTrayY, 130, 3 * kTrayPitch);
    tray.holds = [](const ScreenShot& shot) {
      int a = TrayPiece(shot, 0), b = TrayPiece(shot, 1), c = TrayPiece(shot, 2);
      return a >= 0 && b >= 0 && c >= 0 && a != b && b != c && a != c;
    };
    ASSERT_TRUE(Settled("7-tray", tray));
    Shot("7-jigsaw");
    // The tray scrolls on: the second piece comes first.
    int second = TrayPiece(player_->Capture(), 1);
    ClickButton(680, 368);
    Expect scrolled = tray;
    scrolled.what = "the tray scrolled on by one piece";
    scrolled.holds = [second](const ScreenShot& shot) { return TrayPiece(shot, 0) == second; };
    ASSERT_TRUE(WaitFor("7-scroll", scrolled));
    std::vector<bool> placed(6, false);
    for (int round = 0; round < 6; ++round) {
      int piece = -1, slot = -1;
      Expect waiting = Over("a piece waiting in the tray", kTrayX, kTrayY, 130, 3 * kTrayPitch);
      waiting.holds = [&](const ScreenShot& shot) {
        for (int k = 0; k < 3; ++k) {
          int p = TrayPiece(shot, k);
          if (p >= 0 && !placed[p]) {
            piece = p;
            slot = k;
            return true;
          }
        }
        return false;
      };
      ASSERT_TRUE(Settled("7-waiting-" + std::to_string(round), waiting));
      // The last piece ends the puzzle: the board makes way for the map.
      ASSERT_NO_FATAL_FAILURE(PlacePiece(piece, slot, round == 5));
      placed[piece] = true;
    }
    Shot("7-solved");
  }

  // Drags the piece from its tray slot to its target, turning it with the
  // wheel on the way until its mark is at the top left; a piece that is not
  // the last must stay there.
  void PlacePiece(int piece, int slot, bool last) {
    std::string name = "7-piece-" + std::to_string(piece);
    int tx = 305 + 110 * (piece % 3), ty = 225 + 110 * (piece / 3);
    player_->MoveTo(kTrayX + 65, kTrayY + kTrayPitch * slot + 40);
    player_->Press(1);
    player_->MoveTo(tx, ty);
    int corner = -1;
    Expect held = Over("piece " + std::to_string(piece) + " held over its target, its mark in a corner", tx - 80, ty - 80, 160, 160);
    held.holds = [&](const ScreenShot& shot) {
      corner = MarkCorner(shot, piece, tx, ty);
      return corner >= 0;
    };
    bool lifted = WaitFor(name + "-held", held);
    for (int turn = 0; lifted && corner != 0 && turn < 4; ++turn) {
      int before = corner;
      player_->Wheel(tx, ty, true);
      Expect turned = held;
      turned.what = "piece " + std::to_string(piece) + " turned by the wheel";
      turned.holds = [&](const ScreenShot& shot) {
        corner = MarkCorner(shot, piece, tx, ty);
        return corner >= 0 && corner != before;
      };
      lifted = WaitFor(name + "-turn", turned);
    }
    player_->Release(1);
    ASSERT_TRUE(lifted);
    ASSERT_EQ(corner, 0) << "the wheel never brought the mark of piece " << piece << " to the top left";
    player_->MoveTo(470, 560);
    if (last) return;
    Expect stays = held;
    stays.what = "piece " + std::to_string(piece) + " placed on its target";
    stays.holds = [&](const ScreenShot& shot) { return MarkCorner(shot, piece, tx, ty) == 0; };
    ASSERT_TRUE(Settled(name + "-placed", stays));
  }

  // 8. The final level: the clock hand dragged half a turn round the face
  // centre (292, 203) from pointing right over twelve o'clock to pointing
  // left, then the four counters in order; the ticket shows.
  void Finale() {
    const Picture& study = Demo("finale_scene1.jpg");
    ASSERT_TRUE(Settled("8-study", PictureAt("the study", study, 0, 0, 20, 20, 160, 120, 16)));
    Shot("8-study");
    const double kPi = 3.14159265358979323846;
    std::vector<std::pair<int, int>> path = {{372, 203}};
    for (int degrees = 5; degrees <= 185; degrees += 5) {
      double a = degrees * kPi / 180.0;
      path.push_back({int(std::lround(292.0 + 80.0 * std::cos(a))),
                      int(std::lround(203.0 - 80.0 * std::sin(a)))});
    }
    player_->Drag(path);
    const Picture& drawer = Demo("finale_drawer.png");
    ASSERT_TRUE(Settled("8-drawer", PictureAt("the drawer opened below the clock", drawer, 212, 310,
                                              212, 310, drawer.width, drawer.height)));
    Shot("8-clock-solved");
    const int kCounters[4][2] = {{560, 160}, {680, 170}, {580, 260}, {690, 270}};
    for (const auto& c : kCounters) player_->Click(c[0], c[1]);
    const Picture& ticket = Demo("finale_ticket.png");
    ASSERT_TRUE(Settled("8-ticket", PictureAt("the ticket", ticket, 310, 470, 310, 470,
                                              ticket.width, ticket.height)));
    Shot("8-ticket");
    player_->Click(400, 510);
    // The finale-solved notice stays while the level celebrates; then the
    // results, closed with 345; then the side panel's menu button (327)
    // leads back to the main menu.
    ASSERT_TRUE(Settled("8-solved", DialogOpen(45)));
    Shot("8-solved");
    ASSERT_TRUE(Settled("8-results", DialogOpen(60), 3 * kTimeout));
    Shot("8-results");
    ASSERT_TRUE(CloseDialog("8-results", 60, 345));
    const Picture& menuButton = Demo("pda_btn_normal.png");
    ASSERT_TRUE(Settled("8-menu-button", PictureAt("the side panel's menu button", menuButton, 10,
                                                   564, 10, 564, menuButton.width, 8)));
    ASSERT_TRUE(ClickButton(100, 578)) << "the menu button never lit up";
    ASSERT_TRUE(Settled("8-menu", MenuShown()));
  }

  // The high-score table from the menu, scrolled down to its last page and
  // closed again; the capture of its first page, empty when it failed.
  ScreenShot HighScores(const std::string& step) {
    ScreenShot rows;
    ClickButton(400, 498);
    if (!Settled(step + "-table", DialogOpen(39))) return rows;
    const DialogLayout& d = Dialog(39);
    int ax = 0, ay = 0;
    EXPECT_TRUE(d.Button(314, &ax, &ay)) << "the table has no down arrow";
    int rx = d.x + 16, ry = d.y + 70;
    // The first page, where a new best score comes in at the top.
    rows = player_->Capture();
    rows.SavePng(output_ + step + "-table.png");
    // Down by one row a press, until a press changes nothing.
    for (int press = 0; press < 6; ++press) {
      ScreenShot page = player_->Capture();
      ClickButton(ax, ay, 0, -50);
      bool moved = Poll([&] { return Changed(player_->Capture(), page, rx, ry, 630, 262) > 20; },
                        1500);
      if (!moved) break;
    }
    player_->Capture().SavePng(output_ + step + "-table-end.png");
    if (!CloseDialog(step + "-table", 39, 315)) rows = ScreenShot();
    return rows;
  }

  // Quits as the window manager asks: the program saves and ends with 0.
  void QuitByWindow() {
    player_->CloseWindow();
    int status = ExitStatus(kTimeout);
    ASSERT_EQ(status, 0) << "the program did not end cleanly: " << ReadText(output_ + "stderr.txt");
  }

  // The hint button marks an object not yet found.
  void Hint(const SceneLayout& s, const std::vector<std::string>& found) {
    ASSERT_TRUE(QuietScene("4-hint-quiet"));
    ScreenShot before = player_->Capture();
    ClickButton(75, 507);
    Expect marked;
    marked.what = "a hint ring over an object not yet found";
    std::string where;
    marked.holds = [&](const ScreenShot& shot) {
      for (const SceneObject& o : s.objects) {
        if (std::find(found.begin(), found.end(), o.id) != found.end()) continue;
        int changed = 0;
        for (int y = o.y - 10; y < o.y + o.h + 10; y += 2) {
          for (int x = o.x - 10; x < o.x + o.w + 10; x += 2) {
            if (ColourDistance(shot.At(x, y), before.At(x, y)) > 60) ++changed;
          }
        }
        if (changed > 12) {
          where = o.id;
          return true;
        }
      }
      return false;
    };
    ASSERT_TRUE(WaitFor("4-hint", marked));
    Shot("4-hint");
  }
};

// Moves the object's click point by a few pixels onto transparent ground
// inside its rectangle, where a click misses.
bool MoveOntoTransparentGround(SceneObject* o) {
  Picture p = LoadDemoPicture(o->id + ".png");
  if (p.empty()) return false;
  for (int d = 1; d < 40; ++d) {
    for (int dy = -d; dy <= d; ++dy) {
      for (int dx = -d; dx <= d; ++dx) {
        int x = o->clickX + dx - o->x, y = o->clickY + dy - o->y;
        if (x < 2 || y < 2 || x >= p.width - 2 || y >= p.height - 2) continue;
        bool clear = true;
        for (int ny = -2; ny <= 2; ++ny) {
          for (int nx = -2; nx <= 2; ++nx) clear = clear && p.Alpha(x + nx, y + ny) == 0;
        }
        if (clear) {
          o->clickX += dx;
          o->clickY += dy;
          return true;
        }
      }
    }
  }
  return false;
}

// The smoke variant: start, intro, menu, one scene found completely, quit.
TEST_F(PlayGame, Smoke) {
  StartProgram();
  ASSERT_NO_FATAL_FAILURE(Intro());
  ASSERT_NO_FATAL_FAILURE(NewPlayer());
  ASSERT_NO_FATAL_FAILURE(MapWithBriefing());
  ASSERT_NO_FATAL_FAILURE(PlayScene("cafe", 280, 160, true));
  ASSERT_NO_FATAL_FAILURE(QuitByWindow());
}

// With every core kept busy beside it, the smoke run still passes: it
// waits on pixels, not on time.
TEST_F(PlayGame, SmokeOnBusyCores) {
  std::vector<pid_t> load;
  long cores = sysconf(_SC_NPROCESSORS_ONLN);
  for (long i = 0; i < std::max(1L, cores); ++i) {
    pid_t child = fork();
    if (child == 0) {
      volatile unsigned long spin = 0;
      for (;;) spin = spin + 1;
    }
    if (child > 0) load.push_back(child);
  }
  StartProgram();
  Intro();
  if (!HasFatalFailure()) NewPlayer();
  if (!HasFatalFailure()) MapWithBriefing();
  if (!HasFatalFailure()) PlayScene("cafe", 280, 160, true);
  if (!HasFatalFailure()) QuitByWindow();
  for (pid_t child : load) {
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
  }
}

// The whole game, step by step.
class WholeGame : public PlayGame {
 protected:
  // Steps 1 to 6 and the second level, up to the jigsaw's help; before
  // gets the high-score table as it stood before the game.
  void UpToTheJigsaw(ScreenShot* before) {
    StartProgram();
    ASSERT_NO_FATAL_FAILURE(Intro());
    // The table as it stands before the game: the default rows.
    *before = HighScores("2-before");
    ASSERT_FALSE(before->pixels.empty());
    ASSERT_NO_FATAL_FAILURE(NewPlayer());
    ASSERT_NO_FATAL_FAILURE(MapWithBriefing());
    ASSERT_NO_FATAL_FAILURE(PlayScene("cafe", 280, 160, true));
    ASSERT_NO_FATAL_FAILURE(PlayScene("bar", 400, 250, false, true));
    ASSERT_NO_FATAL_FAILURE(MatchGame());
    // 6. The map of the second level; quit and restart keep the progress.
    ASSERT_TRUE(Settled("6-map", MapShown()));
    ScreenShot summary = player_->Capture();
    summary.SavePng(output_ + "6-second-level.png");
    ASSERT_NO_FATAL_FAILURE(QuitByWindow());
    StartProgram();
    ASSERT_NO_FATAL_FAILURE(Intro());
    ASSERT_NO_FATAL_FAILURE(PlayerShown("6-restart"));
    ASSERT_TRUE(MapKeepsProgress("6-restart", summary));
    // The second level the same way; its match game ends the level set.
    ASSERT_NO_FATAL_FAILURE(PlayScene("garage", 515, 175, false));
    ASSERT_NO_FATAL_FAILURE(PlayScene("library", 565, 395, false, true));
    ASSERT_NO_FATAL_FAILURE(MatchGame());
    // The level set done: on to the jigsaw, whose help comes first.
    ASSERT_TRUE(AnswerUntil("7-to-jigsaw", {{46, 328}}, DialogOpen(47)));
  }
};

// Both levels, up to the jigsaw; then the program quits cleanly.
TEST_F(WholeGame, BothLevelsUpToTheJigsaw) {
  ScreenShot before;
  ASSERT_NO_FATAL_FAILURE(UpToTheJigsaw(&before));
  ASSERT_NO_FATAL_FAILURE(QuitByWindow());
}

// To the end: the jigsaw, the final level, the high-score row and the
// restart of a finished game.
TEST_F(WholeGame, ToTheEnd) {
  ScreenShot before;
  ASSERT_NO_FATAL_FAILURE(UpToTheJigsaw(&before));
  // 7. The jigsaw; solved, the map offers the final level.
  ASSERT_NO_FATAL_FAILURE(Jigsaw());
  ASSERT_TRUE(AnswerUntil("7-done", {{44, 325}, {62, 346}}, MapShown()));
  ASSERT_TRUE(Settled("7-map", MapShown()));
  Shot("7-map");
  ASSERT_TRUE(ClickButton(675, 538)) << "the map's finale button never lit up";
  // 8. The final level, then the new row in the high-score table.
  ASSERT_NO_FATAL_FAILURE(Finale());
  ScreenShot after = HighScores("8-after");
  ASSERT_FALSE(after.pixels.empty());
  const DialogLayout& table = Dialog(39);
  EXPECT_GT(Changed(after, before, table.x + 16, table.y + 70, 630, 262), 20)
      << "the high-score table shows no new row";
  // 9. Quit: the program ends with 0.
  ASSERT_NO_FATAL_FAILURE(QuitByWindow());
  // 10. Restart: the default player, the row kept, and Play asks whether
  // to play the finished game again.
  StartProgram();
  ASSERT_NO_FATAL_FAILURE(Intro());
  ASSERT_NO_FATAL_FAILURE(PlayerShown("10-restart"));
  ScreenShot kept = HighScores("10-restart");
  ASSERT_FALSE(kept.pixels.empty());
  EXPECT_LE(Changed(kept, after, table.x + 16, table.y + 70, 630, 262), 2)
      << "the high-score row was not kept";
  ClickButton(400, 248);
  ASSERT_TRUE(Settled("10-replay", DialogOpen(48)));
  Shot("10-replay");
  ASSERT_TRUE(CloseDialog("10-replay", 48, 331));
  ASSERT_NO_FATAL_FAILURE(QuitByWindow());
}

// Quit and restart: the player is found, and the map shows the progress.
TEST_F(PlayGame, RestartFindsThePlayerAndTheProgress) {
  EXPECT_TRUE(PlayQuitAndRestart(false));
}

// With the save folder read-only the progress cannot be kept: the restart
// step fails.
TEST_F(PlayGame, RestartStepFailsWhenTheSaveFolderIsReadOnly) {
  bool kept = true;
  EXPECT_NONFATAL_FAILURE(kept = PlayQuitAndRestart(true), "the progress kept");
  EXPECT_FALSE(kept);
}

// A click point moved by a few pixels onto transparent ground: the find
// step fails, and says a miss was seen.
TEST_F(PlayGame, FindStepFailsOnAClickPointOffTheObject) {
  StartProgram();
  ASSERT_NO_FATAL_FAILURE(Intro());
  ASSERT_NO_FATAL_FAILURE(NewPlayer());
  ASSERT_NO_FATAL_FAILURE(MapWithBriefing());
  SceneLayout s = Layout("cafe");
  std::vector<std::vector<std::string>> sets = LoadSceneSets("cafe");
  ASSERT_FALSE(sets.empty());
  SceneObject moved = *s.Find(sets.front().front());
  ASSERT_TRUE(MoveOntoTransparentGround(&moved)) << moved.id;
  ASSERT_NO_FATAL_FAILURE(EnterScene(s, sets, 280, 160, true));
  bool found = true;
  EXPECT_NONFATAL_FAILURE(found = FindObject("4-find-moved", s, moved), "a miss is seen");
  EXPECT_FALSE(found);
  // The object's own point still finds it.
  EXPECT_TRUE(FindObject("4-find-real", s, *s.Find(moved.id)));
}

}  // namespace
