// HScoreTable: the high-score screen's container of rows (children, index 0
// at the top). It keeps them sorted by score as finished games are
// inserted, shows ten at a time and enables its arrow buttons when there
// are more. Font, buttons and icons are not owned; the rows are children.
#pragma once

#include <cstdint>

#include "framework/core/Container.h"
#include "game/elements/GameTypeCodes.h"

class Button;
class Font;
class PlayerProfile;
class Texture;

class HScoreTable final : public Container {
 public:
  // Its children draw and take events; it does neither itself.
  bool DrawsNothing() const override { return true; }
  bool TakesMotion() const override { return false; }
  // Arrow buttons and gender icons.
  enum : int32_t { kUpArrow = 0, kDownArrow = 1 };
  enum : int32_t { kMaleIcon = 0, kFemaleIcon = 1, kGenericIcon = 2 };
  static const int32_t kArrowCount = 2;
  static const int32_t kIconCount = 3;

  HScoreTable();
  ~HScoreTable() override;

  bool IsA(uint32_t code) const override;

  // A new row for the profile, placed below every row with an equal or
  // higher score. True when it went above the last row; false when it was
  // appended at the bottom, and false with nothing added for an empty
  // table or a null profile. The rows are laid out again.
  bool InsertProfile(PlayerProfile* profile);
  // Moves the first visible row by delta (kept within the rows), shows ten
  // rows from it, 26 pixels apart from the table's x and y, and hides the
  // others.
  void Scroll(int32_t delta);
  // Both arrows normal with more than ten rows, else disabled.
  void UpdateArrowButtons();

  // Stores the font and gives it to every row child.
  void SetFont(Font* font);
  Font* GetFont() const { return font_; }
  // Indices 0 (up) and 1 (down); others are ignored (GetArrowButton
  // answers null).
  void SetArrowButton(int32_t index, Button* button);
  Button* GetArrowButton(int32_t index) const;
  // Indices 0 to 2; others are ignored (GetIcon answers null).
  void SetIcon(int32_t index, Texture* texture);
  Texture* GetIcon(int32_t index) const;
  int32_t GetFirstVisibleRow() const { return firstVisible_; }

 private:
  int32_t firstVisible_ = 0;
  Font* font_ = nullptr;
  Button* arrows_[kArrowCount] = {};
  Texture* icons_[kIconCount] = {};
};
