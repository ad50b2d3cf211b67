// HScoreRow: one entry of the high-score table: name, score, rank, play
// time, keys and gender, drawn in fixed columns through an embedded label.
#pragma once

#include <cstdint>
#include <string>

#include "framework/controls/Label.h"
#include "framework/core/Control.h"
#include "game/elements/GameTypeCodes.h"

class Canvas;
class Font;
class Texture;

class HScoreRow : public Control {
 public:
  // Gender codes; any other code shows as generic.
  enum : int32_t { kGeneric = 0, kMale = 1, kFemale = 2 };
  // The text columns, left to right.
  enum : int32_t { kNameColumn, kScoreColumn, kRankColumn, kTimeColumn, kKeysColumn, kColumnCount };

  HScoreRow();
  HScoreRow(const HScoreRow&) = delete;
  HScoreRow& operator=(const HScoreRow&) = delete;
  ~HScoreRow() override;

  bool IsA(uint32_t code) const override;
  // The gender icon of the table it stands in, then the text columns.
  void Draw(Canvas* canvas) override;

  // Stores all five; the whole seconds become the float time.
  void SetAll(const std::string& name, int32_t score, int32_t rank, int32_t seconds, int32_t keys);
  void SetName(const std::string& name) { name_ = name; }
  const std::string& GetName() const { return name_; }
  void SetScore(int32_t score) { score_ = score; }
  int32_t GetScore() const { return score_; }
  void SetRank(int32_t rank) { rank_ = rank; }
  int32_t GetRank() const { return rank_; }
  void SetTime(float seconds) { time_ = seconds; }
  float GetTime() const { return time_; }
  void SetKeys(int32_t keys) { keys_ = keys; }
  int32_t GetKeys() const { return keys_; }
  void SetGender(int32_t gender) { gender_ = gender; }
  int32_t GetGender() const { return gender_; }
  // The label's font (not owned).
  void SetFont(Font* font) { label_.SetFont(font); }
  Font* GetFont() const { return label_.GetFont(); }

  // A column's text as drawn ("5,700,001", "QVX 3", "01:02:05", "7 of
  // 20"); empty outside the columns.
  std::string ColumnText(int32_t column) const;
  // The parent table's icon for the gender (male for an unknown code);
  // null outside a table or when the table has none.
  Texture* GenderIcon() const;

  // A time truncated to whole seconds: 0 for one that is not finite or not
  // above 0, the int range's end for a huge one.
  static int32_t WholeSeconds(float time);

  // 1 for exactly "male", 2 for exactly "female", else 0 (null too).
  static int32_t ParseGender(const char* text);

 private:
  std::string name_;
  int32_t score_ = 0;
  int32_t rank_ = 0;
  float time_ = 0.0f;
  int32_t keys_ = 0;
  int32_t gender_ = kGeneric;
  Label label_;
};
