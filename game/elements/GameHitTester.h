// GameHitTester: the hit tester of the game's screens. Buttons are hit by
// their rectangle; check boxes, images and sliders only where their texture
// is painted (alpha above 0), so irregular shapes react only where they are
// drawn. Eye-spy playlists and floating points are never hit, nor anything
// inside them. Made on the stack wherever the game needs the element under
// the pointer.
#pragma once

#include "framework/core/HitTester.h"

class GameHitTester : public HitTester {
 public:
  GameHitTester() = default;
  ~GameHitTester() override;

  // The per-type rules for shown nodes within the depth limit; every other
  // node as the framework's hit tester has it.
  Node* Dispatch(Node* node, int32_t x, int32_t y, int32_t depth) override;

  // Each answers the node, or null when the point (in the frame of the
  // node's parent) misses it.
  virtual Node* HitButton(Node* node, int32_t x, int32_t y);
  virtual Node* HitCheckbox(Node* node, int32_t x, int32_t y);
  virtual Node* HitImage(Node* node, int32_t x, int32_t y);
  virtual Node* HitSlider(Node* node, int32_t x, int32_t y);
};
