// A plain image, label or button with nothing to do rests in the update
// walk, and works again as soon as it is given something to do.
#include <functional>
#include <string>

#include "ControlsFixture.h"
#include "framework/controls/Button.h"
#include "framework/controls/Image.h"
#include "framework/controls/Label.h"
#include "framework/core/Container.h"
#include "framework/core/UpdateTraverser.h"

namespace {

class UpdateRestTest : public ControlsFixture {
 protected:
  void Walk(float seconds = 0.25f) {
    UpdateTraverser walk(seconds);
    walk.Traverse(&doc);
  }
};

TEST_F(UpdateRestTest, ARestingControlWorksAgainWhenGivenWork) {
  Texture* strip = MakeTexture(128, 32);
  struct Case {
    std::string name;
    std::function<Control*()> make;
    // Gives the resting control work; answers a reading of its state.
    std::function<float(Control*)> start;
    std::function<float(Control*)> read;
  } cases[] = {
      {"image fade", [] { return new Image; },
       [](Control* c) {
         static_cast<Image*>(c)->FadeAlpha(0.0f, 0.5f);
         return 1.0f;
       },
       [](Control* c) { return static_cast<Image*>(c)->GetAlpha(); }},
      {"image animation",
       [strip] {
         Image* image = new Image;
         image->SetTexture(strip);
         image->SetFrameSize(32, 32);
         return image;
       },
       [](Control* c) {
         static_cast<Image*>(c)->SetFrameInterval(0.25f);
         return 0.0f;
       },
       [](Control* c) { return float(static_cast<Image*>(c)->GetFrame()); }},
      {"label fade", [] { return new Label; },
       [](Control* c) {
         static_cast<Label*>(c)->FadeAlpha(0.0f, 0.5f);
         return 1.0f;
       },
       [](Control* c) { return static_cast<Label*>(c)->GetAlpha(); }},
      {"button fade", [] { return new Button; },
       [](Control* c) {
         static_cast<Button*>(c)->FadeAlpha(0.0f, 0.5f);
         return 1.0f;
       },
       [](Control* c) { return static_cast<Button*>(c)->GetAlpha(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Deep in the tree, so that the walk must come back to it.
    Container* outer = new Container;
    Container* inner = new Container;
    doc.AddChild(outer);
    outer->AddChild(inner);
    Control* control = c.make();
    inner->AddChild(control);
    Walk();
    EXPECT_FALSE(control->IsUpdating());
    EXPECT_FALSE(doc.HasUpdateBelow());

    const float before = c.start(control);
    EXPECT_TRUE(doc.HasUpdateBelow());
    Walk();
    EXPECT_NE(c.read(control), before);
    EXPECT_TRUE(control->IsUpdating());
    doc.RemoveChild(outer);
    delete outer;
  }
}

TEST_F(UpdateRestTest, ARestingButtonDeliversAClickOnceDrawn) {
  struct ClickCounter : Button {
    void OnClick() override { ++clicks; }
    // Rests as a plain button does: it only counts clicks.
    bool CanRest() const override { return true; }
    int clicks = 0;
  };
  ClickCounter* button = new ClickCounter;
  doc.AddChild(button);
  button->SetBounds(0, 0, 50, 20, true);
  Walk();
  ASSERT_FALSE(button->IsUpdating());
  button->HandleEvent(Motion(10, 10));
  button->HandleEvent(Press(10, 10));
  button->HandleEvent(Release(10, 10));
  Walk();
  EXPECT_EQ(button->clicks, 0);  // not drawn yet
  Canvas canvas(&target);
  button->Draw(&canvas);
  EXPECT_TRUE(button->IsUpdating());
  Walk();
  EXPECT_EQ(button->clicks, 1);
  EXPECT_FALSE(button->IsUpdating());
}

}  // namespace
