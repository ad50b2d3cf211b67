// VolumeSlider: the game's "slider" element.
#pragma once

#include "framework/controls/Slider.h"
#include "game/elements/GameTypeCodes.h"

class VolumeSlider : public Slider {
 public:
  VolumeSlider();
  ~VolumeSlider() override;

  bool IsA(uint32_t code) const override;
};
