/*
 * Checks the image control: cutting a texture into cells, stepping through them in time, fading,
 * turning, copying and its place in the event walk. The cell count comes from the texture, cell
 * size and origin, and the stepping and drawing tests build on it. Update drives both animation
 * and fades, and tests tell a repaint from an idle step by taking the dirty region after it. The
 * last tests send motion through nested containers and use a recording image to see what arrives,
 * and with which coordinates.
 */
#include <cmath>
#include <cstdlib>
#include <set>
#include <vector>

#include "ControlsFixture.h"
#include "framework/controls/Image.h"
#include "framework/controls/Label.h"
#include "framework/core/Container.h"
#include "framework/core/EventTraverser.h"
#include "framework/core/Group.h"
#include "framework/core/UpdateTraverser.h"

namespace {

// Counts the ends of animation passes.
class CountingImage : public Image {
 public:
  // NextFrame calls this hook when a pass is over, so a test can tell on which step that happens.
  void OnCycleEnd() override { ++cycleEnds; }
  int cycleEnds = 0;
};

class ImageControlTest : public ControlsFixture {
 protected:
  // An image of the document at 10, 20, 64 by 64.
  template <typename T = Image>
  T* AddImage() {
    // The clear comes after adding and placing, so later dirt comes from the test. Setting a
    // texture dirties the image again, which is why several tests clear once more.
    T* image = new T();
    doc.AddChild(image);
    image->SetBounds(10, 20, 64, 64, true);
    doc.ClearDirty();
    return image;
  }
};

// The count is the whole cells across times the whole cells down, measured from the origin. At
// first 256 / 64 = 4 by 64 / 64 = 1 gives 4; with the origin at 64 it is (256 - 64) / 64 = 3.
// SetTexture and SetFrameSize recount, SetFrameOrigin does not.
TEST_F(ImageControlTest, FrameCountFollowsTextureFrameSizeAndOrigin) {
  Texture* strip = MakeTexture(256, 64);
  Texture empty;
  Image image;
  image.SetFrameSize(64, 64);
  image.SetTexture(strip);
  EXPECT_EQ(image.GetFrameCount(), 4);
  image.SetFrameOrigin(64, 0);
  EXPECT_EQ(image.GetFrameCount(), 4);  // the origin alone does not recount
  image.SetTexture(strip);
  EXPECT_EQ(image.GetFrameCount(), 3);
  image.SetFrameSize(100, 30);
  EXPECT_EQ(image.GetFrameCount(), 2);  // (192 / 100) x (64 / 30)

  // With no cell size set, the first texture gives its own size, so the whole picture is one cell.
  Image whole;
  whole.SetTexture(strip);
  EXPECT_EQ(whole.GetFrameWidth(), 256);
  EXPECT_EQ(whole.GetFrameHeight(), 64);
  EXPECT_EQ(whole.GetFrameCount(), 1);

  // A texture without a surface and a null texture both give a count of 0, and drawing must then
  // send nothing.
  Image broken;
  broken.SetTexture(&empty);
  EXPECT_EQ(broken.GetFrameCount(), 0);
  EXPECT_TRUE(DrawAlone(broken).empty());
  broken.SetTexture(nullptr);
  EXPECT_EQ(broken.GetFrameCount(), 0);
  EXPECT_TRUE(DrawAlone(broken).empty());
}

TEST_F(ImageControlTest, NextFrameInEachDirectionAndLoopMode) {
  // Going forward, a pass ends on the step beyond the last frame; going backward, it ends on
  // reaching frame 0. So ping-pong shows frame 2 twice, turning on the second showing, but frame 0
  // once: 1, 2, 2, 1, 0, 1, with ends counted at the third and fifth steps. A single frame has no
  // passes to end.
  struct Case {
    const char* name;
    int count, direction, loop, start;
    std::vector<int> frames;     // after each step
    std::vector<int> cycleEnds;  // running count after each step
  } cases[] = {
      {"forward wrap", 3, 0, 0, 0, {1, 2, 0, 1, 2, 0}, {0, 0, 1, 1, 1, 2}},
      {"backward wrap", 3, 1, 0, 2, {1, 0, 2, 1, 0}, {0, 1, 1, 1, 2}},
      {"ping-pong", 3, 0, 1, 0, {1, 2, 2, 1, 0, 1, 2, 2}, {0, 0, 1, 1, 2, 2, 2, 3}},
      {"single frame", 1, 0, 0, 0, {0, 0}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CountingImage image;
    image.SetFrameSize(10, 10);
    // Cells of 10 by 10 in a strip of 10 * count pixels give exactly count frames.
    image.SetTexture(MakeTexture(10 * c.count, 10));
    ASSERT_EQ(image.GetFrameCount(), c.count);
    image.SetDirection(c.direction);
    image.SetLoopMode(c.loop);
    image.SetFrame(c.start);
    std::vector<int> frames, ends;
    for (size_t i = 0; i < c.frames.size(); ++i) {
      image.NextFrame();
      frames.push_back(image.GetFrame());
      ends.push_back(image.cycleEnds);
    }
    EXPECT_EQ(frames, c.frames);
    EXPECT_EQ(ends, c.cycleEnds);
  }
}

TEST_F(ImageControlTest, UpdateStepsWholeIntervalsAndKeepsTheRest) {
  Image* image = AddImage();
  image->SetFrameSize(16, 16);
  image->SetTexture(MakeTexture(64, 16));
  image->SetFrameInterval(0.1f);
  doc.ClearDirty();
  // 0.35 holds three intervals of 0.1, which step from 0 to 3 and leave 0.05 for the next update.
  image->Update(0.35f);
  EXPECT_EQ(image->GetFrame(), 3);
  EXPECT_EQ(TakeDirty(), Rect(10, 20, 64, 64));
  // 0.05 + 0.04 is still short of the interval, so the frame stays and nothing is dirtied.
  image->Update(0.04f);
  EXPECT_EQ(image->GetFrame(), 3);
  EXPECT_EQ(TakeDirty(), Rect());
  image->Update(0.02f);  // 0.05 + 0.04 + 0.02 passes the interval
  // The step from frame 3, the last of four, wraps to 0.
  EXPECT_EQ(image->GetFrame(), 0);
}

TEST_F(ImageControlTest, AnIntervalBelowTheTimesResolutionDoesNotHang) {
  Image image;
  image.SetFrameSize(16, 16);
  image.SetTexture(MakeTexture(64, 16));
  // A float near 0.1 cannot show a change as small as 1e-12, so a loop taking such intervals off
  // one at a time would never end. Infinity has the same trouble with an interval of any size. The
  // last update checks that the time kept after it still works.
  image.SetFrameInterval(1e-12f);
  image.Update(0.1f);
  image.Update(INFINITY);
  image.Update(0.1f);
  EXPECT_GE(image.GetFrame(), 0);
  EXPECT_LT(image.GetFrame(), 4);
}

TEST_F(ImageControlTest, FadeCurveEndsExactlyOnTheTargetAndDrivesTheSurfaceAlpha) {
  Texture* texture = MakeTexture(64, 64);
  Image* image = AddImage();
  image->SetTexture(texture);
  doc.ClearDirty();
  // Every update moves alpha towards the target by the share of the duration gone so far: 1 * (1 -
  // 0.25) = 0.75, then 0.75 * (1 - 0.5) = 0.375, then 0.375 * (1 - 0.75) = 0.09375, and at the
  // full second exactly 0. This falls faster than a straight line.
  image->FadeAlpha(0.0f, 1.0f);
  EXPECT_EQ(TakeDirty(), Rect());  // starting a fade paints nothing yet
  struct Step {
    // The surface gets alpha * 255 cut to a whole number: 0.375 gives 95.6, so 95.
    float alpha;
    int surface;
  } steps[] = {{0.75f, 191}, {0.375f, 95}, {0.09375f, 23}, {0.0f, 0}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.alpha);
    image->Update(0.25f);
    EXPECT_FLOAT_EQ(image->GetAlpha(), s.alpha);
    EXPECT_EQ(texture->GetAlpha(), s.surface);
    EXPECT_EQ(TakeDirty(), Rect(10, 20, 64, 64));
  }
  image->Update(0.25f);
  EXPECT_EQ(image->GetAlpha(), 0.0f);
  EXPECT_EQ(TakeDirty(), Rect());  // the fade is over: nothing changes

  image->FadeAlpha(1.0f, 0.0f);  // no duration: nothing starts
  image->Update(0.25f);
  EXPECT_EQ(image->GetAlpha(), 0.0f);
}

TEST_F(ImageControlTest, SetAlphaClampsAndInvalidatesOnlyOnChange) {
  Texture* texture = MakeTexture(64, 64);
  Image* image = AddImage();
  image->SetTexture(texture);
  doc.ClearDirty();
  // The cases run in order, each starting from the alpha the last one stored. NAN is unequal to
  // every number, so it repaints even though 0 is already stored, and it is stored as 0.
  struct Case {
    float set, stored;
    int surface;
    bool dirty;
  } cases[] = {{1.5f, 1.0f, 255, true},  // 1.5 differs from 1.0 before clamping
               {1.0f, 1.0f, 255, false},
               {0.5f, 0.5f, 127, true},
               {0.5f, 0.5f, 127, false},
               {-1.0f, 0.0f, 0, true},
               {NAN, 0.0f, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set);
    image->SetAlpha(c.set);
    EXPECT_EQ(image->GetAlpha(), c.stored);
    EXPECT_EQ(texture->GetAlpha(), c.surface);
    // Taking the dirty region also clears it, so the next case starts clean.
    EXPECT_EQ(!TakeDirty().IsEmpty(), c.dirty);
  }
}

TEST_F(ImageControlTest, RandomDirectionLoopModeAndFrameStayInRange) {
  std::set<int> directions, loops, frames;
  Image image;
  image.SetFrameSize(10, 10);
  image.SetTexture(MakeTexture(40, 10));
  // Direction 2, loop mode 2 and frame -1 each ask for a random choice. Fixed seeds make the run
  // repeatable, and 200 of them are enough to meet every allowed value while the sets show that no
  // other turns up.
  for (unsigned seed = 1; seed <= 200; ++seed) {
    std::srand(seed);
    image.SetDirection(2);
    image.SetLoopMode(2);
    image.SetFrame(-1);
    directions.insert(image.GetDirection());
    loops.insert(image.GetLoopMode());
    frames.insert(image.GetFrame());
  }
  EXPECT_EQ(directions, (std::set<int>{0, 1}));
  EXPECT_EQ(loops, (std::set<int>{0, 1}));
  EXPECT_EQ(frames, (std::set<int>{0, 1, 2, 3}));
  image.SetDirection(7);  // other values are kept as given
  EXPECT_EQ(image.GetDirection(), 7);
}

TEST_F(ImageControlTest, DrawCutsTheCurrentCellOutOfTheGrid) {
  Texture* sheet = MakeTexture(130, 130);  // 2 by 2 cells of 64, 2 pixels spare
  // The cell's corner is the origin plus 64 per column and row: origin 2 and frame 1 give u = 2 +
  // 64 = 66. From origin 100 only 30 pixels are left, less than a cell, and 131 is beyond the
  // sheet, so neither has a cell to draw.
  struct Case {
    int originX, originY, frame;
    int u, v;
    bool drawn;
  } cases[] = {{0, 0, 0, 0, 0, true},     {0, 0, 1, 64, 0, true},   {0, 0, 3, 64, 64, true},
               {2, 2, 1, 66, 2, true},    {100, 0, 0, 0, 0, false}, {131, 0, 0, 0, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.originX << "," << c.originY << " frame " << c.frame);
    Image image;
    image.SetBounds(10, 20, 64, 64, true);
    // The origin goes in before the size and texture, because setting it alone would leave the
    // count as it was.
    image.SetFrameOrigin(c.originX, c.originY);
    image.SetFrameSize(64, 64);
    image.SetTexture(sheet);
    image.SetFrame(c.frame);
    std::vector<RecordedDraw> draws = DrawAlone(image);
    ASSERT_EQ(draws.size(), c.drawn ? 1u : 0u);
    if (!c.drawn) continue;
    const DrawCommand& d = draws[0].command;
    EXPECT_EQ(draws[0].texture, sheet->GetSurface());
    EXPECT_EQ(d.vertex[0].x, 10);
    EXPECT_EQ(d.vertex[0].y, 20);
    EXPECT_EQ(d.vertex[0].u, c.u);
    EXPECT_EQ(d.vertex[0].v, c.v);
    EXPECT_EQ(d.vertex[1].u - d.vertex[0].u, 64);
    EXPECT_EQ(d.vertex[1].v - d.vertex[0].v, 64);
  }
}

TEST_F(ImageControlTest, RotatedCopyIsDrawnOwnedAndReplaced) {
  Texture* texture = MakeTexture(40, 20);
  Image* image = AddImage();
  image->SetTexture(texture);
  doc.ClearDirty();
  // Taken after the source texture exists, so the difference from here on is the rotated copies
  // alone.
  int liveBefore = driver.liveSurfaces;
  image->SetAngle(90.0f);
  EXPECT_EQ(TakeDirty(), Rect());  // turning alone paints nothing
  ASSERT_NE(image->GetRotatedTexture(), nullptr);
  EXPECT_EQ(driver.liveSurfaces, liveBefore + 1);
  image->SetAngle(45.0f);
  EXPECT_EQ(driver.liveSurfaces, liveBefore + 1);  // the old copy is freed

  std::vector<RecordedDraw> draws = DrawAlone(*image);
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].texture, image->GetRotatedTexture()->GetSurface());
  EXPECT_EQ(draws[0].command.vertex[1].u - draws[0].command.vertex[0].u, 20);
  EXPECT_EQ(draws[0].command.vertex[1].v - draws[0].command.vertex[0].v, 40);

  {
    // The inner block ends the lives of both copies before surfaces are counted again. The count
    // must still be one above the start: the shared surface is neither freed under the image nor
    // kept twice.
    Image copy(*image);  // shares the rotated surface, owns its own texture
    EXPECT_NE(copy.GetRotatedTexture(), image->GetRotatedTexture());
    EXPECT_EQ(copy.GetRotatedTexture()->GetSurface(), image->GetRotatedTexture()->GetSurface());
    Image assigned;
    assigned = copy;
    // A second assignment makes the target let go of the rotated texture it got from the first.
    assigned = *image;
  }
  EXPECT_EQ(driver.liveSurfaces, liveBefore + 1);

  // Angle 0 goes back to drawing the source texture itself.
  image->SetAngle(0.0f);
  draws = DrawAlone(*image);
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].texture, texture->GetSurface());

  Image bare;
  bare.SetAngle(30.0f);  // no texture: an empty copy, nothing drawn
  ASSERT_NE(bare.GetRotatedTexture(), nullptr);
  EXPECT_EQ(bare.GetRotatedTexture()->GetSurface(), nullptr);
  EXPECT_TRUE(DrawAlone(bare).empty());
}

