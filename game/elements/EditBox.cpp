/*
 * Edits a single line of text with a caret, a selection and the clipboard. Typing and Backspace
 * change the text at once, while caret moves, clipboard work and Delete are stored as one pending
 * action that the next Draw carries out, because a click can only be turned into a column with a
 * canvas to measure on. A newer action replaces one still waiting. The caret is a column counted
 * from the first visible character, the selection an anchor index or -1 for none, and ClampCaret
 * brings them back into range before they index the text.
 */
#include "game/elements/EditBox.h"

#include <utility>

#include "framework/controls/Label.h"
#include "framework/core/Event.h"
#include "framework/core/Region.h"
#include "framework/render/Canvas.h"
#include "framework/render/Cursor.h"
#include "game/app/Game.h"
#include "game/elements/GameElementFactory.h"
#include "platform/clipboard/Clipboard.h"

namespace {

// Key symbols and modifier bits as the driver gives them.
enum : uint32_t {
  kKeyBackspace = 8,
  kKeyReturn = 13,
  kKeyC = 99,
  kKeyV = 118,
  kKeyDelete = 127,
  kKeyUp = 273,
  kKeyDown = 274,
  kKeyRight = 275,
  kKeyLeft = 276,
  kKeyHome = 278,
  kKeyEnd = 279,
};
enum : uint32_t { kLeftShift = 1, kRightShift = 2, kLeftCtrl = 64, kRightCtrl = 128 };

const int32_t kColumns = 300;
// A paste takes at most this many bytes: the clipboard is outside input.
const size_t kMaxPaste = 255;

// The range runs from the space to 'z', so '{', '|', '}', '~' and bytes above 127 are refused.
bool IsTyped(uint32_t character) { return character >= 32 && character <= 122; }

int TextWidth(Canvas* canvas, const std::string& text) {
  int width = 0;
  canvas->MeasureText(text.c_str(), &width, nullptr);
  return width;
}

}  // namespace

EditBox::EditBox() : Control(kTypeEditBox) {}

EditBox::~EditBox() {}

bool EditBox::IsA(uint32_t code) const { return code == Node::GetType() || code == 3; }

void EditBox::SetText(const std::string& text) {
  text_ = text;
  Invalidate();
}

bool EditBox::UpdateCursor(Cursor* cursor) {
  if (cursor) cursor->SetSystemCursor("ibeam");
  return true;
}

int32_t EditBox::Length() const { return static_cast<int32_t>(text_.size()); }

void EditBox::ClampCaret() {
  // The column is clamped first, since the limit of firstVisible_ depends on it. With length 5,
  // column 3 and first visible 4, the latter becomes 5 - 3 = 2, which puts the caret at the end of
  // the text. An anchor of -1 is kept, as it means no selection.
  const int32_t length = Length();
  if (caretColumn_ < 0) caretColumn_ = 0;
  if (caretColumn_ > length) caretColumn_ = length;
  if (firstVisible_ < 0) firstVisible_ = 0;
  if (firstVisible_ > length - caretColumn_) firstVisible_ = length - caretColumn_;
  if (selectionAnchor_ < -1) selectionAnchor_ = -1;
  if (selectionAnchor_ > length) selectionAnchor_ = length;
}

void EditBox::MoveCaretRight() {
  ++caretColumn_;
  // At the last column the caret stays and the text scrolls by one instead, as long as characters
  // remain beyond it. The column is not compared with the text length here; Draw clamps it after
  // the action.
  if (caretColumn_ > columnsPerLine_) {
    caretColumn_ = columnsPerLine_;
    if (Length() > columnsPerLine_ + firstVisible_) ++firstVisible_;
  }
}

void EditBox::MoveCaretLeft() {
  --caretColumn_;
  if (caretColumn_ < 0) {
    caretColumn_ = 0;
    if (firstVisible_ > 0) --firstVisible_;
  }
}

