// A game bound to a small environment of stand-in screens and dialogs,
// with a probe that records the calls the commands make into the game's
// other parts and answers their questions.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "driver/PlatformDriver.h"
#include "framework/controls/Button.h"
#include "framework/controls/Label.h"
#include "framework/core/Container.h"
#include "framework/render/Texture.h"
#include "game/app/AppGame.h"
#include "game/app/Game.h"
#include "game/app/GameFinders.h"
#include "game/elements/LeaveDialog.h"
#include "game/elements/ScreenFader.h"
#include "tests/app/ScopedEnv.h"
#include "tests/app/TempFolder.h"

// Records every offered call. Calls named in passThrough (by their first
// word) run in the game; every other call is taken. answers gives the
// questions' answers by first word; onCall runs after recording.
class RecordingProbe : public Game::CommandProbe {
 public:
  bool Take(const std::string& call, bool* answer) override {
    calls.push_back(call);
    const std::string word = call.substr(0, call.find(' '));
    auto found = answers.find(word);
    if (found != answers.end()) *answer = found->second;
    if (onCall) onCall(call);
    return passThrough.count(word) == 0;
  }
  std::vector<std::string> calls;
  std::map<std::string, bool> answers;
  std::set<std::string> passThrough;
  std::function<void(const std::string&)> onCall;
};

// The stand-in environment: three backdrop frames, the leave-scene dialog
// with its "don't ask again" box, 68 dialogs whose overlays "o<n>" hold
// what the commands touch (dialog 1: labels 0-7 and the name box; dialog
// 2: buttons 0-4, labels 5-11 and the players list; dialog 3: two buttons
// and the name label; dialog 10: two buttons), the screen fader, the
// screen roots and the high-score table.
inline std::string CommandEnvironment() {
  std::ostringstream out;
  out << "<xui>\n<frame id='b0'/><frame id='b1'/><frame id='b2'/>\n"
      << "<container id='os' w='100' h='50'><checkbox id='dontask'/></container>\n"
      << "<qvx:leaveeyespy id='leave' overlay='os'/>\n";
  for (int n = 0; n < 68; ++n) {
    out << "<container id='o" << n << "' w='300' h='200'>";
    if (n == 1) {
      for (int i = 0; i < 8; ++i) out << "<label id='o1l" << i << "' caption='x'/>";
      out << "<qvx:editbox id='name'/>";
    } else if (n == 2) {
      for (int i = 0; i < 5; ++i) out << "<button id='o2b" << i << "'/>";
      for (int i = 5; i < 12; ++i) out << "<label id='o2l" << i << "' caption='x'/>";
      out << "<qvx:listbox id='players'/>";
    } else if (n == 3) {
      out << "<button id='o3b0'/><button id='o3b1'/><label id='o3name' caption='x'/>";
    } else if (n == 10) {
      out << "<button id='o10b0'/><button id='o10b1'/>";
    }
    out << "</container><qvx:leavedialog id='d" << n << "' overlay='o" << n << "'/>\n";
  }
  out << "<qvx:screenfader id='fader' w='800' h='600'/>\n"
      << "<qvx:mainmenu id='mainmenu'/>\n<qvx:map id='map'/>\n"
      << "<qvx:eyespyarea id='area'><container id='panel'><button id='p0'/></container>"
      << "<qvx:eyespyplaylist id='playlist'/></qvx:eyespyarea>\n"
      << "<qvx:hscoretable id='scores'/>\n"
      << "</xui>\n";
  return out.str();
}

class CommandsTest : public testing::Test {
 protected:
  void SetUp() override {
    path_ = folder_.path() + "envs.qve";
    std::ofstream(path_, std::ios::binary) << CommandEnvironment();
    game_.reset(new Game);
    game_->BindUi(path_);
    ASSERT_NE(game_->GetEnvironmentRoot(), nullptr);
    game_->SetCommandProbe(&probe_);
    probe_.calls.clear();
  }
  void TearDown() override {
    game_->SetCommandProbe(nullptr);
    game_.reset();
  }

  Game& game() { return *game_; }
  Container* Overlay(int n) {
    LeaveDialog* dialog = game_->GetDialog(n);
    Node* overlay = dialog ? dialog->GetOverlay() : nullptr;
    return overlay && overlay->IsA(kTypeContainer) ? static_cast<Container*>(overlay) : nullptr;
  }
  Control* OverlayChild(int n, int index) {
    Container* overlay = Overlay(n);
    return overlay ? overlay->GetChild(index) : nullptr;
  }
  Button* OverlayButton(int n, int index) {
    Control* child = OverlayChild(n, index);
    return child && child->IsA(kTypeButton) ? static_cast<Button*>(child) : nullptr;
  }
  bool Rendered(Node* node) { return node && node->HasFlags(kFlagRender); }
  template <class T>
  T* First() {
    return FindFirst<T>(game_->GetEnvironmentRoot());
  }
  ScreenFader* Fader() { return First<ScreenFader>(); }
  void SetMode(int mode) {
    Game::CommandState state = game_->GetCommandState();
    state.mode = mode;
    game_->SetCommandState(state);
  }
  // Runs frames until no transition runs (at most limit frames).
  void RunTransition(int limit = 200) {
    for (int i = 0; i < limit && game_->IsTransitionRunning(); ++i) {
      FramePaint painted;
      game_->Frame(&screen_, 0.033f, &painted);
    }
  }

  TempFolder folder_;
  ScopedEnv dataHome_{"XDG_DATA_HOME", folder_.path().c_str()};
  std::string path_;
  std::unique_ptr<Game> game_;
  RecordingProbe probe_;
  Texture screen_;
};
