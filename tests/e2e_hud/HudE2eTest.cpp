// The side panel's clock in a demo scene on a private X server: its caption
// read back from the screen and compared with the same text drawn off-screen
// by the clock's own label, counting down; and window activation routed by
// the test's loop as the program's loop routes it: focus on another X
// window pauses the game (music faded and paused, the clock stopped, the
// pause screen up), focus back leaves the pause screen for the player, and
// a click on it lets the music and the clock go on.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "driver/PlatformDriver.h"
#include "framework/controls/AudioStream.h"
#include "framework/controls/Label.h"
#include "framework/controls/MusicPlayer.h"
#include "framework/controls/MusicTrack.h"
#include "framework/core/Event.h"
#include "framework/core/Region.h"
#include "framework/render/Canvas.h"
#include "framework/render/Texture.h"
#include "game/app/Game.h"
#include "game/app/GameFinders.h"
#include "game/app/GameHost.h"
#include "game/elements/Clock.h"
#include "game/elements/PauseButton.h"
#include "game/elements/Pda.h"
#include "game/elements/PlayerProfile.h"
#include "platform/audio/AudioDevice.h"
#include "tests/support/DemoScene.h"
#include "tests/support/DemoSources.h"
#include "tests/support/ScreenWindow.h"

namespace {

// Seconds each tick of the loop runs: the longest frame the program runs,
// so the clock's seconds come at known ticks whatever the machine's load.
const float kStep = 0.1f;
const int kRate = 44100;
const int kTickCode = 1;
const int kSentinelCode = 2;
// Real milliseconds a wait may take before the test gives up.
const uint32_t kPatience = 20000;

uint32_t PushTick(void*, uint32_t interval) {
  DriverEvent e{};
  e.type = kEventUser;
  e.user.code = kTickCode;
  PlatformDriver::PushEvent(&e);
  return interval;
}

// One screen region as 0xRRGGBB values, row by row.
typedef std::vector<uint32_t> Pixels;

int Differing(const Pixels& a, const Pixels& b) { return demo_scene::Changed(a, b); }

class HudOnScreen : public ScreenWindowTest {
 protected:
  void SetUp() override {
    ASSERT_NE(TestXServer(), nullptr);
    ASSERT_NO_FATAL_FAILURE(demo_.Open());
    ASSERT_TRUE(AudioDevice::StartWithoutOutput(kRate, false));
    ASSERT_NO_FATAL_FAILURE(OpenWindow("hud"));
    PlatformDriver::EnableStates(kStateTextured | kStateUnscaled);  // as the program does
    ASSERT_NO_FATAL_FAILURE(ConnectProbe(true));
    XlibDisplay* x = probe_->connection();
    other_ = XCreateSimpleWindow(x, DefaultRootWindow(x), 900, 650, 100, 100, 0, 0, 0);
    XMapWindow(x, other_);
    XSync(x, 0);
    // SDL starts out believing its new window has the input focus and
    // reports only changes of its belief, and the driver reports a loss
    // only after a gain: the focus goes to the window and away once, so
    // the test's own focus on the window is a change both report.
    XSetInputFocus(x, display_->window, RevertToParent, CurrentTime);
    XSetInputFocus(x, other_, RevertToParent, CurrentTime);
    XSync(x, 0);
    ASSERT_TRUE(PumpUntil([](const DriverEvent&) {
      return !(SDL_GetAppState() & SDL_APPINPUTFOCUS);
    })) << "SDL never saw the focus leave its window";
    // What those changes queued goes unrouted.
    DriverEvent sentinel{};
    sentinel.type = kEventUser;
    sentinel.user.code = kSentinelCode;
    ASSERT_EQ(PlatformDriver::PushEvent(&sentinel), 0);
    ASSERT_TRUE(PumpUntil([](const DriverEvent& e) {
      return e.type == kEventUser && e.user.code == kSentinelCode;
    }));
    tickTimer_ = PlatformDriver::AddTimer(33, PushTick, nullptr, kTimerPeriodic);
    ASSERT_NE(tickTimer_, 0);
    host_.reset(new GameHost(new Game));
  }

  void TearDown() override {
    if (tickTimer_) PlatformDriver::RemoveTimer(tickTimer_);
    if (host_) DemoGameAccess::SetProfile(*host_->GetGame(), nullptr);
    host_.reset();
    if (probe_ && other_) XDestroyWindow(probe_->connection(), other_);
    CloseWindow();
    AudioDevice::Stop();
    demo_.Close();
  }

  Game& game() { return *host_->GetGame(); }

  // One frame of the game, shown, with as much sound mixed.
  void Frame(float seconds) {
    host_->Frame(screen_.get(), seconds, nullptr);
    PlatformDriver::Flip(display_);
    if (Mixer* mixer = AudioDevice::GetMixer()) {
      std::vector<int16_t> out(size_t(seconds * kRate) * 2);
      mixer->ServiceStreams();
      mixer->Mix(out.data(), int(out.size() / 2));
    }
    ++frames_;
  }