void EditBox::StartSelection() {
  // An anchor already set is kept, so repeated Shift moves extend the same selection. The moves
  // call this before they change the caret, otherwise the first character would be left out.
  if (selectionAnchor_ == -1 && CaretIndex() >= 0) selectionAnchor_ = CaretIndex();
}

void EditBox::ClearSelection() { selectionAnchor_ = -1; }

void EditBox::StepBackAfterDelete() {
  // Scrolls back so that some text shows before the caret again. After Backspace at column 0 the
  // column is -1: with first visible 10 that is index 9, which becomes first visible 6 and column
  // 3. With first visible 2 it is index 1, which becomes column 1 from the start.
  if (firstVisible_ >= 4) {
    firstVisible_ -= 4;
    caretColumn_ = 3;
  } else {
    caretColumn_ = firstVisible_ - 1;
    firstVisible_ = 0;
  }
}

void EditBox::DeleteSelection() {
  if (selectionAnchor_ == -1) return;
  // Draw can shorten the text after the anchor was set, and erase throws when its start lies past
  // the end.
  ClampCaret();
  const int32_t anchor = selectionAnchor_;
  const int32_t index = CaretIndex();
  if (anchor < index) {
    text_.erase(static_cast<size_t>(anchor), static_cast<size_t>(index - anchor));
    // The caret must land on the anchor, where the cut text began. From anchor 5 on, four
    // characters are kept before it: anchor 20 gives column 4 and first visible 16.
    if (anchor < 5) {
      firstVisible_ = 0;
      caretColumn_ = anchor;
    } else {
      caretColumn_ = 4;
      firstVisible_ = anchor - 4;
    }
  } else {
    text_.erase(static_cast<size_t>(index), static_cast<size_t>(anchor - index));
    if (caretColumn_ == 0) StepBackAfterDelete();
  }
  selectionAnchor_ = -1;
  if (caretColumn_ < 0) caretColumn_ = 0;
  if (caretColumn_ > Length()) caretColumn_ = Length();
  if (firstVisible_ < 0) firstVisible_ = 0;
}

void EditBox::ToggleCaret() {
  caretVisible_ = !caretVisible_;
  Invalidate();
}

void EditBox::Update(float seconds) {
  if (caretBlinkInterval_ > 0.0f) caretBlinkTimer_ += seconds;
  if (!(caretBlinkInterval_ > caretBlinkTimer_)) {
    // The timer restarts from 0 and drops any excess: with an interval of 0.5 and steps of 0.3 the
    // caret toggles at every second step.
    caretBlinkTimer_ = 0.0f;
    ToggleCaret();
  }
}

bool EditBox::HandleKey(const Event& event) {
  if (focusState_ != kFocused) return false;
  const uint32_t modifiers = event.key.modifiers;
  const uint32_t symbol = event.key.symbol;
  const uint32_t character = event.key.character;
  // The modifiers are compared as a whole, not tested bit by bit, so Ctrl together with another
  // modifier bit does not match and goes on to the last branch.
  if (modifiers == kLeftCtrl || modifiers == kRightCtrl) {
    if (symbol == kKeyV) {
      pendingAction_ = kPendingPaste;
    } else if (symbol == kKeyC) {
      pendingAction_ = kPendingCopy;
    } else {
      return false;
    }
  } else if ((modifiers == kLeftShift || modifiers == kRightShift) && character == 0) {
    // Reached only when the key gives no character. Shift with a letter goes to the last branch
    // and is typed.
    switch (symbol) {
      case kKeyLeft: pendingAction_ = kPendingSelectLeft; break;
      case kKeyRight: pendingAction_ = kPendingSelectRight; break;
      case kKeyHome: pendingAction_ = kPendingSelectHome; break;
      case kKeyEnd: pendingAction_ = kPendingSelectEnd; break;
      case kKeyDown: pendingAction_ = kPendingSelectDown; break;
      case kKeyUp: break;
      default: return false;
    }
  } else {
    switch (symbol) {
      case kKeyReturn:
        // The name goes to the game; the key goes on to the other elements.
        if (owner_) owner_->OnCommand(1);
        return false;
      case kKeyLeft: pendingAction_ = kPendingLeft; break;
      case kKeyRight: pendingAction_ = kPendingRight; break;
      case kKeyUp:
      // Up and Down change nothing but still count as handled.
      case kKeyDown: break;
      case kKeyBackspace: Backspace(); break;
      case kKeyDelete: pendingAction_ = kPendingDelete; break;
      case kKeyHome: pendingAction_ = kPendingHome; break;
      case kKeyEnd: pendingAction_ = kPendingEnd; break;
      default:
        if (!IsTyped(character)) return false;
        Type(static_cast<char>(character));
        break;
    }
  }
  Invalidate();
  return true;
}

