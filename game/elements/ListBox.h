// ListBox: the players dialog's list: a scrolling column of text rows, each
// with an optional gender icon and a selection highlight, one row selected.
// Row 0 is the new-player entry: it carries no icon. Font, textures and the
// game are not owned.
#pragma once

#include <cstdint>
#include <string>

#include "framework/core/Control.h"
#include "framework/core/DynArray.h"
#include "game/elements/GameTypeCodes.h"

class Font;
class Game;
class Texture;

// One row of the list.
struct ListBoxRow {
  std::string text;
  int32_t value = 0;
  bool selected = false;
  int32_t icon = 0;  // 0 generic, 1 male, 2 female
};

class ListBox : public Control {
 public:
  // Move modes.
  enum : int32_t { kMoveNone = 0, kMoveUp = 2, kMoveDown = 3 };
  static const int32_t kIconCount = 3;

  ListBox();
  ~ListBox() override;

  bool IsA(uint32_t code) const override;

  // Append a row, not selected; nothing is invalidated. The first integer
  // of the long form is ignored. A null text is an empty one.
  void AddRow(int32_t ignored, const char* text, int32_t value, int32_t icon);
  void AddRow(const char* text, int32_t value, int32_t icon);
  int32_t GetRowCount() const { return rows_.GetCount(); }
  // Null outside 0 to count - 1.
  const ListBoxRow* GetRow(int32_t index) const;
  // -1 when none.
  int32_t GetSelectedIndex() const { return selectedRow_; }
  // The empty text when the selected index names no row.
  std::string GetSelectedText() const;
  // Index of the first row whose text equals the given one, -1 when none.
  int32_t FindRow(const char* text) const;

  // Waits for the players list's selection.
  void SelectRow(int32_t index);
  // Waits for the players list's arrow keys.
  void MoveSelection(int32_t direction);
  // Waits for the player deletion.
  void RemoveRow(int32_t index);

  // Invalidates.
  void SetFont(Font* font);
  Font* GetFont() const { return font_; }
  void SetHighlight(Texture* texture) { highlight_ = texture; }
  Texture* GetHighlight() const { return highlight_; }
  // Indices 0 to 2; others are ignored (GetIcon answers null).
  void SetIcon(int32_t index, Texture* texture);
  Texture* GetIcon(int32_t index) const;
  void SetOwner(Game* game) { owner_ = game; }
  Game* GetOwner() const { return owner_; }
  int32_t GetFocus() const { return focus_; }
  int32_t GetScrollOffset() const { return scrollOffset_; }

 private:
  int32_t moveMode_ = kMoveNone;
  int32_t focus_ = 1;
  Font* font_ = nullptr;
  int32_t scrollOffset_ = 0;
  int32_t selectedRow_ = -1;
  DynArray<ListBoxRow> rows_;
  Texture* highlight_ = nullptr;
  Texture* icons_[kIconCount] = {};
  Game* owner_ = nullptr;
};