  // The program's loop over the driver's events, until done() answers true
  // after an event; false when the patience runs out first. A tick runs a
  // frame; an activation message goes to the host as the program sends it;
  // other input reaches the game as its event; ticks queued meanwhile are
  // dropped.
  template <typename Done>
  bool Run(Done done) {
    const uint32_t start = PlatformDriver::GetTicks();
    DriverEvent e;
    DriverEvent dropped[10];
    while (PlatformDriver::GetTicks() - start < kPatience) {
      if (!PlatformDriver::WaitEvent(&e)) return false;
      if (e.type != kEventUser) {
        Event input(e);
        if (input.type != Event::kNone) host_->DispatchEvent(input);
      }
      while (PlatformDriver::PeepEvents(dropped, 10, 2, kEventUser) > 0) {
      }
      if (e.type == kEventSysWM && e.sysWM.message == kMessageActivate) {
        if (e.sysWM.first == 0) {
          host_->Pause();
        } else {
          host_->OnAppActivated();
        }
        activations_.push_back(e.sysWM.first != 0);
      } else if (e.type == kEventUser && e.user.code == kTickCode) {
        Frame(kStep);
      }
      if (done()) return true;
    }
    return false;
  }

  // Runs the loop for the number of frames.
  bool RunFrames(int count) {
    const int until = frames_ + count;
    return Run([&] { return frames_ >= until; });
  }

  // Gives the X input focus to the window and runs the loop until the
  // activation message of the change has been routed.
  bool MoveFocus(unsigned long window, bool toGame) {
    XSetInputFocus(probe_->connection(), window, RevertToParent, CurrentTime);
    XSync(probe_->connection(), 0);
    return Run([&] { return !activations_.empty() && activations_.back() == toGame; });
  }

  // Loads the environment, enters the cafe and shows the side panel with
  // the clock at the limit, nothing counted yet.
  void EnterScene(float limit) {
    game().LoadEnvironment();
    ASSERT_NO_FATAL_FAILURE(
        demo_scene::Enter(game(), &profile_, "cafe", [this](float seconds) { Frame(seconds); }));
    panel_ = FindFirst<Pda>(game().GetEnvironmentRoot());
    ASSERT_NE(panel_, nullptr);
    clock_ = panel_->GetClock();
    ASSERT_NE(clock_, nullptr);
    ASSERT_NE(clock_->GetFont(), nullptr);
    clock_->GetBounds(clockRect_, true);
    clock_->SetLimit(limit);
    clock_->SetElapsed(0.0f);
    ASSERT_FALSE(clock_->IsPaused());
  }

  // The clock's rectangle as the X server shows it.
  Pixels GrabClock() {
    const Rect& r = clockRect_;
    XSync(probe_->connection(), 0);
    XImage* image = XGetImage(probe_->connection(), DefaultRootWindow(probe_->connection()),
                              originX_ + r.x, originY_ + r.y, r.width, r.height, AllPlanes,
                              ZPixmap);
    Pixels pixels;
    if (!image) {
      ADD_FAILURE() << "no image of the clock";
      return pixels;
    }
    for (int j = 0; j < r.height; ++j)
      for (int i = 0; i < r.width; ++i) {
        unsigned long p = XGetPixel(image, i, j);
        pixels.push_back(uint32_t(p & 0xFFFFFF));
      }
    XDestroyImage(image);
    return pixels;
  }

  // The clock's rectangle as the game's screen holds it now with the
  // caption drawn over it by a copy of the clock's own label: what the
  // screen must show for that caption when the clock was hidden before.
  // Drawn off-screen with a margin round the clock's rectangle, so that no
  // glyph lands at a negative place (the driver rounds a coordinate by
  // adding a half and cutting toward zero, which moves what starts above
  // or left of the target by one pixel).
  Pixels DrawnOffScreen(const std::string& caption) {
    const Rect& r = clockRect_;
    const int m = 16;
    Texture target;
    target.SetSurface(
        PlatformDriver::CreateSurface(r.width, r.height + 2 * m, 32, 0xFF0000, 0xFF00, 0xFF, 0));
    Pixels pixels;
    if (!target.GetSurface()) {
      ADD_FAILURE() << "no off-screen surface";
      return pixels;
    }
    {
      Canvas canvas(&target);
      canvas.SetClip(0, 0, r.width, r.height + 2 * m);
      canvas.DrawTexture(screen_.get(), Rect(r.x, r.y - m, r.width, r.height + 2 * m), 0, 0);
      Label label(clock_->GetLabel());
      label.SetBounds(0, m, r.width, r.height, true);
      label.SetCaption(caption);
      label.InvalidateRegion(Region(Rect(0, m, r.width, r.height)));
      label.Paint(&canvas);
    }
    for (int j = 0; j < r.height; ++j)
      for (int i = 0; i < r.width; ++i)
        pixels.push_back(uint32_t(target.GetPixelComponent(i, j + m, 0)) << 16 |
                         uint32_t(target.GetPixelComponent(i, j + m, 1)) << 8 |
                         target.GetPixelComponent(i, j + m, 2));
    return pixels;
  }

  MusicTrack* CurrentTrack() {
    MusicPlayer* music = game().GetMusicPlayer();
    return music ? music->GetCurrentTrack() : nullptr;
  }

