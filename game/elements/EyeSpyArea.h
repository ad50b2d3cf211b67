// EyeSpyArea: the game's "eyespyarea" element.
#pragma once

#include "framework/core/Container.h"
#include "game/elements/GameTypeCodes.h"

class AllButton;

class EyeSpyArea : public Container {
 public:
  EyeSpyArea();
  ~EyeSpyArea() override;

  bool IsA(uint32_t code) const override;

  // The game button whose "eyespyarea" attribute names this area (not owned).
  void SetLinkedButton(AllButton* button) { linkedButton_ = button; }
  AllButton* GetLinkedButton() const { return linkedButton_; }

 private:
  AllButton* linkedButton_ = nullptr;
};
