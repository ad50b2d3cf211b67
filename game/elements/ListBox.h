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

class Canvas;
class Event;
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
  // The visible rows: text, gender icon (not for row 0) and highlight.
  void Draw(Canvas* canvas) override;
  // Up and Down while focused, their releases, left presses inside.
  bool HandleEvent(const Event& event) override;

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

  // Selects the row (the nearest existing one for an index out of range)
  // and scrolls it into view as that many Down presses would.
  void SelectRow(int32_t index);
  // Focuses the list and moves the selection one row (2 up, 3 down; any
  // other direction only keeps it in range and in view).
  void MoveSelection(int32_t direction);
  // Removes the row; a selected row hands the selection to the one above.
  // Nothing for an index out of range.
  void RemoveRow(int32_t index);
  // One step of the selection with the current move mode, scrolling it
  // into view.
  void StepSelection();
  // Selects the visible row under the point (the parent's coordinates);
  // row 0 opens the new-player dialog.
  void ClickAt(int32_t px, int32_t py);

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
  void SetScrollOffset(int32_t offset) { scrollOffset_ = offset > 0 ? offset : 0; }
  int32_t GetMoveMode() const { return moveMode_; }

 private:
  static const int32_t kRowPitch = 28;
  // The visible area ends this far above the bottom.
  static const int32_t kBottomMargin = 4;

  void SetRowFlags(int32_t selected);
  void ClampScroll();
  bool IsInside(int32_t px, int32_t py);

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
