// VolumeSlider: the game's "slider": moving its knob sets the music volume
// (type 1) or the sound-effect volume (any other type).
#pragma once

#include <cstdint>

#include "framework/controls/Slider.h"
#include "game/elements/GameTypeCodes.h"

class Game;

class VolumeSlider : public Slider {
 public:
  enum : int32_t { kMusic = 1 };

  VolumeSlider();
  ~VolumeSlider() override;

  bool IsA(uint32_t code) const override;
  // Hands the new value to the game's music (type 1) or sound volume.
  void OnValueChanged() override;

  // Not owned; set by the game each time the options dialog opens.
  void SetOwner(Game* owner) { owner_ = owner; }
  Game* GetOwner() const { return owner_; }
  // Which volume the slider moves. This hides the slider's own SetType;
  // reach that one through a Slider pointer.
  void SetType(int32_t type) { volumeType_ = type; }
  int32_t GetVolumeType() const { return volumeType_; }

 private:
  Game* owner_ = nullptr;
  int32_t volumeType_ = 0;
};
