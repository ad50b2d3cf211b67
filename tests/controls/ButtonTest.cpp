/*
 * Drives a Button inside a document with made-up mouse events and checks its state, clicks,
 * sounds, repaint area and draw commands. Events change the state at once, but a click is only
 * noted and reaches OnClick from a later Update, once the button has been painted and no fade is
 * running. The Frame helper therefore paints before it updates. The document gathers the dirty
 * area across calls, so tests clear or take it before measuring the next change.
 */
#include <vector>

#include "SoundControls.h"
#include "framework/controls/Button.h"
#include "framework/core/EventTraverser.h"

namespace {

// Counts the clicks delivered.
class CountingButton : public Button {
 public:
  void OnClick() override { ++clicks; }
  int clicks = 0;
};

// The button sits at 10, 10, 100 by 40 in the document.
const Rect kBounds(10, 10, 100, 40);
// The button covers x from 10 to 110 and y from 10 to 50, so 50, 30 lies well inside and 300, 300
// well outside.
const int kInX = 50, kInY = 30, kOutX = 300, kOutY = 300;

// Puts one CountingButton in the fixture's document, in its normal state and with nothing dirty.
class ButtonTest : public SoundControlsFixture {
 protected:
  void SetUp() override {
    SoundControlsFixture::SetUp();
    button = new CountingButton;
    doc.AddChild(button);
    button->SetBounds(kBounds.x, kBounds.y, kBounds.width, kBounds.height, true);
    // Adding and placing the button may dirty the document; clearing here lets the first TakeDirty
    // of a test report only what the test did.
    doc.ClearDirty();
  }

  // One frame: paint, then update.
  void Frame(float seconds = 0.033f) {
    // The paint must come first: an update delivers a click only after the button has been drawn
    // since the release.
    DrawAlone(*button);
    button->Update(seconds);
  }

