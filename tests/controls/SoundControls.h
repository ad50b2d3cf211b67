// Control tests whose sounds really play: a mixer without output and the
// fixture library of data/ as the source "res".
#pragma once

#include <memory>
#include <vector>

#include "ControlsFixture.h"
#include "driver/ResourceSource.h"
#include "framework/controls/Sfx.h"
#include "platform/audio/AudioDevice.h"

class SoundControlsFixture : public ControlsFixture {
 protected:
  void SetUp() override {
    ControlsFixture::SetUp();
    ASSERT_TRUE(AudioDevice::StartWithoutOutput(44100, false));
    ASSERT_EQ(AddLibrarySource("res", QV_TEST_BINARY_DIR "/controls.dll"), 1);
  }
  void TearDown() override {
    sounds.clear();
    AudioDevice::Stop();
    RemoveSource("res");
  }

  // A loaded beep, freed with the fixture.
  Sfx* MakeSound() {
    sounds.emplace_back(new Sfx());
    EXPECT_TRUE(sounds.back()->Load("res:beep.wav"));
    return sounds.back().get();
  }

  std::vector<std::unique_ptr<Sfx>> sounds;
};
