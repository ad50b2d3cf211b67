// UnpauseHotspot: an invisible click area over the pause screen. A left click
// in it resumes the screen behind, hides the pause panel and resumes the
// game.
#pragma once

#include "framework/core/Control.h"
#include "game/elements/GameTypeCodes.h"

class Game;

class UnpauseHotspot : public Control {
 public:
  UnpauseHotspot();
  ~UnpauseHotspot() override;

  bool IsA(uint32_t code) const override;
  // A left press inside the bounds (right and bottom edges outside)
  // resumes the underlay, hides the overlay, tells the game and is
  // handled; anything else is not.
  bool HandleEvent(const Event& event) override;

  // None of these is owned; the owner is set by the game after loading.
  void SetOwner(Game* owner) { owner_ = owner; }
  Game* GetOwner() const { return owner_; }
  void SetUnderlay(Node* underlay) { underlay_ = underlay; }
  Node* GetUnderlay() const { return underlay_; }
  void SetOverlay(Node* overlay) { overlay_ = overlay; }
  Node* GetOverlay() const { return overlay_; }

 private:
  Game* owner_ = nullptr;
  Node* underlay_ = nullptr;
  Node* overlay_ = nullptr;
};
