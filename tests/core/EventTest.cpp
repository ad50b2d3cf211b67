/*
 * Follows input from a DriverEvent through Event into an EventTraverser, which offers it to the
 * nodes of a document tree until one handles it. Recording nodes write their name and the point
 * they were given into a shared log, so the expected strings show both order and coordinates; the
 * log is cleared between two sends of one test. HitTester and TypeFinder then search the same tree
 * without sending events.
 */
#include <gtest/gtest.h>

#include "driver/PlatformDriver.h"
#include "framework/core/Document.h"
#include "framework/core/EventTraverser.h"
#include "framework/core/Group.h"
#include "framework/core/HitTester.h"
#include "framework/core/TypeFinder.h"
#include "Recorder.h"

namespace {

Event Click(int x, int y) {
  DriverEvent d{};
  d.type = kEventMouseButtonDown;
  d.button.button = 1;
  d.button.x = uint16_t(x);
  d.button.y = uint16_t(y);
  return Event(d);
}

TEST(Event, FromDriverEvents) {
  struct Case {
    uint32_t driverType;
    uint32_t expected;
  } cases[] = {
      {kEventKeyDown, Event::kKeyDown},
      {kEventKeyUp, Event::kKeyUp},
      {kEventMouseMotion, Event::kMouseMotion},
      {kEventMouseButtonDown, Event::kMouseButtonDown},
      {kEventMouseButtonUp, Event::kMouseButtonUp},
      {kEventJoyAxis, Event::kJoyAxis},
      {kEventJoyButtonDown, Event::kJoyButtonDown},
      {kEventJoyButtonUp, Event::kJoyButtonUp},
      {kEventActive, Event::kNone},
      {kEventJoyBall, Event::kNone},
      {kEventJoyHat, Event::kNone},
      {kEventQuit, Event::kNone},
      {kEventSysWM, Event::kNone},
      {kEventResize, Event::kNone},
      {kEventExpose, Event::kNone},
      {kEventUser, Event::kNone},
      {99, Event::kNone},
  };
  // Types without an Event counterpart, the unknown 99 among them, become kNone, which the
  // traverser does not deliver.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.driverType);
    DriverEvent d{};
    d.type = c.driverType;
    EXPECT_EQ(Event(d).type, c.expected);
  }

  DriverEvent key{};
  key.type = kEventKeyDown;
  key.key.device = 0;
  key.key.state = 1;
  key.key.symbol = 97;
  key.key.modifiers = 0x40;
  key.key.character = 0x41;
  Event e(key);
  EXPECT_EQ(e.key.character, 0x41);
  EXPECT_EQ(e.key.symbol, 97u);
  EXPECT_EQ(e.key.modifiers, 0x40u);
  Event copy;
  // Assignment must carry the payload along with the type.
  copy = e;
  EXPECT_EQ(copy.type, Event::kKeyDown);
  EXPECT_EQ(copy.key.character, 0x41);

  DriverEvent motion{};
  motion.type = kEventMouseMotion;
  motion.motion.state = 1;
  motion.motion.x = 300;
  motion.motion.y = 200;
  motion.motion.dx = -4;
  motion.motion.dy = 7;
  Event m(motion);
  EXPECT_EQ(m.motion.x, 300);
  EXPECT_EQ(m.motion.dx, -4);
  EXPECT_EQ(m.motion.dy, 7);

  DriverEvent axis{};
  axis.type = kEventJoyAxis;
  axis.joyAxis.device = 1;
  axis.joyAxis.axis = 2;
  axis.joyAxis.value = -300;
  EXPECT_EQ(Event(axis).joyAxis.value, -300);
}

TEST(Event, ToAscii) {
  EXPECT_EQ(Event::ToAscii(0x7A), 0x7Au);
  // The low 16 bits decide: 0x10041 leaves 0x41, while 0x8041 and 0xE9 lie above the 7-bit range
  // there and give 0.
  EXPECT_EQ(Event::ToAscii(0xE9), 0u);
  EXPECT_EQ(Event::ToAscii(0x10041), 0x41u);
  EXPECT_EQ(Event::ToAscii(0x8041), 0u);
}

