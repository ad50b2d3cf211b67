/*
 * Keeps a scrolling list of rows and moves one selection through it. Keys, clicks and moves made
 * in code work through StepSelection, which changes selectedRow_ as moveMode_ says, brings it into
 * range, copies it into the rows' selected flags and adjusts scrollOffset_, a pixel count. ClickAt
 * and Draw split that offset by kRowPitch into the first visible row and the part of it that is
 * scrolled away. Draw highlights by the rows' flags, not by selectedRow_, so the two must be kept
 * in step.
 */
#include "game/elements/ListBox.h"

#include <climits>
#include <cstdint>

#include "framework/controls/Label.h"
#include "framework/core/Event.h"
#include "framework/core/Region.h"
#include "framework/render/Canvas.h"
#include "framework/render/Texture.h"
#include "game/app/Game.h"
#include "game/elements/GameElementFactory.h"

namespace {

// Key symbols as the driver gives them.
enum : uint32_t {
  kKeyUp = 273,
  kKeyDown = 274,
  kKeyRightShift = 303,
  kKeyLeftShift = 304,
  kKeyRightCtrl = 305,
  kKeyLeftCtrl = 306,
};

}  // namespace

ListBox::ListBox() : Control(kTypeListBox) {}

ListBox::~ListBox() {}

bool ListBox::IsA(uint32_t code) const { return code == Node::GetType() || code == 3; }

void ListBox::AddRow(int32_t, const char* text, int32_t value, int32_t icon) {
  AddRow(text, value, icon);
}

void ListBox::AddRow(const char* text, int32_t value, int32_t icon) {
  ListBoxRow row;
  row.text = text ? text : "";
  row.value = value;
  row.icon = icon;
  rows_.Append(row);
}

const ListBoxRow* ListBox::GetRow(int32_t index) const {
  return index >= 0 && index < rows_.GetCount() ? &rows_[index] : nullptr;
}

std::string ListBox::GetSelectedText() const {
  const ListBoxRow* row = GetRow(selectedRow_);
  return row ? row->text : std::string();
}

int32_t ListBox::FindRow(const char* text) const {
  if (!text) return -1;
  for (int32_t i = 0; i < rows_.GetCount(); ++i) {
    if (rows_[i].text == text) return i;
  }
  return -1;
}

void ListBox::SetRowFlags(int32_t selected) {
  for (int32_t i = 0; i < rows_.GetCount(); ++i) rows_[i].selected = i == selected;
}

void ListBox::ClampScroll() {
  if (scrollOffset_ < 0) scrollOffset_ = 0;
  // The offsets the steps make never come near this bound.
  const int32_t count = rows_.GetCount();
  // With 10 rows the bound is 240, so an offset of 5784 or more goes back to 0; with no rows an
  // offset of 24 or more becomes 1.
  if (int64_t(scrollOffset_ / 24) > int64_t(24) * count) scrollOffset_ = count == 0 ? 1 : 0;
}

void ListBox::StepSelection() {
  const int32_t count = rows_.GetCount();
  if (moveMode_ == kMoveUp) --selectedRow_;
  if (moveMode_ == kMoveDown) ++selectedRow_;
  // Covers both a step up from row 0 and the starting value -1. An empty list also gets 0, an
  // index that GetRow answers with null.
  if (selectedRow_ < 0 || count == 0) selectedRow_ = 0;
  if (count > 0 && selectedRow_ >= count) selectedRow_ = count - 1;

  // Just above the first visible row: scroll back to its start.
  if (scrollOffset_ / kRowPitch == selectedRow_ + 1) {
    int32_t part = scrollOffset_ % kRowPitch;
    scrollOffset_ -= part == 0 ? kRowPitch : part;
  }
  ClampScroll();
  SetRowFlags(selectedRow_);

  // Below the visible area: scroll down by the overshoot.
  Rect b;
  GetBounds(b, false);
  const int32_t first = scrollOffset_ / kRowPitch;
  if (count > 0 && selectedRow_ >= first) {
    const int64_t lower = int64_t(b.y) + b.height - kBottomMargin;
    // This is the bottom of the selected row, and lower is the limit it is held against. With b.y
    // 0, height 100 and offset 0, row 3 has edge 30 + 84 = 114 against 96, so the offset becomes
    // 18.
    const int64_t edge = int64_t(b.y) + 30 - scrollOffset_ % kRowPitch +
                         int64_t(kRowPitch) * (selectedRow_ - first);
    if (edge == lower) {
      scrollOffset_ += kRowPitch;
    } else if (edge > lower) {
      int64_t offset = scrollOffset_ + (edge - lower);
      scrollOffset_ = offset > INT32_MAX ? INT32_MAX : static_cast<int32_t>(offset);
    }
  }
  ClampScroll();
}

