// The list box's geometry, steps, clicks, keys and drawing, and the radio
// button's single choice.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TextEntryFixture.h"
#include "framework/controls/CheckBox.h"
#include "game/app/Game.h"
#include "game/elements/ListBox.h"
#include "game/elements/RadioButton.h"

namespace {

// Sends events and direct calls to a list box and reads back its selection, scroll offset, focus
// and recorded draw commands; a second part runs a radio group through Update. The scrolling and
// click numbers share one geometry: rows are 28 high, the first begins 2 below the list's top, and
// the lower limit is 4 less than the height. Row i therefore ends at 30 + 28 * i minus the scroll
// offset. The radio group settles its choice in Update, so a state set on a box counts from the
// next call.
enum : uint32_t { kUp = 273, kDown = 274, kLeftShift = 304 };

class ListBoxTest : public TextEntryFixture {
 protected:
  // Row 0 is the new-player entry, so the text "p" plus a number matches the row index. The icon
  // numbers cycle through 0, 1 and 2.
  void Fill(int rows) {
    list.AddRow("New player", 0, 0);
    for (int i = 1; i < rows; ++i) list.AddRow(("p" + std::to_string(i)).c_str(), 1, i % 3);
  }
  ListBox list;
};

TEST_F(ListBoxTest, DownScrollsTheSelectionIntoView) {
  list.SetBounds(0, 0, 300, 200, false);  // lower limit 196
  Fill(10);
  // Row 5 ends at 30 + 140 = 170, above the limit of 196, so nothing scrolls yet.
  list.SelectRow(5);
  EXPECT_EQ(list.GetSelectedIndex(), 5);
  EXPECT_EQ(list.GetScrollOffset(), 0);
  EXPECT_TRUE(list.HandleEvent(Key(kDown)));
  EXPECT_EQ(list.GetSelectedIndex(), 6);
  // Row 6 ends at 30 + 168 = 198, two pixels past the limit, and the list scrolls by just those
  // two.
  EXPECT_EQ(list.GetScrollOffset(), 2);
  EXPECT_TRUE(list.HandleEvent(KeyUp(kDown)));
  // Releasing the key has to end the movement that the press began.
  EXPECT_EQ(list.GetMoveMode(), ListBox::kMoveNone);
}

TEST_F(ListBoxTest, UpScrollsBackToTheRowsStart) {
  list.SetBounds(0, 0, 300, 200, false);
  Fill(10);
  list.SelectRow(1);
  list.SetScrollOffset(30);
  EXPECT_TRUE(list.HandleEvent(Key(kUp, 1)));  // with Shift too
  EXPECT_EQ(list.GetSelectedIndex(), 0);
  // Offset 30 lies two pixels into row 1. The first step goes back to that row's start, 28,
  // although row 0 is already selected; the second cannot move the selection and brings the offset
  // to 0.
  EXPECT_EQ(list.GetScrollOffset(), 28);
  EXPECT_TRUE(list.HandleEvent(Key(kUp)));
  EXPECT_EQ(list.GetSelectedIndex(), 0);
  EXPECT_EQ(list.GetScrollOffset(), 0);
  // A letter is not used by the list, so the event stays available to others.
  EXPECT_FALSE(list.HandleEvent(Key('a', 0, 'a')));
}

TEST_F(ListBoxTest, SelectRowWorksWithTheNearestRow) {
  list.SetBounds(0, 0, 300, 200, false);
  ListBox empty;
  // An empty list has no nearest row: selecting, moving, removing and drawing must all cope with
  // that, and the selected text stays "".
  empty.SelectRow(2);
  EXPECT_EQ(empty.GetSelectedText(), "");
  empty.MoveSelection(ListBox::kMoveDown);
  EXPECT_EQ(empty.GetSelectedText(), "");
  empty.RemoveRow(0);
  DrawAlone(empty);

  Fill(10);
  list.SelectRow(50);
  EXPECT_EQ(list.GetSelectedIndex(), 9);
  EXPECT_EQ(list.GetSelectedText(), "p9");
  // The last row lies inside the visible area.
  EXPECT_LE(30 - list.GetScrollOffset() % 28 + 28 * (9 - list.GetScrollOffset() / 28), 196);
  // The flag is stored in the rows, apart from the selected index, so the two could drift apart;
  // exactly one row may have it.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(list.GetRow(i)->selected, i == 9);
  list.SelectRow(-3);
  EXPECT_EQ(list.GetSelectedIndex(), 0);
  EXPECT_TRUE(list.GetRow(0)->selected);
}

// Compares texts, as the index may have to change: with row 2 selected, removing row 1 moves "p2"
// to index 1. Removing the selected row itself passes the selection to the row before, "p1".
// Indexes outside the list, 7 and -1, remove nothing.
TEST_F(ListBoxTest, RemoveRowKeepsTheSelectionOnItsRow) {
  struct Case {
    int removed;
    std::string selectedAfter;
    int count;
  } cases[] = {{1, "p2", 4}, {2, "p1", 4}, {3, "p2", 4}, {7, "p2", 5}, {-1, "p2", 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.removed);
    ListBox l;
    l.SetBounds(0, 0, 300, 200, false);
    for (const char* t : {"New player", "p1", "p2", "p3", "p4"}) l.AddRow(t, 1, 0);
    l.SelectRow(2);
    l.RemoveRow(c.removed);
    EXPECT_EQ(l.GetRowCount(), c.count);
    EXPECT_EQ(l.GetSelectedText(), c.selectedAfter);
  }
}

TEST_F(ListBoxTest, ClicksSelectTheRowUnderThePoint) {
  list.SetBounds(10, 20, 300, 200, false);
  Fill(10);
  // Without an owner row 0 is only selected.
  EXPECT_TRUE(list.HandleEvent(Press(50, 25)));
  EXPECT_EQ(list.GetSelectedIndex(), 0);
  // The point is at y = 60. Less the list's top and the 2 pixels above the rows that is 38, and 38
  // / 28 gives row 1.
  EXPECT_TRUE(list.HandleEvent(Press(50, 20 + 2 + 28 + 10)));
  EXPECT_EQ(list.GetSelectedIndex(), 1);
  EXPECT_FALSE(list.GetRow(0)->selected);
  EXPECT_FALSE(list.HandleEvent(Press(5, 25)));  // outside
  EXPECT_EQ(list.GetSelectedIndex(), 1);
  EXPECT_FALSE(list.HandleEvent(Press(50, 25, Event::kButtonRight)));
  // With an owner row 0 opens the new-player dialog.
  Game game;
  list.SetOwner(&game);
  EXPECT_TRUE(list.HandleEvent(Press(50, 25)));
  EXPECT_EQ(list.GetSelectedIndex(), 0);
  EXPECT_TRUE(list.HandleEvent(Press(50, 20 + 2 + 3 * 28 + 5)));
  EXPECT_EQ(list.GetSelectedIndex(), 3);
  EXPECT_EQ(list.GetSelectedText(), "p3");

  // Only a release left of the list within its height ends the focus.
  EXPECT_FALSE(list.HandleEvent(Release(400, 50)));
  EXPECT_EQ(list.GetFocus(), 1);
  EXPECT_TRUE(list.HandleEvent(Release(5, 50)));
  EXPECT_EQ(list.GetFocus(), 0);
  // Without the focus the list leaves keys alone, both presses and releases.
  EXPECT_FALSE(list.HandleEvent(Key(kDown)));
  EXPECT_FALSE(list.HandleEvent(KeyUp(kLeftShift)));
  // A direct call works without the focus, and even brings it back, while the selection moves from
  // 3 to 4.
  list.MoveSelection(ListBox::kMoveDown);
  EXPECT_EQ(list.GetFocus(), 1);
  EXPECT_EQ(list.GetSelectedIndex(), 4);
}

TEST_F(ListBoxTest, RowsDrawIconHighlightAndText) {
  list.SetBounds(10, 20, 300, 200, false);
  list.SetFont(&font);
  // Three different widths, because the highlight's place depends on the width of the icon beside
  // it.
  Texture* icons[3] = {MakeTexture(16, 16), MakeTexture(17, 16), MakeTexture(18, 16)};
  for (int i = 0; i < 3; ++i) list.SetIcon(i, icons[i]);
  Texture* highlight = MakeTexture(100, 24);
  list.SetHighlight(highlight);
  list.AddRow("a", 0, 2);  // row 0 never shows an icon
  list.AddRow("b", 1, 2);
  list.AddRow("c", 1, 1);
  list.SelectRow(1);

  std::vector<RecordedDraw> draws = DrawAlone(list);
  struct Seen {
    DriverSurface* surface;
    int x, y;
  };
  std::vector<Seen> seen;
  for (const RecordedDraw& d : draws) {
    seen.push_back({d.texture, int(d.command.vertex[0].x), int(d.command.vertex[0].y)});
  }
  // A comparison that holds adds 1, so the sum is the number of matching draws.
  auto count = [&](DriverSurface* s) {
    int n = 0;
    for (const Seen& v : seen) n += v.surface == s;
    return n;
  };
  // Gives the first match, or (-1, -1) for a surface that was never drawn, a place that no check
  // below expects.
  auto at = [&](DriverSurface* s) {
    for (const Seen& v : seen) {
      if (v.surface == s) return std::make_pair(v.x, v.y);
    }
    return std::make_pair(-1, -1);
  };
  EXPECT_EQ(count(icons[2]->GetSurface()), 1);  // row 1 only
  EXPECT_EQ(at(icons[2]->GetSurface()), std::make_pair(14, 20 + 3 + 28));
  EXPECT_EQ(at(icons[1]->GetSurface()), std::make_pair(14, 20 + 3 + 56));
  EXPECT_EQ(count(highlight->GetSurface()), 1);
  // The highlight begins 2 pixels after the icon: 14 + 18 + 2 = 34. The 18 is the width of icon 2,
  // the one row 1 shows.
  EXPECT_EQ(at(highlight->GetSurface()), std::make_pair(14 + 18 + 2, 20 + 3 + 28));
  // The text of row 0 starts at x + 4, the others at x + 30.
  std::vector<int> glyphX;
  for (const Seen& v : seen) {
    if (v.surface == glyphs.GetSurface()) glyphX.push_back(v.x);
  }
  // One glyph per single-letter text, in row order, which lets the three positions be checked by
  // index.
  ASSERT_EQ(glyphX.size(), 3u);
  EXPECT_EQ(glyphX[0], 14);
  EXPECT_EQ(glyphX[1], 40);
  EXPECT_EQ(glyphX[2], 40);

  // Without a highlight texture the selection does not show.
  list.SetHighlight(nullptr);
  // Row 1 is still selected here; what has gone is the picture for it.
  draws = DrawAlone(list);
  for (const RecordedDraw& d : draws) EXPECT_NE(d.texture, highlight->GetSurface());
}

class RadioButtonTest : public testing::Test {
 protected:
  // The boxes are children of the group and take part in the choice. The mirrors are not children:
  // they stay with the test and just repeat the states.
  void SetUp() override {
    for (int i = 0; i < 3; ++i) {
      boxes[i] = new CheckBox;
      group.AddChild(boxes[i]);
      mirrors[i].reset(new CheckBox);
      group.SetMirrorCheckbox(i, mirrors[i].get());
    }
  }
  std::vector<int> States() const {
    return {boxes[0]->GetState(), boxes[1]->GetState(), boxes[2]->GetState()};
  }
  std::vector<int> MirrorStates() const {
    return {mirrors[0]->GetState(), mirrors[1]->GetState(), mirrors[2]->GetState()};
  }
  RadioButton group;
  CheckBox* boxes[3];
  std::unique_ptr<CheckBox> mirrors[3];
};

TEST_F(RadioButtonTest, OneBoxStaysTicked) {
  const int on = CheckBox::kOn;
  group.Update(0.03f);  // nothing ticked: the first box is
  EXPECT_EQ(States(), (std::vector<int>{on, 0, 0}));
  EXPECT_EQ(MirrorStates(), (std::vector<int>{on, 0, 0}));

  // For a moment two boxes are ticked. The newly ticked one wins over the current choice, and
  // Update clears the other.
  boxes[1]->SetState(on);
  group.Update(0.03f);
  EXPECT_EQ(group.GetSelected(), 1);
  EXPECT_EQ(States(), (std::vector<int>{0, on, 0}));
  EXPECT_EQ(MirrorStates(), (std::vector<int>{0, on, 0}));

  // The third is clicked: ticked under the pointer first, the choice moves
  // once it has settled.
  boxes[2]->SetState(CheckBox::kOnHover);
  // Ticked under the pointer is a state of its own, different from kOn, so the choice still stays
  // with box 1.
  group.Update(0.03f);
  EXPECT_EQ(group.GetSelected(), 1);
  boxes[2]->SetState(on);
  group.Update(0.03f);
  EXPECT_EQ(group.GetSelected(), 2);
  EXPECT_EQ(States(), (std::vector<int>{0, 0, on}));
  EXPECT_EQ(MirrorStates(), (std::vector<int>{0, 0, on}));

  // Clicking the chosen box again cannot clear it.
  boxes[2]->SetState(CheckBox::kOff);
  group.Update(0.03f);
  EXPECT_EQ(States(), (std::vector<int>{0, 0, on}));
}

TEST(RadioButtonEmptyTest, NothingToChooseFrom) {
  RadioButton group;
  group.Update(0.03f);
  // 0 is also the answer when there is nothing to choose, so it does not prove that a first box
  // exists.
  EXPECT_EQ(group.GetSelected(), 0);
  // Indexes beyond the mirrors on either side are ignored.
  group.CheckMirror(5, true);
  group.CheckMirror(-1, false);
  group.CheckMirror(0, true);  // no mirror set
  // Children that are not check boxes are skipped.
  group.AddChild(new Control);
  group.Update(0.03f);
  EXPECT_EQ(group.GetSelected(), 0);
}

}  // namespace
