// A started SDL driver on SDL's dummy video back end.
#pragma once

#include <gtest/gtest.h>

#include <SDL.h>

#include "driver/PlatformDriver.h"

// A failed Init skips the test body, but TearDown still runs. It clears the callbacks before
// Shutdown, so nothing a test installed is called during or after it.
class StartedDriver : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(PlatformDriver::Init("BESTPERF", ""), 1) << SDL_GetError(); }
  void TearDown() override {
    PlatformDriver::SetWindowParamsCallback(nullptr, nullptr);
    PlatformDriver::SetPlatformInfoCallback(nullptr, nullptr);
    g_sdlDriver.ops.RemoveEventHook(1024);
    PlatformDriver::Shutdown();
  }
  const PlatformDriverOps& ops() const { return g_sdlDriver.ops; }
};