void ListBox::SelectRow(int32_t index) {
  const int32_t count = rows_.GetCount();
  // The nearest existing row; the step loop below then always ends.
  if (index >= count) index = count - 1;
  // Comes after the upper cut, which gives -1 for an empty list; the other way round index would
  // stay -1.
  if (index < 0) index = 0;
  moveMode_ = kMoveDown;
  selectedRow_ = 0;
  SetRowFlags(0);
  while (selectedRow_ < index) StepSelection();
  // A mode left at kMoveDown would make the next click, which also calls StepSelection, land one
  // row too low.
  moveMode_ = kMoveNone;
  SetRowFlags(index);
}

void ListBox::MoveSelection(int32_t direction) {
  focus_ = 1;
  moveMode_ = direction == kMoveUp || direction == kMoveDown ? direction : kMoveNone;
  StepSelection();
  Invalidate();
  moveMode_ = kMoveNone;
}

void ListBox::RemoveRow(int32_t index) {
  if (index < 0 || index >= rows_.GetCount()) return;
  // Must come before Erase, while index still names the row being removed. Removing selected row 2
  // selects row 1, so the test below leaves it alone.
  if (index == selectedRow_) SelectRow(index - 1);
  rows_.Erase(index);
  // The same row stays selected when one above it goes.
  if (index < selectedRow_) --selectedRow_;
}

bool ListBox::IsInside(int32_t px, int32_t py) {
  Rect b;
  GetBounds(b, false);
  return int64_t(px) >= b.x && int64_t(px) < int64_t(b.x) + b.width && int64_t(py) >= b.y &&
         int64_t(py) < int64_t(b.y) + b.height;
}

void ListBox::ClickAt(int32_t px, int32_t py) {
  Rect b;
  GetBounds(b, false);
  // Taken once before the loop, as StepSelection may change scrollOffset_ while the remaining rows
  // are still being tested.
  const int32_t first = scrollOffset_ / kRowPitch;
  const int64_t shift = scrollOffset_ % kRowPitch;
  const int64_t lower = int64_t(b.y) + b.height - kBottomMargin;
  const bool across = int64_t(px) >= int64_t(b.x) + 2 && int64_t(px) <= int64_t(b.x) + b.width - 2;
  for (int32_t i = first; i < rows_.GetCount(); ++i) {
    const int64_t step = int64_t(kRowPitch) * (i - first);
    // The first row's area starts at the top of the list however far it is scrolled, so its hidden
    // part cannot be hit. With b.y 0 and offset 0, row 0 spans 2 to 30 and row 1 spans 30 to 58: a
    // py of 40 selects row 1.
    const int64_t top = i == first ? int64_t(b.y) + 2 : int64_t(b.y) + 2 - shift + step;
    if (top > lower) break;
    int64_t bottom = int64_t(b.y) + 30 - shift + step;
    if (bottom > lower) bottom = lower;
    if (across && py >= top && py <= bottom) {
      rows_[i].selected = true;
      selectedRow_ = i;
      // With no move mode set this keeps the row, clears the flag of the one selected before and
      // scrolls a row cut off at the bottom into view.
      StepSelection();
      if (i == 0 && owner_) owner_->ShowNewPlayerDialog(true);
    } else if (focus_ && i < rows_.GetCount()) {
      rows_[i].selected = false;
    }
  }
}

