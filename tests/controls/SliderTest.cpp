/*
 * Drives a slider through SetValue and through pointer events and checks the knob, the value, the
 * repainted area and the click sound that follow. The fixture puts one slider into a document,
 * where a change shows up as a dirty rectangle, while drags also append to the slider's own list
 * of values. A drag begins with a press on the knob; later motions place the knob at the pointer
 * minus the grip taken by that press.
 */
#include <climits>
#include <cmath>
#include <vector>

#include "SoundControls.h"
#include "framework/controls/Slider.h"

namespace {

// Counts the value reports of drags.
class CountingSlider : public Slider {
 public:
  // GetValue is read inside the callback, so the list also shows that the new value is stored
  // before the report goes out.
  void OnValueChanged() override { values.push_back(GetValue()); }
  std::vector<int> values;
};

// A slider at 50, 100, 200 by 20 with a 200-pixel track and 20-pixel knobs:
// the knob travels 180 pixels.
class SliderTest : public SoundControlsFixture {
 protected:
  void SetUp() override {
    SoundControlsFixture::SetUp();
    slider = new CountingSlider;
    doc.AddChild(slider);
    slider->SetBounds(50, 100, 200, 20, true);
    track = MakeTexture(200, 20);
    slider->SetBackTexture(track);
    for (int i = 0; i < 3; ++i) {
      knobs[i] = MakeTexture(20, 20);
      slider->SetKnobTexture(knobs[i], i);
    }
    slider->SetRange(0, 100);
    doc.ClearDirty();
  }

  // Presses the knob 5 pixels right of its left edge.
  void Grab() {
    // The rectangle is read at the call, so the press lands wherever the knob is now. The 5 pixels
    // become the grip that a drag subtracts: pointer 145 gives 145 - 50 - 5 = 90.
    Rect k = slider->GetKnobRect();
    ASSERT_TRUE(slider->HandleEvent(Press(k.x + 5, k.y + 5)));
  }

  CountingSlider* slider = nullptr;
  Texture* track = nullptr;
  Texture* knobs[3] = {};
};

TEST(RoundToIntTest, TruncatesAndRoundsUpFromAHalf) {
  struct Case {
    float in;
    int out;
  } cases[] = {{2.5f, 3},  {2.49f, 2},   {0.0f, 0},     {-2.5f, -2},     {-2.7f, -2},
               {NAN, 0},   {1e20f, INT_MAX}, {-1e20f, INT_MIN}, {INFINITY, INT_MAX}};
  // The results equal adding a half and dropping the fraction: -2.7 + 0.5 = -2.2 gives -2. NaN
  // gives 0, and values beyond int stop at its limits, where a bare cast would be undefined.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(RoundToInt(c.in), c.out);
  }
}

TEST_F(SliderTest, SetValueClampsAndPlacesTheKnob) {
  struct Case {
    int min, max, set, value, knob;
  } cases[] = {{0, 100, 50, 50, 90},   {0, 100, 150, 100, 180}, {0, 100, -5, 0, 0},
               {10, 20, 10, 10, 0},    {10, 20, 20, 20, 180},   {10, 20, 15, 15, 90},
               {7, 7, 9, 7, 0},        {INT_MIN, INT_MAX, 0, 0, 90}};
  // In 10..20 the value 15 lies at (15 - 10) * 180 / 10 = 90. The range 7..7 has no span to divide
  // by and puts the knob at 0; INT_MIN..INT_MAX has a span that does not fit in an int.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " set " << c.set);
    slider->SetRange(c.min, c.max);
    doc.ClearDirty();
    slider->SetValue(c.set);
    EXPECT_EQ(slider->GetValue(), c.value);
    EXPECT_EQ(slider->GetKnobPosition(), c.knob);
    EXPECT_EQ(slider->GetKnobRect(), Rect(50 + c.knob, 100, 20, 20));
    EXPECT_EQ(TakeDirty(), Rect(50, 100, 200, 20));
  }
  EXPECT_TRUE(slider->values.empty());  // only drags report
}

