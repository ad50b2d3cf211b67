// The edit box: keys, the pending edits applied at the next draw, paste and
// copy through the clipboard, the width rule, the caret and the mouse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TextEntryFixture.h"
#include "game/app/Game.h"
#include "game/elements/EditBox.h"
#include "platform/clipboard/Clipboard.h"

namespace {

enum : uint32_t {
  kBackspace = 8,
  kReturn = 13,
  kDelete = 127,
  kUp = 273,
  kDown = 274,
  kRight = 275,
  kLeft = 276,
  kHome = 278,
  kEnd = 279,
};
enum : uint32_t {
  kShift = 1,
  kRightShift = 2,
  kCtrl = 64,
  kRightCtrl = 128,
  kNumLock = 0x1000,
  kCapsLock = 0x2000,
};

class EditBoxTest : public TextEntryFixture {
 protected:
  void SetUp() override {
    TextEntryFixture::SetUp();
    box.SetBounds(100, 50, 200, 30, false);
    box.SetFont(&font);
    caret = MakeTexture(2, 28);
    box.SetCaretTexture(caret);
  }

  void Paint() { DrawAlone(box); }

  // The text with the caret brought to index (Home, then Right presses).
  void Start(const std::string& text, int index) {
    box.SetText(text);
    box.HandleEvent(Key(kHome));
    Paint();
    for (int i = 0; i < index; ++i) {
      box.HandleEvent(Key(kRight));
      Paint();
    }
  }

  bool Send(const Event& e, bool paint = true) {
    bool handled = box.HandleEvent(e);
    if (paint) Paint();
    return handled;
  }