class Input : public testing::Test {
 protected:
  // doc: [box(100,100,300,300): [low(10,10,40,40), high(20,20,40,40)]]
  void SetUp() override {
    box = Fixed(new RecContainer(&log, "box"));
    doc.AddChild(box);
    box->SetBounds(100, 100, 300, 300, false);
    low = new RecControl(&log, "low", 10, 10, 40, 40);
    high = new RecControl(&log, "high", 20, 20, 40, 40);
    box->AddChild(low);
    box->AddChild(high);
  }

  void Send(const Event& e) {
    // A new traverser for each event starts with no offset left from the last one.
    EventTraverser walk(e);
    walk.TraverseIfValid(&doc);
  }

  // Declared before doc and so destroyed after it: the recorded nodes write to the log from their
  // destructors.
  Log log;
  Document doc;
  RecContainer* box;
  RecControl* low;
  RecControl* high;
};

TEST_F(Input, ContainerFirstThenTopmostChildWithLocalPoint) {
  Send(Click(150, 120));
  // Local 50,20 is 150,120 minus the box's 100,100; the children get it relative to the box, not
  // to themselves. low gets it too, although it ends at x 50: the traverser does no hit test.
  EXPECT_EQ(Join(log), "e:box@150,120 e:high@50,20 e:low@50,20");
  log.clear();
  high->handles = true;
  Send(Click(150, 120));
  EXPECT_EQ(Join(log), "e:box@150,120 e:high@50,20");
}

TEST_F(Input, HandlingContainerHidesChildren) {
  box->handles = true;
  Send(Click(150, 120));
  EXPECT_EQ(Join(log), "e:box@150,120");
}

TEST_F(Input, EventsFlagSkipsSubtree) {
  high->ClearFlag(kFlagEvents);
  Send(Click(150, 120));
  EXPECT_EQ(Join(log), "e:box@150,120 e:low@50,20");
  log.clear();
  // A cleared flag on the box silences low as well, whose own flag is still set.
  box->ClearFlag(kFlagEvents);
  Send(Click(150, 120));
  EXPECT_EQ(Join(log), "");
}

TEST_F(Input, NoneTypeVisitsNothing) {
  DriverEvent quit{};
  quit.type = kEventQuit;
  Send(Event(quit));
  EXPECT_EQ(Join(log), "");
  EventTraverser walk;
  walk.TraverseIfValid(nullptr);
}

TEST_F(Input, GroupsOfferLastMemberFirst) {
  Group* group = new Group;
  doc.AddChild(group);
  RecControl* g1 = new RecControl(&log, "g1");
  RecControl* g2 = new RecControl(&log, "g2");
  group->AddChild(g1);
  group->AddChild(g2);
  g1->handles = true;
  // The group was added after the box, so it is offered the event first, and g1 ends the walk. The
  // group adds no offset to 5,5.
  Send(Click(5, 5));
  EXPECT_EQ(Join(log), "e:g2@5,5 e:g1@5,5");  // the box, listed first, is not reached
}

TEST(EventTraverser, LocalCoordinatesWrapAt16Bits) {
  EventTraverser walk;
  walk.AddOffset(-100, -50);
  Event local = walk.MakeLocalEvent(Click(30, 20));
  // 30 - 100 = -70 is stored as 65466; a reader has to take the 16 bits as signed to get -70 back.
  EXPECT_EQ(local.button.x, uint16_t(30 - 100));
  EXPECT_EQ(local.button.y, uint16_t(20 - 50));
  walk.PushOffset();
  walk.AddOffset(10, 10);
  // The first pop undoes the added 10,10, so 200 becomes 100 below and not 110.
  walk.PopOffset();
  walk.PopOffset();  // empty stack: nothing
  local = walk.MakeLocalEvent(Click(200, 100));
  EXPECT_EQ(local.button.x, 100);
  DriverEvent key{};
  key.type = kEventKeyDown;
  key.key.character = 9;
  EXPECT_EQ(walk.MakeLocalEvent(Event(key)).key.character, 9);
}

class Hits : public Input {};

