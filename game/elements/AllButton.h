// AllButton: the game's command button. A click hides (or freezes) its
// underlay, shows its overlays and sends its command id to the game.
#pragma once

#include <cstdint>

#include "game/elements/DialogParts.h"
#include "game/elements/GameTypeCodes.h"

class Cursor;
class Game;

// Sets (on) or clears the mask on a linked element and repaints it when it
// is a control; nothing for a null node. The game buttons, hotspots and
// fader show (14), hide (14), freeze (10) and resume (10) through it.
void ChangeLinkFlags(Node* node, uint32_t mask, bool on);

class AllButton : public LinkButton {
 public:
  AllButton();
  ~AllButton() override;

  bool IsA(uint32_t code) const override;
  // The hand, unless disabled (then false: the caller chooses).
  bool UpdateCursor(Cursor* cursor) override;
  // For a plain command button only; it is idle as a button is.
  bool CanRest() const override;
  // Hides (or, for 30 and 200, freezes) the underlay, shows the overlays
  // with the hover state of the overlay's buttons taken at once from the
  // pointer, then sends the command. Afterwards the button goes back to
  // normal unless reset is set or the command disabled it.
  void OnClick() override;

  // The value (SetValue) is the command id sent on a click; 0 sends
  // nothing.
  // True keeps the state a click leaves; false returns to normal.
  void SetReset(bool reset) { reset_ = reset; }
  bool GetReset() const { return reset_; }

  // Moves the button so that it is centred across its parent's width,
  // keeping its y. Nothing when the parent is not a control.
  void CentreInParent();

 private:
  bool reset_ = true;
};