TEST_F(ImageControlTest, IdleImageLeavesTheScreenClean) {
  Image* still = AddImage();
  still->SetTexture(MakeTexture(64, 64));
  still->SetFrameInterval(0.1f);  // one frame: animation steps change nothing on screen
  Image* sheet = AddImage();
  sheet->SetFrameSize(32, 32);
  // This one has two cells but no interval, so time passing does not step it.
  sheet->SetTexture(MakeTexture(64, 32));
  doc.ClearDirty();
  UpdateTraverser walk(0.05f);
  // Two walks of 0.05 add up to the first image's interval of 0.1.
  walk.TraverseIfValid(&doc);
  walk.TraverseIfValid(&doc);
  EXPECT_EQ(TakeDirty(), Rect());
  EXPECT_EQ(still->GetFrame(), 0);
}

TEST_F(ImageControlTest, CopyTakesTheFieldsAndRestartsTheFrameTime) {
  Image image(kTypeImage);
  image.SetFrameSize(16, 16);
  image.SetTexture(MakeTexture(64, 16));
  image.SetFrameInterval(0.1f);
  image.SetTag(7);
  image.SetFrame(2);
  image.Update(0.05f);
  Image copy(image);
  EXPECT_EQ(copy.GetType(), kTypeImage);
  EXPECT_EQ(copy.GetFrame(), 2);
  EXPECT_EQ(copy.GetTag(), 7);
  EXPECT_EQ(copy.GetFrameCount(), 4);
  // The original has 0.05 + 0.06 = 0.11 and steps; the copy has only its own 0.06.
  image.Update(0.06f);
  copy.Update(0.06f);
  EXPECT_EQ(image.GetFrame(), 3);
  EXPECT_EQ(copy.GetFrame(), 2);  // its time started again from 0
}

