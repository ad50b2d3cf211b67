// PauseButton: freezes the screen behind it, opens the pause overlay and
// pauses the game.
#pragma once

#include "framework/controls/Button.h"
#include "game/elements/GameTypeCodes.h"

class Cursor;
class Game;

class PauseButton : public Button {
 public:
  PauseButton();
  ~PauseButton() override;

  bool IsA(uint32_t code) const override;
  // The hand, disabled or not.
  bool UpdateCursor(Cursor* cursor) override;
  // For a plain pause button only; it is idle as a button is.
  bool CanRest() const override;
  // Freezes the underlay, shows the overlay, goes back to normal and
  // pauses the game.
  void OnClick() override;

  // None of these is owned; the owner is set by the game after loading.
  void SetOverlay(Node* overlay) { overlay_ = overlay; }
  Node* GetOverlay() const { return overlay_; }
  void SetOwner(Game* owner) { owner_ = owner; }
  Game* GetOwner() const { return owner_; }
  void SetUnderlay(Node* underlay) { underlay_ = underlay; }
  Node* GetUnderlay() const { return underlay_; }

 private:
  Node* overlay_ = nullptr;
  Game* owner_ = nullptr;
  Node* underlay_ = nullptr;
};
