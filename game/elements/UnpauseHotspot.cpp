#include "game/elements/UnpauseHotspot.h"

#include "game/elements/GameElementFactory.h"

UnpauseHotspot::UnpauseHotspot() : Control(kTypeUnpauseHotspot) {}

UnpauseHotspot::~UnpauseHotspot() {}

bool UnpauseHotspot::IsA(uint32_t code) const { return code == Node::GetType() || code == 3; }