// Notes the motion it is given, with x as it arrives after the containers above have moved it.
// Returning false leaves the event untaken, so the walk is not stopped here.
class MotionProbe : public Image {
 public:
  bool HandleEvent(const Event& event) override {
    seen.push_back(event.type == Event::kMouseMotion ? "motion " + std::to_string(event.motion.x)
                                                     : "other");
    return false;
  }
  std::vector<std::string> seen;
};

Container* FixedBox(int x, int y) {
  Container* box = new Container;
  for (int side = 0; side < 4; ++side) box->SetAutoSide(side, 0);
  box->SetBounds(x, y, 400, 400, false);
  return box;
}

// Motion passes by a whole subtree where nothing takes it; a node that
// takes it, added or shown deep below later, still gets the next motion.
TEST_F(ImageControlTest, MotionReachesWhatJoinsASubtreeThatTookNone) {
  Group* group = new Group;
  doc.AddChild(group);
  Container* outer = FixedBox(100, 0);
  Container* inner = FixedBox(10, 0);
  group->AddChild(outer);
  outer->AddChild(inner);
  inner->AddChild(new Image);
  // This walk finds nothing below that takes motion and marks the containers and the group to be
  // passed by.
  EventTraverser(Motion(150, 5)).Traverse(&doc);
  EXPECT_FALSE(outer->HasMotionBelow());
  EXPECT_FALSE(group->HasMotionBelow());

  // Adding the probe has to undo the mark on all nodes above it, or the next motion would stop
  // short of it.
  MotionProbe* added = new MotionProbe;
  inner->AddChild(added);
  added->SetBounds(0, 0, 50, 50, false);
  EventTraverser(Motion(150, 5)).Traverse(&doc);
  // 150 less the outer container's 100 and the inner one's 10.
  EXPECT_EQ(added->seen, (std::vector<std::string>{"motion 40"}));

  MotionProbe* shown = new MotionProbe;
  // Hidden before it joins, so that joining alone gives the walk nothing to deliver to.
  shown->ClearFlag(kFlagsShown);
  Container* deeper = FixedBox(0, 0);
  deeper->AddChild(shown);
  group->AddChild(deeper);
  // With this probe gone the hidden one is the only taker left, and the next walk marks the group
  // to be passed by again.
  inner->RemoveChild(added);
  delete added;
  EventTraverser(Motion(150, 5)).Traverse(&doc);
  EXPECT_FALSE(group->HasMotionBelow());
  // Showing a node must lift the mark above it just as adding one does.
  shown->SetFlag(kFlagsShown, true);
  EventTraverser(Motion(150, 5)).Traverse(&doc);
  EXPECT_EQ(shown->seen, (std::vector<std::string>{"motion 150"}));
}