void EditBox::Backspace() {
  ClampCaret();
  if (selectionAnchor_ != -1) {
    DeleteSelection();
    return;
  }
  if (CaretIndex() <= 0) return;
  // Moving the column first makes CaretIndex name the character before the caret. At column 0 this
  // gives -1 for a moment, which StepBackAfterDelete repairs after the erase.
  --caretColumn_;
  text_.erase(static_cast<size_t>(CaretIndex()), 1);
  if (caretColumn_ < 0) StepBackAfterDelete();
}

void EditBox::Type(char character) {
  ClampCaret();
  if (Length() < maxTypedLength_) {
    DeleteSelection();
    // Clamped a second time because DeleteSelection shortened the text, and insert throws for a
    // position past the end.
    ClampCaret();
    text_.insert(static_cast<size_t>(CaretIndex()), 1, character);
    // Either way the caret's index grows by one: at the last column by scrolling, elsewhere by
    // moving the column.
    if (caretColumn_ == columnsPerLine_) {
      ++firstVisible_;
    } else {
      ++caretColumn_;
    }
  }
  pendingAction_ = kPendingClearSelection;
}

bool EditBox::IsInside(int32_t px, int32_t py) {
  // The right and bottom edges are outside. The sums are made in 64 bits so that large coordinates
  // cannot overflow.
  Rect b;
  GetBounds(b, false);
  return int64_t(px) >= b.x && int64_t(px) < int64_t(b.x) + b.width && int64_t(py) >= b.y &&
         int64_t(py) < int64_t(b.y) + b.height;
}

// Moves the focus between three states. A left press inside focuses the box, motion inside with a
// button held turns that into selecting, and the release ends the selecting, with the focus kept
// only if it happens inside. The pointer position is stored for ColumnAt, which needs it at the
// next draw.
bool EditBox::HandleMouse(const Event& event) {
  if (event.type == Event::kMouseButtonDown) {
    if (event.button.button != Event::kButtonLeft || focusState_ == kSelecting) return false;
    if (IsInside(event.button.x, event.button.y)) {
      focusState_ = kFocused;
      selectionAnchor_ = -1;
      lastMouseX_ = event.button.x;
      lastMouseY_ = event.button.y;
      pendingAction_ = kPendingPlace;
    } else {
      if (focusState_ != kFocused) return false;
      // The click that takes the focus away reaches nothing else.
      focusState_ = kUnfocused;
      selectionAnchor_ = -1;
    }
  } else if (event.type == Event::kMouseMotion) {
    if (event.motion.state == 0 || focusState_ == kUnfocused) return false;
    if (!IsInside(event.motion.x, event.motion.y)) return false;
    focusState_ = kSelecting;
    lastMouseX_ = event.motion.x;
    lastMouseY_ = event.motion.y;
    pendingAction_ = kPendingDrag;
  } else if (event.type == Event::kMouseButtonUp) {
    if (event.button.button != Event::kButtonLeft) return false;
    const bool inside = IsInside(event.button.x, event.button.y);
    if (focusState_ == kSelecting) {
      focusState_ = inside ? kFocused : kUnfocused;
    } else if (focusState_ == kFocused) {
      // A release left of the box, within its height, ends the focus.
      Rect b;
      GetBounds(b, false);
      const int32_t y = event.button.y;
      if (!(event.button.x < b.x && y >= b.y && int64_t(y) < int64_t(b.y) + b.height)) {
        return false;
      }
      focusState_ = kUnfocused;
      selectionAnchor_ = -1;
    } else {
      return false;
    }
  } else {
    return false;
  }
  Invalidate();
  return true;
}

