// The high-score rows' texts and icons, and the table's order, scrolling
// and arrow buttons.
#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "TextEntryFixture.h"
#include "framework/controls/Button.h"
#include "framework/core/Group.h"
#include "tests/elements/GameDocument.h"
#include "game/elements/HScoreRow.h"
#include "game/elements/HScoreTable.h"
#include "game/elements/PlayerProfile.h"

namespace {

// Tests the table and its rows mostly through their state: scores in child order, shown flags,
// stored bounds and column texts; the last test records real draw commands. Row and Scores read a
// table back by index: Row gives null for a missing child or one that is no row, and Scores turns
// that into -999. AddRows appends in the order given and sorts nothing, so a test that needs
// falling scores must pass them that way. InsertProfile is the one call here that has to find a
// place by score.
HScoreRow* Row(const HScoreTable& table, int i) {
  Control* child = table.GetChild(i);
  return child && child->IsA(kTypeHScoreRow) ? static_cast<HScoreRow*>(child) : nullptr;
}

// The score is repeated in the name (500 gives "r500"), while the other values are the same for
// the rows it makes.
void AddRows(HScoreTable& table, const std::vector<int>& scores) {
  for (int score : scores) {
    HScoreRow* row = new HScoreRow;
    row->SetAll("r" + std::to_string(score), score, 1, 10, 2);
    table.AddChild(row);
  }
}

std::vector<int> Scores(const HScoreTable& table) {
  std::vector<int> out;
  for (int i = 0; i < table.GetChildCount(); ++i) out.push_back(Row(table, i) ? Row(table, i)->GetScore() : -999);
  return out;
}

TEST(HScoreTableTest, ScrollShowsTenRowsFromTheFirstVisible) {
  HScoreTable table;
  table.SetAutoSide(0, 0);
  table.SetAutoSide(1, 0);
  table.SetBounds(40, 60, 700, 300, false);
  std::vector<int> scores;
  // Twelve rows with ten shown at a time leave 0, 1 and 2 as possible first rows.
  for (int i = 0; i < 12; ++i) scores.push_back(1200 - i);
  AddRows(table, scores);
  struct Case {
    // The cases run in sequence on one table, so their order matters. The first row goes 0, 2, 0,
    // 0, 2, 0, 1, 2. The last step starts from 1, where adding INT_MAX in plain int arithmetic
    // would overflow instead of stopping at 2.
    int delta, first;
  } cases[] = {{5, 2}, {-5, 0}, {-1, 0}, {1000, 2}, {INT_MIN, 0}, {1, 1}, {INT_MAX, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.delta);
    table.Scroll(c.delta);
    EXPECT_EQ(table.GetFirstVisibleRow(), c.first);
    for (int i = 0; i < 12; ++i) {
      bool visible = i >= c.first && i < c.first + 10;
      EXPECT_EQ(table.GetChild(i)->HasFlags(kFlagsShown), visible) << i;
      // HasFlags alone would not show that a hidden row has lost the whole mask. This compares the
      // masked bits, so a single one left behind fails.
      EXPECT_EQ(table.GetChild(i)->GetFlags() & kFlagsShown, visible ? kFlagsShown : 0u) << i;
      if (!visible) continue;
      Rect b = table.GetChild(i)->GetStoredBounds();
      EXPECT_EQ(b.x, 40);
      // Rows are 26 high, and the first visible one starts at the table's own y. With first row 2,
      // row 5 lies at 60 + 26 * 3 = 138. Bounds of hidden rows are left unchecked.
      EXPECT_EQ(b.y, 60 + 26 * (i - c.first));
      EXPECT_EQ(b.width, 700);
      EXPECT_EQ(b.height, 26);
    }
  }
  // Fewer than ten rows: always from the first.
  HScoreTable small;
  AddRows(small, {3, 2, 1});
  // With three rows there is nothing to scroll, so the first row stays 0 and row 2 lies at 2 * 26
  // = 52.
  small.Scroll(4);
  EXPECT_EQ(small.GetFirstVisibleRow(), 0);
  EXPECT_EQ(small.GetChild(2)->GetStoredBounds().y, 52);
  small.Scroll(0);  // a table at (0, 0) starts at its corner
  EXPECT_EQ(small.GetChild(0)->GetStoredBounds().x, 0);
  EXPECT_EQ(small.GetChild(0)->GetStoredBounds().y, 0);
}

TEST(HScoreTableTest, ArrowsFollowTheRowCount) {
  // Ten rows fit exactly, so 10 and 11 are the two sides of the limit.
  for (int count : {0, 10, 11}) {
    SCOPED_TRACE(count);
    HScoreTable table;
    Button up, down;
    // Starts in another state, so that a normal state at 11 rows must come from the update.
    up.SetState(Button::kHover);
    table.SetArrowButton(HScoreTable::kUpArrow, &up);
    table.SetArrowButton(HScoreTable::kDownArrow, &down);
    // The parentheses matter: braces would make a list of two numbers, count and 5.
    AddRows(table, std::vector<int>(count, 5));
    table.UpdateArrowButtons();
    // Both arrows get the same state. With 11 rows the table still stands at its first row, yet
    // the up arrow is enabled as well: the row count decides, not the scroll position.
    int expected = count > 10 ? Button::kNormal : Button::kDisabled;
    EXPECT_EQ(up.GetState(), expected);
    EXPECT_EQ(down.GetState(), expected);
  }
  HScoreTable alone;  // no buttons
  alone.UpdateArrowButtons();
}

// The answer is true when the new row lands above an existing one. False covers two outcomes, a
// row appended at the end and no row at all, so it does not mean that nothing was added. For
// example, 300 into 500, 300, 100 passes the 100, stops below its equal and gets index 2.
TEST(HScoreTableTest, InsertKeepsTheScoreOrder) {
  struct Case {
    const char* name;
    std::vector<int> rows;
    int score;
    bool answer;
    std::vector<int> after;
    int newIndex;
  } cases[] = {
      {"an equal score goes below", {500, 300, 100}, 300, true, {500, 300, 300, 100}, 2},
      {"the lowest is appended", {500, 300, 100}, 50, false, {500, 300, 100, 50}, 3},
      {"equal to the last is appended", {500, 300, 100}, 100, false, {500, 300, 100, 100}, 3},
      {"the highest goes on top", {500, 300, 100}, 900, true, {900, 500, 300, 100}, 0},
      {"an empty table refuses", {}, 900, false, {}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HScoreTable table;
    AddRows(table, c.rows);
    PlayerProfile profile;
    profile.SetUserName("New");
    profile.SetScore(c.score);
    profile.SetRank(3);
    // The fraction is dropped, not rounded: 61.9 is stored as 61.
    profile.SetTime(61.9f);
    profile.SetKeys(4);
    // Not a known gender, so the row must end up generic.
    profile.SetGender(7);
    EXPECT_EQ(table.InsertProfile(&profile), c.answer);
    EXPECT_EQ(Scores(table), c.after);
    // The empty table gets no row, so there is nothing further to look at.
    if (c.newIndex < 0) continue;
    HScoreRow* row = Row(table, c.newIndex);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetName(), "New");
    EXPECT_EQ(row->GetTime(), 61.0f);
    EXPECT_EQ(row->GetRank(), 3);
    EXPECT_EQ(row->GetKeys(), 4);
    EXPECT_EQ(row->GetGender(), HScoreRow::kGeneric);
    EXPECT_TRUE(row->HasFlags(kFlagsShown));
  }
  HScoreTable table;
  AddRows(table, {1});
  EXPECT_FALSE(table.InsertProfile(nullptr));
  EXPECT_EQ(table.GetChildCount(), 1);

  // A last child that is no row stops the walk at once: appended.
  table.AddChild(new Control);
  PlayerProfile best;
  // Would beat the row with score 1, yet the new row comes last, at index 2, because the walk
  // never gets past the plain control.
  best.SetScore(1000);
  EXPECT_FALSE(table.InsertProfile(&best));
  ASSERT_EQ(table.GetChildCount(), 3);
  EXPECT_NE(Row(table, 2), nullptr);
}

TEST(HScoreRowTest, ColumnTexts) {
  struct Case {
    // Times are cut to whole seconds: 3725.9 gives 3725, which is 1 h 2 min 5 s. Hours may take
    // more than two digits, and 1e30 stops at INT_MAX seconds, 596523:14:07. INT_MIN has no
    // positive counterpart in int, so the digits cannot be grouped by simply negating the score.
    int score;
    float time;
    int rank, keys;
    const char* scoreText;
    const char* timeText;
  } cases[] = {
      {999, 3725.9f, 3, 7, "999", "01:02:05"},
      {1000, 0.0f, 0, 0, "1,000", "00:00:00"},
      {-1000, -5.0f, 1, 20, "-1,000", "00:00:00"},
      {-100000, 59.99f, 1, 20, "-100,000", "00:00:59"},
      {5700001, 360000.0f, 1, 20, "5,700,001", "100:00:00"},
      {INT_MIN, 1e30f, 1, 20, "-2,147,483,648", "596523:14:07"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scoreText);
    HScoreRow row;
    row.SetScore(c.score);
    row.SetTime(c.time);
    row.SetRank(c.rank);
    row.SetKeys(c.keys);
    EXPECT_EQ(row.ColumnText(HScoreRow::kScoreColumn), c.scoreText);
    EXPECT_EQ(row.ColumnText(HScoreRow::kTimeColumn), c.timeText);
    EXPECT_EQ(row.ColumnText(HScoreRow::kRankColumn), "QVX " + std::to_string(c.rank));
    EXPECT_EQ(row.ColumnText(HScoreRow::kKeysColumn), std::to_string(c.keys) + " of 20");
  }
  // Comparisons with NaN are false, so a test for "below zero" does not catch it and it needs its
  // own check.
  HScoreRow nan;
  nan.SetTime(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(nan.ColumnText(HScoreRow::kTimeColumn), "00:00:00");
}

TEST(HScoreRowTest, ReaderAndGenderIcons) {
  std::unique_ptr<Node> root(LoadGameDocument(
      "<xui><texture id='m'/><texture id='f'/><texture id='g'/>"
      "<qvx:hscoretable id='t' maleic='m' femaleic='f' genic='g'>"
      "<qvx:hscorerow name='a' score='12' rank='2' time='12.5' keys='3' gender='male'/>"
      "<qvx:hscorerow name='b' gender='female'/>"
      "<qvx:hscorerow name='c' gender='Male'/>"
      "<qvx:hscorerow name='d' time='-4' score='99999999999' keys='x'/>"
      "</qvx:hscoretable></xui>"));
  ASSERT_NE(root, nullptr);
  Group* group = static_cast<Group*>(root.get());
  HScoreTable* table = nullptr;
  // Searched by type, so the test does not depend on where the textures stand among the root's
  // children.
  for (int i = 0; i < group->GetChildCount(); ++i) {
    if (group->GetChild(i)->IsA(kTypeHScoreTable)) table = static_cast<HScoreTable*>(group->GetChild(i));
  }
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->GetChildCount(), 4);
  HScoreRow* a = Row(*table, 0);
  EXPECT_EQ(a->GetName(), "a");
  EXPECT_EQ(a->GetScore(), 12);
  EXPECT_EQ(a->GetTime(), 12.5f);
  // The icons belong to the table: its maleic, femaleic and genic attributes name textures by id,
  // and a row picks one of them by its gender.
  EXPECT_EQ(a->GenderIcon(), table->GetIcon(HScoreTable::kMaleIcon));
  EXPECT_EQ(Row(*table, 1)->GenderIcon(), table->GetIcon(HScoreTable::kFemaleIcon));
  EXPECT_EQ(Row(*table, 2)->GetGender(), HScoreRow::kGeneric);  // "Male" is no male
  EXPECT_EQ(Row(*table, 2)->GenderIcon(), table->GetIcon(HScoreTable::kGenericIcon));
  HScoreRow* d = Row(*table, 3);
  EXPECT_EQ(d->GetTime(), 0.0f);
  EXPECT_EQ(d->GetScore(), INT_MAX);
  EXPECT_EQ(d->GetKeys(), 0);
  d->SetGender(3);  // an unknown code shows the first icon
  EXPECT_EQ(d->GenderIcon(), table->GetIcon(HScoreTable::kMaleIcon));
  // In no table, so there are no icons to choose from and the answer is null.
  HScoreRow loose;
  EXPECT_EQ(loose.GenderIcon(), nullptr);
}

// Adds nothing to the fixture; it gives the drawing test a suite name of its own.
class HScoreRowDrawTest : public TextEntryFixture {};

TEST_F(HScoreRowDrawTest, IconAndColumnsAreDrawnAtTheirPlaces) {
  HScoreTable table;
  Texture* icon = MakeTexture(30, 30);
  table.SetIcon(HScoreTable::kGenericIcon, icon);
  HScoreRow* row = new HScoreRow;
  row->SetAll("ab", 5, 1, 0, 0);
  table.AddChild(row);
  table.SetFont(&font);
  // The row's own bounds, not the table's, are the base for the positions below.
  row->SetBounds(10, 20, 700, 26, false);
  std::vector<RecordedDraw> draws = DrawAlone(*row);
  ASSERT_FALSE(draws.empty());
  EXPECT_EQ(draws[0].texture, icon->GetSurface());
  EXPECT_EQ(draws[0].command.vertex[0].x, 10);
  // The icon is 24 high in a row of 26, which leaves one pixel above it: 20 + 1. The 30 by 30
  // texture is scaled to 21 by 24, and vertices 0 and 1 are opposite corners.
  EXPECT_EQ(draws[0].command.vertex[0].y, 21);
  EXPECT_EQ(draws[0].command.vertex[1].x - draws[0].command.vertex[0].x, 21);  // 21 by 24
  EXPECT_EQ(draws[0].command.vertex[1].y - draws[0].command.vertex[0].y, 24);
  // The name is centred in its column (x + 21, 139 wide): "ab" is 20 wide.
  ASSERT_GT(draws.size(), 2u);
  EXPECT_EQ(draws[1].texture, glyphs.GetSurface());
  // The free width is 139 - 20 = 119, an odd number, so half of it may come out as 59 or 59.5; the
  // tolerance of 1 allows either. The expected x is 10 + 21 + 59 = 90.
  EXPECT_NEAR(draws[1].command.vertex[0].x, 10 + 21 + (139 - 20) / 2, 1);
}

}  // namespace
