// LeaveEyeSpy: the dialog of the scene screen. Like LeaveDialog it works
// only through its links (underlay, overlay, animated node) and has two
// sounds; the walks never reach it. No link is owned.
#pragma once

#include <cstdint>

#include "game/elements/DialogParts.h"
#include "game/elements/GameTypeCodes.h"

class LeaveEyeSpy : public LinkedDialog {
 public:
  // Sound slots.
  enum : int32_t { kSoundOpen = 0, kSoundClose = 1 };
  static const int32_t kSoundCount = 2;
  static_assert(kSoundCount <= kMostSounds, "the slots hold every sound");

  LeaveEyeSpy();
  ~LeaveEyeSpy() override;

  bool IsA(uint32_t code) const override;

  // Freezes the underlay and the animated node, shows the overlay and plays
  // the open sound.
  void Open(int32_t how) override;
  // Shows the underlay, resumes the animated node, hides the overlay, gives
  // the overlay's buttons (disabled ones too) their hover look for the next
  // opening and plays the close sound.
  void Close(int32_t how) override;
};
