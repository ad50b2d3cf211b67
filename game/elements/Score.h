// Score: the running score of a play and the point rules of the eye-spy
// scene and the match game. Each change shows a popup through a
// FloatingPoints template; the total is drawn with thousands separators.
#pragma once

#include <cstdint>
#include <string>

#include "framework/controls/Label.h"
#include "framework/core/Control.h"
#include "game/elements/GameTypeCodes.h"

class FloatingPoints;
class Font;
class Game;
class Sfx;
class Canvas;
struct Rect;

class Score final : public Control {
 public:
  // Pointer motion changes nothing here.
  bool TakesMotion() const override { return false; }
  static const int kMissWindow = 5;  // misses remembered

  Score();
  ~Score() override;

  bool IsA(uint32_t code) const override;

  int32_t GetTotal() const { return total_; }
  // Stores and invalidates.
  void SetTotal(int32_t total);

  // A matched pair: 150, or 200 within the combo window; raises the rank.
  void AddPairPoints(int32_t x, int32_t y);
  // A found object: 5,000, plus a growing combo bonus within the window.
  void AddFoundPoints(int32_t x, int32_t y);
  // Records a miss; true when five misses within 2000 ms cost 2,500.
  bool RegisterMissClick(int32_t x, int32_t y);
  // A hint: 7,500 less, not below 0.
  void SubtractPenalty();
  // A key: 10,000 more.
  void AddBonus(int32_t x, int32_t y);
  // Adds points, keeping the total within 0 to INT_MAX.
  void AddPoints(int64_t points);

  void Draw(Canvas* canvas) override;

  // The millisecond counter the point rules read (the driver's by default;
  // null restores it).
  typedef uint32_t (*TickSource)();
  void SetTickSource(TickSource source);

  // The font of the drawn total (not owned).
  void SetFont(Font* font) { label_.SetFont(font); }
  Font* GetFont() const { return label_.GetFont(); }
  // Only index 0 (the miss penalty sound) is kept; others are ignored.
  void SetSound(int32_t index, Sfx* sfx);
  Sfx* GetSound(int32_t index) const { return index == 0 ? penaltySound_ : nullptr; }
  // The second popup line of a combo.
  void SetSpeedBonusText(const std::string& text) { speedBonusText_ = text; }
  const std::string& GetSpeedBonusText() const { return speedBonusText_; }
  // The popup template (not owned).
  void SetFloatingPoints(FloatingPoints* popup) { popup_ = popup; }
  FloatingPoints* GetFloatingPoints() const { return popup_; }
  // Not owned; set by the game after loading.
  void SetGame(Game* game) { game_ = game; }
  Game* GetGame() const { return game_; }

  int32_t GetComboBonus() const { return comboBonus_; }
  int32_t GetMissCount() const { return missCount_; }
  const Label& GetLabel() const { return label_; }

 private:
  int32_t total_ = 0;
  Label label_;
  uint8_t hadEvent_ = 0;
  uint32_t lastEventTicks_ = 0;
  int32_t missCount_ = 0;  // 0..kMissWindow
  uint32_t missTicks_[kMissWindow] = {};
  FloatingPoints* popup_ = nullptr;
  Game* game_ = nullptr;
  Sfx* penaltySound_ = nullptr;
  std::string speedBonusText_;
  int32_t comboActive_ = 0;
  int32_t comboBonus_ = 2500;
  TickSource ticks_ = nullptr;

  uint32_t Now() const;
  // Sets up lines 0..n-1 of the popup template and shows a copy.
  void ShowPopup(const std::string* texts, const Rect* bounds, int32_t count);
  bool WithinComboWindow(uint32_t now) const;
};