bool EditBox::HandleEvent(const Event& event) {
  if (event.type == Event::kKeyDown) return HandleKey(event);
  return HandleMouse(event);
}

int32_t EditBox::ColumnAt(Canvas* canvas, int32_t boxX) const {
  if (text_.empty()) return 0;
  // Past the end of the text the caret goes behind the last character. Left of it the answer is
  // -1, which ClampCaret turns into 0 later in the same draw.
  if (int64_t(lastMouseX_) > int64_t(boxX) + TextWidth(canvas, text_)) return Length();
  if (lastMouseX_ <= boxX) return -1;
  for (int32_t count = 1; count <= Length(); ++count) {
    int width = TextWidth(canvas, text_.substr(0, static_cast<size_t>(count)));
    // The first prefix that reaches the pointer ends with the character under it, and the caret
    // goes before that one. With characters 10 wide, the box at 100 and the pointer at 125, the
    // third prefix reaches 130, so the answer is 2.
    if (int64_t(boxX) + width >= lastMouseX_) return count - 1;
  }
  return Length();
}

void EditBox::Paste() {
  ClampCaret();
  DeleteSelection();
  ClampCaret();
  std::string pasted;
  if (ClipboardGetText(&pasted)) {
    // Only what could be typed: control bytes would break the save files
    // and the reader would turn tabs and line breaks into blanks.
    std::string kept;
    for (unsigned char c : pasted) {
      // The limit counts the bytes kept, so refused bytes do not use it up.
      if (kept.size() >= kMaxPaste) break;
      if (IsTyped(c)) kept += static_cast<char>(c);
    }
    text_.insert(static_cast<size_t>(CaretIndex()), kept);
    caretColumn_ += static_cast<int32_t>(kept.size());
    // A column past the last one is split into whole lines of scroll and a rest, which leaves the
    // caret's index unchanged: with 300 columns, 390 becomes 300 more of scroll and column 90.
    if (caretColumn_ > columnsPerLine_) {
      firstVisible_ += columnsPerLine_ * (caretColumn_ / columnsPerLine_);
      caretColumn_ %= columnsPerLine_;
    }
  }
  ClearSelection();
}

void EditBox::Copy() {
  if (selectionAnchor_ == -1) return;
  ClampCaret();
  int32_t from = selectionAnchor_, to = CaretIndex();
  // The anchor can lie on either side of the caret, and substr needs the lower index first. The
  // selection stays after a copy.
  if (from > to) std::swap(from, to);
  ClipboardPutText(text_.substr(static_cast<size_t>(from), static_cast<size_t>(to - from)));
}

