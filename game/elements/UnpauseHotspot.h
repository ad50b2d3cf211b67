// UnpauseHotspot: an invisible click area over the pause screen. A left click
// in it resumes the screen behind, hides the pause panel and resumes the
// game.
#pragma once

#include "game/elements/DialogParts.h"
#include "game/elements/GameTypeCodes.h"

class UnpauseHotspot : public PanelHotspot {
 public:
  UnpauseHotspot();
  ~UnpauseHotspot() override;

  bool IsA(uint32_t code) const override;

 protected:
  // The game resumes.
  void TellOwner(Game* owner) override;
};
