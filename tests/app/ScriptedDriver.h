// A driver table for the program's tests: events come from a script of
// batches (a batch is what is queued when the loop next waits), the clock is
// the script's, and the display, timers and mode sets are recorded. Surfaces
// are the SDL driver's software surfaces.
#pragma once

#include <deque>
#include <vector>

#include "driver/PlatformDriver.h"

// Events taken with this time leave the script's clock as it is.
const uint32_t kKeepClock = 0xFFFFFFFFu;

struct ScriptedEvent {
  DriverEvent event;
  uint32_t ticks;  // GetTicks answers this once the event is taken
};

struct ScriptedDriver {
  // Script.
  std::deque<std::vector<ScriptedEvent>> batches;
  std::deque<ScriptedEvent> queue;
  uint32_t now = 0;

  // Behaviour.
  int initResult = 1;
  bool openDisplayFails = false;     // OpenDisplay answers null
  bool openWithoutScreen = false;    // OpenDisplay's mode set fails
  bool refuseFullScreen = false;     // mode sets of full screen give no screen
  bool refuseWindowed = false;       // mode sets of windowed mode give no screen

  // Record.
  int inits = 0, shutdowns = 0, flips = 0, waits = 0;
  std::vector<int> modeSets;
  std::vector<int> timersAtModeSet;  // timers added when each mode set ran
  std::vector<int> screenHoldersAtModeSet;  // references to the old screen
  int opened = 0;                    // displays opened
  std::vector<std::vector<ScreenRect>> updates;
  std::vector<int> removedTimers;
  int timersAdded = 0;
  int timerCallbacks = 0;
  uint32_t timerInterval = 0;
  TimerCallback timerCallback = nullptr;
  int shown = -1;
  int cursorShown = -1;
  int warpX = -1, warpY = -1;
  std::vector<uint32_t> pushed;
  const char* caption = nullptr;
  Display* display = nullptr;
  DriverSurface* renderTarget = nullptr;

  // Installs the table; the destructor restores the SDL driver.
  ScriptedDriver();
  ~ScriptedDriver();

  void AddBatch(std::vector<ScriptedEvent> batch) { batches.push_back(batch); }

  static ScriptedEvent Tick(uint32_t ticks);
  static ScriptedEvent Quit();
  static ScriptedEvent Message(uint32_t message, uint32_t first);
  static ScriptedEvent Press(int button, int x, int y);
  static ScriptedEvent Motion(int x, int y);
  static ScriptedEvent Unconverted();  // an activation event, which no Event is made of
};