TEST_F(Hits, TopmostUnderThePoint) {
  HitTester tester;
  EXPECT_EQ(tester.Find(&doc, 150, 150), high);   // over both: the later one
  // Local 15,15 lies in low, and left of and above high, which starts at 20,20.
  EXPECT_EQ(tester.Find(&doc, 115, 115), low);
  EXPECT_EQ(tester.Find(&doc, 300, 300), box);    // the container, not the root
  EXPECT_EQ(tester.Find(box, 200, 200), nullptr);  // the root container itself is no answer
  EXPECT_EQ(tester.Find(&doc, 50, 50), nullptr);
  EXPECT_EQ(tester.Find(nullptr, 1, 1), nullptr);
  // Edges: left and top included, right and bottom excluded.
  EXPECT_EQ(tester.Find(&doc, 400, 150), nullptr);
  EXPECT_EQ(tester.Find(&doc, 399, 150), box);
}

TEST_F(Hits, FlagsAndDepth) {
  HitTester tester;
  high->ClearFlag(kFlagEvents);  // still hit
  EXPECT_EQ(tester.Find(&doc, 150, 150), high);
  // Hit testing goes by the render flag, not the events flag: without it high gives way to low at
  // local 45,45.
  high->ClearFlag(kFlagRender);
  EXPECT_EQ(tester.Find(&doc, 145, 145), low);
  EXPECT_EQ(tester.Find(&doc, 145, 145, 0), nullptr);  // even the root's children are at depth 0
  EXPECT_EQ(tester.Find(&doc, 145, 145, 1), box);      // the box's children are too deep
  EXPECT_EQ(tester.Find(box, 145, 145, 1), low);       // direct children of the root
  // A hidden container takes its children out of the search with it.
  box->ClearFlag(kFlagRender);
  EXPECT_EQ(tester.Find(&doc, 145, 145), nullptr);
}

TEST_F(Hits, NestedContainersAndChildrenOutsideTheirContainer) {
  Container* inner = Fixed(new Container);
  box->AddChild(inner);
  inner->SetBounds(200, 200, 50, 50, false);
  Control* deep = new Control;
  inner->AddChild(deep);
  deep->SetBounds(5, 5, 10, 10, false);
  Control* outside = new Control;
  inner->AddChild(outside);
  outside->SetBounds(60, 0, 10, 10, false);  // beyond the container's own bounds
  HitTester tester;
  // deep starts at 100 + 200 + 5 = 305 on both axes.
  EXPECT_EQ(tester.Find(&doc, 306, 306), deep);
  EXPECT_EQ(tester.Find(&doc, 330, 330), inner);
  // Hit testing does not clip to a container: a child drawn outside it is hit.
  EXPECT_EQ(tester.Find(&doc, 362, 302), outside);
}

TEST_F(Hits, TypeFinder) {
  Group* group = new Group;
  doc.AddChild(group);
  Container* dialog = new Container(kTypeDialog);
  group->AddChild(dialog);
  dialog->SetFlags(0);  // hidden subtrees are searched too
  Control* button = new Control(kTypeButton);
  dialog->AddChild(button);

  TypeFinder finder;
  EXPECT_EQ(finder.FindFirst(&doc, kTypeControl), box);
  EXPECT_EQ(finder.FindFirst(&doc, kTypeDialog), dialog);
  EXPECT_EQ(finder.FindFirst(&doc, kTypeButton), button);
  EXPECT_EQ(finder.FindFirst(nullptr, kTypeButton), nullptr);
  // The index counts from 0 in tree order: box, low, high, then the button.
  EXPECT_EQ(finder.FindNth(&doc, kTypeControl, 2), high);
  EXPECT_EQ(finder.FindNth(&doc, kTypeControl, 3), button);  // the dialog is skipped as control
  EXPECT_EQ(finder.FindNth(&doc, kTypeContainer, 2), nullptr);
  // The root counts as a match too.
  DynArray<Node*> all = finder.FindAll(&doc, kTypeGroup);
  ASSERT_EQ(all.GetCount(), 2);
  EXPECT_EQ(all[0], &doc);
  EXPECT_EQ(all[1], group);
  EXPECT_EQ(finder.FindAll(nullptr, 3).GetCount(), 0);
}

}  // namespace
