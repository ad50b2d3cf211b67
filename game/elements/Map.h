// Map: the game's "map" element.
#pragma once

#include "framework/core/Container.h"
#include "game/elements/GameTypeCodes.h"

class AllButton;

class Map : public Container {
 public:
  Map();
  ~Map() override;

  bool IsA(uint32_t code) const override;

  // The game button whose "map" attribute names this map (not owned).
  void SetLinkedButton(AllButton* button) { linkedButton_ = button; }
  AllButton* GetLinkedButton() const { return linkedButton_; }

 private:
  AllButton* linkedButton_ = nullptr;
};
