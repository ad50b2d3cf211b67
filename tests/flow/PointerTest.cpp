// The pointer shape chosen from what lies under it, and the hover
// highlights of buttons and of the map's scene buttons.
#include <gtest/gtest.h>

#include "FlowFixture.h"
#include "framework/controls/Button.h"
#include "framework/core/EventTraverser.h"
#include "framework/render/Cursor.h"
#include "game/app/GameFinders.h"
#include "game/elements/EditBox.h"
#include "game/elements/SceneButton.h"

namespace {

using A = FlowTestAccess;

// Chooses the hand unless disabled, as the game's buttons do.
class HandButton : public Button {
 public:
  bool UpdateCursor(Cursor* cursor) override {
    if (GetState() == kDisabled) return false;
    cursor->SetSystemCursor("hand");
    return true;
  }
};

class IBeamBox : public EditBox {
 public:
  bool UpdateCursor(Cursor* cursor) override {
    cursor->SetSystemCursor("ibeam");
    return true;
  }
};

class PointerTest : public FlowTest {
 protected:
  DriverCursor* Shape(const char* name) { return game().GetCursorElement()->GetSystemCursor(name); }
};

TEST_F(PointerTest, TheShapeComesFromWhatLiesUnderThePointer) {
  A::Mode(game()) = 1;
  auto* menu = static_cast<Container*>(A::ModeRoot(game(), 1));
  menu->SetFlags(kFlagsAll);
  auto* hand = new HandButton();
  hand->SetBounds(200, 100, 100, 40, false);
  auto* disabled = new HandButton();
  disabled->SetBounds(200, 200, 100, 40, false);
  disabled->SetState(Button::kDisabled);
  auto* box = new IBeamBox();
  box->SetBounds(200, 300, 200, 30, false);
  menu->AddChild(hand);
  menu->AddChild(disabled);
  menu->AddChild(box);
  ASSERT_NE(Shape("hand"), Shape("arrow"));

  struct Case {
    const char* name;
    int x, y;
    const char* shape;
  } cases[] = {
      {"a button", 210, 110, "hand"},
      {"a disabled button", 210, 210, "arrow"},
      {"an edit box", 210, 310, "ibeam"},
      {"nothing", 700, 500, "arrow"},
      {"a button's right edge is outside", 300, 110, "arrow"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    driver_.MoveTo(c.x, c.y);
    game().UpdateCursor();
    EXPECT_EQ(driver_.LastShown(), Shape(c.shape));
  }

  // A button whose screen is frozen does not choose the hand.
  driver_.MoveTo(210, 110);
  menu->SetFlag(kFlagEvents, false);
  game().UpdateCursor();
  EXPECT_EQ(driver_.LastShown(), Shape("arrow"));

  // Nothing is chosen while a transition runs.
  menu->SetFlags(kFlagsAll);
  size_t shown = driver_.shown.size();
  game().FadeToBlack(nullptr, nullptr);
  game().UpdateCursor();
  EXPECT_EQ(driver_.shown.size(), shown);
}

TEST_F(PointerTest, ButtonHoverCountsBothEdgesAsInside) {
  Container box;
  for (int side = 0; side < 4; ++side) box.SetAutoSide(side, 0);
  box.SetBounds(10, 20, 200, 100, false);
  auto* button = new Button();
  button->SetBounds(5, 5, 30, 20, false);  // screen 15..45 by 25..45
  auto* disabled = new Button();
  disabled->SetBounds(5, 5, 30, 20, false);
  disabled->SetState(Button::kDisabled);
  box.AddChild(button);
  box.AddChild(disabled);
  struct Case {
    int x, y;
    bool inside;
  } cases[] = {
      {15, 25, true}, {45, 45, true}, {30, 35, true}, {46, 35, false},
      {14, 35, false}, {30, 46, false}, {30, 24, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    driver_.MoveTo(c.x, c.y);
    game().UpdateButtonHover(&box);
    EXPECT_EQ(button->GetState(), c.inside ? Button::kHover : Button::kNormal);
    EXPECT_EQ(disabled->GetState(), Button::kDisabled);
  }
  game().UpdateButtonHover(button);  // not a container: nothing
}

TEST_F(PointerTest, OnlyTheUpperOfTwoOverlappingSceneButtonsIsHighlighted) {
  A::Mode(game()) = 2;
  Node* map = A::ModeRoot(game(), 2);
  map->SetFlags(kFlagsAll);
  DynArray<SceneButton*> buttons = FindAll<SceneButton>(map);
  ASSERT_EQ(buttons.GetCount(), 2);
  SceneButton* lower = buttons[0];
  SceneButton* upper = buttons[1];
  struct Case {
    int x, y;
    bool lowerHovered, upperHovered;
  } cases[] = {
      {160, 130, false, true},  // both lie here
      {110, 110, true, false},
      {240, 160, false, true},
      {500, 500, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    driver_.MoveTo(c.x, c.y);
    game().UpdateHover();
    EXPECT_EQ(lower->IsHovered(), c.lowerHovered);
    EXPECT_EQ(upper->IsHovered(), c.upperHovered);
  }
  // Only on the map.
  driver_.MoveTo(160, 130);
  A::Mode(game()) = 1;
  game().UpdateHover();
  EXPECT_FALSE(upper->IsHovered() && lower->IsHovered());
  upper->SetHovered(false);
  game().UpdateHover();
  EXPECT_FALSE(upper->IsHovered());
}

TEST_F(PointerTest, TheFrameChoosesThePointerAndHoverFirst) {
  A::Mode(game()) = 2;
  Node* map = A::ModeRoot(game(), 2);
  map->SetFlags(kFlagsAll);
  SceneButton* upper = FindAll<SceneButton>(map)[1];
  driver_.MoveTo(240, 160);
  Step();
  EXPECT_TRUE(upper->IsHovered());
  EXPECT_NE(driver_.LastShown(), nullptr);
}

// Events reach the map's buttons in the map's coordinates, as the program's
// event walk gives them.
void Deliver(Node* map, const Event& event) {
  EventTraverser walk(event);
  walk.Traverse(map);
}

Event MouseEvent(uint32_t type, int x, int y) {
  Event event;
  event.type = type;
  if (type == Event::kMouseMotion) {
    event.motion = Event::Motion{};
    event.motion.x = uint16_t(x);
    event.motion.y = uint16_t(y);
  } else {
    event.button = Event::Button{};
    event.button.button = Event::kButtonLeft;
    event.button.x = uint16_t(x);
    event.button.y = uint16_t(y);
  }
  return event;
}

// A press must not wait for a frame to find the hover: one move and a
// press before the next frame, or a press under a pointer that has not
// moved since the map came up, both push the button.
TEST_F(PointerTest, APressOnASceneButtonIsTakenWithoutAFrameBetween) {
  A::Mode(game()) = 2;
  Node* map = A::ModeRoot(game(), 2);
  map->SetFlags(kFlagsAll);
  SceneButton* upper = FindAll<SceneButton>(map)[1];

  driver_.MoveTo(500, 500);
  Step();
  ASSERT_FALSE(upper->IsHovered());
  driver_.MoveTo(240, 160);
  Deliver(map, MouseEvent(Event::kMouseMotion, 240, 160));
  Deliver(map, MouseEvent(Event::kMouseButtonDown, 240, 160));
  EXPECT_TRUE(upper->IsHovered());
  EXPECT_EQ(upper->GetState(), Button::kPushed);
  Deliver(map, MouseEvent(Event::kMouseButtonUp, 240, 160));
  EXPECT_EQ(upper->GetState(), Button::kHover);

  // The map came up under a still pointer: the frame hovers it, no move.
  upper->SetState(Button::kNormal);
  upper->SetHovered(false);
  Step();
  ASSERT_TRUE(upper->IsHovered());
  Deliver(map, MouseEvent(Event::kMouseButtonDown, 240, 160));
  EXPECT_EQ(upper->GetState(), Button::kPushed);

  // A press beside every button hovers none.
  upper->SetState(Button::kNormal);
  Deliver(map, MouseEvent(Event::kMouseButtonDown, 500, 500));
  EXPECT_FALSE(upper->IsHovered());
  EXPECT_EQ(upper->GetState(), Button::kNormal);
}

}  // namespace
