// The "cursor" element. It owns the program's three system mouse cursors
// (arrow, pointing hand, text I-beam), made at construction from built-in
// two-colour pictures, and switches the platform cursor between them by
// name. It also follows the mouse and keeps a list of named shapes.
#pragma once

#include <string>
#include <vector>

#include "driver/PlatformDriver.h"
#include "framework/core/Control.h"

class Texture;

class Cursor : public Control {
 public:
  // The built-in pictures: XPM-style texts (header, three colour lines, 32
  // rows of 32 pixels, a "x,y" hot spot), exposed for inspection.
  static const char* const kArrowPicture[];
  static const char* const kHandPicture[];
  static const char* const kIBeamPicture[];

  Cursor();
  // Copies the shape list and the current shape; the copy makes no system
  // cursors.
  Cursor(const Cursor& other);
  Cursor& operator=(const Cursor& other);
  ~Cursor() override;

  // "hand" selects the hand, "ibeam" the I-beam, anything else (null too)
  // the arrow; nothing when that cursor could not be made.
  void SetSystemCursor(const char* name);
  // The system cursor of that name as SetSystemCursor chooses it (may be
  // null when the driver made none). Owned by the element.
  DriverCursor* GetSystemCursor(const char* name) const;

  // Appends a shape record; the texture is not owned and may be null.
  void AddShape(const std::string& name, Texture* texture, const Point& hotSpot);
  int GetShapeCount() const { return static_cast<int>(shapes_.size()); }
  // Empty name and null texture outside 0..count-1.
  std::string GetShapeName(int index) const;
  Texture* GetShapeTexture(int index) const;
  std::string GetCurrentShapeName() const { return GetShapeName(currentShape_); }
  int GetCurrentShape() const { return currentShape_; }

  // The pointer position in screen coordinates.
  Point GetMousePosition() const;

  // Moves the element to the pointer and queues its area for repainting.
  void Update(float seconds) override;
  // Draws the current shape's texture, if any, unclipped by the element.
  void Draw(Canvas* canvas) override;

  // Builds a driver cursor from one of the pictures; null when the picture
  // is malformed or the driver makes none. The caller owns the result.
  static DriverCursor* MakeCursor(const char* const* picture);

 private:
  struct Shape {
    std::string name;
    Texture* texture;
    Point hotSpot;
  };

  const Shape* CurrentShape() const;

  std::vector<Shape> shapes_;
  int currentShape_ = -1;
  DriverCursor* arrow_ = nullptr;
  DriverCursor* hand_ = nullptr;
  DriverCursor* ibeam_ = nullptr;
};
