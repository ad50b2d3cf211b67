#include "game/elements/EyeSpyAnimation.h"

#include "game/elements/GameElementFactory.h"

EyeSpyAnimation::EyeSpyAnimation() : Image(kTypeEyeSpyAnimation) {}

EyeSpyAnimation::EyeSpyAnimation(const EyeSpyAnimation& other) : Image(other), done_(other.done_) {}

EyeSpyAnimation::~EyeSpyAnimation() {}

bool EyeSpyAnimation::IsA(uint32_t code) const { return code == Node::GetType() || code == 3 || code == 9; }
