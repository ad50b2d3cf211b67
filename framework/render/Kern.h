// The "kern" element: the values of one kerning pair as read from a
// document; its reader adds the pair to the font.
#pragma once

#include <cstdint>

#include "framework/core/Node.h"

class Kern : public Node {
 public:

  Kern() : Node(kTypeKern) {}
  Kern(const Kern& other) = default;
  Kern& operator=(const Kern& other) {
    spacing_ = other.spacing_;
    char1_ = other.char1_;
    char2_ = other.char2_;
    return *this;
  }

  float GetSpacing() const { return spacing_; }
  void SetSpacing(float spacing) { spacing_ = spacing; }
  uint8_t GetChar1() const { return char1_; }
  void SetChar1(uint8_t character) { char1_ = character; }
  uint8_t GetChar2() const { return char2_; }
  void SetChar2(uint8_t character) { char2_ = character; }

 private:
  float spacing_ = 0.0f;
  uint8_t char1_ = 32;
  uint8_t char2_ = 32;
};
