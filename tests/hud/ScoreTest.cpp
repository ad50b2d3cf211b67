// Point rules, combos, misses and the drawn total of the score; the popups
// it spawns.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>

#include "ControlsFixture.h"
#include "framework/core/Container.h"
#include "framework/core/Group.h"
#include "framework/core/UpdateTraverser.h"
#include "game/elements/FloatingPoints.h"
#include "game/elements/GameNumbers.h"
#include "game/elements/Score.h"

namespace {

// The clock of the scores under test, in milliseconds. It moves only when a test writes it, and
// SetUp() puts it back to 100000, so time gaps are exact.
uint32_t g_now = 0;
uint32_t FakeTicks() { return g_now; }

// A score whose popups go to a template inside a container on screen.
class ScoreTest : public ControlsFixture {
 protected:
  void SetUp() override {
    ControlsFixture::SetUp();
    panel = new Container();
    panel->SetBounds(0, 0, 800, 600, true);
    doc.AddChild(panel);
    popup = new FloatingPoints();
    // The template is child 0 of the panel and its copies are added behind it. Popups() and
    // LastPopup() rely on that order.
    panel->AddChild(popup);
    score.SetFloatingPoints(popup);
    score.SetTickSource(FakeTicks);
    score.SetSpeedBonusText("Speed bonus!");
    g_now = 100000;
  }

  // The popup copies spawned so far (the children after the template).
  int Popups() const { return panel->GetChildCount() - 1; }
  // Needs at least one copy and no other control added later: with no copy it returns the template
  // itself, and the cast does not check the type.
  FloatingPoints* LastPopup() const {
    return static_cast<FloatingPoints*>(panel->GetChild(panel->GetChildCount() - 1));
  }

  Container* panel = nullptr;
  FloatingPoints* popup = nullptr;
  Score score;
};

TEST_F(ScoreTest, FindsThreeSecondsApartAreACombo) {
  struct Case {
    uint32_t gap;
    // Two finds give 2 * 5,000, and a combo adds 2,500. A gap of exactly 3000 ms still counts,
    // 3001 does not, and two finds on the same tick do.
    int32_t total;
  } cases[] = {{3000, 12500}, {3001, 10000}, {0, 12500}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gap);
    // A new score for each case, so no combo carries over from the one before.
    Score fresh;
    fresh.SetTickSource(FakeTicks);
    g_now = 50000;
    fresh.AddFoundPoints(10, 10);
    g_now += c.gap;
    fresh.AddFoundPoints(10, 10);
    EXPECT_EQ(fresh.GetTotal(), c.total);
  }
}

TEST_F(ScoreTest, TheComboWindowSpansTheTickCounterWrap) {
  g_now = 0xFFFFF000u;
  score.AddFoundPoints(0, 0);
  g_now = 0x00000100u;  // 4,352 ms later, past the wrap
  score.AddFoundPoints(0, 0);
  EXPECT_EQ(score.GetTotal(), 10000);
  // The gap since 0x100 is 0xFFFFFE00 and must be read as unsigned, hence no combo. As a signed
  // number it would be -512 and pass for a quick find.
  g_now = 0xFFFFFF00u;
  score.AddFoundPoints(0, 0);
  g_now = 0x00000200u;  // 768 ms later
  score.AddFoundPoints(0, 0);
  EXPECT_EQ(score.GetTotal(), 10000 + 5000 + 7500);
}

TEST_F(ScoreTest, PopupsAlsoRiseInAGroup) {
  Group* layer = new Group();
  doc.AddChild(layer);
  FloatingPoints* inGroup = new FloatingPoints();
  layer->AddChild(inGroup);
  Score other;
  other.SetFloatingPoints(inGroup);
  other.AddBonus(10, 10);
  // The template and one copy: a Group serves as the popup's parent just as a Container does.
  ASSERT_EQ(layer->GetChildCount(), 2);
  EXPECT_TRUE(static_cast<FloatingPoints*>(layer->GetChild(1))->IsActive());
  EXPECT_EQ(static_cast<FloatingPoints*>(layer->GetChild(1))->GetLine(0)->GetCaption(),
            "+ 10,000");
}

