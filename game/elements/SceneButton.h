// SceneButton: the game's "scenebutton" element.
#pragma once

#include "framework/controls/Button.h"
#include "game/elements/GameTypeCodes.h"

class SceneButton : public Button {
 public:
  SceneButton();
  ~SceneButton() override;

  bool IsA(uint32_t code) const override;
};
