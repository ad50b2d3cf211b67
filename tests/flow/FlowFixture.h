// The game object over a small environment document, with the driver's
// pointer, cursors and drawing under the test's control, and a window into
// the game's flow state.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "driver/PlatformDriver.h"
#include "framework/controls/MusicPlayer.h"
#include "framework/core/Container.h"
#include "game/elements/LeaveDialog.h"
#include "framework/controls/MusicTrack.h"
#include "framework/render/Texture.h"
#include "game/app/AppGame.h"
#include "game/app/Game.h"
#include "game/elements/PlayerProfile.h"
#include "tests/app/TempFolder.h"

// Reaches the game's private flow state.
class FlowTestAccess {
 public:
  static int& Pending(Game& g) { return g.pendingAction_; }
  static int& Mode(Game& g) { return g.mode_; }
  static bool& DialogBusy(Game& g) { return g.dialogBusy_; }
  static DynArray<DialogRequest>& Queue(Game& g) { return g.dialogQueue_; }
  static PlayerProfile*& Profile(Game& g) { return g.profile_; }
  static MusicPlayer*& Music(Game& g) { return g.musicPlayer_; }
  static DynArray<PlayerOnList*>& Players(Game& g) { return g.players_; }
  static Node* Transitioned(Game& g) { return g.element_; }
  static int Saves(Game& g) { return g.saveRequests_; }
  static bool& SidePanelOpen(Game& g) { return g.sidePanelOpen_; }
  static bool& FinaleStage(Game& g) { return g.finaleStage_; }
  static bool& Unlimited(Game& g) { return g.unlimitedMode_; }
  static bool& FirstMapVisit(Game& g) { return g.firstMapVisit_; }
  static bool& MatchGameNext(Game& g) { return g.matchGameNext_; }
  static bool& LevelAdvanced(Game& g) { return g.levelAdvanced_; }
  static bool& LevelSetFinished(Game& g) { return g.levelSetFinished_; }
  static bool& CameFromMatchGame(Game& g) { return g.cameFromMatchGame_; }
  static bool& TimeUpShown(Game& g) { return g.timeUpShown_; }
  static bool& UnlimitedFinished(Game& g) { return g.unlimitedFinished_; }
  static bool& SceneCompleteAllowed(Game& g) { return g.sceneCompleteAllowed_; }
  static bool& SceneCompletePending(Game& g) { return g.sceneCompletePending_; }
  static bool& MusicPaused(Game& g) { return g.musicPaused_; }
  static bool& MusicRestart(Game& g) { return g.musicRestart_; }
  static Level*& CurrentLevel(Game& g) { return g.currentLevel_; }
  static Node* ModeRoot(Game& g, int mode) { return g.ModeRoot(mode); }
};

// The driver with the pointer at (mouseX, mouseY), cursors that are plain
// records, and every draw recorded (with the texture bound) before it
// reaches the real driver.
class DriverPatch {
 public:
  struct Draw {
    DriverSurface* texture;
    DrawCommand command;
  };

  DriverPatch() : saved_(g_platformDriver) {
    table_ = *saved_;
    current = this;
    table_.ops.GetMouseState = [](int* x, int* y) -> uint8_t {
      if (x) *x = current->mouseX;
      if (y) *y = current->mouseY;
      return 0;
    };
    table_.ops.CreateCursor = [](const uint8_t*, const uint8_t*, int, int, int,
                                 int) -> DriverCursor* { return new DriverCursor{}; };
    table_.ops.FreeCursor = [](DriverCursor* cursor) { delete cursor; };
    table_.ops.SetCursor = [](DriverCursor* cursor) { current->shown.push_back(cursor); };
    table_.ops.BindTexture = [](DriverSurface* surface) {
      current->bound = surface;
      if (current->saved_->ops.BindTexture) current->saved_->ops.BindTexture(surface);
    };
    table_.ops.DrawPrimitive = [](const DrawCommand* command) {
      current->draws.push_back({current->bound, *command});
      if (current->saved_->ops.DrawPrimitive) current->saved_->ops.DrawPrimitive(command);
    };
    g_platformDriver = &table_;
  }
  ~DriverPatch() {
    g_platformDriver = saved_;
    current = nullptr;
  }
  DriverPatch(const DriverPatch&) = delete;
  DriverPatch& operator=(const DriverPatch&) = delete;