TEST_F(ScoreTest, QuickFindsGrowTheBonusToItsTop) {
  // Each gain is 5,000 plus the combo bonus: none at first, then 2,500, growing by 1,000 per quick
  // find up to 5,500, where it stays.
  const int32_t gains[] = {5000, 7500, 8500, 9500, 10500, 10500};
  for (int32_t gain : gains) {
    int32_t before = score.GetTotal();
    score.AddFoundPoints(100, 100);
    EXPECT_EQ(score.GetTotal() - before, gain);
    g_now += 1000;
  }
  // A slow find starts again.
  g_now += 5000;
  int32_t before = score.GetTotal();
  score.AddFoundPoints(100, 100);
  EXPECT_EQ(score.GetTotal() - before, 5000);
  // The slow find earns no bonus but sets it back to 2,500 for the next quick one.
  EXPECT_EQ(score.GetComboBonus(), 2500);
}

TEST_F(ScoreTest, ComboPopupHasThreeLinesWithTheGroupedBonus) {
  score.AddFoundPoints(100, 200);
  ASSERT_EQ(Popups(), 1);
  EXPECT_EQ(LastPopup()->GetLineCount(), 1);
  EXPECT_EQ(LastPopup()->GetLine(0)->GetCaption(), "+ 5,000");
  g_now += 10;
  // A combo adds two lines below the points: the speed text and the bonus alone, marked with a
  // double plus.
  score.AddFoundPoints(100, 200);
  ASSERT_EQ(Popups(), 2);
  FloatingPoints* copy = LastPopup();
  EXPECT_TRUE(copy->IsActive());
  EXPECT_EQ(copy->GetLineCount(), 3);
  EXPECT_EQ(copy->GetLine(1)->GetCaption(), "Speed bonus!");
  EXPECT_EQ(copy->GetLine(2)->GetCaption(), "++ 2,500");
  const Rect& third = copy->GetLine(2)->GetStoredBounds();
  // The third line stands 30 right of and 42 below the given point (100, 200).
  EXPECT_EQ(third.x, 130);
  EXPECT_EQ(third.y, 242);
}

TEST_F(ScoreTest, PairsShareTheWindowWithFinds) {
  score.AddPairPoints(0, 0);
  EXPECT_EQ(score.GetTotal(), 150);
  g_now += 3000;
  score.AddPairPoints(0, 0);
  // A quick pair earns 150 + 50.
  EXPECT_EQ(score.GetTotal(), 350);
  g_now += 2000;
  score.AddFoundPoints(0, 0);
  // The pair before opened the window for this find, yet the find gets the starting bonus of
  // 2,500: pairs do not raise the bonus for finds.
  EXPECT_EQ(score.GetTotal(), 350 + 7500);
  // A miss does not move the window.
  g_now += 2000;
  score.RegisterMissClick(0, 0);
  g_now += 1001;
  score.AddPairPoints(0, 0);
  // The last find was 3001 ms ago, so the pair earns only 150. Had the miss restarted the window,
  // 1001 ms would have made a combo.
  EXPECT_EQ(score.GetTotal(), 350 + 7500 + 150);
}

TEST_F(ScoreTest, FiveMissesAreFreeAndTheSixthWithinTwoSecondsOfTheSecondCosts) {
  score.SetTotal(10000);
  for (int i = 0; i < 5; ++i) {
    // The return value tells whether this miss cost points.
    EXPECT_FALSE(score.RegisterMissClick(0, 0));
    g_now += 100;
  }
  // Misses at +0..+400; the window's oldest is now +100.
  g_now = 100000 + 2101;
  // 2101 - 100 = 2001 ms, just over the limit, so this sixth miss is free. It also drops +100 from
  // the window, which makes the next miss at the same time costly.
  EXPECT_FALSE(score.RegisterMissClick(0, 0));
  EXPECT_EQ(score.GetTotal(), 10000);
  // Oldest +200: 1,901 ms.
  g_now = 100000 + 2101;
  EXPECT_TRUE(score.RegisterMissClick(50, 60));
  EXPECT_EQ(score.GetTotal(), 7500);
  // The penalty empties the miss window, which is why the five misses below are free although they
  // share one tick.
  EXPECT_EQ(score.GetMissCount(), 0);
  EXPECT_EQ(LastPopup()->GetLine(0)->GetCaption(), "- 2,500");
  // After a penalty five more are free.
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(score.RegisterMissClick(0, 0));
  EXPECT_EQ(score.GetTotal(), 7500);
}

