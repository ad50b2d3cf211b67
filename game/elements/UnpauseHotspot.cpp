/*
 * Forwards the hotspot's owner notification to the game; owner is dereferenced unchecked, so it
 * must not be null.
 */
#include "game/elements/UnpauseHotspot.h"

#include "game/app/Game.h"

UnpauseHotspot::UnpauseHotspot() : PanelHotspot(kTypeUnpauseHotspot) {}

UnpauseHotspot::~UnpauseHotspot() {}

bool UnpauseHotspot::IsA(uint32_t code) const { return code == Node::GetType() || code == 3; }

void UnpauseHotspot::TellOwner(Game* owner) { owner->OnUnpauseClicked(); }
