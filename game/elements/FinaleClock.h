// FinaleClock: the final level's clock puzzle, an invisible control over
// the clock face that turns a separate hand image in 24 steps of 15 degrees
// as the player drags. None of its pointers is owned.
#pragma once

#include <cstdint>

#include "framework/core/Control.h"
#include "game/elements/GameTypeCodes.h"

class Container;
class FinaleLevel;
class Image;

class FinaleClock : public Control {
 public:
  enum : int32_t { kIdle = 0, kDragging = 1, kSolved = 2 };
  static const int32_t kPositionCount = 24;
  static const int32_t kStartPosition = 6;

  // The axis through the clock's centre at one hand position: x = c when
  // the slope is kVertical, else y = slope * x + intercept.
  struct AxisLine {
    float slope;
    float intercept;
    int32_t c;
  };
  static const float kVertical;
  // Where the hand image goes at one position, and its rotation.
  struct HandPlacement {
    int32_t x;
    int32_t y;
    float angle;
  };
  static const HandPlacement kHandPlacements[kPositionCount];

  FinaleClock();
  ~FinaleClock() override;

  bool IsA(uint32_t code) const override;
  // A left press inside starts a drag, motion turns the hand, a release
  // ends the drag.
  bool HandleEvent(const Event& event) override;

  void SetFinaleLevel(FinaleLevel* level) { finaleLevel_ = level; }
  FinaleLevel* GetFinaleLevel() const { return finaleLevel_; }
  void SetImageContainer(Container* container) { imageContainer_ = container; }
  Container* GetImageContainer() const { return imageContainer_; }
  // Shown when the puzzle is solved.
  void SetImage(Image* image) { image_ = image; }
  Image* GetImage() const { return image_; }
  void SetLargeHand(Image* image) { largeHand_ = image; }
  Image* GetLargeHand() const { return largeHand_; }
  int32_t GetState() const { return state_; }
  int32_t GetAngle() const { return angle_; }
  int32_t GetHandPosition() const { return handPosition_; }
  // Positions 0 to 23; an all-zero line for any other.
  AxisLine GetAxisLine(int32_t position) const;

  void Reset();
  void SetHandPosition(int32_t position);
  static int32_t StepDirection(int32_t side, int32_t index);

 private:
  // 0 or 1 for the two sides of position's line, -1 on the line.
  int32_t SideOf(int32_t position, int32_t x, int32_t y) const;
  void Turn(int32_t x, int32_t y);

  FinaleLevel* finaleLevel_ = nullptr;
  Container* imageContainer_ = nullptr;
  Image* image_ = nullptr;
  Image* largeHand_ = nullptr;
  int32_t angle_ = 0;
  int32_t state_ = kIdle;
  int32_t handPosition_ = kStartPosition;
  AxisLine axes_[kPositionCount] = {};
};
