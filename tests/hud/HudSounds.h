// Sounds that really play for the side-panel and pause tests: a mixer
// without output and the fixture library of data/ as the source "hudres".
#pragma once

#include "driver/ResourceSource.h"
#include "framework/controls/Sfx.h"
#include "platform/audio/AudioDevice.h"

class HudSounds {
 public:
  HudSounds() {
    started_ = AudioDevice::StartWithoutOutput(44100, false) &&
               AddLibrarySource("hudres", QV_TEST_BINARY_DIR "/hud.dll") == 1;
  }
  ~HudSounds() {
    RemoveSource("hudres");
    AudioDevice::Stop();
  }
  bool Started() const { return started_; }
  // A loaded tone (the caller owns it).
  static Sfx* MakeSound() {
    Sfx* sfx = new Sfx();
    sfx->Load("hudres:tone.wav");
    return sfx;
  }

 private:
  bool started_ = false;
};
