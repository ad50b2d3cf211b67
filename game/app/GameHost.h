// The game object as the program's start-up and loop see it.
#pragma once

#include "game/app/AppGame.h"

class Game;

class GameHost : public AppGame {
 public:
  // Owns the game object.
  explicit GameHost(Game* game) : game_(game) {}
  ~GameHost() override;

  Game* GetGame() const { return game_; }

  void ReadConfigTxt() override;
  void LoadOptions() override;
  void InitAudioAndBuffers() override;
  void LoadGameStart() override;
  void StartIntro() override;

  bool IsQuitting() const override;
  void SetQuit(bool quit) override;
  int GetMode() const override;
  int GetPendingDisplayMode() const override;
  void SetPendingDisplayMode(int request) override;

  void DispatchEvent(const Event& event) override;
  void Frame(Texture* screen, float seconds, FramePaint* painted) override;

  bool GetWindowedModeButtonBounds(Rect* bounds) const override;
  void SetFullScreenState(bool fullScreen) override;
  bool HasLink() const override;
  void OpenLink() override;
  Rect GetLinkRect() const override;

  void SaveAll() override;
  void Pause() override;
  void OnAppActivated() override;
  void SetFullScreenOption(bool fullScreen) override;
  int GetExitStatus() const override;

 private:
  Game* game_;
};

// A new game object behind its host; null when it cannot be made.
AppGame* MakeGameHost();
