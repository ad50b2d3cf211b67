// WinContainer: the level-complete panel: 24 labels in pairs of a value and
// its caption, a splash image and a sound, revealed in two groups. None of
// its pointers is owned; the two texts are.
#pragma once

#include <cstdint>
#include <string>

#include "framework/core/Container.h"
#include "game/elements/GameTypeCodes.h"

class Image;
class Label;
class Map;
class Pda;
class PlayerProfile;
class Sfx;

class WinContainer final : public Container {
 public:
  // Its children draw and take events; it does neither itself.
  bool DrawsNothing() const override { return true; }
  bool TakesMotion() const override { return false; }
  static const int32_t kLabelCount = 24;
  // 0 the answer for a perfect level, 1 for any other.
  static const int32_t kStringCount = 2;
  // The reveal's idle state.
  static const int32_t kRevealIdle = 6;

  WinContainer();
  ~WinContainer() override;

  bool IsA(uint32_t code) const override;
  // One step of the reveal; the elapsed time is not used.
  void Update(float seconds) override;

  // Indexed setters ignore other indices (getters answer null or "").
  void SetLabel(int32_t index, Label* label);
  Label* GetLabel(int32_t index) const;
  void SetString(int32_t index, const std::string& text);
  const std::string& GetString(int32_t index) const;
  void SetSplashImage(Image* image) { splash_ = image; }
  Image* GetSplashImage() const { return splash_; }
  void SetSfx(Sfx* sfx) { sfx_ = sfx; }
  Sfx* GetSfx() const { return sfx_; }
  void SetProfile(PlayerProfile* profile) { profile_ = profile; }
  PlayerProfile* GetProfile() const { return profile_; }
  void SetMap(Map* map) { map_ = map; }
  Map* GetMap() const { return map_; }
  void SetPda(Pda* pda) { pda_ = pda; }
  Pda* GetPda() const { return pda_; }
  int32_t GetRevealState() const { return revealState_; }

  void FillTexts();
  void Reset();

 private:
  Label* labels_[kLabelCount] = {};
  std::string strings_[kStringCount];
  Image* splash_ = nullptr;
  Sfx* sfx_ = nullptr;
  PlayerProfile* profile_ = nullptr;
  Map* map_ = nullptr;
  Pda* pda_ = nullptr;
  int32_t revealState_ = kRevealIdle;
};