  CountingButton* button = nullptr;
};

// A key press, to show that the button leaves keyboard events unhandled and keeps its state.
Event Key() {
  Event e;
  e.type = Event::kKeyDown;
  e.key = {0, 1, 'a', 0, 'a'};
  return e;
}

// In the table 0 is normal, 1 hover, 2 pressed with the pointer inside, 3 pressed with the pointer
// dragged outside and 4 disabled. Only a left release inside from state 2 clicks. State 4 neither
// changes nor handles the mouse events tried on it.
TEST_F(ButtonTest, EachEventMovesTheStateMachine) {
  enum { kMove, kDrag, kDown, kUp, kRightDown, kRightUp, kKey };
  // Row {3, kDrag, true, 2, true, false} reads: dragging back inside from state 3 returns to 2, is
  // handled and does not click. Handled is not the same as changed: a release inside at hover is
  // handled though the state stays 1.
  struct Case {
    int start, kind;
    bool inside;
    int state;
    bool handled, click;
  } cases[] = {
      {0, kMove, true, 1, true, false},    {0, kMove, false, 0, false, false},
      {1, kMove, true, 1, false, false},   {1, kMove, false, 0, true, false},
      {2, kMove, true, 2, false, false},   {3, kMove, true, 3, false, false},
      {2, kDrag, false, 3, true, false},   {2, kDrag, true, 2, false, false},
      {3, kDrag, true, 2, true, false},    {3, kDrag, false, 3, false, false},
      {0, kDrag, true, 0, false, false},   {1, kDrag, false, 1, false, false},
      {1, kDown, true, 2, true, false},    {1, kDown, false, 1, false, false},
      {0, kDown, true, 0, false, false},   {1, kRightDown, true, 1, false, false},
      {2, kUp, true, 1, true, true},       {2, kUp, false, 0, true, false},
      {3, kUp, true, 1, true, false},      {3, kUp, false, 0, true, false},
      {0, kUp, true, 1, true, false},      {0, kUp, false, 0, false, false},
      {1, kUp, false, 0, true, false},     {1, kUp, true, 1, true, false},
      {2, kRightUp, true, 2, false, false}, {1, kKey, true, 1, false, false},
      {4, kMove, true, 4, false, false},   {4, kDown, true, 4, false, false},
      {4, kUp, true, 4, false, false},     {4, kUp, false, 4, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "from " << c.start << " event " << c.kind
                                    << (c.inside ? " inside" : " outside"));
    button->SetState(c.start);
    // Forcing the start state can itself dirty the button, which must not count as the event's
    // repaint.
    doc.ClearDirty();
    int x = c.inside ? kInX : kOutX, y = c.inside ? kInY : kOutY;
    Event e;
    switch (c.kind) {
      case kMove: e = Motion(x, y); break;
      case kDrag: e = Motion(x, y, true); break;
      case kDown: e = Press(x, y); break;
      case kUp: e = Release(x, y); break;
      case kRightDown: e = Press(x, y, Event::kButtonRight); break;
      case kRightUp: e = Release(x, y, Event::kButtonRight); break;
      default: e = Key(); break;
    }
    EXPECT_EQ(button->HandleEvent(e), c.handled);
    EXPECT_EQ(button->GetState(), c.state);
    // A state change repaints the button and nothing else; no change, nothing.
    EXPECT_EQ(TakeDirty(), c.state != c.start ? kBounds : Rect());
    // Read after the event, so a click sent straight from HandleEvent would give a difference of 0
    // and fail the row. The frame that follows also uses up the pending click before the next row.
    int before = button->clicks;
    Frame();
    EXPECT_EQ(button->clicks - before, c.click ? 1 : 0);
  }
}

TEST_F(ButtonTest, ClickSequences) {
  // A press outside does not arm the button, so dragging in leaves state 0 and the release only
  // brings hover. Two full clicks before an update are delivered as one, because the button
  // remembers that it was clicked, not how often.
  struct Case {
    const char* name;
    std::vector<Event> events;
    int state, clicks;
  } cases[] = {
      {"press outside, move in, release inside",
       {Press(kOutX, kOutY), Motion(kInX, kInY, true), Release(kInX, kInY)}, 1, 0},
      {"press inside, out and back, release",
       {Motion(kInX, kInY), Press(kInX, kInY), Motion(kOutX, kOutY, true),
        Motion(kInX, kInY, true), Release(kInX, kInY)},
       1, 1},
      {"press inside, release outside",
       {Motion(kInX, kInY), Press(kInX, kInY), Motion(kOutX, kOutY, true),
        Release(kOutX, kOutY)},
       0, 0},
      {"two clicks before an update",
       {Motion(kInX, kInY), Press(kInX, kInY), Release(kInX, kInY), Press(kInX, kInY),
        Release(kInX, kInY)},
       1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    button->SetState(0);
    button->clicks = 0;
    for (const Event& e : c.events) button->HandleEvent(e);
    EXPECT_EQ(button->GetState(), c.state);
    // The second frame would reveal a click that was queued or delivered twice.
    Frame();
    Frame();
    EXPECT_EQ(button->clicks, c.clicks);
  }
}

TEST_F(ButtonTest, ClickWaitsForThePaintAndForTheFade) {
  button->HandleEvent(Motion(kInX, kInY));
  button->HandleEvent(Press(kInX, kInY));
  button->HandleEvent(Release(kInX, kInY));
  button->Update(0.033f);  // not painted yet
  // Updates alone neither deliver the pending click nor lose it; the next painted frame still
  // brings it.
  button->Update(0.033f);
  EXPECT_EQ(button->clicks, 0);
  Frame();
  EXPECT_EQ(button->clicks, 1);

  // The fade lasts 0.5 seconds, so two frames of 0.25 end it. The click made meanwhile is held
  // through both, even through the update that finishes the fade, and arrives one frame later. An
  // alpha of 0 does not stop it.
  button->FadeAlpha(0.0f, 0.5f);
  button->HandleEvent(Press(kInX, kInY));
  button->HandleEvent(Release(kInX, kInY));
  Frame(0.25f);
  EXPECT_EQ(button->clicks, 1);
  Frame(0.25f);  // this update ends the fade
  EXPECT_TRUE(button->IsFadeDone());
  EXPECT_EQ(button->GetAlpha(), 0.0f);
  EXPECT_EQ(button->clicks, 1);
  Frame();
  EXPECT_EQ(button->clicks, 2);
}

TEST_F(ButtonTest, RollOverAndClickSoundsPlay) {
  Sfx* click = MakeSound();
  Sfx* roll = MakeSound();
  button->SetSfx(Button::kSfxClick, click);
  button->SetSfx(Button::kSfxRollOver, roll);
  button->SetSfx(2, click);  // no such slot
  EXPECT_EQ(button->GetSfx(2), nullptr);
  EXPECT_EQ(button->GetSfx(0), click);
  EXPECT_EQ(button->GetSfx(1), roll);
  // Entering the button starts the roll-over sound only; the click sound starts on the press, not
  // on the release.
  button->HandleEvent(Motion(kInX, kInY));
  EXPECT_TRUE(roll->IsPlaying());
  EXPECT_FALSE(click->IsPlaying());
  button->HandleEvent(Press(kInX, kInY));
  EXPECT_TRUE(click->IsPlaying());

  CountingButton quiet;  // no sounds set: nothing to play, nothing breaks
  quiet.SetBounds(0, 0, 10, 10, true);
  EXPECT_TRUE(quiet.HandleEvent(Motion(5, 5)));
  EXPECT_TRUE(quiet.HandleEvent(Press(5, 5)));
}

TEST_F(ButtonTest, DrawsTheStateTextureAndTheCentredCaption) {
  Texture* hover = MakeTexture(120, 60);
  button->SetTexture(Button::kHover, hover);
  button->SetTexture(7, hover);  // ignored
  EXPECT_EQ(button->GetTexture(7), nullptr);
  button->SetFont(&font);
  button->SetCaption("a");
  button->SetCaptionOffset(3, 4);
  button->SetStateCaptionOffset(Button::kHover, 10, 20);

  // State 0 has no texture: only the caption, anchored at the centre.
  std::vector<RecordedDraw> draws = DrawAlone(*button);
  ASSERT_EQ(draws.size(), 1u);
  Canvas canvas(&target);
  canvas.SetClip(0, 0, 800, 600);
  canvas.SetFont(&font);
  canvas.SetTextAlign(1);
  canvas.SetTextVAlign(2);
  driver.draws.clear();
  // Draws the same caption through a separate canvas to get the expected position without knowing
  // the glyph layout. The anchor is 10 + 49 + 3 = 62 and 10 + 19 + 4 = 33, where 49 and 19 are one
  // less than half of 100 and 40.
  canvas.DrawTextLines("a", 10 + 49 + 3, 10 + 19 + 4);
  ASSERT_EQ(driver.draws.size(), 1u);
  EXPECT_EQ(draws[0].command.vertex[0].x, driver.draws[0].command.vertex[0].x);
  EXPECT_EQ(draws[0].command.vertex[0].y, driver.draws[0].command.vertex[0].y);
  // Kept as a copy because draws is overwritten by the hover drawing below.
  const RecordedDraw caption0 = draws[0];

  button->SetState(Button::kHover);
  draws = DrawAlone(*button);
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(draws[0].texture, hover->GetSurface());
  EXPECT_EQ(draws[0].command.vertex[0].x, 10);
  EXPECT_EQ(draws[0].command.vertex[0].y, 10);
  // The texture is 120 by 60 but only its first 100 by 40 texels are used: it is cut to the
  // bounds, not scaled.
  EXPECT_EQ(draws[0].command.vertex[1].u, 100);  // the bounds' size of the texture
  EXPECT_EQ(draws[0].command.vertex[1].v, 40);
  // The state's offset adds to the common one, so hover moves the caption by 3 + 10 and 4 + 20 in
  // all.
  EXPECT_EQ(draws[1].command.vertex[0].x, caption0.command.vertex[0].x + 10);
  EXPECT_EQ(draws[1].command.vertex[0].y, caption0.command.vertex[0].y + 20);
}

TEST_F(ButtonTest, TextAlphaFollowsDisablingAndTheFade) {
  button->SetFont(&font);
  button->SetCaption("a");
  // Disabling dims the caption to 153, which is 0.6 of 255, and leaving that state restores it in
  // full.
  struct Case {
    const char* name;
    int state;
    int textAlpha;
  } cases[] = {{"disabled", 4, 153}, {"enabled again", 0, 255}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    doc.ClearDirty();
    button->SetState(c.state);
    EXPECT_EQ(TakeDirty(), kBounds);
    Canvas canvas(&target);
    canvas.SetClip(0, 0, 800, 600);
    button->Draw(&canvas);
    EXPECT_EQ(canvas.GetTextAlpha(), c.textAlpha);
  }
  button->FadeAlpha(0.0f, 1.0f);
  button->Update(0.5f);  // step 0.5 / 0.5: at the target, the fade not yet over
  EXPECT_FALSE(button->IsFadeDone());
  Canvas canvas(&target);
  canvas.SetClip(0, 0, 800, 600);
  button->Draw(&canvas);
  EXPECT_EQ(canvas.GetTextAlpha(), 0);  // during a fade the caption follows the alpha
  button->Update(0.5f);
  // Once the fade is over the caption uses its own alpha again: 0.5 * 255 = 127.5 is cut to 127,
  // although the button's alpha is still 0.
  button->SetTextAlpha(0.5f);
  button->Draw(&canvas);
  EXPECT_EQ(canvas.GetTextAlpha(), 127);
}

TEST_F(ButtonTest, AlphaReachesEveryStateTexture) {
  Texture* textures[5];
  for (int i = 0; i < 5; ++i) {
    textures[i] = MakeTexture(10, 10);
    button->SetTexture(i, textures[i]);
  }
  Texture empty;
  // Replaces the third texture, which is why the loop below leaves out index 2. SetAlpha has to
  // pass over it and still reach slots 3 and 4.
  button->SetTexture(2, &empty);  // without a surface: skipped
  doc.ClearDirty();
  // Rows build on each other: alpha is clamped to 0..1, and a repaint follows only if the stored
  // value changes. So 1.0 on a new button dirties nothing, while 7.0 does, as the row before left
  // 0.
  struct Case {
    float set, stored;
    int surface;
    bool dirty;
  } cases[] = {{1.0f, 1.0f, 255, false}, {0.5f, 0.5f, 127, true}, {-2.0f, 0.0f, 0, true},
               {7.0f, 1.0f, 255, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set);
    button->SetAlpha(c.set);
    EXPECT_EQ(button->GetAlpha(), c.stored);
    for (int i : {0, 1, 3, 4}) EXPECT_EQ(textures[i]->GetAlpha(), c.surface);
    EXPECT_EQ(TakeDirty(), c.dirty ? kBounds : Rect());
  }
  // A fade to the present alpha is done at once, whatever its duration, and needs no update.
  button->FadeAlpha(1.0f, 1.0f);  // already there
  EXPECT_TRUE(button->IsFadeDone());
  EXPECT_EQ(TakeDirty(), Rect());
  Frame();
  EXPECT_EQ(TakeDirty(), Rect());  // an idle button repaints nothing
}

TEST_F(ButtonTest, FontsOffsetsAndCopies) {
  Font other;
  button->SetFont(&font);
  // SetFont reached the normal state as well; this replaces the font for the pushed state alone.
  button->SetStateFont(Button::kPushed, &other);
  EXPECT_EQ(button->GetStateFont(Button::kNormal), &font);
  EXPECT_EQ(button->GetStateFont(Button::kPushed), &other);
  EXPECT_EQ(button->GetStateFont(5), nullptr);
  EXPECT_EQ(button->GetStateFont(-1), nullptr);
  int x = -1, y = -1;
  button->SetStateCaptionOffset(Button::kDisabled, 4, 5);
  // Either out pointer may be null, so each call fetches one value: 4 and 5, which add up to 9.
  button->GetStateCaptionOffset(Button::kDisabled, &x, nullptr);
  button->GetStateCaptionOffset(Button::kDisabled, nullptr, &y);
  EXPECT_EQ(x + y, 9);
  button->GetStateCaptionOffset(9, &x, &y);  // bad state: outs untouched
  EXPECT_EQ(x + y, 9);
  doc.ClearDirty();
  button->SetCaption("new");
  button->SetFont(&other);
  EXPECT_EQ(TakeDirty(), Rect());  // shown at the next repaint

  // Leaves the button at hover with a click pending, so the copies below are taken from a button
  // that still owes one.
  button->HandleEvent(Motion(kInX, kInY));
  button->HandleEvent(Press(kInX, kInY));
  button->HandleEvent(Release(kInX, kInY));
  CountingButton copy;
  // The cast picks Button's own assignment, leaving the copy's click counter out of it.
  static_cast<Button&>(copy) = *button;
  Button built(*button);
  EXPECT_EQ(built.GetType(), kTypeButton);
  EXPECT_EQ(built.GetStoredBounds(), Rect());  // a fresh control part
  EXPECT_EQ(built.GetCaption(), "new");
  EXPECT_EQ(built.GetStateFont(Button::kPushed), &other);
  // Paint and update are just what would deliver a pending click, had the assignment carried it
  // over. The state does carry over, as the hover check shows.
  DrawAlone(copy);
  copy.Update(0.033f);
  EXPECT_EQ(copy.clicks, 0);  // a copy has not been clicked
  EXPECT_EQ(copy.GetState(), Button::kHover);
  EXPECT_FALSE(button->UpdateCursor(nullptr));
}

// Both buttons cover the same area. The one added later gets the event first, and since it handles
// the motion the walk ends there and the lower button never reaches hover.
TEST_F(ButtonTest, EventWalkStopsAtTheButtonThatHandles) {
  CountingButton* top = new CountingButton;
  doc.AddChild(top);
  top->SetBounds(kBounds.x, kBounds.y, kBounds.width, kBounds.height, true);
  EventTraverser walk(Motion(kInX, kInY));
  walk.TraverseIfValid(&doc);
  EXPECT_EQ(top->GetState(), Button::kHover);
  EXPECT_EQ(button->GetState(), Button::kNormal);
}

}  // namespace
