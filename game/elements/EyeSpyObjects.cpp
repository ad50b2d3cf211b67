/*
 * Adds to the plain container only the answers to its own type code, 3 and 6.
 */
#include "game/elements/EyeSpyObjects.h"

#include "game/elements/GameElementFactory.h"

EyeSpyObjects::EyeSpyObjects() : Container(kTypeEyeSpyObjects) {}

EyeSpyObjects::~EyeSpyObjects() {}

bool EyeSpyObjects::IsA(uint32_t code) const { return code == Node::GetType() || code == 3 || code == 6; }
