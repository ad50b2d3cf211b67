// PauseButton: the game's "pausebutton" element.
#pragma once

#include "framework/controls/Button.h"
#include "game/elements/GameTypeCodes.h"

class PauseButton : public Button {
 public:
  PauseButton();
  ~PauseButton() override;

  bool IsA(uint32_t code) const override;

  void SetOverlay(Node* overlay) { overlay_ = overlay; }
  Node* GetOverlay() const { return overlay_; }

 private:
  Node* overlay_ = nullptr;
};
