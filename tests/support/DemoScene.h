// A demo scene played by the game object in an end-to-end test: the
// profile set straight into the game, clicks handed to it as framework
// events, and the way into a scene in its mode past the fades and the first
// scene's tutorial notice.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/core/Event.h"
#include "game/app/Game.h"
#include "game/app/GameFinders.h"
#include "game/elements/AllButton.h"
#include "game/elements/LeaveDialog.h"
#include "tests/support/PointerEvents.h"

class PlayerProfile;

// Sets the profile the game plays with (not owned by the game).
class DemoGameAccess {
 public:
  static void SetProfile(Game& game, PlayerProfile* profile) { game.profile_ = profile; }
};

namespace demo_scene {

// A left click at a screen point: motion, press and release.
inline void Click(Game& game, int x, int y) {
  for (const Event& e : {Motion(x, y), Press(x, y), Release(x, y)}) game.DispatchEvent(e);
}

// One frame of the given seconds, drawn and shown.
typedef std::function<void(float seconds)> FrameStep;

// Loads the named scene with the profile and enters its mode, running
// frames until the fade-in, the list's own fade and the notices are done;
// the first scene's tutorial notice is closed by its button. A failed step
// is fatal: call under ASSERT_NO_FATAL_FAILURE.
inline void Enter(Game& game, PlayerProfile* profile, const std::string& scene,
                  const FrameStep& frame) {
  ASSERT_NE(game.GetEnvironmentRoot(), nullptr);
  DemoGameAccess::SetProfile(game, profile);
  game.LoadSceneByName(scene);
  game.SetMode(Game::kModeEyeSpy);
  for (int i = 0; i < 300 && game.IsTransitionRunning(); ++i) frame(0.05f);
  for (int i = 0; i < 60; ++i) frame(0.05f);
  ASSERT_EQ(game.GetMode(), Game::kModeEyeSpy);
  ASSERT_NE(game.GetDialog(52), nullptr);
  Node* notice = game.GetDialog(52)->GetOverlay();
  if (!notice || !notice->HasFlags(kFlagRender)) return;
  AllButton* ok = FindFirst<AllButton>(notice);
  ASSERT_NE(ok, nullptr);
  Rect b;
  ok->GetBounds(b, true);
  Click(game, b.x + b.width / 2, b.y + b.height / 2);
  for (int i = 0; i < 300 && game.IsTransitionRunning(); ++i) frame(0.05f);
  for (int i = 0; i < 20; ++i) frame(0.05f);
}

// Counts the pixels that differ between two grabs of one region.
inline int Changed(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
  int n = 0;
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i];
  return n;
}

}  // namespace demo_scene
