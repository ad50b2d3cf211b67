// The "charspacing" element: a spacing factor for one character of a font.
// The font keeps a pointer to the node and reads its spacing when measuring.
#pragma once

#include <cstdint>

#include "framework/core/Node.h"

class CharSpacing : public Node {
 public:

  CharSpacing() : Node(kTypeCharSpacing) {}
  CharSpacing(const CharSpacing& other) = default;
  CharSpacing& operator=(const CharSpacing& other) {
    spacing_ = other.spacing_;
    char_ = other.char_;
    return *this;
  }

  float GetSpacing() const { return spacing_; }
  void SetSpacing(float spacing) { spacing_ = spacing; }
  uint16_t GetChar() const { return char_; }
  void SetChar(uint16_t character) { char_ = character; }

 private:
  float spacing_ = 0.0f;
  uint16_t char_ = 32;
};
