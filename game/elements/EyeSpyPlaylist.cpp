#include "game/elements/EyeSpyPlaylist.h"

#include "game/elements/GameElementFactory.h"

EyeSpyPlaylist::EyeSpyPlaylist() : Container(kTypeEyeSpyPlaylist) {}

EyeSpyPlaylist::~EyeSpyPlaylist() {}

bool EyeSpyPlaylist::IsA(uint32_t code) const { return code == Node::GetType() || code == 3 || code == 6; }