  EditBox box;
  Texture* caret = nullptr;
};

struct Step {
  Event event;
  bool paint;
};

Step S(const Event& e, bool paint = true) { return Step{e, paint}; }

TEST_F(EditBoxTest, KeyTable) {
  struct Case {
    const char* name;
    std::string text;
    int caret;
    std::vector<Step> steps;
    bool lastHandled;
    std::string textAfter;
    int caretAfter;
    int anchorAfter;
  } cases[] = {
      {"three letters", "", 0, {S(Char('a')), S(Char('b')), S(Char('c'))}, true, "abc", 3, -1},
      {"a 13th character is refused", "abcdefghijkl", 12, {S(Char('m'))}, true, "abcdefghijkl", 12, -1},
      {"left brace", "ab", 2, {S(Key('[', kShift, '{'))}, false, "ab", 2, -1},
      {"tilde", "ab", 2, {S(Key('`', kShift, '~'))}, false, "ab", 2, -1},
      {"vertical bar", "ab", 1, {S(Key('\\', kShift, '|'))}, false, "ab", 1, -1},
      {"Shift with A types a capital", "", 0, {S(Char('A', kShift))}, true, "A", 1, -1},
      {"typing replaces the selection", "abcde", 0,
       {S(Key(kRight, kShift)), S(Key(kRight, kShift)), S(Char('x'))}, true, "xcde", 1, -1},
      {"Caps Lock: Ctrl+V is no paste", "ab", 2, {S(Key('v', kCtrl | kCapsLock, 22))}, false, "ab", 2, -1},
      {"Num Lock: Ctrl+C is no copy", "ab", 0,
       {S(Key(kRight, kShift)), S(Key('c', kRightCtrl | kNumLock, 3))}, false, "ab", 1, 0},
      {"Caps Lock: Shift+Right only moves", "abcde", 0,
       {S(Key(kRight, kShift | kCapsLock)), S(Key(kRight, kRightShift | kCapsLock))}, true,
       "abcde", 2, -1},
      {"Shift+Right twice, Delete", "abcde", 0,
       {S(Key(kRight, kShift)), S(Key(kRight, kRightShift)), S(Key(kDelete))}, true, "cde", 0, -1},
      {"Shift+Left twice, Backspace", "abcde", 5,
       {S(Key(kLeft, kShift)), S(Key(kLeft, kShift)), S(Key(kBackspace), false)}, true, "abc", 3, -1},
      {"two arrows before a paint move once", "abcde", 0,
       {S(Key(kRight), false), S(Key(kRight))}, true, "abcde", 1, -1},
      {"Backspace inside", "abcde", 3, {S(Key(kBackspace))}, true, "abde", 2, -1},
      {"Backspace at the start", "abcde", 0, {S(Key(kBackspace))}, true, "abcde", 0, -1},
      {"Delete inside", "abcde", 1, {S(Key(kDelete))}, true, "acde", 1, -1},
      {"Delete at the end", "abcde", 5, {S(Key(kDelete))}, true, "abcde", 5, -1},
      {"End", "abcde", 1, {S(Key(kEnd))}, true, "abcde", 5, -1},
      {"Shift+Home selects to the start", "abcde", 3, {S(Key(kHome, kShift))}, true, "abcde", 0, 3},
      {"Shift+End selects to the end", "abcde", 2, {S(Key(kEnd, kShift))}, true, "abcde", 5, 2},
      {"Shift+Down anchors and steps back", "abcde", 3, {S(Key(kDown, kShift))}, true, "abcde", 2, 3},
      {"an arrow clears the selection", "abcde", 0,
       {S(Key(kRight, kShift)), S(Key(kLeft))}, true, "abcde", 0, -1},
      {"Up only repaints", "abcde", 2, {S(Key(kUp))}, true, "abcde", 2, -1},
      {"Ctrl with another key", "ab", 2, {S(Key('x', kCtrl, 24))}, false, "ab", 2, -1},
      {"a control character", "ab", 2, {S(Key('\t', 0, '\t'))}, false, "ab", 2, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    box.SetText("");
    box.ClearSelection();
    Start(c.text, c.caret);
    ASSERT_EQ(box.GetCaretIndex(), c.caret);
    bool handled = false;
    for (const Step& s : c.steps) handled = Send(s.event, s.paint);
    EXPECT_EQ(handled, c.lastHandled);
    EXPECT_EQ(box.GetText(), c.textAfter);
    EXPECT_EQ(box.GetCaretIndex(), c.caretAfter);
    EXPECT_EQ(box.GetSelectionAnchor(), c.anchorAfter);
  }
}

TEST_F(EditBoxTest, KeysAreIgnoredWithoutTheFocus) {
  Start("ab", 2);
  ASSERT_TRUE(Send(Press(10, 10)));  // outside: the focus goes, the click stops here
  EXPECT_EQ(box.GetFocusState(), EditBox::kUnfocused);
  EXPECT_FALSE(Send(Char('x')));
  EXPECT_FALSE(Send(Press(10, 10)));  // a second click outside goes on
  EXPECT_EQ(box.GetText(), "ab");
  ASSERT_TRUE(Send(Press(105, 60)));
  EXPECT_EQ(box.GetFocusState(), EditBox::kFocused);
  EXPECT_TRUE(Send(Char('x')));
  EXPECT_EQ(box.GetText(), "xab");  // the press put the caret at the start
}

TEST_F(EditBoxTest, PasteTakesTypableBytesOnly) {
  const std::string longText(300, 'q');
  struct Case {
    const char* name;
    std::string text;
    int caret;
    bool select2;  // Shift+Right twice first
    bool putClipboard;
    std::string clipboard;
    std::string textAfter;
    int caretAfter;
  } cases[] = {
      {"mixed bytes", "", 0, false, true, "Al/ice\t\xC3\xA9{x}yz\n~|", "Al/icexyz", 9},
      {"a long text stops at 255 bytes", "", 0, false, true, longText, std::string(255, 'q'), 255},
      {"an empty clipboard still deletes the selection", "abcde", 0, true, false, "", "cde", 0},
      {"a full box takes a paste", "abcdefghijkl", 12, false, true, "xy", "abcdefghijklxy", 14},
      {"pasted at the caret", "abcd", 2, false, true, "XY", "abXYcd", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    box.ClearSelection();
    Start(c.text, c.caret);
    if (c.select2) {
      Send(Key(kRight, kShift));
      Send(Key(kRight, kShift));
    }
    // Put a text and take it back, so "no text" is really empty.
    ClipboardPutText(c.putClipboard ? c.clipboard : std::string());
    EXPECT_TRUE(Send(Key('v', kCtrl, 22)));
    EXPECT_EQ(box.GetText(), c.textAfter);
    EXPECT_EQ(box.GetCaretIndex(), c.caretAfter);
    EXPECT_EQ(box.GetSelectionAnchor(), -1);
  }
}

TEST_F(EditBoxTest, CopyThenPasteGoesThroughTheClipboard) {
  Start("abcde", 1);
  Send(Key(kRight, kShift));
  Send(Key(kRight, kShift));
  ClipboardPutText("old");
  EXPECT_TRUE(Send(Key('c', kRightCtrl, 3)));
  std::string copied;
  ASSERT_TRUE(ClipboardGetText(&copied));
  EXPECT_EQ(copied, "bc");
  EXPECT_EQ(box.GetSelectionAnchor(), 1);  // the selection stays
  EXPECT_EQ(box.GetCaretIndex(), 3);

  // Pasting right away replaces the still-selected characters with the same.
  EXPECT_TRUE(Send(Key('v', kCtrl, 22)));
  EXPECT_EQ(box.GetText(), "abcde");
  EXPECT_EQ(box.GetCaretIndex(), 3);
  EXPECT_EQ(box.GetSelectionAnchor(), -1);

  // Without a selection a copy leaves the clipboard alone.
  ClipboardPutText("kept");
  Send(Key('c', kCtrl, 3));
  ASSERT_TRUE(ClipboardGetText(&copied));
  EXPECT_EQ(copied, "kept");
}

TEST_F(EditBoxTest, AShorterTextKeepsLaterEditsInRange) {
  // Caret and anchor past the end of the new text: every edit before the
  // next draw must stay inside it.
  Start("abcdefghij", 10);
  box.SetText("ab");
  EXPECT_TRUE(Send(Key(kBackspace), false));
  EXPECT_TRUE(Send(Char('z'), false));
  EXPECT_EQ(box.GetText(), "az");
  Paint();
  EXPECT_EQ(box.GetCaretIndex(), 2);

  // The anchor too: a selection squeezed to nothing deletes nothing.
  Start("abcdefghij", 10);
  Send(Key(kLeft, kShift));
  box.SetText("ab");
  EXPECT_TRUE(Send(Key(kBackspace), false));
  EXPECT_TRUE(Send(Char('z'), false));
  EXPECT_EQ(box.GetText(), "abz");

  Start("abcdefghij", 10);
  box.SetText("a");
  EXPECT_TRUE(Send(Char('q'), false));
  EXPECT_EQ(box.GetText(), "aq");

  Start("abcdefghij", 8);
  Send(Key(kRight, kShift));
  box.SetText("abc");
  Send(Key(kDelete));
  Send(Key('c', kCtrl, 3));
  Send(Key('v', kCtrl, 22));
  EXPECT_LE(box.GetCaretIndex(), static_cast<int>(box.GetText().size()));
}

TEST_F(EditBoxTest, TooWideATextLosesOneCharacterPerDraw) {
  box.SetBounds(100, 50, 50, 30, false);  // 48 pixels: four characters
  box.SetText("abcd");
  Paint();
  EXPECT_EQ(box.GetShownText(), "abcd");
  box.SetText("abcdefg");
  Paint();
  EXPECT_EQ(box.GetText(), "abcdef");
  EXPECT_EQ(box.GetShownText(), "abcd");  // the shown text stays as it was
  Paint();
  Paint();
  EXPECT_EQ(box.GetText(), "abcd");
  EXPECT_EQ(box.GetShownText(), "abcd");
  Paint();
  EXPECT_EQ(box.GetText(), "abcd");

  // A long paste: each blink repaints, until it fits.
  box.SetBounds(100, 50, 200, 30, false);
  box.SetText("");
  Paint();
  ClipboardPutText(std::string(300, 'w'));
  Send(Key('v', kCtrl, 22));
  EXPECT_EQ(box.GetText().size(), 255u);
  EXPECT_EQ(box.GetShownText(), "");
  for (int i = 0; i < 300; ++i) {
    box.Update(0.6f);
    Paint();
  }
  EXPECT_EQ(box.GetText(), std::string(19, 'w'));
  EXPECT_EQ(box.GetShownText(), std::string(19, 'w'));
  EXPECT_EQ(box.GetCaretIndex(), 19);
}

TEST_F(EditBoxTest, CaretBlinksAndIsDrawnAfterTheText) {
  Start("ab", 0);
  EXPECT_FALSE(box.IsCaretVisible());
  box.Update(0.5f);
  EXPECT_FALSE(box.IsCaretVisible());
  box.Update(0.1f);
  EXPECT_TRUE(box.IsCaretVisible());

  struct Case {
    int caret;
    int x;
  } cases[] = {{0, 100 + 0 + 3}, {1, 100 + 10 + 2}, {2, 100 + 20 + 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caret);
    Start("ab", c.caret);
    std::vector<RecordedDraw> draws = DrawAlone(box);
    int found = 0;
    for (const RecordedDraw& d : draws) {
      if (d.texture != caret->GetSurface()) continue;
      ++found;
      EXPECT_EQ(d.command.vertex[0].x, c.x);
      EXPECT_EQ(d.command.vertex[0].y, 54);
    }
    EXPECT_EQ(found, 1);
  }
  // No caret without the focus.
  Send(Press(0, 0));
  std::vector<RecordedDraw> draws = DrawAlone(box);
  for (const RecordedDraw& d : draws) EXPECT_NE(d.texture, caret->GetSurface());
}

TEST_F(EditBoxTest, MousePlacesTheCaretAndDragsSelect) {
  Start("abcdef", 0);
  // Inside the third character (x 120..129): the caret goes before it.
  EXPECT_TRUE(Send(Press(125, 60)));
  EXPECT_EQ(box.GetCaretIndex(), 2);
  EXPECT_TRUE(Send(Press(99, 60)));  // outside, left: the focus goes
  EXPECT_EQ(box.GetFocusState(), EditBox::kUnfocused);
  EXPECT_TRUE(Send(Press(100, 60)));  // at the box's left edge: column 0
  EXPECT_EQ(box.GetCaretIndex(), 0);
  EXPECT_TRUE(Send(Press(250, 60)));  // right of the text: the end
  EXPECT_EQ(box.GetCaretIndex(), 6);

  // A drag from the middle to the end selects from the first drag position.
  EXPECT_TRUE(Send(Press(125, 60)));
  EXPECT_TRUE(Send(Motion(135, 60, true)));
  EXPECT_EQ(box.GetFocusState(), EditBox::kSelecting);
  EXPECT_TRUE(Send(Motion(250, 60, true)));
  EXPECT_FALSE(Send(Press(125, 60)));  // presses wait while selecting
  EXPECT_TRUE(Send(Release(250, 60)));
  EXPECT_EQ(box.GetFocusState(), EditBox::kFocused);
  EXPECT_EQ(box.GetSelectionAnchor(), 3);
  EXPECT_EQ(box.GetCaretIndex(), 6);
  EXPECT_FALSE(Send(Motion(250, 60, false)));  // no button held

  // A selecting release outside ends the focus.
  EXPECT_TRUE(Send(Motion(130, 60, true)));
  EXPECT_TRUE(Send(Release(500, 60)));
  EXPECT_EQ(box.GetFocusState(), EditBox::kUnfocused);

  // A plain release: only one left of the box, within its height, ends it.
  EXPECT_TRUE(Send(Press(125, 60)));
  EXPECT_FALSE(Send(Release(500, 60)));
  EXPECT_FALSE(Send(Release(50, 10)));
  EXPECT_EQ(box.GetFocusState(), EditBox::kFocused);
  EXPECT_TRUE(Send(Release(50, 60)));
  EXPECT_EQ(box.GetFocusState(), EditBox::kUnfocused);
}

TEST_F(EditBoxTest, ReturnReachesTheOwnerAndGoesOn) {
  Start("ab", 2);
  EXPECT_FALSE(Send(Key(kReturn, 0, 13)));  // no owner: nothing happens
  Game game;
  box.SetOwner(&game);
  EXPECT_FALSE(Send(Key(kReturn, kCapsLock, 13)));
  EXPECT_EQ(box.GetText(), "ab");
  EXPECT_TRUE(box.UpdateCursor(nullptr));
}

}  // namespace
