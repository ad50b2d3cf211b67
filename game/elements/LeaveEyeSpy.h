// LeaveEyeSpy: the dialog of the scene screen. Like LeaveDialog it works
// only through its links (underlay, overlay, animated node) and has two
// sounds; it is not a container to the walks. No link is owned.
#pragma once

#include <cstdint>

#include "framework/controls/Dialog.h"
#include "game/elements/GameTypeCodes.h"

class Sfx;

class LeaveEyeSpy : public Dialog {
 public:
  // Sound slots.
  enum : int32_t { kSoundOpen = 0, kSoundClose = 1 };
  static const int32_t kSoundCount = 2;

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
  // Does nothing.
  void Reserved(int32_t value) override;
  // Does nothing: the dialog works only through its links.
  void Update(float seconds) override;

  Node* GetOverlay() override { return overlay_; }
  Node* GetUnderlay() override { return underlay_; }

  void SetUnderlay(Node* node) { underlay_ = node; }
  void SetOverlay(Node* node) { overlay_ = node; }
  void SetAnimNode(Node* node) { animNode_ = node; }
  Node* GetAnimNode() const { return animNode_; }
  // Slots 0 and 1; others are ignored (GetSound answers null).
  void SetSound(int32_t index, Sfx* sound);
  Sfx* GetSound(int32_t index) const;

 private:
  Node* underlay_ = nullptr;
  Node* overlay_ = nullptr;
  Node* animNode_ = nullptr;
  Sfx* sounds_[kSoundCount] = {};
};
