/*
 * Turns pointer drags into 15-degree steps of a clock hand and decides when the puzzle is solved.
 * HandleEvent switches between idle and dragging; while dragging, each pointer motion goes to
 * Turn, which tests the pointer against the axes built in the constructor and moves the hand by at
 * most one position. handPosition_ tells where the hand stands and angle_ how far it has been
 * turned in total, and it is angle_ that decides the puzzle. A solved clock ignores input until
 * Reset.
 */
#include "game/elements/FinaleClock.h"

#include <cmath>

#include "framework/controls/Image.h"
#include "framework/core/Container.h"
#include "framework/core/Event.h"
#include "game/elements/FinaleLevel.h"
#include "game/elements/GameElementFactory.h"

// Marks an axis without a finite slope. The value is 2 to the power 32, exact in a float, so
// SideOf can test for it with ==.
const float FinaleClock::kVertical = 4294967296.0f;

// Entry k is rotated by 90 - 15 * k degrees, kept above -180: entry 6 gives 0, and entry 18 gives
// -180, written as 180.
const FinaleClock::HandPlacement FinaleClock::kHandPlacements[kPositionCount] = {
    {280, 160, 90.0f},   {281, 160, 75.0f},   {282, 161, 60.0f},   {284, 165, 45.0f},
    {286, 172, 30.0f},   {289, 182, 15.0f},   {291, 193, 0.0f},    {288, 194, -15.0f},
    {285, 194, -30.0f},  {283, 196, -45.0f},  {281, 197, -60.0f},  {280, 200, -75.0f},
    {279, 202, -90.0f},  {269, 199, -105.0f}, {259, 197, -120.0f}, {254, 195, -135.0f},
    {248, 194, -150.0f}, {248, 193, -165.0f}, {248, 192, 180.0f},  {249, 182, 165.0f},
    {249, 172, 150.0f},  {255, 166, 135.0f},  {261, 161, 120.0f},  {270, 161, 105.0f},
};

FinaleClock::FinaleClock() : Control(kTypeFinaleClock) {
  // The axes of positions 0 to 11 through the clock's centre (292, 203);
  // position k + 12 lies on the same line as k.
  const float root3 = std::sqrt(3.0f);
  // The intercepts are rounded so that the lines meet at or very near the centre: for slope -1,
  // 495 - 292 = 203. The third value counts only for the vertical line.
  const AxisLine half[kPositionCount / 2] = {
      {kVertical, 0.0f, 292},   {-3.732f, 1293.0f, 0},    {-root3, 707.0f, 0},
      {-1.0f, 495.0f, 0},       {-1.0f / root3, 371.0f, 0}, {-0.268f, 281.0f, 0},
      {0.0f, 203.0f, 0},        {0.268f, 125.0f, 0},      {1.0f / root3, 35.0f, 0},
      {1.0f, -89.0f, 0},        {root3, -301.0f, 0},      {3.732f, -887.0f, 0},
  };
  for (int32_t k = 0; k < kPositionCount; ++k) axes_[k] = half[k % (kPositionCount / 2)];
}

FinaleClock::~FinaleClock() {}

bool FinaleClock::IsA(uint32_t code) const { return code == Node::GetType() || code == 3; }

FinaleClock::AxisLine FinaleClock::GetAxisLine(int32_t position) const {
  if (position < 0 || position >= kPositionCount) return AxisLine{0.0f, 0.0f, 0};
  return axes_[position];
}

void FinaleClock::Reset() {
  // The image container's child at the turned angle loses its render flag.
  if (imageContainer_) {
    Control* child = imageContainer_->GetChild(angle_);
    if (child) child->SetFlag(kFlagRender, false);
  }
  if (image_) image_->SetFlag(kFlagRender, false);
  state_ = kIdle;
  angle_ = 0;
  handPosition_ = kStartPosition;
  SetHandPosition(kStartPosition);
}

// Moves the image only; handPosition_ is left alone, so the caller has to store the position
// itself, as Turn and Reset do.
void FinaleClock::SetHandPosition(int32_t position) {
  if (position < 0 || position >= kPositionCount || !largeHand_) return;
  const HandPlacement& place = kHandPlacements[position];
  largeHand_->SetPosition(place.x, place.y);
  largeHand_->SetAngle(place.angle);
  largeHand_->Invalidate();
}