  // The state of the current music track's stream in the mixer.
  ChannelState MusicState() {
    MusicTrack* track = CurrentTrack();
    Mixer* mixer = AudioDevice::GetMixer();
    if (!track || !track->GetStream() || !mixer) return ChannelState::Stopped;
    return mixer->GetState(track->GetStream()->GetHandle());
  }

  float MusicVolume() {
    MusicTrack* track = CurrentTrack();
    return track && track->GetStream() ? track->GetStream()->GetVolume() : -1.0f;
  }

  DemoSources demo_;
  std::unique_ptr<GameHost> host_;
  PlayerProfile profile_;
  unsigned long other_ = 0;
  int tickTimer_ = 0;
  int frames_ = 0;
  std::vector<bool> activations_;
  Pda* panel_ = nullptr;
  Clock* clock_ = nullptr;
  Rect clockRect_;
};

TEST_F(HudOnScreen, TheClockCaptionShowsTheTimeLeftAndCountsDown) {
  ASSERT_NO_FATAL_FAILURE(EnterScene(3725.0f));
  // The empty look: the scene's column without the clock's text.
  Font* font = clock_->GetFont();
  clock_->SetFont(nullptr);
  clock_->Invalidate();
  ASSERT_TRUE(RunFrames(2));
  const Pixels empty = GrabClock();
  const std::vector<std::string> shown = {"01:02:05", "01:02:04", "01:02:03"};
  const Pixels background = DrawnOffScreen("");
  EXPECT_EQ(Differing(background, empty), 0) << "the screen's copy is not what X shows";
  clock_->SetFont(font);

  const Pixels expected[] = {DrawnOffScreen(shown[0]), DrawnOffScreen(shown[1]),
                             DrawnOffScreen(shown[2])};
  clock_->SetElapsed(0.0f);
  Pixels previous = empty;
  for (size_t i = 0; i < shown.size(); ++i) {
    SCOPED_TRACE(shown[i]);
    // The frame that makes the caption draws it.
    const int from = frames_;
    ASSERT_TRUE(Run([&] { return frames_ > from && clock_->GetCaption() == shown[i]; }));
    const Pixels now = GrabClock();
    EXPECT_GT(Differing(previous, now), 20);
    EXPECT_EQ(Differing(expected[i], now), 0);

    previous = now;
  }
}

TEST_F(HudOnScreen, FocusOnAnotherWindowPausesTheMusicAndTheClockUntilThePlayerGoesOn) {
  ASSERT_NO_FATAL_FAILURE(EnterScene(600.0f));
  PauseButton* pause = FindNth<PauseButton>(game().GetEnvironmentRoot(), 0);
  ASSERT_NE(pause, nullptr);
  Node* pauseScreen = pause->GetOverlay();
  ASSERT_NE(pauseScreen, nullptr);
  ASSERT_TRUE(MoveFocus(display_->window, true));
  ASSERT_TRUE(Run([&] { return clock_->GetElapsed() >= 1.0f; }));
  ASSERT_EQ(MusicState(), ChannelState::Playing);
  EXPECT_FALSE(pauseScreen->HasFlags(kFlagRender));

  // Away: the pause screen comes up, the music fades out and pauses.
  ASSERT_TRUE(MoveFocus(other_, false));
  EXPECT_TRUE(pauseScreen->HasFlags(kFlagRender));
  EXPECT_TRUE(clock_->IsPaused());
  EXPECT_TRUE(Run([&] { return MusicState() == ChannelState::Paused; }));
  EXPECT_EQ(MusicVolume(), 0.0f);
  const float stopped = clock_->GetElapsed();
  const Pixels still = GrabClock();
  ASSERT_TRUE(RunFrames(25));  // past a whole second of the clock
  EXPECT_EQ(clock_->GetElapsed(), stopped);
  EXPECT_EQ(Differing(still, GrabClock()), 0);

  // Back: the pause screen waits for the player; nothing goes on yet.
  ASSERT_TRUE(MoveFocus(display_->window, true));
  ASSERT_TRUE(RunFrames(5));
  EXPECT_TRUE(pauseScreen->HasFlags(kFlagRender));
  EXPECT_EQ(MusicState(), ChannelState::Paused);
  EXPECT_EQ(clock_->GetElapsed(), stopped);

  // A click on the pause screen, through the X server: the music fades in
  // where it paused and the clock counts on.
  const int x = 500, y = 450;
  WarpPointer(x, y);
  const unsigned long target = InputWindow();
  SendButton(target, true, x, y);
  SendButton(target, false, x, y);
  ASSERT_TRUE(Run([&] { return !pauseScreen->HasFlags(kFlagRender); }));
  EXPECT_FALSE(clock_->IsPaused());
  EXPECT_TRUE(Run([&] { return MusicState() == ChannelState::Playing && MusicVolume() >= 1.0f; }));
  EXPECT_TRUE(Run([&] { return clock_->GetElapsed() >= stopped + 1.0f; }));
  ASSERT_TRUE(RunFrames(1));
  EXPECT_GT(Differing(still, GrabClock()), 20);
}

}  // namespace
