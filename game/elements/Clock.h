// Clock: the play clock of a level. It counts up toward a limit, warns the
// game as the end nears, and shows the time left (or, in unlimited mode,
// the time played) as hours, minutes and seconds.
#pragma once

#include <cstdint>
#include <string>

#include "framework/controls/Label.h"
#include "framework/core/Control.h"
#include "game/elements/GameTypeCodes.h"

class Canvas;
class Font;
class Game;

class Clock final : public Control {
 public:
  // Pointer motion changes nothing here.
  bool TakesMotion() const override { return false; }
  Clock();
  ~Clock() override;

  bool IsA(uint32_t code) const override;

  float GetElapsed() const { return elapsed_; }
  // Stores and invalidates.
  void SetElapsed(float seconds);
  float GetLimit() const { return limit_; }
  void SetLimit(float seconds) { limit_ = seconds; }
  // Not owned; set by the game after loading.
  void SetOwner(Game* owner) { owner_ = owner; }
  Game* GetOwner() const { return owner_; }
  void SetPaused(bool paused) { paused_ = paused ? 1 : 0; }
  bool IsPaused() const { return paused_ != 0; }
  // The font of the drawn time (not owned).
  void SetFont(Font* font) { label_.SetFont(font); }
  Font* GetFont() const { return label_.GetFont(); }
  const Label& GetLabel() const { return label_; }

  // Where the warnings and the time-up go in place of the owner when set
  // (code 0 is the time-up); null sends them to the owner again.
  typedef void (*NoticeHook)(void* context, int32_t code);
  void SetNoticeHook(NoticeHook hook, void* context) {
    hook_ = hook;
    hookContext_ = context;
  }

  // Time-up when the elapsed time reached the limit, else the warning of
  // the whole seconds left (3 at 180, 2 at 120, 1 at 60, 4 at 10). Only
  // with an owner (or a hook).
  void CheckWarnings();

  // Checks the warnings at each change of the whole second (even while
  // paused), then counts unless paused.
  void Update(float seconds) override;
  void Draw(Canvas* canvas) override;

  // Whole seconds of a time: 0 for a negative or not finite time, at most
  // INT_MAX.
  static int64_t WholeSeconds(float seconds);
  // The caption: hours, minutes and seconds left (or, in unlimited mode,
  // played).
  std::string GetCaption() const;

 private:
  float elapsed_ = 0.0f;
  float limit_ = 600.0f;
  Label label_;
  Game* owner_ = nullptr;
  uint8_t paused_ = 0;
  NoticeHook hook_ = nullptr;
  void* hookContext_ = nullptr;

  void Send(int32_t code);
};
