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

class Cursor;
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

  // Asked while the pointer is over the box: true when it set the cursor
  // shape itself.
  // Waits for the name entry's pointer shape.
  virtual bool UpdateCursor(Cursor* cursor);

 private:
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