TEST_F(ScoreTest, TheSixthMissExactlyTwoSecondsAfterTheSecondCosts) {
  score.SetTotal(5000);
  for (int i = 0; i < 5; ++i) {
    score.RegisterMissClick(0, 0);
    g_now += 100;
  }
  g_now = 100000 + 2100;
  // 2100 - 100 = 2000 ms: the limit itself still counts as within.
  EXPECT_TRUE(score.RegisterMissClick(0, 0));
  EXPECT_EQ(score.GetTotal(), 2500);
}

TEST_F(ScoreTest, PenaltiesStopAtZeroAndBonusesAtTheTop) {
  score.SetTotal(3000);
  // This penalty is larger than the 2,500 for misses, which would leave 500 here. The total stops
  // at 0 instead of going negative.
  score.SubtractPenalty();
  EXPECT_EQ(score.GetTotal(), 0);
  const Rect& at = LastPopup()->GetLine(0)->GetStoredBounds();
  // The call takes no position, so its popup appears at a fixed place.
  EXPECT_EQ(at.x, 30);
  EXPECT_EQ(at.y, 377);

  score.SetTotal(1000);
  for (int i = 0; i < 6; ++i) score.RegisterMissClick(0, 0);
  EXPECT_EQ(score.GetTotal(), 0);

  // Only 5 points below the top, so adding the 10,000 bonus without a limit would overflow.
  score.SetTotal(INT_MAX - 5);
  score.AddBonus(0, 0);
  EXPECT_EQ(score.GetTotal(), INT_MAX);
  score.AddFoundPoints(0, 0);
  EXPECT_EQ(score.GetTotal(), INT_MAX);
  score.SetTotal(-40);
  EXPECT_EQ(score.GetTotal(), 0);
}

TEST_F(ScoreTest, WithoutAPopupThePointsStillCount) {
  Score bare;
  bare.SetTickSource(FakeTicks);
  bare.AddBonus(5, 5);
  bare.AddFoundPoints(5, 5);
  // 10,000 + 5,000: the bonus on the same tick does not open the combo window for the find.
  EXPECT_EQ(bare.GetTotal(), 15000);
  EXPECT_EQ(Popups(), 0);
}

TEST(GroupDigitsTest, GroupsByThreeFromTheRight) {
  struct Case {
    int64_t value;
    const char* text;
  } cases[] = {{0, "0"},           {999, "999"},     {1000, "1,000"},
               {2500, "2,500"},    {1234567, "1,234,567"},
               {INT_MAX, "2,147,483,647"}, {-500, "-500"}, {-1000, "-1,000"}};
  for (const Case& c : cases) EXPECT_EQ(GroupDigits(c.value), c.text) << c.value;
}

TEST_F(ScoreTest, DrawWritesTheGroupedTotal) {
  score.SetBounds(10, 10, 200, 20, true);
  score.SetFont(&font);
  score.SetTotal(1234567);
  std::vector<RecordedDraw> drawn = DrawAlone(score);
  // Read after the draw, because drawing is what brings the label's caption up to the total.
  EXPECT_EQ(score.GetLabel().GetCaption(), "1,234,567");
}

// Counts the updates it gets.
class UpdateCounter : public Control {
 public:
  void Update(float) override { ++updates; }
  int updates = 0;
};

TEST_F(ScoreTest, APopupLeavesItsParentInsideTheWalkAndTheSiblingsStillUpdate) {
  popup->SetFont(&font);
  popup->SetLineText("abc", 0);
  popup->SetLineBounds(10, 10, 200, 20, 0);
  popup->Spawn(1, 0.1f, 1);
  // Added behind the copy, so it is the sibling a walk could skip when the copy removes itself.
  UpdateCounter* after = new UpdateCounter();
  panel->AddChild(after);
  ASSERT_EQ(panel->GetChildCount(), 3);
  FloatingPoints* copy = static_cast<FloatingPoints*>(panel->GetChild(1));
  ASSERT_TRUE(copy->IsActive());
  EXPECT_EQ(copy->GetStoredBounds().width, 800);

  for (int i = 0; i < 4; ++i) {
    UpdateTraverser walk(0.05f);
    walk.Traverse(&doc);
  }
  // 0.1 s: the second update brings the time to 0 and ends the copy.
  EXPECT_EQ(panel->GetChildCount(), 2);
  EXPECT_EQ(panel->GetChild(1), after);
  // One update per walk. A count of 3 would mean that the removal made the walk pass over this
  // control.
  EXPECT_EQ(after->updates, 4);
}

