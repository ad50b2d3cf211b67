// EditBox: the game's one-line text entry (the new-player dialog's name).
// It keeps the text, a caret (column plus first-visible offset) and a
// selection anchor, draws with a bitmap font and a caret texture, and sends
// command 1 to the game on Return. The font, caret texture and game are not
// owned.
#pragma once

#include <cstdint>
#include <string>

#include "framework/core/Control.h"
#include "game/elements/GameTypeCodes.h"

class Canvas;
class Cursor;
class Event;
class Font;
class Game;
class Texture;

class EditBox : public Control {
 public:
  // Focus states.
  enum : int32_t { kUnfocused = 0, kFocused = 2, kSelecting = 3 };
  static const int32_t kMaxTypedLength = 12;

  EditBox();
  ~EditBox() override;

  bool IsA(uint32_t code) const override;
  // Blinks the caret (every toggle repaints the box).
  void Update(float seconds) override;
  // Applies the pending action, shortens a text that is too wide, draws
  // the text and the caret.
  void Draw(Canvas* canvas) override;
  // Keys while focused, left presses and releases, drags. Typing and
  // Backspace act at once; every other edit waits for the next draw.
  bool HandleEvent(const Event& event) override;

  // Replaces the text and invalidates; caret, offset and anchor stay as
  // they are.
  void SetText(const std::string& text);
  const std::string& GetText() const { return text_; }
  void SetFont(Font* font) { font_ = font; }
  Font* GetFont() const { return font_; }
  void SetCaretTexture(Texture* texture) { caretTexture_ = texture; }
  Texture* GetCaretTexture() const { return caretTexture_; }
  void SetOwner(Game* game) { owner_ = game; }
  Game* GetOwner() const { return owner_; }
  int32_t GetFocusState() const { return focusState_; }
  int32_t GetCaretColumn() const { return caretColumn_; }
  int32_t GetFirstVisible() const { return firstVisible_; }
  int32_t GetSelectionAnchor() const { return selectionAnchor_; }
  int32_t GetMaxTypedLength() const { return maxTypedLength_; }

  int32_t GetCaretIndex() const { return CaretIndex(); }
  const std::string& GetShownText() const { return shownText_; }
  bool IsCaretVisible() const { return caretVisible_; }

  // Asked while the pointer is over the box: selects the I-beam shape and
  // answers true.
  virtual bool UpdateCursor(Cursor* cursor);

  // Caret and selection steps.
  void MoveCaretLeft();
  void MoveCaretRight();
  void StartSelection();
  void ClearSelection();
  void DeleteSelection();
  void ToggleCaret();

 private:
  // The edit waiting for the next draw.
  enum : int32_t {
    kPendingNone = 0,
    kPendingPlace,
    kPendingDrag,
    kPendingPaste,
    kPendingCopy,
    kPendingSelectLeft,
    kPendingSelectRight,
    kPendingSelectHome,
    kPendingSelectEnd,
    kPendingSelectDown,
    kPendingLeft,
    kPendingRight,
    kPendingDelete,
    kPendingHome,
    kPendingEnd,
    kPendingClearSelection,
  };

  int32_t CaretIndex() const { return firstVisible_ + caretColumn_; }
  int32_t Length() const;
  // Caret and anchor back inside the text: a shorter SetText may have left
  // them past its end.
  void ClampCaret();
  // The caret's step back when a deletion leaves it before the first
  // visible character.
  void StepBackAfterDelete();
  bool HandleKey(const Event& event);
  bool HandleMouse(const Event& event);
  bool IsInside(int32_t px, int32_t py);
  void Backspace();
  void Type(char character);
  void Paste();
  void Copy();
  // The column under the stored mouse x: -1 left of the box, the length
  // right of the text, else before the character under it.
  int32_t ColumnAt(Canvas* canvas, int32_t boxX) const;
  void ApplyPendingAction(Canvas* canvas, int32_t boxX);

  int32_t focusState_ = kFocused;
  Font* font_ = nullptr;
  std::string text_;
  std::string shownText_;
  float caretBlinkInterval_ = 0.55f;
  float caretBlinkTimer_ = 0.0f;
  bool caretVisible_ = false;
  int32_t pendingAction_ = 0;
  int32_t caretColumn_ = 0;
  int32_t firstVisible_ = 0;
  int32_t lastMouseX_ = 0;
  int32_t lastMouseY_ = 0;
  int32_t selectionAnchor_ = -1;
  int32_t columnsPerLine_ = -1;
  Game* owner_ = nullptr;
  Texture* caretTexture_ = nullptr;
  int32_t maxTypedLength_ = kMaxTypedLength;
};