TEST_F(SliderTest, SmoothDragFollowsThePointerWithinTheTrack) {
  Grab();
  EXPECT_EQ(slider->GetKnobState(), Slider::kKnobDragged);
  struct Case {
    int pointer, knob, value;
  } cases[] = {{55 + 90, 90, 50}, {55 + 1, 1, 1}, {10, 0, 0}, {600, 180, 100}, {55 + 45, 45, 25}};
  // Pointer 56 puts the knob at 1, and 1 * 100 / 180 = 0.56 rounds to value 1. The knob stays at
  // pixel 1, although value 1 itself lies at 1.8. Pointers 10 and 600 are held at the ends of the
  // track.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pointer);
    doc.ClearDirty();
    // y is 300, below the slider: a grabbed knob follows the pointer even there.
    EXPECT_TRUE(slider->HandleEvent(Motion(c.pointer, 300, true)));
    EXPECT_EQ(slider->GetKnobPosition(), c.knob);
    EXPECT_EQ(slider->GetValue(), c.value);
    EXPECT_EQ(TakeDirty(), Rect(50, 100, 200, 20));
  }
  EXPECT_EQ(slider->values, (std::vector<int>{50, 1, 0, 100, 25}));
}

TEST_F(SliderTest, DiscreteDragSnapsToWholeSteps) {
  slider->SetType(Slider::kDiscrete);
  slider->SetRange(0, 4);  // 45 pixels a step
  slider->SetValue(0);
  Grab();
  struct Case {
    int x, knob, value;  // x: the knob's wanted left edge on the track
  } cases[] = {{0, 0, 0},     {22, 0, 0},     {23, 45, 1},   {67, 45, 1},    {68, 90, 2},
               {120, 135, 3}, {180, 180, 4},  {400, 180, 4}, {-55, 0, 0}};
  // The wanted edge is divided by the 45-pixel step and rounded: 22 / 45 = 0.49 stays at step 0,
  // 23 / 45 = 0.51 goes to step 1, which puts the knob at 45 rather than 23.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_TRUE(slider->HandleEvent(Motion(50 + 5 + c.x, 110, true)));
    EXPECT_EQ(slider->GetKnobPosition(), c.knob);
    EXPECT_EQ(slider->GetValue(), c.value);
  }
  slider->SetRange(3, 3);  // a single value: everything snaps to it at the left
  EXPECT_TRUE(slider->HandleEvent(Motion(200, 110, true)));
  EXPECT_EQ(slider->GetKnobPosition(), 0);
  EXPECT_EQ(slider->GetValue(), 3);
}

TEST_F(SliderTest, KnobStatesAndTheClickSound) {
  Sfx* click = MakeSound();
  slider->SetSfx(0, click);
  slider->SetSfx(1, nullptr);  // no such slot
  EXPECT_EQ(slider->GetSfx(0), click);
  EXPECT_EQ(slider->GetSfx(1), nullptr);
  struct Step {
    const char* name;
    Event event;
    bool handled;
    int knobState;
    bool dirty;
  } steps[] = {
      {"move onto the knob", Motion(60, 110), true, 1, true},
      // Every motion repaints the slider, whether its knob state changed or not.
      {"move along the knob", Motion(62, 112), true, 1, true},
      {"move off it", Motion(150, 110), false, 0, true},
      {"move elsewhere", Motion(300, 300), false, 0, true},
      {"release without a drag", Release(60, 110), false, 0, false},
      {"press beside the knob", Press(150, 110), false, 0, false},
      {"right press on the knob", Press(60, 110, Event::kButtonRight), false, 0, false},
      {"press on the knob", Press(60, 110), true, 2, true},
      {"release outside after a drag", Release(60, 200), true, 0, true},
      {"press again", Press(60, 110), true, 2, true},
      {"release on the knob", Release(60, 110), true, 1, true},
  };
  // The steps build on each other: the state one leaves is where the next begins, so their order
  // matters. States 0, 1 and 2 are normal, hover and dragged.
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    // A click still sounding from an earlier press would hide whether this step played one.
    click->Stop();
    doc.ClearDirty();
    EXPECT_EQ(slider->HandleEvent(s.event), s.handled);
    EXPECT_EQ(slider->GetKnobState(), s.knobState);
    EXPECT_EQ(TakeDirty(), s.dirty ? Rect(50, 100, 200, 20) : Rect());
    bool pressed = s.event.type == Event::kMouseButtonDown && s.handled;
    EXPECT_EQ(click->IsPlaying(), pressed);
  }
  CountingSlider quiet;  // no sound set: a knob press plays nothing
  // State 0 needs a texture so that the knob has a size for the press at 5,5 to hit.
  quiet.SetKnobTexture(knobs[0], 0);
  quiet.SetKnobTexture(knobs[2], 2);
  EXPECT_TRUE(quiet.HandleEvent(Press(5, 5)));
}

