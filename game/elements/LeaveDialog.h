// LeaveDialog: one of the game's dialogs. It works only through its links:
// the underlay (the screen behind, frozen while the dialog is open), the
// overlay (the panel faded in and out), an animated node paused meanwhile
// and six sounds. The walks never reach it, so elements written inside it
// are never visited through it. No link is owned.
#pragma once

#include <cstdint>

#include "game/elements/DialogParts.h"
#include "game/elements/GameTypeCodes.h"

class LeaveDialog : public LinkedDialog {
 public:
  // Sound slots: 0 open, 1 to 4 the special sounds 1 to 4, 5 close.
  enum : int32_t { kSoundOpen = 0, kSoundClose = 5 };
  static const int32_t kSoundCount = 6;
  static_assert(kSoundCount <= kMostSounds, "the slots hold every sound");

  LeaveDialog();
  ~LeaveDialog() override;

  bool IsA(uint32_t code) const override;

  // Opening freezes the underlay and the animated node, shows the overlay,
  // gives its buttons their hover look at once and plays the open sound.
  void Open(int32_t how) override;
  // Closing shows the underlay again (its buttons get their hover look,
  // disabled ones too), resumes the animated node, hides the overlay and
  // plays the close sound.
  void Close(int32_t how) override;

  // Each button child of a container node gets state 1 (hover) when the
  // pointer lies within its bounds moved by the node's position, edges
  // included, else 0; disabled buttons only with withDisabled. Nothing for
  // a node that is not a container.
  static void RefreshButtonHover(Node* node, bool withDisabled);
};
