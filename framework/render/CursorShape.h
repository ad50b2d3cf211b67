// The "cursorshape" element: a named texture with a hot spot. Its reader
// adds a record with the same values to the current cursor element.
#pragma once

#include <string>

#include "framework/core/Geometry.h"
#include "framework/core/Node.h"

class Texture;

class CursorShape : public Node {
 public:
  CursorShape() : Node(kTypeCursorShape) {}
  CursorShape(const CursorShape& other) = default;
  CursorShape& operator=(const CursorShape& other) {
    name_ = other.name_;
    texture_ = other.texture_;
    hotSpot_ = other.hotSpot_;
    return *this;
  }

  const std::string& GetName() const { return name_; }
  void SetName(const std::string& name) { name_ = name; }
  // Not owned.
  Texture* GetTexture() const { return texture_; }
  void SetTexture(Texture* texture) { texture_ = texture; }
  const Point& GetHotSpot() const { return hotSpot_; }
  void SetHotSpot(const Point& hotSpot) { hotSpot_ = hotSpot; }

 private:
  std::string name_;
  Texture* texture_ = nullptr;
  Point hotSpot_;
};