TEST_F(SliderTest, KnobRectUsesTheCurrentStatesTextureAndDrawAddsOffsets) {
  Texture* wide = MakeTexture(30, 24);
  slider->SetKnobTexture(wide, Slider::kKnobHover);
  slider->SetKnobTexture(wide, 3);  // ignored
  EXPECT_EQ(slider->GetKnobTexture(3), nullptr);
  slider->SetValue(50);  // range 180 in the normal state
  slider->HandleEvent(Motion(60 + 90, 110));
  EXPECT_EQ(slider->GetKnobState(), Slider::kKnobHover);
  // The position 90 was worked out with the 20-pixel knob and stays; the hover texture changes the
  // size alone.
  EXPECT_EQ(slider->GetKnobRect(), Rect(140, 100, 30, 24));

  doc.ClearDirty();
  slider->SetKnobOffset(1, 2);
  slider->SetBackOffset(-3, -4);
  EXPECT_EQ(TakeDirty(), Rect());  // offsets alone repaint nothing
  int x = 0, y = 0;
  slider->GetKnobOffset(&x, &y);
  EXPECT_EQ(x * 10 + y, 12);
  slider->GetBackOffset(&x, nullptr);
  EXPECT_EQ(x, -3);
  std::vector<RecordedDraw> draws = DrawAlone(*slider);
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(draws[0].texture, track->GetSurface());
  EXPECT_EQ(draws[0].command.vertex[0].x, 47);
  EXPECT_EQ(draws[0].command.vertex[0].y, 96);
  EXPECT_EQ(draws[0].command.vertex[1].u, 200);
  EXPECT_EQ(draws[0].command.vertex[1].v, 20);
  EXPECT_EQ(draws[1].texture, wide->GetSurface());
  EXPECT_EQ(draws[1].command.vertex[0].x, 141);
  EXPECT_EQ(draws[1].command.vertex[0].y, 102);
  EXPECT_EQ(draws[1].command.vertex[1].u, 30);
  EXPECT_EQ(draws[1].command.vertex[1].v, 24);

  CountingSlider copy(*slider);
  // The cast reaches Node's type code, since Slider's own GetType answers smooth or discrete.
  EXPECT_EQ(static_cast<Node&>(copy).GetType(), kTypeSlider);
  EXPECT_EQ(copy.GetType(), Slider::kSmooth);
  EXPECT_EQ(copy.GetKnobPosition(), 90);
  EXPECT_EQ(copy.GetStoredBounds(), Rect());
  Slider bare;  // no textures: everything measures 0
  bare.SetRange(0, 10);
  bare.SetValue(5);
  EXPECT_EQ(bare.GetKnobPosition(), 0);
  EXPECT_TRUE(DrawAlone(bare).empty());
  Slider derived(200);
  EXPECT_EQ(static_cast<Node&>(derived).GetType(), 200u);
}

TEST_F(SliderTest, DragWithoutTrackRoomStaysAtTheStart) {
  slider->SetBackTexture(knobs[0]);  // track as wide as the knob: no room
  slider->SetValue(60);
  EXPECT_EQ(slider->GetKnobPosition(), 0);
  Grab();
  EXPECT_TRUE(slider->HandleEvent(Motion(300, 110, true)));
  EXPECT_EQ(slider->GetKnobPosition(), 0);
  // With no travel a position cannot tell values apart, so the drag replaces 60 by the minimum.
  EXPECT_EQ(slider->GetValue(), 0);
}

}  // namespace
