/*
 * Checks an element that shows another node in its own place by passing bounds, updates, drawing
 * and events on to a target. A control target is called directly, while a container target gets a
 * walk of its own through its children. Probes write each call that reaches them into one shared
 * log, so a test compares both the order of calls and the coordinates they carried. The target is
 * held as a pointer that copies share, and it may even be the holder of the element or the element
 * itself.
 */
#include "framework/core/Use.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/Container.h"
#include "framework/core/Event.h"
#include "framework/core/EventTraverser.h"
#include "framework/core/Resource.h"
#include "framework/render/Canvas.h"

namespace {

// Records what reaches it: "name:update", "name:draw@originX,originY",
// "name:event@x,y"; answers events as told.
class Probe : public Control {
 public:
  Probe(const std::string& name, std::vector<std::string>* log, bool handles = false)
      : name_(name), log_(log), handles_(handles) {}
  void Update(float) override { log_->push_back(name_ + ":update"); }
  void Draw(Canvas* canvas) override {
    log_->push_back(name_ + ":draw@" + std::to_string(canvas->GetOriginX()) + "," +
                    std::to_string(canvas->GetOriginY()));
  }
  // Reads the button part of the event whatever its type, so the logged position means something
  // for mouse button events only.
  bool HandleEvent(const Event& event) override {
    log_->push_back(name_ + ":event@" + std::to_string(event.button.x) + "," +
                    std::to_string(event.button.y));
    return handles_;
  }

 private:
  std::string name_;
  std::vector<std::string>* log_;
  bool handles_;
};

class ProbeContainer : public Container {
 public:
  ProbeContainer(const std::string& name, std::vector<std::string>* log)
      : name_(name), log_(log) {}
  void Draw(Canvas*) override { log_->push_back(name_ + ":draw"); }

 private:
  std::string name_;
  std::vector<std::string>* log_;
};

Event Click(uint16_t x, uint16_t y) {
  Event event;
  event.type = Event::kMouseButtonDown;
  event.button.device = 0;
  event.button.button = Event::kButtonLeft;
  event.button.state = 1;
  event.button.x = x;
  event.button.y = y;
  return event;
}

TEST(UseElement, WithoutATargetDoesNothing) {
  std::vector<std::string> log;
  Resource texture(kTypeTexture);
  Use use;
  use.SetTarget(&texture);  // not a control: no target
  EXPECT_EQ(use.GetTarget(), nullptr);
  // Starts with values other than zero to show that GetBounds overwrites the rectangle even when
  // there is no target.
  Rect bounds(1, 2, 3, 4);
  use.GetBounds(bounds, true);
  EXPECT_EQ(bounds, Rect(0, 0, 0, 0));
  // A canvas built on null is enough here, since the probes only ask it for its origin.
  Canvas canvas(nullptr);
  use.Update(0.1f);
  use.Draw(&canvas);
  EXPECT_FALSE(use.HandleEvent(Click(1, 1)));
}

TEST(UseElement, ControlTargetLendsItsBoundsAndAnswers) {
  std::vector<std::string> log;
  Probe button("button", &log, true);
  button.SetBounds(20, 30, 40, 10, false);
  Use use;
  use.SetTarget(&button);
  EXPECT_EQ(use.GetTarget(), &button);
  Rect bounds;
  use.GetBounds(bounds, false);
  EXPECT_EQ(bounds, Rect(20, 30, 40, 10));
  use.GetBounds(bounds, true);
  EXPECT_EQ(bounds, Rect(20, 30, 40, 10));
  EXPECT_TRUE(use.HandleEvent(Click(25, 35)));
  Canvas canvas(nullptr);
  use.Update(0.5f);
  use.Draw(&canvas);
  EXPECT_EQ(log, (std::vector<std::string>{"button:event@25,35", "button:update", "button:draw@0,0"}));
}

// Both children log the origin 100,50, which is the place of the container: a child's own offset,
// such as 40,20 for far, is not added to the origin it draws with.
TEST(UseElement, ContainerTargetIsRepaintedWholeWhereverItIsPlaced) {
  std::vector<std::string> log;
  ProbeContainer target("target", &log);
  // Turns off the automatic x, y, width and height, so that the bounds set next hold instead of
  // ones derived from the children.
  for (int side = 0; side < 4; ++side) target.SetAutoSide(side, 0);
  target.SetBounds(100, 50, 60, 40, false);
  Probe* corner = new Probe("corner", &log);
  corner->SetBounds(0, 0, 20, 20, false);
  Probe* far = new Probe("far", &log);
  far->SetBounds(40, 20, 20, 20, false);
  target.AddChild(corner);
  target.AddChild(far);
  Use use;
  use.SetTarget(&target);
  Canvas canvas(nullptr);
  // The second round must log the same as the first. Painting only what changed since the last
  // draw would leave the second log short.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    log.clear();
    use.Draw(&canvas);
    EXPECT_EQ(log, (std::vector<std::string>{"target:draw", "corner:draw@100,50",
                                             "far:draw@100,50"}));
  }
}