void EditBox::ApplyPendingAction(Canvas* canvas, int32_t boxX) {
  switch (pendingAction_) {
    case kPendingPlace:
      caretColumn_ = ColumnAt(canvas, boxX);
      ClearSelection();
      break;
    case kPendingDrag:
      caretColumn_ = ColumnAt(canvas, boxX);
      // Runs after the caret is placed, so a drag without an anchor starts its selection at the
      // pointer, and later motion only moves the caret's end.
      StartSelection();
      break;
    case kPendingPaste: Paste(); break;
    case kPendingCopy: Copy(); break;
    case kPendingSelectLeft:
      StartSelection();
      MoveCaretLeft();
      break;
    case kPendingSelectRight:
      StartSelection();
      MoveCaretRight();
      break;
    case kPendingSelectHome:
      StartSelection();
      caretColumn_ = 0;
      firstVisible_ = 0;
      break;
    case kPendingSelectEnd:
      StartSelection();
      caretColumn_ = columnsPerLine_;
      firstVisible_ = Length() - columnsPerLine_;
      break;
    case kPendingSelectDown:
      if (selectionAnchor_ == -1 && caretColumn_ > 0) selectionAnchor_ = caretColumn_;
      if (caretColumn_ > 0) --caretColumn_;
      break;
    case kPendingLeft:
      MoveCaretLeft();
      ClearSelection();
      break;
    case kPendingRight:
      MoveCaretRight();
      ClearSelection();
      break;
    case kPendingDelete:
      ClampCaret();
      if (selectionAnchor_ != -1) {
        DeleteSelection();
      } else if (CaretIndex() < Length()) {
        text_.erase(static_cast<size_t>(CaretIndex()), 1);
      }
      ClearSelection();
      break;
    case kPendingHome:
      caretColumn_ = 0;
      firstVisible_ = 0;
      ClearSelection();
      break;
    case kPendingEnd:
      // Values out of range are meant to be clamped by Draw: 8 characters and 300 columns give
      // first visible -292, which becomes 0, and column 300, which becomes 8.
      caretColumn_ = columnsPerLine_;
      firstVisible_ = Length() - columnsPerLine_;
      ClearSelection();
      break;
    case kPendingClearSelection: ClearSelection(); break;
    default: break;
  }
}

void EditBox::Draw(Canvas* canvas) {
  if (!canvas) return;
  Rect b;
  GetBounds(b, false);
  // MeasureText is given no font, so the font must be set before the width check, ColumnAt and the
  // caret position measure anything.
  if (font_) canvas->SetFont(font_);
  // Set before the pending action runs, because Paste divides by it.
  columnsPerLine_ = kColumns;

  // Too wide a text loses its last character at each draw until it fits;
  // the shown text is the last one that fitted.
  if (!text_.empty() && TextWidth(canvas, text_) > b.width - 2) {
    text_.pop_back();
  } else {
    shownText_ = text_;
  }

  // Runs after the width check, so text changed by a paste or Delete is measured and shown from
  // the next draw on. ClampCaret has to follow, since the actions can leave the caret out of range
  // and substr below would throw.
  ApplyPendingAction(canvas, b.x);
  ClampCaret();

  Label label;
  label.SetCaption(shownText_);
  label.SetFont(font_ ? font_ : canvas->GetFont());
  label.SetBounds(b.x + 2, b.y + 1, b.width, b.height, false);
  label.InvalidateRegion(Region(label.GetStoredBounds()));
  label.Paint(canvas);

  if (caretTexture_) {
    // The text is drawn from its first character, so the caret is measured
    // from there too.
    int width = TextWidth(canvas, text_.substr(0, static_cast<size_t>(CaretIndex())));
    int extra = caretColumn_ == 0 ? 3 : caretColumn_ < Length() ? 2 : 4;
    int x = b.x + width + extra;
    // The caret shows only with plain focus, so it is hidden while a drag selects.
    if (focusState_ == kFocused && caretVisible_) {
      canvas->DrawTexture(caretTexture_, 0, 0, 2, 28, x, b.y + 4);
    }
  }
  // Cleared so that an action is applied once and not again at each draw.
  pendingAction_ = kPendingNone;
}

void GameElementFactory::ReadEditBoxAttributes(Node*, Node* node, const AttributeList& attributes,
                                               IdMap& ids, int pass) {
  if (pass != 1) return;
  EditBox* box = static_cast<EditBox*>(node);
  box->SetFont(FindFont(ids, AttributeText(attributes, "font")));
  // The caption is stored at full length; Draw trims it if it is too wide.
  box->SetText(AttributeText(attributes, "caption"));
  box->SetCaretTexture(FindTexture(ids, AttributeText(attributes, "caretcursor")));
}