TEST_F(ScoreTest, APopupFadesAndRisesOnceItIsPlaced) {
  popup->SetFont(&font);
  popup->SetLineText("a", 0);
  popup->SetLineBounds(100, 100, 200, 20, 0);
  popup->Spawn(1, 3.0f, 1);
  FloatingPoints* copy = LastPopup();
  UpdateTraverser first(0.1f);
  first.Traverse(&doc);
  // Not placed yet: no movement, a third of a percent of fading.
  EXPECT_EQ(copy->GetLine(0)->GetStoredBounds().y, 100);
  // 2.9 s remain after the update, and the line loses step / remaining time of its alpha: 1 - 0.1
  // / 2.9 is about 0.966.
  EXPECT_NEAR(copy->GetLine(0)->GetAlpha(), 1.0f - 0.1f / 2.9f, 1e-4);
  // Drawing places the popup, and only then may updates move it.
  DrawAlone(*copy);
  UpdateTraverser second(0.1f);
  second.Traverse(&doc);
  // A placed popup rises 2 pixels in 0.1 s.
  EXPECT_EQ(copy->GetLine(0)->GetStoredBounds().y, 98);
}

TEST_F(ScoreTest, APopupAtTheRightEdgeEndsAtTheScreenEdge) {
  popup->SetFont(&font);
  popup->SetLineText("abc", 0);
  popup->SetLineBounds(780, 100, 200, 20, 0);
  popup->SetLineText("aaaa", 1);
  popup->SetLineBounds(790, 120, 200, 20, 1);
  popup->Spawn(1, 3.0f, 2);
  FloatingPoints* copy = LastPopup();
  Canvas canvas(&target);
  int wide = 0;
  canvas.SetFont(&font);
  canvas.MeasureText("aaaa", &wide, nullptr);
  ASSERT_GT(wide, 10);
  DrawAlone(*copy);
  // The widest line ends at x = 800; both lines moved together.
  EXPECT_EQ(copy->GetLine(1)->GetStoredBounds().x + wide, 800);
  // Both lines shift left by the same amount, which keeps their starting distance of 790 - 780 =
  // 10.
  EXPECT_EQ(copy->GetLine(0)->GetStoredBounds().x, copy->GetLine(1)->GetStoredBounds().x - 10);
  EXPECT_EQ(copy->GetLine(0)->GetStoredBounds().y, 100);
  // Later draws leave the lines where they are.
  DrawAlone(*copy);
  EXPECT_EQ(copy->GetLine(1)->GetStoredBounds().x + wide, 800);
}

TEST_F(ScoreTest, APopupInAContainerSizedByItsChildrenKeepsTheScreen) {
  popup->SetFont(&font);
  popup->SetLineText("abc", 0);
  popup->SetLineBounds(100, 100, 200, 20, 0);
  popup->Spawn(1, 3.0f, 1);
  FloatingPoints* copy = LastPopup();
  DrawAlone(*copy);
  for (int i = 0; i < 3; ++i) {
    UpdateTraverser walk(0.1f);
    walk.Traverse(&doc);
  }
  ASSERT_EQ(copy->GetLine(0)->GetStoredBounds().y, 94);
  // A sibling's move lays the container out again from its children.
  Control* sibling = new Control();
  panel->AddChild(sibling);
  sibling->SetBounds(10, 10, 20, 20, true);
  Rect b;
  panel->GetBounds(b, false);
  // The lines have risen, but the copy itself still covers the whole screen, so a container sized
  // from its children does not shrink or shift.
  EXPECT_EQ(b, Rect(0, 0, 800, 600));
}

TEST_F(ScoreTest, ATemplateWithoutAContainerShowsNothing) {
  FloatingPoints loose;
  // There is no parent to add a copy to, so the call has to return without doing anything. A score
  // using such a template still counts its points.
  loose.Spawn(1, 3.0f, 1);
  SUCCEED();
  Score other;
  other.SetFloatingPoints(&loose);
  other.AddBonus(0, 0);
  EXPECT_EQ(other.GetTotal(), 10000);
}

}  // namespace