// The line of k + 12 is the line of k with the hand pointing the other way, so the same side means
// the opposite direction in the second half. Side 0 gives 1 at position 6 but -1 at position 18.
int32_t FinaleClock::StepDirection(int32_t side, int32_t index) {
  if (index < 0 || index >= kPositionCount) return 0;
  bool firstHalf = index < kPositionCount / 2;
  if (side == 0) return firstHalf ? 1 : -1;
  if (side == 1) return firstHalf ? -1 : 1;
  return 0;
}

int32_t FinaleClock::SideOf(int32_t position, int32_t x, int32_t y) const {
  const AxisLine& line = axes_[position];
  if (line.slope == kVertical) {
    if (x > line.c) return 0;
    if (x < line.c) return 1;
    return -1;
  }
  // The fraction is dropped, so at a computed 218.8 a pointer with y = 218 counts as on the line.
  double exact = double(line.slope) * x + line.intercept;
  // Truncated toward zero, kept inside the int range.
  int64_t yl = exact >= 4e9 ? int64_t(4e9) : exact <= -4e9 ? int64_t(-4e9) : int64_t(exact);
  if (y > yl) return 0;
  if (y < yl) return 1;
  return -1;
}

// Steps only when the pointer has also passed the neighbouring axis, which keeps the hand from
// flickering between two positions. From position 6 with the pointer at (350, 210), axis 6 (y =
// 203) says +1, but axis 7 lies at 218 there and says -1, so nothing moves. At (350, 230) both say
// +1 and the hand goes to 7.
void FinaleClock::Turn(int32_t x, int32_t y) {
  int32_t p = handPosition_;
  int32_t next = (p + 1) % kPositionCount;
  int32_t prev = (p + kPositionCount - 1) % kPositionCount;
  int32_t d1 = 0;
  int32_t candidate = next;
  int32_t side = SideOf(p, x, y);
  if (side >= 0) {
    d1 = StepDirection(side, p);
    candidate = d1 == -1 ? prev : next;
  }
  int32_t d2 = 0;
  side = SideOf(candidate, x, y);
  if (side >= 0) d2 = StepDirection(side, candidate);
  int32_t step = d1 == d2 ? d2 : 0;
  handPosition_ = (p + step + kPositionCount) % kPositionCount;
  SetHandPosition(handPosition_);
  angle_ += step * 15;
  // A full forward turn starts again from 0. Solving takes a net 12 steps backward, from position
  // 6 to 18; reaching 18 by 12 forward steps gives 180 and does not count.
  if (angle_ == 360) {
    angle_ = 0;
  } else if (angle_ == -180) {
    state_ = kSolved;
    if (image_) image_->SetFlag(kFlagsShown, true);
  }
}

bool FinaleClock::HandleEvent(const Event& event) {
  switch (event.type) {
    case Event::kMouseButtonDown: {
      if (event.button.button != Event::kButtonLeft || state_ != kIdle) return false;
      Rect b;
      GetBounds(b, false);
      int32_t x = event.button.x, y = event.button.y;
      // The right and bottom edges are outside. The sums are made in 64 bits so that a large
      // position plus size cannot overflow.
      if (x < b.x || x >= int64_t(b.x) + b.width || y < b.y || y >= int64_t(b.y) + b.height)
        return false;
      state_ = kDragging;
      return true;
    }
    // No bounds test here or for motion: a drag goes on outside the clock and ends wherever the
    // button is released. After solving, the state is no longer kDragging, so a release leaves it
    // solved.
    case Event::kMouseButtonUp:
      if (event.button.button == Event::kButtonLeft && state_ == kDragging) state_ = kIdle;
      return false;
    case Event::kMouseMotion:
      if (state_ == kDragging) Turn(event.motion.x, event.motion.y);
      return false;
    default:
      return false;
  }
}

void GameElementFactory::ReadFinaleClockAttributes(Node*, Node* node,
                                                   const AttributeList& attributes, IdMap& ids,
                                                   int pass) {
  if (pass != 1) return;
  FinaleClock* clock = static_cast<FinaleClock*>(node);
  clock->SetFinaleLevel(static_cast<FinaleLevel*>(
      FindByIdOfType(ids, AttributeText(attributes, "flevel"), kTypeFinaleLevel)));
  clock->SetImageContainer(static_cast<Container*>(
      FindByIdOfType(ids, AttributeText(attributes, "imagecontainer"), kTypeContainer)));
  clock->SetImage(FindImage(ids, AttributeText(attributes, "image")));
  clock->SetLargeHand(FindImage(ids, AttributeText(attributes, "largehand")));
}