bool ListBox::HandleEvent(const Event& event) {
  switch (event.type) {
    case Event::kKeyDown:
      if (!focus_) return false;
      if (event.key.symbol == kKeyUp) {
        moveMode_ = kMoveUp;
      } else if (event.key.symbol == kKeyDown) {
        moveMode_ = kMoveDown;
      } else {
        return false;
      }
      StepSelection();
      break;
    case Event::kKeyUp:
      if (!focus_) return false;
      switch (event.key.symbol) {
        case kKeyUp: case kKeyDown:
        case kKeyRightShift: case kKeyLeftShift: case kKeyRightCtrl: case kKeyLeftCtrl:
          moveMode_ = kMoveNone;
          break;
        default:
          break;
      }
      break;
    case Event::kMouseButtonDown:
      if (event.button.button != Event::kButtonLeft || !IsInside(event.button.x, event.button.y)) {
        return false;
      }
      focus_ = 1;
      ClickAt(event.button.x, event.button.y);
      break;
    case Event::kMouseButtonUp: {
      if (event.button.button != Event::kButtonLeft || !focus_) return false;
      // A release left of the list, within its height, ends the focus.
      Rect b;
      GetBounds(b, false);
      const int32_t y = event.button.y;
      if (!(event.button.x < b.x && y >= b.y && int64_t(y) < int64_t(b.y) + b.height)) return false;
      focus_ = 0;
      break;
    }
    default:
      return false;
  }
  // Reached by the handled events alone; the others have returned false without a repaint.
  Invalidate();
  return true;
}

void ListBox::Draw(Canvas* canvas) {
  if (!canvas) return;
  Rect b;
  GetBounds(b, false);
  const int32_t first = scrollOffset_ / kRowPitch;
  const int32_t shift = scrollOffset_ % kRowPitch;
  const int64_t lower = int64_t(b.y) + b.height - kBottomMargin;
  int64_t previousEdge = b.y;
  for (int32_t i = first; i < rows_.GetCount(); ++i) {
    const ListBoxRow& row = rows_[i];
    const int64_t step = int64_t(kRowPitch) * (i - first);
    const int64_t top = int64_t(b.y) + 3 - shift + step;
    int64_t edge = int64_t(b.y) + kRowPitch - shift + step;
    if (edge > lower) edge = lower;

    Label label;
    label.SetHAlign(Label::kLeft);
    label.SetVAlign(Label::kMiddle);
    label.SetClip(false);
    label.SetCaption(row.text);
    label.SetFont(font_ ? font_ : canvas->GetFont());
    // The height is the distance from the previous row's edge, so a row cut off at the top or
    // bottom gets a shorter label. With b.y 0, height 100 and offset 0 the edges are 28, 56, 84
    // and 96, giving heights 28, 28, 28 and 12.
    label.SetBounds(b.x + (i == 0 ? 4 : 30), static_cast<int32_t>(top), b.width,
                    static_cast<int32_t>(edge - previousEdge), false);
    label.InvalidateRegion(Region(label.GetStoredBounds()));

    int32_t highlightX = b.x + 4;
    Texture* icon = i == 0 ? nullptr : GetIcon(row.icon);
    if (icon) {
      canvas->DrawTexture(icon, 0, 0, icon->GetWidth(), icon->GetHeight(), b.x + 4,
                          static_cast<int32_t>(top));
      // An icon 20 pixels wide puts the highlight at b.x + 26; without an icon it starts at b.x +
      // 4.
      highlightX = b.x + 4 + icon->GetWidth() + 2;
    }
    if (highlight_ && row.selected) {
      canvas->DrawTexture(highlight_, 0, 0, highlight_->GetWidth(), highlight_->GetHeight(),
                          highlightX, static_cast<int32_t>(top));
    }
    // Painted after the highlight so that the text lies on top of it.
    label.Paint(canvas);
    if (edge >= lower) break;
    previousEdge = edge;
  }
}

void ListBox::SetFont(Font* font) {
  font_ = font;
  Invalidate();
}

void ListBox::SetIcon(int32_t index, Texture* texture) {
  if (index >= 0 && index < kIconCount) icons_[index] = texture;
}

Texture* ListBox::GetIcon(int32_t index) const {
  return index >= 0 && index < kIconCount ? icons_[index] : nullptr;
}

void GameElementFactory::ReadListBoxAttributes(Node*, Node* node, const AttributeList& attributes,
                                               IdMap& ids, int pass) {
  if (pass != 1) return;
  ListBox* list = static_cast<ListBox*>(node);
  list->SetFont(FindFont(ids, AttributeText(attributes, "font")));
  list->SetHighlight(FindTexture(ids, AttributeText(attributes, "highlight")));
  list->SetIcon(0, FindTexture(ids, AttributeText(attributes, "generic")));
  list->SetIcon(1, FindTexture(ids, AttributeText(attributes, "male")));
  list->SetIcon(2, FindTexture(ids, AttributeText(attributes, "female")));
}
