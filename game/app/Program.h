// The program: start-up, the main event loop, the frame tick, the switch
// between full screen and windowed mode, and shutdown. main() runs AppMain.
#pragma once

#include <cstdint>

#include "driver/PlatformDriver.h"

class AppGame;
class Canvas;
class Texture;

// Where start-up gets the game object and sound from. Tests replace them.
struct ProgramHooks {
  // The game object; null when it cannot be made.
  AppGame* (*makeGame)();
  // Starts the sound output for the window; false when there is none.
  bool (*startSound)(uintptr_t window);
  void (*stopSound)();
};

// The hooks used from now on; null restores the program's own.
void SetProgramHooks(const ProgramHooks* hooks);

// Runs the program: working folder, file sources, start-up, the loop and
// shutdown. Answers 0, or 1 when start-up failed, the display was lost or
// waiting for events failed.
int AppMain();

// The start-up sequence; false stops the program before the loop. Whatever
// it made is released by AppShutdown.
bool AppInit();
// Releases everything start-up made, in order. Safe after a start-up that
// stopped anywhere; a second call does nothing.
void AppShutdown();
// Blocks on events until the quit flag is set or waiting fails (which
// saves, as a quit does).
void RunEventLoop();
// One frame: pending display mode, elapsed time, the game's frame, then
// what it drew is shown.
void AppTick(Texture* screen, AppGame* game);
// Switches the display keeping the picture, then runs one frame. A refused
// full screen falls back to windowed; with no screen at all the game saves
// and quits.
void ApplyDisplayMode(bool fullScreen, AppGame* game);

// Host callbacks of the driver.
void GetPlatformInfo(void* argument, PlatformInfo* info);
void GetWindowParams(void* argument, WindowParams* params);
uint32_t OnTickTimer(void* argument, uint32_t interval);

// The program's state, for tests.
struct ProgramState {
  AppGame* game;
  Texture* screenTexture;
  Canvas* screenCanvas;
  Display* display;
  uintptr_t window;
  int tickTimer;
  bool driverStarted;
  bool soundStarted;
  bool fullScreen;
  bool displayLost;
  uint32_t lastTick;
  bool firstTick;
};
ProgramState GetProgramState();
