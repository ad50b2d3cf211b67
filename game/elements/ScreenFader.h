// ScreenFader: drives the game's fades from and to black. When a fade to
// black started through it ends, it hides itself and hands its command to
// the game's confirmed-command executor.
#pragma once

#include <cstdint>

#include "framework/controls/Frame.h"
#include "game/elements/GameTypeCodes.h"

class Game;

class ScreenFader : public Frame {
 public:
  enum : int32_t { kFromBlack = 0, kToBlack = 1 };

  ScreenFader();
  ~ScreenFader() override;

  bool IsA(uint32_t code) const override;

  // Not owned; set by the game after loading.
  void SetOwner(Game* owner) { owner_ = owner; }
  Game* GetOwner() const { return owner_; }
  void SetMode(int32_t mode) { mode_ = mode; }
  int32_t GetMode() const { return mode_; }
  // The command run when the fade ends; 0 runs none.
  void SetCommand(int32_t command) { command_ = command; }
  int32_t GetCommand() const { return command_; }
  // Stored only: the game's transition sets its own pace.
  void SetSpeed(int32_t speed) { speed_ = speed; }
  int32_t GetSpeed() const { return speed_; }
  bool IsActive() const { return active_; }

  // Waits for the screen fades.
  void Start(bool on);
  // The fade's completion callback, with the fader as its argument.
  // Waits for the screen fades.
  static void OnFadeDone(ScreenFader* fader);

 private:
  int32_t speed_ = 5;
  bool active_ = false;
  int32_t mode_ = kFromBlack;
  Game* owner_ = nullptr;
  int32_t command_ = 0;
};
