/*
 * Carries a clicked key from its scene to the side panel. HandleEvent picks it and ToggleHome
 * lifts it to the scene area; Update then counts down the pause, calls FlightStep once per update,
 * and on the update after arrival takes the key home, hides it and hands it over. Collect cuts
 * this short with the same ending. state_ only moves forward, so a key is counted once.
 */
#include "game/elements/Key.h"

#include <cmath>

#include "framework/core/Container.h"
#include "framework/core/Event.h"
#include "framework/core/Group.h"
#include "framework/render/Texture.h"
#include "game/elements/GameElementFactory.h"
#include "game/elements/Pda.h"

namespace {

const float kFlightAlphaStep = 0.04f;

// Appends the node to a container or a group; false for anything else.
bool AppendTo(Node* host, Control* node) {
  if (host->IsA(kTypeContainer)) {
    static_cast<Container*>(host)->AddChild(node);
    return true;
  }
  if (host->IsA(kTypeGroup)) {
    static_cast<Group*>(host)->AddChild(node);
    return true;
  }
  return false;
}

// Moves one coordinate by its step, stopping on the target.
int32_t StepToward(int32_t value, float step, int32_t target) {
  int32_t moved = value + static_cast<int32_t>(step);
  if ((value <= target && moved > target) || (value >= target && moved < target)) moved = target;
  return moved;
}

}  // namespace

Key::Key() : Image(kTypeKey) {}

Key::~Key() {}

bool Key::IsA(uint32_t code) const { return code == Node::GetType() || code == 3 || code == 9; }

bool Key::HandleEvent(const Event& event) {
  if (event.type != Event::kMouseButtonDown || event.button.button != Event::kButtonLeft) return false;
  if (state_ != kStateInScene) return false;
  Rect b;
  GetBounds(b, false);
  int32_t px = event.button.x, py = event.button.y;
  if (px < b.x || px >= int64_t(b.x) + b.width || py < b.y || py >= int64_t(b.y) + b.height) {
    return false;
  }
  Texture* texture = GetTexture();
  if (!texture || texture->GetPixelComponent(px - b.x, py - b.y, 3) == 0) return false;
  state_ = kStatePicked;
  SetUpdating(true);
  ToggleHome();
  Invalidate();
  waitSeconds_ = kWaitSeconds;
  return true;
}

bool Key::UpdateIdle() const {
  return state_ != kStatePicked && state_ != kStateFlying && state_ != kStateArrived;
}

void Key::Update(float seconds) {
  switch (state_) {
    case kStatePicked:
      waitSeconds_ -= seconds;
      if (waitSeconds_ <= 0.0f) {
        waitSeconds_ = 0.0f;
        if (pda_) pda_->StartKeyAnimation();
        state_ = kStateFlying;
      }
      break;
    case kStateFlying:
      if (FlightStep()) state_ = kStateArrived;
      break;
    case kStateArrived:
      ToggleHome();
      ClearFlag(kFlagsShown);
      state_ = kStateCollected;
      if (pda_) pda_->AddKey(false, false);
      break;
    default:
      break;
  }
}

bool Key::FlightStep() {
  // left runs from 25 down to 0, so the key fades from full to nothing and the 26th call ends the
  // flight at the latest.
  int32_t left = kFlightSteps - steps_;
  SetAlpha(left * kFlightAlphaStep);
  ++steps_;
  bool over = left <= 0;

  float angle = GetAngle();
  if (angle < startAngle_) {
    // A start angle of 50 adds 2 degrees a step.
    angle += startAngle_ * kFlightAlphaStep;
    if (angle > startAngle_) angle = startAngle_;
    SetAngle(angle);
  } else if (angle > startAngle_) {
    // Turned past its angle: it shows that angle at once.
    SetAngle(startAngle_);
  }

  Rect b;
  GetBounds(b, false);
  // Away from the target the length is above 0, so the divisions below hold.
  if (b.x != kTargetX || b.y != kTargetY) {
    if (left <= 0) {
      SetPosition(kTargetX, kTargetY);
    } else {
      float dx = static_cast<float>(int64_t(kTargetX) - b.x);
      float dy = static_cast<float>(int64_t(kTargetY) - b.y);
      float length = std::sqrt(dx * dx + dy * dy);
      // Taken afresh from the remaining distance, so pixels lost to rounding are made up later.
      // 100 pixels with 25 steps left give 4.
      float stride = length / static_cast<float>(left);
      SetPosition(StepToward(b.x, dx / length * stride, kTargetX),
                  StepToward(b.y, dy / length * stride, kTargetY));
    }
  }
  GetBounds(b, false);
  // Only a key at angle 0 can finish early on reaching the slot.
  if (GetAngle() == 0.0f && b.x == kTargetX && b.y == kTargetY) over = true;
  return over;
}

// Only a key on its way (picked, flying or arrived) has a home to go to.
void Key::Collect() {
  // Relies on the order of the state values.
  if (state_ < kStatePicked || state_ > kStateArrived) return;
  ToggleHome();
  ClearFlag(kFlagsShown);
  state_ = kStateCollected;
  if (pda_) pda_->AddKey(false, false);
}

void Key::ToggleHome() {
  // A set home_ means the key is away, so this call brings it back.
  if (home_) {
    Container* home = home_;
    home_ = nullptr;
    DetachFromParent();
    home->AddChild(this);
    return;
  }
  Node* parent = GetParent();
  if (!parent) return;
  // Starts above the parent and takes the nearest scene area or document.
  for (Node* above = parent->GetParent(); above; above = above->GetParent()) {
    if (above->IsA(kTypeEyeSpyArea) || above->IsA(kTypeDocument)) {
      if (!parent->IsA(kTypeContainer)) return;
      home_ = static_cast<Container*>(parent);
      // If nothing took the key, home_ is cleared so the next call does not treat it as away.
      if (!AppendTo(above, this)) home_ = nullptr;
      return;
    }
  }
}

void GameElementFactory::ReadKeyAttributes(Node*, Node* node, const AttributeList& attributes,
                                           IdMap&, int pass) {
  if (pass != 1) return;
  static_cast<Key*>(node)->SetStartAngle(AttributeFloat(attributes, "startangle"));
}
