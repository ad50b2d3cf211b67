// ImageFader: the game's "imagefader" element.
#pragma once

#include "framework/core/Control.h"
#include "game/elements/GameTypeCodes.h"

class ImageFader : public Control {
 public:
  ImageFader();
  ~ImageFader() override;

  bool IsA(uint32_t code) const override;
};
