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
  // The game's transition paces the fade: nothing to do per frame.
  void Update(float seconds) override;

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

  // On: becomes active and starts the game's fade from black (mode 0) or
  // to black (mode 1) when the owner is set; another mode starts nothing.
  // Off: becomes inactive, so a running fade finds nothing to do.
  void Start(bool on);
  // The fade's completion: an active fader of mode 0 or 1 becomes
  // inactive, hides itself and then hands its command (not 0) to the
  // game's confirmed commands. Nothing for a null or inactive fader.
  static void OnFadeDone(ScreenFader* fader);
  // OnFadeDone as a transition callback.
  static void OnFadeDoneCallback(void* fader);

 private:
  int32_t speed_ = 5;
  bool active_ = false;
  int32_t mode_ = kFromBlack;
  Game* owner_ = nullptr;
  int32_t command_ = 0;
};
