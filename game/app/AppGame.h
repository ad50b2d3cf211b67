// What the program's start-up, main loop and frame tick ask of the game
// object. The game object is reached through this interface so that the
// loop can be driven by a scripted driver and a stand-in game.
#pragma once

#include <vector>

#include "framework/core/Geometry.h"

class Event;
class Texture;

// What a frame drew into the screen texture, so that only that reaches the
// window: the whole screen, or a list of screen rectangles (none when the
// frame drew nothing).
struct FramePaint {
  bool whole = false;
  std::vector<Rect> rects;
};

class AppGame {
 public:
  virtual ~AppGame() = default;

  // Start-up steps, in the order start-up calls them.
  virtual void ReadConfigTxt() = 0;
  virtual void LoadOptions() = 0;
  virtual void InitAudioAndBuffers() = 0;
  virtual void LoadGameStart() = 0;
  virtual void StartIntro() = 0;

  virtual bool IsQuitting() const = 0;
  virtual void SetQuit(bool quit) = 0;
  // 0 before the first screen, 1 main menu, 2 to 6 the play screens.
  virtual int GetMode() const = 0;
  // 0 none, 1 full screen, 2 windowed.
  virtual int GetPendingDisplayMode() const = 0;
  virtual void SetPendingDisplayMode(int request) = 0;

  // One input event for the current screen.
  virtual void DispatchEvent(const Event& event) = 0;
  // One frame drawn into the screen texture; painted (never null) receives
  // what was drawn.
  virtual void Frame(Texture* screen, float seconds, FramePaint* painted) = 0;

  // The windowed-mode button's bounds; false when there is no such button.
  virtual bool GetWindowedModeButtonBounds(Rect* bounds) const = 0;
  virtual void SetFullScreenState(bool fullScreen) = 0;
  virtual bool HasLink() const = 0;
  virtual void OpenLink() = 0;
  // The main menu's link image, in screen coordinates.
  virtual Rect GetLinkRect() const = 0;

  virtual void SaveAll() = 0;
  virtual void Pause() = 0;
  virtual void OnAppActivated() = 0;
  // Stores the full-screen option and writes the options file.
  virtual void SetFullScreenOption(bool fullScreen) = 0;
  // The program's exit status once the game has asked to quit: 0, or 1 when
  // it could not go on.
  virtual int GetExitStatus() const { return 0; }
};