// The event walk passes pointer motion by the classes that ignore it (a
// plain image, label, container or control); a class derived from one of
// them is still given motion, as is every class given a click.
TEST_F(ImageControlTest, MotionPassesOnlyWhatIgnoresIt) {
  Container* box = FixedBox(100, 0);
  doc.AddChild(box);
  Image* plain = new Image;
  Label* label = new Label;
  MotionProbe* probe = new MotionProbe;
  box->AddChild(plain);
  box->AddChild(label);
  box->AddChild(probe);
  // All three lie in the same place, so only their classes decide which of them gets the motion.
  for (Control* c : std::vector<Control*>{plain, label, probe}) c->SetBounds(0, 0, 50, 50, false);

  EXPECT_TRUE(box->IgnoresMotion());
  EXPECT_TRUE(plain->IgnoresMotion());
  EXPECT_TRUE(label->IgnoresMotion());
  EXPECT_TRUE(Control().IgnoresMotion());
  EXPECT_FALSE(probe->IgnoresMotion());

  EventTraverser(Motion(120, 10)).Traverse(&doc);
  EventTraverser(Press(120, 10)).Traverse(&doc);
  // The x is 120 less the container's 100, and the press comes through as the second entry.
  EXPECT_EQ(probe->seen, (std::vector<std::string>{"motion 20", "other"}));
}

}  // namespace
