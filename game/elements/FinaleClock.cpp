#include "game/elements/FinaleClock.h"

#include <cmath>

#include "framework/controls/Image.h"
#include "framework/core/Container.h"
#include "game/elements/FinaleLevel.h"
#include "game/elements/GameElementFactory.h"

const float FinaleClock::kVertical = 4294967296.0f;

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

// Waits for the final level's clock puzzle.
void FinaleClock::Reset() {}

// Waits for the final level's clock puzzle.
void FinaleClock::SetHandPosition(int32_t) {}

// Waits for the final level's clock puzzle.
int32_t FinaleClock::StepDirection(int32_t, int32_t) { return 0; }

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