  void MoveTo(int x, int y) {
    mouseX = x;
    mouseY = y;
  }
  DriverCursor* LastShown() const { return shown.empty() ? nullptr : shown.back(); }

  int mouseX = 0;
  int mouseY = 0;
  std::vector<DriverCursor*> shown;
  std::vector<Draw> draws;
  DriverSurface* bound = nullptr;

  static DriverPatch* current;

 private:
  PlatformDriver table_{};
  PlatformDriver* saved_;
};

// A screen-sized environment: the six screen roots, three backdrops, the
// side panel, the screen fader (optional), the music player with its four
// tracks, the 68 dialogs each with a hidden overlay "o<n>" holding a button,
// and the leave-scene dialog whose overlay holds a check box.
inline std::string FlowEnvironment(bool withFader = true) {
  std::ostringstream out;
  out << "<xui>\n"
      << "<cursor id='cursor'/>\n"
      << "<musicplayer id='music'/>\n"
      << "<musictrack name='mainmenu'/><musictrack name='eyespy1'/>"
      << "<musictrack name='eyespy2'/><musictrack name='bonusgame'/>\n"
      << "<frame id='back0' x='0' y='0' w='800' h='600' flags='traverse'/>\n"
      << "<frame id='back1' x='0' y='0' w='800' h='600' flags='traverse'/>\n"
      << "<frame id='back2' x='0' y='0' w='800' h='600'/>\n"
      << "<qvx:mainmenu id='mainmenu' x='0' y='0' w='800' h='600' flags='traverse'>\n"
      << "  <button id='menubutton' x='10' y='10' w='100' h='30'/>\n"
      << "</qvx:mainmenu>\n"
      << "<qvx:map id='map' x='0' y='0' w='800' h='600' flags='traverse'>\n"
      << "  <qvx:scenebutton id='lower' x='100' y='100' w='100' h='50' name='cafe'/>\n"
      << "  <qvx:scenebutton id='upper' x='150' y='120' w='100' h='50' name='bar'/>\n"
      << "</qvx:map>\n"
      << "<qvx:eyespyarea id='area' x='0' y='0' w='800' h='600' flags='traverse'>\n"
      << "  <container id='panel' x='0' y='500' w='800' h='100'>\n"
      << "    <button id='scenebutton0' x='0' y='0' w='50' h='50'/>\n"
      << "    <button id='scenebutton1' x='60' y='0' w='50' h='50'/>\n"
      << "    <label id='panellabel' x='200' y='0' w='50' h='20'/>\n"
      << "  </container>\n"
      << "</qvx:eyespyarea>\n"
      << "<qvx:matchgame id='matchgame' x='0' y='0' w='800' h='600' flags='traverse'>\n"
      << "  <qvx:matchboard id='board' x='0' y='0' w='600' h='600'/>\n"
      << "</qvx:matchgame>\n"
      << "<qvx:jswgame id='jigsaw' x='0' y='0' w='800' h='600' flags='traverse'/>\n"
      << "<qvx:finalelevel id='finale' x='0' y='0' w='800' h='600' flags='traverse'/>\n"
      << "<qvx:pda id='pda' x='0' y='0' w='150' h='600'/>\n";
  if (withFader) out << "<qvx:screenfader id='fader' x='0' y='0' w='800' h='600' flags='traverse'/>\n";
  out << "<container id='leaveoverlay' x='0' y='0' w='300' h='200' flags='traverse'>\n"
      << "  <checkbox id='dontask' x='10' y='10' w='20' h='20'/>\n"
      << "</container>\n"
      << "<qvx:leaveeyespy id='leave' overlay='leaveoverlay' underlay='area'/>\n";
  for (int n = 0; n < Game::kDialogCount; ++n) {
    out << "<container id='o" << n << "' x='0' y='0' w='300' h='200' flags='traverse'>"
        << "<button id='ob" << n << "' x='10' y='10' w='100' h='30'/></container>"
        << "<qvx:leavedialog id='d" << n << "' overlay='o" << n << "' underlay='u" << n
        << "'/><container id='u" << n << "' x='0' y='0' w='10' h='10'/>\n";
  }
  out << "</xui>\n";
  return out.str();
}

