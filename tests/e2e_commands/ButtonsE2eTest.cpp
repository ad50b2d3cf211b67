// The game buttons in the program's own start-up and event loop, with the
// SDL driver on a private X server: the pointer is moved and the mouse
// button pressed through X, as a player would, and the pointer's shape is
// read back from the server.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <memory>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "framework/render/Cursor.h"
#include "game/app/Game.h"
#include "game/app/GameHost.h"
#include "game/app/Program.h"
#include "tests/app/TempFolder.h"
#include "tests/support/XInput.h"
#include "tests/support/XvfbServer.h"

namespace {

const char kTitle[] = "Quorvane - Velmarch";

// A blue screen with a command button that opens a red panel, and a quit
// button; the cursor element gives the game its system cursors.
const char kScreen[] =
    "<xui>\n"
    "  <cursor/>\n"
    "  <frame x='0' y='0' w='800' h='600' color='rgba(0,0,255,255)'/>\n"
    "  <qvx:allbutton x='100' y='100' w='150' h='40' value='153' overlay='panel'/>\n"
    "  <container id='panel' x='300' y='200' w='200' h='150' flags='traverse'>\n"
    "    <frame x='0' y='0' w='200' h='150' color='rgba(255,0,0,255)'/>\n"
    "  </container>\n"
    "  <qvx:quitbutton x='600' y='500' w='120' h='40'/>\n"
    "</xui>\n";

std::string g_screenPath;

// The real game object, started on the test's screen instead of the intro.
class ScreenHost : public GameHost {
 public:
  ScreenHost() : GameHost(new Game) {}
  void LoadGameStart() override {}
  void StartIntro() override { GetGame()->BindUi(g_screenPath); }
};

AppGame* MakeScreenHost() { return new ScreenHost; }
bool NoSound(uintptr_t) { return false; }
void NoSoundStop() {}

bool WaitFor(const std::function<bool()>& done, int milliseconds = 10000) {
  for (int waited = 0; waited < milliseconds; waited += 20) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return done();
}

// The shape the X server shows for one of the cursor element's built-in
// pictures once the driver has made it: its size and hot spot, black and
// white opaque, the rest clear.
CursorPicture ShownShape(const char* const* picture) {
  CursorPicture shape;
  int colours = 0, perPixel = 0;
  if (std::sscanf(picture[0], "%d %d %d %d", &shape.width, &shape.height, &colours, &perPixel) !=
      4)
    return CursorPicture();
  uint32_t colourOf[256] = {};
  for (int i = 1; i <= colours; ++i) {
    const char* value = picture[i] + 4;  // after "<char> c "
    uint32_t argb = std::strcmp(value, "#000000") == 0   ? 0xFF000000u
                    : std::strcmp(value, "#ffffff") == 0 ? 0xFFFFFFFFu
                                                         : 0u;
    colourOf[static_cast<unsigned char>(picture[i][0])] = argb;
  }
  for (int row = 0; row < shape.height; ++row) {
    const char* line = picture[1 + colours + row];
    for (int column = 0; column < shape.width; ++column)
      shape.argb.push_back(colourOf[static_cast<unsigned char>(line[column])]);
  }
  std::sscanf(picture[1 + colours + shape.height], "%d,%d", &shape.hotX, &shape.hotY);
  return shape;
}

class ButtonsOnX : public testing::Test {
 protected:
  void SetUp() override {
    if (!XvfbServer::Installed()) GTEST_SKIP() << "Xvfb is not installed: these tests need it";
    ASSERT_TRUE(server_.Start()) << "Xvfb did not start";
    g_screenPath = folder_.path() + "screen.xui";
    FILE* out = std::fopen(g_screenPath.c_str(), "w");
    ASSERT_NE(out, nullptr);
    std::fputs(kScreen, out);
    std::fclose(out);
    pid_ = fork();
    ASSERT_GE(pid_, 0);
    if (pid_ == 0) {
      server_.UseInThisProcess();
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      setenv("XDG_DATA_HOME", folder_.path().c_str(), 1);
      ProgramHooks hooks = {MakeScreenHost, NoSound, NoSoundStop};
      SetProgramHooks(&hooks);
      _exit(AppMain());
    }
    x_.reset(new XInput(server_.name()));
    ASSERT_TRUE(x_->connected());
    ASSERT_TRUE(WaitFor([&] { return x_->FindWindow(kTitle); }));
    ASSERT_TRUE(WaitFor([&] { return Pixel(20, 20) == 0x0000FFu; })) << "no screen drawn";
  }
  void TearDown() override {
    if (pid_ > 0 && !exited_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }

  uint32_t Pixel(int x, int y) {
    uint32_t rgb = 0xFFFFFFFFu;
    x_->PixelAt(x, y, &rgb);
    return rgb;
  }
  void MoveTo(int x, int y) { x_->WarpTo(x, y); }
  void Click(int x, int y) { x_->SendClick(x, y); }
  bool Exited(int* code) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) != pid_) return false;
    exited_ = true;
    *code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return true;
  }

  XvfbServer server_;
  TempFolder folder_;
  pid_t pid_ = -1;
  bool exited_ = false;
  std::unique_ptr<XInput> x_;
};

TEST_F(ButtonsOnX, ACommandButtonOpensItsPanelAndTheQuitButtonEndsTheProgram) {
  EXPECT_EQ(Pixel(400, 275), 0x0000FFu);
  Click(170, 120);
  EXPECT_TRUE(WaitFor([&] { return Pixel(400, 275) == 0xFF0000u; })) << "the panel did not open";
  EXPECT_EQ(Pixel(20, 20), 0x0000FFu);

  int code = -1;
  EXPECT_FALSE(Exited(&code));
  Click(650, 520);
  EXPECT_TRUE(WaitFor([&] { return Exited(&code); })) << "the quit button did not end the loop";
  EXPECT_EQ(code, 0);
}

TEST_F(ButtonsOnX, ThePointerIsTheHandOverAGameButtonAndTheArrowElsewhere) {
  const CursorPicture hand = ShownShape(Cursor::kHandPicture);
  const CursorPicture arrow = ShownShape(Cursor::kArrowPicture);
  ASSERT_EQ(hand.argb.size(), 32u * 32u);
  ASSERT_FALSE(hand == arrow);
  struct Stop {
    int x, y;
    const CursorPicture* shape;
    const char* where;
  };
  // After the first, each stop wants the other shape than the one before,
  // so every wait sees the pointer change.
  const Stop stops[] = {
      {20, 20, &arrow, "screen"},
      {170, 120, &hand, "command button"},
      {400, 275, &arrow, "under the closed panel"},
      {650, 520, &hand, "quit button"},
      {790, 590, &arrow, "screen corner"},
      {101, 101, &hand, "command button corner"},
  };
  for (const Stop& stop : stops) {
    MoveTo(stop.x, stop.y);
    CursorPicture shown;
    EXPECT_TRUE(WaitFor([&] {
      return x_->CurrentCursor(&shown) && shown == *stop.shape;
    })) << stop.where << ": " << shown.width << "x" << shown.height << " hot spot " << shown.hotX
        << "," << shown.hotY;
  }
  // The pointer's moves alone changed nothing on the screen.
  EXPECT_EQ(Pixel(400, 275), 0x0000FFu);
}

}  // namespace
