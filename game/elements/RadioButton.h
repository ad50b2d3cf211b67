// RadioButton: a container whose check box children act as one choice (the
// new-player dialog's gender: generic, male, female). The choice can be
// mirrored on three check boxes elsewhere; they are not owned.
#pragma once

#include <cstdint>

#include "framework/core/Container.h"
#include "game/elements/GameTypeCodes.h"

class CheckBox;

class RadioButton final : public Container {
 public:
  // Its children draw and take events; it does neither itself.
  bool DrawsNothing() const override { return true; }
  bool TakesMotion() const override { return false; }
  static const int32_t kMirrorCount = 3;

  RadioButton();
  ~RadioButton() override;

  bool IsA(uint32_t code) const override;
  // Follows the first newly ticked box (clearing the old choice and moving
  // the mirrors), or ticks the chosen box again when none is ticked.
  // Nothing without children or with the choice past them.
  void Update(float seconds) override;

  // The selected child's index (the gender code); 0 at first.
  int32_t GetSelected() const { return selected_; }
  // Indices 0 to 2 (0 generic, 1 male, 2 female); others are ignored
  // (GetMirrorCheckbox answers null).
  void SetMirrorCheckbox(int32_t index, CheckBox* box);
  CheckBox* GetMirrorCheckbox(int32_t index) const;
  // Mirror i ticked (on) or cleared; nothing for a null mirror or an index
  // outside 0 to 2.
  void CheckMirror(int32_t index, bool on);

 private:
  // The child at index when it is a check box, else null.
  CheckBox* CheckBoxAt(int32_t index) const;

  CheckBox* mirrors_[kMirrorCount] = {};
  int32_t selected_ = 0;
};
