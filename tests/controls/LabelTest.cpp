/*
 * Checks where a label puts its text, when it draws nothing, what makes it repaint, and how its
 * fade and copy behave. Placement is judged by comparison: the label draws, then DrawnAt draws the
 * same text through a bare canvas at the expected anchor, and the two recorded positions must
 * agree. Fades are driven by Update, directly or through the update walk, with the dirty region
 * showing whether a step changed anything.
 */
#include <vector>

#include "ControlsFixture.h"
#include "framework/controls/Label.h"
#include "framework/core/UpdateTraverser.h"

namespace {

class LabelTest : public ControlsFixture {
 protected:
  // What the canvas draws for "a" anchored at x, y with the placement.
  std::vector<RecordedDraw> DrawnAt(int align, int vplacement, int x, int y) {
    // Clears the recorded draws, so a caller must first copy any it still needs.
    driver.draws.clear();
    Canvas canvas(&target);
    canvas.SetClip(0, 0, 800, 600);
    canvas.SetFont(&font);
    canvas.SetTextAlign(align);
    canvas.SetTextVAlign(vplacement);
    canvas.DrawTextLines("a", x, y);
    return driver.draws;
  }
};

TEST_F(LabelTest, AlignmentsPlaceTheAnchorInsideTheBounds) {
  // Anchors are pixels inside the bounds: right is 100 + 200 - 1 = 299, bottom is 10 + 40 - 1 =
  // 49, and the middle is rounded down to 199 and 29. Vertical alignments 0, 1 and 2 become the
  // canvas placements 3, 2 and 0.
  struct Case {
    const char* name;
    int halign, valign;
    int placement;  // the canvas's vertical placement the label asks for
    int x, y;       // expected anchor
  } cases[] = {
      {"left top", 0, 0, 3, 100, 10},
      {"centre middle", 1, 1, 2, 199, 29},
      {"right bottom", 2, 2, 0, 299, 49},
      {"centre top", 1, 0, 3, 199, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Label label;
    label.SetBounds(100, 10, 200, 40, true);
    label.SetFont(&font);
    label.SetCaption("a");
    label.SetHAlign(c.halign);
    label.SetVAlign(c.valign);
    Canvas canvas(&target);
    canvas.SetClip(0, 0, 800, 600);
    driver.draws.clear();
    label.Draw(&canvas);
    EXPECT_EQ(canvas.GetTextAlign(), c.halign);
    EXPECT_EQ(canvas.GetTextVAlign(), c.placement);
    // Copied now, because DrawnAt empties driver.draws before it records its own.
    std::vector<RecordedDraw> drawn = driver.draws;
    std::vector<RecordedDraw> expected = DrawnAt(c.halign, c.placement, c.x, c.y);
    ASSERT_EQ(drawn.size(), 1u);
    ASSERT_EQ(expected.size(), 1u);
    EXPECT_EQ(drawn[0].command.vertex[0].x, expected[0].command.vertex[0].x);
    EXPECT_EQ(drawn[0].command.vertex[0].y, expected[0].command.vertex[0].y);
  }
}

TEST_F(LabelTest, UnknownAlignmentsAnchorAtZeroAndKeepThePlacement) {
  Label label;
  label.SetBounds(100, 10, 200, 40, true);
  label.SetFont(&font);
  label.SetCaption("a");
  label.SetHAlign(5);
  label.SetVAlign(9);
  Canvas canvas(&target);
  canvas.SetClip(0, 0, 800, 600);
  // Set beforehand, so the check below can tell a placement left alone from one the label wrote.
  canvas.SetTextVAlign(3);
  driver.draws.clear();
  label.Draw(&canvas);
  EXPECT_EQ(canvas.GetTextVAlign(), 3);
  ASSERT_EQ(driver.draws.size(), 1u);
  // The anchor is 0, 0 of the canvas, not the corner of the label's bounds at 100, 10.
  EXPECT_EQ(driver.draws[0].command.vertex[0].x, 0);  // align 5 draws like left
  EXPECT_EQ(driver.draws[0].command.vertex[0].y, 0);
}

TEST_F(LabelTest, AlphaReachesTheTextAndNothingDrawsWithoutFontOrCaption) {
  Label label;
  label.SetBounds(0, 0, 100, 20, true);
  label.SetFont(&font);
  label.SetCaption("ab");
  label.SetAlpha(0.5f);
  Canvas canvas(&target);
  canvas.SetClip(0, 0, 800, 600);
  label.Draw(&canvas);
  // 0.5 * 255 is 127.5, cut to 127, and it reaches the font's texture as well as the canvas.
  EXPECT_EQ(canvas.GetTextAlpha(), 127);
  EXPECT_EQ(glyphs.GetAlpha(), 127);

  label.SetCaption("");
  EXPECT_TRUE(DrawAlone(label).empty());
  // The caption is put back so that the missing font alone keeps the label from drawing.
  label.SetCaption("ab");
  label.SetFont(nullptr);
  EXPECT_TRUE(DrawAlone(label).empty());
}

TEST_F(LabelTest, SettersInvalidateAndSetAlphaOnlyOnChange) {
  Label* label = new Label;
  doc.AddChild(label);
  label->SetBounds(100, 10, 200, 40, true);
  doc.ClearDirty();
  const Rect bounds(100, 10, 200, 40);
  label->SetCaption("x");
  EXPECT_EQ(TakeDirty(), bounds);
  label->SetFont(&font);
  EXPECT_EQ(TakeDirty(), bounds);
  label->SetHAlign(2);
  EXPECT_EQ(TakeDirty(), bounds);
  label->SetVAlign(2);
  EXPECT_EQ(TakeDirty(), bounds);
  // Alpha starts at 1.0, so setting the same value asks for no repaint.
  label->SetAlpha(1.0f);
  EXPECT_EQ(TakeDirty(), Rect());
  label->SetAlpha(2.0f);  // differs from 1.0 before clamping: stored as 1.0
  EXPECT_EQ(label->GetAlpha(), 1.0f);
  EXPECT_EQ(TakeDirty(), bounds);
  label->SetAlpha(0.5f);
  label->SetAlpha(2.0f);
  EXPECT_EQ(label->GetAlpha(), 1.0f);
  label->SetAlpha(-3.0f);
  EXPECT_EQ(label->GetAlpha(), 0.0f);
  EXPECT_EQ(TakeDirty(), bounds);
}

TEST_F(LabelTest, FadeStepsByTheTimeLeftAndReportsTheEnd) {
  Label* label = new Label;
  doc.AddChild(label);
  label->SetBounds(0, 0, 50, 20, true);
  label->FadeAlpha(1.0f, 1.0f);  // already there: nothing starts
  EXPECT_TRUE(label->IsFadeDone());
  doc.ClearDirty();
  label->Update(0.25f);
  EXPECT_EQ(TakeDirty(), Rect());

  // Each step covers its time divided by the time left after it. With steps of 0.25 in 1 second
  // that is 0.25 / 0.75, 0.25 / 0.5 and 0.25 / 0.25, so alpha goes from 1 to 2/3, 1/3 and 0, and
  // arrives one step before the duration is over.
  label->FadeAlpha(0.0f, 1.0f);
  EXPECT_FALSE(label->IsFadeDone());
  UpdateTraverser walk(0.25f);
  const float expected[] = {2.0f / 3.0f, 1.0f / 3.0f, 0.0f};
  for (float alpha : expected) {
    walk.TraverseIfValid(&doc);
    EXPECT_NEAR(label->GetAlpha(), alpha, 1e-5f);
    // Even at alpha 0 the fade is not done yet; the end is reported by the next update, when the
    // time runs out.
    EXPECT_FALSE(label->IsFadeDone());
  }
  doc.ClearDirty();
  walk.TraverseIfValid(&doc);
  EXPECT_TRUE(label->IsFadeDone());
  EXPECT_EQ(label->GetAlpha(), 0.0f);
  EXPECT_EQ(TakeDirty(), Rect());  // already at the target: nothing to repaint
  walk.TraverseIfValid(&doc);
  EXPECT_EQ(TakeDirty(), Rect());
}

TEST_F(LabelTest, CopyTakesCaptionFontAlignmentsAndFade) {
  Label label;
  label.SetBounds(1, 2, 3, 4, true);
  label.SetCaption("abc");
  label.SetFont(&font);
  label.SetHAlign(2);
  label.SetVAlign(0);
  label.FadeAlpha(0.0f, 2.0f);
  Label copy(label);
  EXPECT_EQ(copy.GetType(), kTypeLabel);
  // A label's copy keeps its bounds, while a copied frame or check box starts with empty ones.
  EXPECT_EQ(copy.GetStoredBounds(), Rect(1, 2, 3, 4));
  EXPECT_EQ(copy.GetCaption(), "abc");
  EXPECT_EQ(copy.GetFont(), &font);
  EXPECT_EQ(copy.GetHAlign(), 2);
  EXPECT_EQ(copy.GetVAlign(), 0);
  EXPECT_FALSE(copy.IsFadeDone());
  // 0.5 of the 2 seconds leaves 1.5, so alpha goes a third of the way from 1 to 0.
  copy.Update(0.5f);  // step 0.5 / 1.5 of the way
  EXPECT_NEAR(copy.GetAlpha(), 2.0f / 3.0f, 1e-6f);
  Label assigned;
  assigned = label;
  EXPECT_EQ(assigned.GetCaption(), "abc");
  EXPECT_EQ(Label().GetVAlign(), Label::kMiddle);
}

}  // namespace
