// AllButton: the game's command button. A click hides (or freezes) its
// underlay, shows its overlays and sends its command id to the game.
#pragma once

#include <cstdint>

#include "framework/controls/Button.h"
#include "game/elements/GameTypeCodes.h"

class Game;

class AllButton : public Button {
 public:
  AllButton();
  ~AllButton() override;

  bool IsA(uint32_t code) const override;

  // None of these is owned; the owner is set by the game after loading.
  void SetOwner(Game* owner) { owner_ = owner; }
  Game* GetOwner() const { return owner_; }
  void SetUnderlay(Node* node) { underlay_ = node; }
  Node* GetUnderlay() const { return underlay_; }
  void SetOverlay(Node* node) { overlay_ = node; }
  Node* GetOverlay() const { return overlay_; }
  void SetOverlay2(Node* node) { overlay2_ = node; }
  Node* GetOverlay2() const { return overlay2_; }
  // The command id sent on a click; 0 sends nothing.
  void SetValue(int32_t value) { value_ = value; }
  int32_t GetValue() const { return value_; }
  // True keeps the state a click leaves; false returns to normal.
  void SetReset(bool reset) { reset_ = reset; }
  bool GetReset() const { return reset_; }

  // Moves the button so that it is centred across its parent's width,
  // keeping its y. Nothing when the parent is not a control.
  void CentreInParent();

 private:
  Game* owner_ = nullptr;
  Node* underlay_ = nullptr;
  Node* overlay_ = nullptr;
  Node* overlay2_ = nullptr;
  int32_t value_ = 0;
  bool reset_ = true;
};
