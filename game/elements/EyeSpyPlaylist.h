// EyeSpyPlaylist: the game's "eyespyplaylist" element.
#pragma once

#include "framework/core/Container.h"
#include "game/elements/GameTypeCodes.h"

class EyeSpyPlaylist : public Container {
 public:
  EyeSpyPlaylist();
  ~EyeSpyPlaylist() override;

  bool IsA(uint32_t code) const override;
};
