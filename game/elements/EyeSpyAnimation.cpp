#include "game/elements/EyeSpyAnimation.h"

#include "game/elements/GameElementFactory.h"

EyeSpyAnimation::EyeSpyAnimation() : Image(kTypeEyeSpyAnimation) {}

EyeSpyAnimation::EyeSpyAnimation(const EyeSpyAnimation& other) : Image(other), done_(other.done_) {}

EyeSpyAnimation::~EyeSpyAnimation() {}

bool EyeSpyAnimation::IsA(uint32_t code) const { return code == Node::GetType() || code == 3 || code == 9; }

void EyeSpyAnimation::OnCycleEnd() {
  ClearFlag(kFlagUpdate | kFlagRender | kFlagEvents);
  done_ = 1;
}

// A hint sets the frame to the frame count so that its next step wraps to
// cell 0; until then there is no cell to cut.
void EyeSpyAnimation::Draw(Canvas* canvas) {
  if (GetFrame() < 0 || GetFrame() >= GetFrameCount()) return;
  Image::Draw(canvas);
}
