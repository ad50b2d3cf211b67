// A stand-in game object for the program's tests: it records every call
// the loop makes and answers what the test set.
#pragma once

#include <string>
#include <vector>

#include "framework/core/Event.h"
#include "game/app/AppGame.h"

// The results live outside the fake game so that a test can still read them after the program has
// deleted the game.
struct FakeGameRecord {
  std::vector<std::string> calls;  // start-up steps and loop calls, in order
  std::vector<float> frames;       // elapsed seconds of every frame
  std::vector<uint32_t> events;    // types of the dispatched events
  // Switch arguments are kept as 0 or 1, in call order, so tests can compare whole lists.
  std::vector<int> fullScreenStates;
  std::vector<int> fullScreenOptions;
  int saves = 0, pauses = 0, activations = 0, links = 0;
  bool destroyed = false;
};

class FakeGame : public AppGame {
 public:
  // The record is borrowed and must outlive the game, because the destructor still writes to it.
  explicit FakeGame(FakeGameRecord* record) : record_(record) {}
  ~FakeGame() override { record_->destroyed = true; }

  void ReadConfigTxt() override { record_->calls.push_back("ReadConfigTxt"); }
  void LoadOptions() override { record_->calls.push_back("LoadOptions"); }
  void InitAudioAndBuffers() override { record_->calls.push_back("InitAudioAndBuffers"); }
  void LoadGameStart() override { record_->calls.push_back("LoadGameStart"); }
  void StartIntro() override { record_->calls.push_back("StartIntro"); }

  bool IsQuitting() const override { return quit; }
  void SetQuit(bool q) override { quit = q; }
  int GetMode() const override { return mode; }
  int GetPendingDisplayMode() const override { return pending; }
  void SetPendingDisplayMode(int request) override { pending = request; }

  void DispatchEvent(const Event& event) override { record_->events.push_back(event.type); }
  // Logs the frame twice, as a time and as a step in calls, then hands out a copy of paint. The
  // same answer is given on each frame until the test changes it.
  void Frame(Texture*, float seconds, FramePaint* painted) override {
    record_->frames.push_back(seconds);
    record_->calls.push_back("Frame");
    *painted = paint;
  }

  bool GetWindowedModeButtonBounds(Rect* bounds) const override {
    // Without a button the caller's rectangle is left untouched.
    if (!hasWindowedButton) return false;
    *bounds = windowedButton;
    return true;
  }
  void SetFullScreenState(bool full) override { record_->fullScreenStates.push_back(full); }
  bool HasLink() const override { return hasLink; }
  void OpenLink() override { ++record_->links; }
  Rect GetLinkRect() const override { return linkRect; }

  void SaveAll() override {
    ++record_->saves;
    record_->calls.push_back("SaveAll");
  }
  void Pause() override { ++record_->pauses; }
  void OnAppActivated() override { ++record_->activations; }
  void SetFullScreenOption(bool full) override { record_->fullScreenOptions.push_back(full); }

  // Tests set these answers directly, before start-up or between start-up and the loop. SetQuit
  // and SetPendingDisplayMode let the program change two of them as well.
  bool quit = false;
  int mode = 0;
  // 0 is no request, 1 asks for full screen.
  int pending = 0;
  bool hasLink = false;
  Rect linkRect;
  bool hasWindowedButton = false;
  Rect windowedButton;
  FramePaint paint;

 private:
  FakeGameRecord* record_;
};
