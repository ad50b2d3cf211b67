// Small helpers of the level, map, final level, panel and menu tests:
// input events, the shown test and a friend that reaches the game's level
// state.
#pragma once

#include <cstdint>
#include <string>

#include "framework/core/Event.h"
#include "framework/core/Node.h"
#include "framework/core/TypeCodes.h"
#include "game/app/Game.h"
#include "tests/support/PointerEvents.h"

// Update, render and events all set.
inline bool Shown(const Node* node) { return node->HasFlags(kFlagsShown); }
// None of update, render and events set.
inline bool Hidden(const Node* node) { return (node->GetFlags() & kFlagsShown) == 0; }

class LevelsTestAccess {
 public:
  static void SetProfile(Game& game, PlayerProfile* profile) { game.profile_ = profile; }
  static void SetUnlimited(Game& game, bool on) { game.unlimitedMode_ = on; }
  static Levels* GetLevels(Game& game) { return game.levels_; }
  static Level* GetCurrentLevel(Game& game) { return game.currentLevel_; }
  static Node* GetLevelsDocument(Game& game) { return game.levelsDocument_; }
  static Pda* GetSidePanel(Game& game) { return game.sidePanel_; }
  static Map* GetMap(Game& game) { return game.map_; }
  static bool FinaleStage(Game& game) { return game.finaleStage_; }
  static bool LevelSetFinished(Game& game) { return game.levelSetFinished_; }
  static bool AllObjectsFound(Game& game) { return game.allObjectsFound_; }
  static bool FirstMapVisit(Game& game) { return game.firstMapVisit_; }
  static void SetFirstMapVisit(Game& game, bool on) { game.firstMapVisit_ = on; }
  static void SetFinaleStage(Game& game, bool on) { game.finaleStage_ = on; }
  static void SetLevelSetFinished(Game& game, bool on) { game.levelSetFinished_ = on; }
};
