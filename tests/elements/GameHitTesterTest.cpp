// The game's hit tester: rectangles for buttons, painted pixels for check
// boxes, images and sliders, nothing inside playlists and floating points.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "driver/PlatformDriver.h"
#include "framework/controls/Button.h"
#include "framework/controls/CheckBox.h"
#include "framework/controls/Image.h"
#include "framework/controls/Slider.h"
#include "framework/core/Container.h"
#include "framework/core/Document.h"
#include "framework/core/TypeCodes.h"
#include "framework/render/Texture.h"
#include "game/elements/GameHitTester.h"
#include "game/elements/GameTypeCodes.h"

namespace {

// A container of one of the two game types that hide their inside.
class Hiding : public Container {
 public:
  explicit Hiding(uint32_t type) : Container(type) {}
  // Answers the container and control codes besides its own, so the tester can still recognise it
  // as a container. Only its own code tells it to hide what is inside.
  bool IsA(uint32_t code) const override {
    return code == GetType() || code == kTypeContainer || code == kTypeControl;
  }
};

class GameHitTesterTest : public testing::Test {
 protected:
  // A 32-bit texture of w x h whose left `painted` columns are opaque and
  // the rest fully transparent.
  Texture* MakeTexture(int w, int h, int painted) {
    // The masks put alpha in the top byte, which the two pixel values below depend on.
    DriverSurface* s = PlatformDriver::CreateSurface(w, h, 32, 0x00FF0000, 0x0000FF00,
                                                     0x000000FF, 0xFF000000);
    EXPECT_NE(s, nullptr);
    // EXPECT_NE does not end the function, and ASSERT_NE cannot be used in one that returns a
    // value, so null has to be handled here.
    if (!s) return nullptr;
    auto* pixels = static_cast<uint32_t*>(s->pixels);
    // The pitch is in bytes and may exceed the row's width, hence the division by 4 to step in
    // 32-bit pixels.
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        pixels[y * (s->pitch / 4) + x] = x < painted ? 0xFF808080u : 0x00808080u;
    textures_.emplace_back(new Texture());
    textures_.back()->SetSurface(s);
    return textures_.back().get();
  }

  // A container of fixed bounds (containers size themselves by default).
  static Container* Fixed(Container* c) {
    for (int side = 0; side < 4; ++side) c->SetAutoSide(side, 0);
    return c;
  }

  template <typename C>
  C* Add(Container* parent, C* child, int x, int y, int w, int h) {
    child->SetBounds(x, y, w, h, false);
    parent->AddChild(child);
    return child;
  }

  Node* At(int x, int y, int depth = -1) { return GameHitTester().Find(&doc_, x, y, depth); }

  // Declared before the document, so they are destroyed after it and the elements never outlive
  // the textures they point to.
  std::vector<std::unique_ptr<Texture>> textures_;
  Document doc_;
};

TEST_F(GameHitTesterTest, EachTypeIsHitWhereTheRuleSays) {
  // The screen sits at (100, 100), so a point in the table is a child's own position plus 100. The
  // back container fills the screen and is added first, beneath the others, so it is the answer
  // wherever an element lets the point through.
  auto* screen = Fixed(new Container());
  screen->SetBounds(100, 100, 400, 300, false);
  doc_.AddChild(screen);
  Container* back = Add(screen, Fixed(new Container()), 0, 0, 400, 300);

  // Left half painted: 10 of 20 columns.
  Image* image = Add(screen, new Image(), 0, 0, 40, 20);
  // The element is 40 wide but its texture only 20, with 10 columns painted. Screen x 105 is
  // column 5 and hits, 115 is column 15 and transparent, and 125 is column 25, past the texture.
  image->SetTexture(MakeTexture(20, 20, 10));
  Button* button = Add(screen, new Button(), 100, 0, 40, 20);
  button->SetTexture(0, MakeTexture(40, 20, 0));  // fully transparent
  CheckBox* box = Add(screen, new CheckBox(), 200, 0, 20, 20);
  box->SetTexture(0, MakeTexture(20, 20, 0));
  box->SetTexture(1, MakeTexture(20, 20, 20));
  Slider* slider = Add(screen, new Slider(), 0, 100, 100, 20);
  slider->SetBackTexture(MakeTexture(100, 20, 30));
  // Track and knob count together: x 125 is column 25, painted in the track, 145 is column 45,
  // painted only in the knob, and 175 is column 75, painted in neither.
  slider->SetKnobTexture(MakeTexture(100, 20, 60), 0);

  struct Case {
    const char* what;
    int x, y;
    Node* expected;
  } cases[] = {
      {"image where painted", 105, 105, image},
      {"image where transparent: the one beneath", 115, 105, back},
      {"image beyond its smaller texture", 125, 105, back},
      {"transparent button inside its rectangle", 239, 119, button},
      {"button's right edge is outside", 240, 105, back},
      {"button's bottom edge is outside", 205, 120, back},
      {"check box state 0 transparent", 305, 105, back},
      {"slider track painted", 125, 205, slider},
      {"slider knob painted where the track is not", 145, 205, slider},
      {"slider painted by neither", 175, 205, back},
      {"outside the screen container", 50, 50, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(At(c.x, c.y), c.expected);
  }

  // The point missed in state 0 must now hit, since the texture for state 1 is fully painted.
  box->SetState(1);
  EXPECT_EQ(At(305, 105), box) << "the current state's texture decides";
}

TEST_F(GameHitTesterTest, HiddenAndHidingElementsAreNeverFound) {
  auto* screen = Fixed(new Container());
  screen->SetBounds(0, 0, 800, 600, false);
  doc_.AddChild(screen);
  Container* back = Add(screen, Fixed(new Container()), 0, 0, 800, 600);
  // The casts give both list elements one type, which the braced list needs for its deduction.
  for (uint32_t type : {uint32_t(kTypeEyeSpyPlaylist), uint32_t(kTypeFloatingPoints)}) {
    SCOPED_TRACE(type);
    Container* hiding = Add(screen, Fixed(new Hiding(type)), 0, 0, 100, 100);
    Add(hiding, new Button(), 0, 0, 50, 50);
    EXPECT_EQ(At(10, 10), back);
    // Taken out of the screen before it is deleted, so the next type is tested over the back
    // container alone.
    screen->RemoveChild(hiding);
    delete hiding;
  }

  Button* button = Add(screen, new Button(), 0, 0, 50, 50);
  EXPECT_EQ(At(10, 10), button);
  button->ClearFlag(kFlagRender);
  EXPECT_EQ(At(10, 10), back);
}

TEST_F(GameHitTesterTest, DepthLimitStopsBeforeDeeperElements) {
  auto* board = Fixed(new Container());
  board->SetBounds(0, 0, 800, 600, false);
  doc_.AddChild(board);  // depth 0
  auto* row = Add(board, Fixed(new Container()), 0, 0, 800, 100);  // depth 1
  Add(row, new Button(), 0, 0, 50, 50);                     // depth 2
  // A limit of 1 admits only depth 0, so the board is returned although the row and the button
  // also cover the point. The default of -1 sets no limit.
  EXPECT_EQ(At(10, 10, 1), board);
  EXPECT_NE(At(10, 10), board);
}

}  // namespace
