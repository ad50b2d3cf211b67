/*
 * Checks how a check box answers pointer events, plays its sounds, asks for repaint and draws its
 * state. The fixture puts one box into a document and clears the dirty region, so what a test
 * reads back comes from its own steps. Events go straight to HandleEvent in document coordinates,
 * while the hit area is kept relative to the box's corner. The four states pair up: a press turns
 * 0 or 1 into 3, and 2 or 3 into 0.
 */
#include <vector>

#include "SoundControls.h"
#include "framework/controls/CheckBox.h"

namespace {

// The box sits at 20, 30, 40 by 20 in the document.
const Rect kBounds(20, 30, 40, 20);

class CheckBoxTest : public SoundControlsFixture {
 protected:
  void SetUp() override {
    SoundControlsFixture::SetUp();
    box = new CheckBox;
    doc.AddChild(box);
    box->SetBounds(kBounds.x, kBounds.y, kBounds.width, kBounds.height, true);
    // Adding and placing the box can mark the document dirty, so the clear comes last.
    doc.ClearDirty();
  }
  CheckBox* box = nullptr;
};

TEST_F(CheckBoxTest, HoverAndToggleTable) {
  Sfx* click = MakeSound();
  Sfx* on = MakeSound();
  box->SetSfx(click);
  box->SetSfxOn(on);
  enum { kMove, kDown, kUp, kRightDown };
  // Hovering moves 0 to 1 and 3 to 2, and leaving undoes it. A press lands on the plain state, 0
  // or 3, even with the pointer still over the box. The second sound goes with turning on: from 2
  // a press gives 0 and the click alone.
  struct Case {
    int start, kind;
    bool inside;
    int state;
    bool handled, clickSound, onSound;
  } cases[] = {
      {0, kMove, true, 1, true, false, false},   {3, kMove, true, 2, true, false, false},
      {1, kMove, true, 1, true, false, false},   {2, kMove, true, 2, true, false, false},
      {1, kMove, false, 0, false, false, false}, {2, kMove, false, 3, false, false, false},
      {0, kMove, false, 0, false, false, false}, {3, kMove, false, 3, false, false, false},
      {0, kDown, true, 3, true, true, true},     {1, kDown, true, 3, true, true, true},
      {2, kDown, true, 0, true, true, false},    {3, kDown, true, 0, true, true, false},
      {1, kDown, false, 1, false, false, false}, {1, kRightDown, true, 1, false, false, false},
      {1, kUp, true, 1, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "from " << c.start << " event " << c.kind
                                    << (c.inside ? " inside" : " outside"));
    box->SetState(c.start);
    // SetState or the previous case could leave dirt or a playing sound, which would be taken for
    // the result of this event.
    doc.ClearDirty();
    click->Stop();
    on->Stop();
    int x = c.inside ? 25 : 200, y = c.inside ? 35 : 200;
    Event e = c.kind == kMove    ? Motion(x, y)
              : c.kind == kDown  ? Press(x, y)
              : c.kind == kUp    ? Release(x, y)
                                 : Press(x, y, Event::kButtonRight);
    EXPECT_EQ(box->HandleEvent(e), c.handled);
    EXPECT_EQ(box->GetState(), c.state);
    EXPECT_EQ(click->IsPlaying(), c.clickSound);
    EXPECT_EQ(on->IsPlaying(), c.onSound);
    bool repaint = c.state != c.start || (c.kind == kDown && c.handled);
    EXPECT_EQ(TakeDirty(), repaint ? kBounds : Rect());
  }
}

TEST_F(CheckBoxTest, HitAreaFollowsTheBoundsUntilSet) {
  EXPECT_EQ(box->GetHitRect(), Rect(0, 0, 40, 20));
  box->SetBounds(20, 30, 80, 10, true);
  EXPECT_EQ(box->GetHitRect(), Rect(0, 0, 80, 10));
  // Bounds of 80 by 10 at 20, 30 take in x 20 to 99 and y 30 to 39; 100 and 40 are already
  // outside.
  EXPECT_TRUE(box->HandleEvent(Motion(99, 39)));
  EXPECT_FALSE(box->HandleEvent(Motion(100, 39)));
  EXPECT_FALSE(box->HandleEvent(Motion(50, 40)));

  box->SetHitRect(-10, 0, 5, 5);  // a label area left of the box
  box->SetBounds(100, 100, 200, 200, true);
  EXPECT_TRUE(box->HasHitRect());
  EXPECT_EQ(box->GetHitRect(), Rect(-10, 0, 5, 5));
  EXPECT_FALSE(box->HandleEvent(Press(150, 150)));  // inside the bounds only
  EXPECT_EQ(box->GetState(), CheckBox::kOff);
  // The hit area starts at 100 - 10, so it covers x 90 to 94 and y 100 to 104 of the document.
  EXPECT_TRUE(box->HandleEvent(Press(94, 104)));
  EXPECT_EQ(box->GetState(), CheckBox::kOn);
  EXPECT_FALSE(box->HandleEvent(Press(95, 104)));

  CheckBox quiet;  // no sounds: toggles in silence
  quiet.SetBounds(0, 0, 10, 10, true);
  EXPECT_TRUE(quiet.HandleEvent(Press(5, 5)));
  EXPECT_EQ(quiet.GetState(), CheckBox::kOn);
}

TEST_F(CheckBoxTest, DrawsTheStateTextureMovedByTheStateOffset) {
  Texture* off = MakeTexture(64, 64);
  Texture* on = MakeTexture(64, 64);
  box->SetTexture(CheckBox::kOff, off);
  box->SetTexture(CheckBox::kOn, on);
  box->SetTexture(4, on);  // ignored
  EXPECT_EQ(box->GetTexture(4), nullptr);
  box->SetStateOffset(CheckBox::kOn, 2, 3);
  int x = -1, y = -1;
  box->GetStateOffset(CheckBox::kOn, &x, &y);
  EXPECT_EQ(x * 10 + y, 23);
  std::vector<RecordedDraw> draws = DrawAlone(*box);
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].texture, off->GetSurface());
  EXPECT_EQ(draws[0].command.vertex[0].x, 20);
  // The part drawn ends at the box's size, 40 by 20, not at the texture's 64 by 64.
  EXPECT_EQ(draws[0].command.vertex[1].u, 40);
  EXPECT_EQ(draws[0].command.vertex[1].v, 20);
  box->SetState(CheckBox::kOn);
  draws = DrawAlone(*box);
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].texture, on->GetSurface());
  EXPECT_EQ(draws[0].command.vertex[0].x, 22);
  EXPECT_EQ(draws[0].command.vertex[0].y, 33);
  box->SetState(CheckBox::kOffHover);  // no texture for this state
  EXPECT_TRUE(DrawAlone(*box).empty());

  // A copy shares the texture pointers and keeps the hit area, but its own bounds start empty.
  CheckBox copy(*box);
  EXPECT_EQ(copy.GetType(), kTypeCheckBox);
  EXPECT_EQ(copy.GetTexture(CheckBox::kOn), on);
  EXPECT_EQ(copy.GetStoredBounds(), Rect());
  EXPECT_EQ(copy.GetHitRect(), Rect(0, 0, 40, 20));
}

}  // namespace
