// MissionDialog: an invisible click area over the mission briefing. A left
// click in it resumes the screen behind, hides the briefing and tells the
// game the briefing is closed.
#pragma once

#include "game/elements/DialogParts.h"
#include "game/elements/GameTypeCodes.h"

class MissionDialog : public PanelHotspot {
 public:
  MissionDialog();
  ~MissionDialog() override;

  bool IsA(uint32_t code) const override;

 protected:
  // The briefing is closed.
  void TellOwner(Game* owner) override;
};