// A bound game over FlowEnvironment, a profile it uses, a screen texture
// for frames and a music player that records what it was asked to play.
class FlowTest : public testing::Test {
 protected:
  void SetUp() override { Bind(FlowEnvironment()); }

  void Bind(const std::string& environment) {
    Release();
    PlatformDriver::EnableStates(kStateTextured | kStateUnscaled);
    game_.reset(new Game());
    game_->InitAudioAndBuffers();
    folder_.Write("envs.qve", environment);
    game_->BindUi(folder_.path() + "envs.qve");
    FlowTestAccess::Profile(*game_) = &profile_;
    if (!screen_.GetSurface()) {
      screen_.SetSurface(
          PlatformDriver::CreateSurface(800, 600, 32, 0xFF0000, 0xFF00, 0xFF, 0));
    }
    if (FlowTestAccess::Music(*game_)) NewRecordingPlayer();
  }

  void TearDown() override {
    Release();
    players_.clear();
  }

  // The profile is the test's own: the game lets go of it before it goes.
  void Release() {
    if (game_) FlowTestAccess::Profile(*game_) = nullptr;
    game_.reset();
  }

  Game& game() { return *game_; }

  // The track the game asked for since the last call ("" for none); a
  // fresh player takes the next request.
  std::string TakePlayed() {
    MusicPlayer* player = FlowTestAccess::Music(*game_);
    std::string name;
    if (player && player->GetIncomingTrack()) name = player->GetIncomingTrack()->GetName();
    NewRecordingPlayer();
    return name;
  }

  // Runs frames until no transition runs (at most 200).
  void RunTransition() {
    for (int i = 0; i < 200 && game_->IsTransitionRunning(); ++i) Step();
  }
  // Runs frames while a transition of this kind runs (at most 200).
  void RunWhile(int kind) {
    for (int i = 0; i < 200 && game_->GetTransitionKind() == kind; ++i) Step();
  }
  void Step() {
    FramePaint painted;
    game_->Frame(&screen_, 0.033f, &painted);
  }

  // A child of a screen root (the mode's root), null when missing.
  Control* ScreenChild(int mode, int32_t index) {
    Node* root = FlowTestAccess::ModeRoot(*game_, mode);
    if (!root || !root->IsA(kTypeContainer)) return nullptr;
    return static_cast<Container*>(root)->GetChild(index);
  }
  Node* Overlay(int n) { return game_->GetDialog(n) ? game_->GetDialog(n)->GetOverlay() : nullptr; }

  DriverPatch driver_;
  TempFolder folder_;
  PlayerProfile profile_;
  Texture screen_;
  std::unique_ptr<Game> game_;

 private:
  void NewRecordingPlayer() {
    auto player = std::make_unique<MusicPlayer>();
    for (const char* name : {"mainmenu", "eyespy1", "eyespy2", "bonusgame"}) {
      auto track = std::make_unique<MusicTrack>();
      track->SetName(name);
      player->AddTrack(track.get());
      tracks_.push_back(std::move(track));
    }
    FlowTestAccess::Music(*game_) = player.get();
    players_.push_back(std::move(player));
  }

  std::vector<std::unique_ptr<MusicTrack>> tracks_;
  std::vector<std::unique_ptr<MusicPlayer>> players_;
};