// The use element was added last and is walked first. The click at 15,25 reaches inside as 5,5,
// since the target lies at 10,20. Although inside answers true, the walk over root goes on, so
// earlier still gets the event, in root's coordinates.
TEST(UseElement, ContainerTargetLetsTheOuterWalkGoOn) {
  std::vector<std::string> log;
  Container root;
  Probe* earlier = new Probe("earlier", &log, true);
  earlier->SetBounds(0, 0, 800, 600, false);
  root.AddChild(earlier);
  Use* use = new Use();
  root.AddChild(use);

  Container target;
  for (int side = 0; side < 4; ++side) target.SetAutoSide(side, 0);
  target.SetBounds(10, 20, 100, 100, false);
  Probe* inside = new Probe("inside", &log, true);
  inside->SetBounds(0, 0, 50, 50, false);
  target.AddChild(inside);
  use->SetTarget(&target);

  EventTraverser walk(Click(15, 25));
  walk.Traverse(&root);
  EXPECT_EQ(log, (std::vector<std::string>{"inside:event@5,5", "earlier:event@15,25"}));
}

// The inner walk respects flags: a child without the update flag is passed over, and its sibling
// is still updated.
TEST(UseElement, ContainerTargetGetsAWholeUpdateWalk) {
  std::vector<std::string> log;
  Container target;
  Probe* child = new Probe("child", &log);
  target.AddChild(child);
  Probe* frozen = new Probe("frozen", &log);
  frozen->SetFlags(kFlagsAll & ~kFlagUpdate);
  target.AddChild(frozen);
  Use use;
  use.SetTarget(&target);
  use.Update(0.25f);
  EXPECT_EQ(log, (std::vector<std::string>{"child:update"}));
}

// The target contains the element that points to it, so following the target without a guard would
// never end. Most calls here have no result to compare; coming back from them is the test. An
// element that targets itself reports an empty rectangle.
TEST(UseElement, TargetHoldingTheUseElementDoesNotRecurse) {
  std::vector<std::string> log;
  Container target;
  target.SetBounds(0, 0, 50, 50, false);
  Use* use = new Use();
  target.AddChild(use);
  use->SetTarget(&target);
  Rect bounds;
  use->GetBounds(bounds, false);
  Canvas canvas(nullptr);
  use->Update(0.1f);
  use->Draw(&canvas);
  EXPECT_FALSE(use->HandleEvent(Click(1, 1)));
  Use self;
  self.SetTarget(&self);
  self.GetBounds(bounds, false);
  EXPECT_EQ(bounds, Rect(0, 0, 0, 0));
  self.Draw(&canvas);
}

// Both the copy constructor and assignment take over the target pointer, not a copy of the target.
TEST(UseElement, CopiesTakeTheTarget) {
  std::vector<std::string> log;
  Probe button("button", &log);
  Use use;
  use.SetTarget(&button);
  Use copy(use);
  EXPECT_EQ(copy.GetTarget(), &button);
  Use assigned;
  assigned = use;
  EXPECT_EQ(assigned.GetTarget(), &button);
  EXPECT_EQ(copy.GetType(), uint32_t{kTypeUse});
}

}  // namespace
