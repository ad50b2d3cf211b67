// Level: one level of a level set. It holds the level's scene names, the
// board document of its match game, its clue number, object count and time
// limit, and a counter of item sets still to find per known scene. It draws
// nothing and takes no input.
#pragma once

#include <cstdint>
#include <string>

#include "framework/core/Control.h"
#include "framework/core/DynArray.h"
#include "game/elements/GameTypeCodes.h"

class Level : public Control {
 public:
  // Scene indices 0 to 20 name the known scenes; 21 is any other name.
  static const int32_t kSceneCount = 21;
  static const int32_t kOtherScene = 21;

  Level();
  ~Level() override;

  bool IsA(uint32_t code) const override;

  void AddScene(const std::string& name);
  int32_t GetSceneCount() const { return scenes_.GetCount(); }
  // Copies the scene list into out (in attribute order).
  void GetScenes(DynArray<std::string>& out) const { out = scenes_; }
  // Exact comparison with each scene name.
  bool HasScene(const std::string& name) const;

  // The board document's name without extension; "" when unset.
  void SetBonus(const std::string& text) { bonus_ = text; }
  const std::string& GetBonus() const { return bonus_; }
  void SetClue(int32_t clue) { clue_ = clue; }
  int32_t GetClue() const { return clue_; }
  void SetObjects(int32_t objects) { objects_ = objects; }
  int32_t GetObjects() const { return objects_; }
  // Seconds; 0 is no limit. A negative or non-finite value stores 0.
  void SetTime(float seconds);
  float GetTime() const { return time_; }

  // The k-th token of a comma list goes to counter k (at most 21 tokens);
  // a negative number stores 0; counters without a token keep their value.
  void SetSetsInScene(const char* text);
  // 0 to 20 for the known names (exact comparison), else 21.
  static int32_t SceneIndex(const std::string& name);
  // 0 for an index outside 0 to 20.
  int32_t GetSetsLeft(int32_t index) const;
  int32_t GetSetsLeftByName(const std::string& name) const {
    return GetSetsLeft(SceneIndex(name));
  }
  // Nothing for a name outside the known scenes.
  void SubtractSetsLeft(const std::string& name, int32_t n);
  // Counters 0 to 19, plus 20 (the bonus scene) when withBonus.
  int32_t GetTotalSetsLeft(bool withBonus) const;

 private:
  int32_t clue_ = 0;
  float time_ = 0.0f;
  int32_t objects_ = 0;
  DynArray<std::string> scenes_;
  std::string bonus_;
  int32_t setsLeft_[kSceneCount] = {};
};
