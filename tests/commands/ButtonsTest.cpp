// The game buttons: the command button's click, overlays and centring,
// the pause and quit buttons, the two hotspots, the screen fader and the
// volume slider.
#include <string>
#include <vector>

#include "CommandsFixture.h"
#include "framework/core/Document.h"
#include "framework/core/Event.h"
#include "framework/core/UpdateTraverser.h"
#include "framework/render/Cursor.h"
#include "game/elements/AllButton.h"
#include "game/elements/MissionDialog.h"
#include "game/elements/PauseButton.h"
#include "game/elements/QuitButton.h"
#include "game/elements/UnpauseHotspot.h"
#include "game/elements/VolumeSlider.h"
#include "tests/elements/GameDocument.h"
#include "tests/support/PointerEvents.h"

namespace {

using Calls = std::vector<std::string>;

// The driver's pointer and cursors for one test: the pointer stands where
// the test puts it; the cursors are records.
class FakeMouse {
 public:
  // An installed driver's table is copied before four entries are replaced, so its other entries
  // keep working. The global then points into this object, which therefore has to outlive whatever
  // uses the driver; nested fakes must end in reverse order.
  FakeMouse() : saved_(g_platformDriver) {
    if (saved_) table_ = *saved_;
    table_.ops.GetMouseState = &FakeMouse::State;
    table_.ops.CreateCursor = &FakeMouse::Make;
    table_.ops.FreeCursor = &FakeMouse::Free;
    table_.ops.SetCursor = &FakeMouse::Show;
    g_platformDriver = &table_;
    // The replaced entries are static functions without an object, so the values they read and
    // write are static too. Resetting them here keeps one test's pointer position and last cursor
    // out of the next.
    x = y = 0;
    shown = nullptr;
  }
  ~FakeMouse() { g_platformDriver = saved_; }

  static int x, y;
  static DriverCursor* shown;

 private:
  static uint8_t State(int* outX, int* outY) {
    if (outX) *outX = x;
    if (outY) *outY = y;
    return 0;
  }
  // The arguments are ignored. Each call gives a new record, so a test can tell cursors apart by
  // address alone.
  static DriverCursor* Make(const uint8_t*, const uint8_t*, int, int, int, int) {
    return new DriverCursor{};
  }
  static void Free(DriverCursor* cursor) { delete cursor; }
  static void Show(DriverCursor* cursor) { shown = cursor; }

  PlatformDriver* saved_;
  PlatformDriver table_{};
};
int FakeMouse::x = 0;
int FakeMouse::y = 0;
DriverCursor* FakeMouse::shown = nullptr;

class ButtonsTest : public CommandsTest {};

// After a click: back to normal, unless reset keeps the hover, the command
// disabled the button, or nothing was sent.
TEST_F(ButtonsTest, TheStateAClickLeaves) {
  // One click and the state it must leave. A value of 154 with an owner reaches the game as a
  // command, and the probe records ShowDialog 33 1. Without an owner, or with value 0, no call is
  // recorded and the starting hover stays.
  struct Case {
    const char* what;
    bool owner;
    int value;
    bool reset;
    bool commandDisables;
    int32_t state;
    Calls calls;
  } cases[] = {
      {"back to normal", true, 154, false, false, Button::kNormal, {"ShowDialog 33 1"}},
      {"reset keeps hover", true, 154, true, false, Button::kHover, {"ShowDialog 33 1"}},
      {"the command disabled it", true, 154, false, true, Button::kDisabled, {"ShowDialog 33 1"}},
      {"no owner", false, 154, false, false, Button::kHover, {}},
      {"value 0", true, 0, false, false, Button::kHover, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AllButton button;
    button.SetOwner(c.owner ? &game() : nullptr);
    button.SetValue(c.value);
    button.SetReset(c.reset);
    button.SetState(Button::kHover);
    probe_.calls.clear();
    // The hook runs in the middle of OnClick, so the third row disables the button before the
    // click has finished; the expected kDisabled means the click may not write normal over it. The
    // lambda refers to this round's button and case, so it must not be left in the probe after the
    // loop.
    probe_.onCall = [&](const std::string&) {
      if (c.commandDisables) button.SetState(Button::kDisabled);
    };
    button.OnClick();
    EXPECT_EQ(button.GetState(), c.state);
    EXPECT_EQ(probe_.calls, c.calls);
  }
  probe_.onCall = nullptr;
}

TEST_F(ButtonsTest, UnderlayHiddenOrFrozenAndOverlaysShown) {
  FakeMouse mouse;
  // No owner is set, so these changes come from the button's links and not from a command. Values
  // 30 and 200 leave the underlay drawn but without updates and events; 154 and 0 hide it as well.
  for (int value : {30, 200, 154, 0}) {
    SCOPED_TRACE(value);
    Container underlay, overlay, overlay2;
    overlay.SetFlag(kFlagsShown, false);
    overlay2.SetFlag(kFlagsShown, false);
    AllButton button;
    button.SetUnderlay(&underlay);
    button.SetOverlay(&overlay);
    button.SetOverlay2(&overlay2);
    button.SetValue(value);
    button.OnClick();
    bool frozenOnly = value == 30 || value == 200;
    EXPECT_EQ(underlay.HasFlags(kFlagRender), frozenOnly);
    EXPECT_FALSE(underlay.HasFlags(kFlagUpdate));
    EXPECT_FALSE(underlay.HasFlags(kFlagEvents));
    EXPECT_TRUE(overlay.HasFlags(kFlagsShown));
    EXPECT_TRUE(overlay2.HasFlags(kFlagsShown));
  }
}

// The opened overlay's button under the pointer shows hover at once; the
// right and bottom edges count as inside.
TEST_F(ButtonsTest, OverlayButtonsTakeTheirHoverAtOnceEdgesIncluded) {
  FakeMouse mouse;
  // The inner button sits at 10,10 in an overlay at 100,50, so on screen it starts at 110,60. With
  // a size of 50 by 20 its far edges are 160 and 80: 160,80 still hovers, while 161 or 81 is one
  // too far and 109 one too few.
  struct Case {
    int x, y;
    int32_t state;
  } cases[] = {
      {110, 60, Button::kHover},  {160, 80, Button::kHover}, {161, 80, Button::kNormal},
      {160, 81, Button::kNormal}, {109, 70, Button::kNormal},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    Container* overlay = new Container;
    Container holder;
    holder.AddChild(overlay);
    Button* inner = new Button;
    inner->SetBounds(10, 10, 50, 20, false);
    overlay->AddChild(inner);
    for (int side = 0; side < 4; ++side) overlay->SetAutoSide(side, 0);
    overlay->SetBounds(100, 50, 300, 200, false);
    // Pushed is neither of the expected results, so normal as well as hover has to be written by
    // the click.
    inner->SetState(Button::kPushed);
    AllButton button;
    button.SetOverlay(overlay);
    FakeMouse::x = c.x;
    FakeMouse::y = c.y;
    button.OnClick();
    EXPECT_EQ(inner->GetState(), c.state);
  }
}

TEST_F(ButtonsTest, CentredOnlyForExactlyTrue) {
  // Centring uses the parent's width: (400 - 100) / 2 = 150 replaces the written x of 7. The
  // comparison is case-sensitive, and y stays 9 in every row.
  struct Case {
    const char* center;
    int x;
  } cases[] = {{"true", 150}, {"TRUE", 7}, {"1", 7}, {"", 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.center);
    std::string text = std::string("<xui><container w='400' h='100'>") +
                       "<qvx:allbutton x='7' y='9' w='100' h='30' center='" + c.center +
                       "'/></container></xui>";
    std::unique_ptr<Node> root(LoadGameDocument(text.c_str()));
    ASSERT_NE(root, nullptr);
    AllButton* button = FindFirst<AllButton>(root.get());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetStoredBounds().x, c.x);
    EXPECT_EQ(button->GetStoredBounds().y, 9);
  }
}

TEST_F(ButtonsTest, PointerShapeOverTheButtons) {
  FakeMouse mouse;
  Cursor cursor;
  DriverCursor* hand = cursor.GetSystemCursor("hand");
  ASSERT_NE(hand, nullptr);
  AllButton command;
  PauseButton pause;
  QuitButton quit;

  // The record is cleared before each check, so a cursor set by an earlier call cannot pass for a
  // new one.
  FakeMouse::shown = nullptr;
  EXPECT_TRUE(command.UpdateCursor(&cursor));
  EXPECT_EQ(FakeMouse::shown, hand);

  FakeMouse::shown = nullptr;
  command.SetState(Button::kDisabled);
  EXPECT_FALSE(command.UpdateCursor(&cursor));
  EXPECT_EQ(FakeMouse::shown, nullptr);

  // A disabled pause or quit button still shows the hand.
  for (Button* button : {static_cast<Button*>(&pause), static_cast<Button*>(&quit)}) {
    FakeMouse::shown = nullptr;
    button->SetState(Button::kDisabled);
    EXPECT_TRUE(button->UpdateCursor(&cursor));
    EXPECT_EQ(FakeMouse::shown, hand);
  }
}

TEST_F(ButtonsTest, PauseAndQuitButtons) {
  Container underlay, overlay;
  overlay.SetFlag(kFlagsShown, false);
  PauseButton pause;
  pause.SetUnderlay(&underlay);
  pause.SetOverlay(&overlay);
  pause.SetState(Button::kHover);
  pause.OnClick();  // no owner: the links still change
  EXPECT_TRUE(probe_.calls.empty());
  EXPECT_TRUE(underlay.HasFlags(kFlagRender));
  EXPECT_FALSE(underlay.HasFlags(kFlagUpdate));
  EXPECT_TRUE(overlay.HasFlags(kFlagsShown));
  EXPECT_EQ(pause.GetState(), Button::kNormal);
  pause.SetOwner(&game());
  pause.OnClick();
  EXPECT_EQ(probe_.calls, Calls{"Pause"});

  QuitButton quit;
  quit.OnClick();
  EXPECT_FALSE(game().IsQuitting());
  quit.SetOwner(&game());
  quit.OnClick();
  EXPECT_TRUE(game().IsQuitting());
}

// A left press inside the hotspot is handled; the right and bottom edges
// are outside, and so is any other button.
TEST_F(ButtonsTest, HotspotsTakeLeftPressesInsideEdgesExcluded) {
  // Bounds of 10, 20, 50, 30 cover x from 10 to 59 and y from 20 to 49. So 59,49 is the last point
  // inside, and 60,30 and 30,50 fall just outside, unlike the hover check for overlay buttons,
  // which counts those edges.
  struct Case {
    Event event;
    bool handled;
  } cases[] = {
      {Press(10, 20), true},   {Press(59, 49), true},  {Press(60, 30), false},
      {Press(30, 50), false},  {Press(9, 30), false},  {Press(30, 30, Event::kButtonRight), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.event.button.x) + "," + std::to_string(c.event.button.y));
    Container underlay, overlay;
    underlay.SetFlag(kFlagsLive, false);
    MissionDialog briefing;
    UnpauseHotspot unpause;
    Control* hotspots[] = {&briefing, &unpause};
    briefing.SetOwner(&game());
    briefing.SetUnderlay(&underlay);
    briefing.SetOverlay(&overlay);
    unpause.SetOwner(&game());
    unpause.SetUnderlay(&underlay);
    unpause.SetOverlay(&overlay);
    const char* names[] = {"OnMissionDialogClosed", "Resume"};
    for (int i = 0; i < 2; ++i) {
      // Both hotspots share the two containers, so the flags are put back for each one, to the
      // opposite of what a handled press leaves: it wakes the underlay and hides the overlay. A
      // press that is not handled must change neither.
      underlay.SetFlag(kFlagsLive, false);
      overlay.SetFlag(kFlagsShown, true);
      probe_.calls.clear();
      hotspots[i]->SetBounds(10, 20, 50, 30, false);
      EXPECT_EQ(hotspots[i]->HandleEvent(c.event), c.handled);
      EXPECT_EQ(underlay.HasFlags(kFlagsLive), c.handled);
      EXPECT_EQ(overlay.HasFlags(kFlagRender), !c.handled);
      EXPECT_EQ(probe_.calls, c.handled ? Calls{names[i]} : Calls{});
    }
  }
}

TEST_F(ButtonsTest, VolumeSliderMovesMusicOrSound) {
  // Only type 1 goes to the music; 0 and 2 both go to the sound.
  struct Case {
    int type;
    const char* call;
  } cases[] = {{1, "SetMusicVolume 40"}, {0, "SetSoundVolume 40"}, {2, "SetSoundVolume 40"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    VolumeSlider slider;
    slider.SetRange(0, 100);
    slider.SetValue(40);
    slider.SetType(c.type);
    probe_.calls.clear();
    slider.OnValueChanged();  // not bound yet
    EXPECT_TRUE(probe_.calls.empty());
    slider.SetOwner(&game());
    slider.OnValueChanged();
    EXPECT_EQ(probe_.calls, Calls{c.call});
  }
}

TEST_F(ButtonsTest, ScreenFaderStartAndCompletion) {
  ScreenFader* fader = Fader();
  ASSERT_NE(fader, nullptr);

  // Nothing for a null or inactive fader, or one of another mode.
  ScreenFader::OnFadeDone(nullptr);
  // The fader has a command but was not started, so the completion must be ignored and the fader
  // stays drawn.
  fader->SetCommand(160);
  ScreenFader::OnFadeDone(fader);
  EXPECT_TRUE(fader->HasFlags(kFlagRender));
  // In mode 2 Start marks the fader active without starting a transition, and the completion still
  // runs no command.
  fader->SetMode(2);
  fader->Start(true);
  EXPECT_TRUE(fader->IsActive());
  EXPECT_FALSE(game().IsTransitionRunning());
  ScreenFader::OnFadeDone(fader);
  EXPECT_TRUE(fader->HasFlags(kFlagRender));
  EXPECT_TRUE(probe_.calls.empty());

  // Command 0 only hides the fader.
  fader->SetMode(ScreenFader::kToBlack);
  fader->SetCommand(0);
  fader->Start(true);
  RunTransition();
  EXPECT_FALSE(fader->IsActive());
  EXPECT_FALSE(fader->HasFlags(kFlagRender));
  EXPECT_TRUE(probe_.calls.empty());

  // A fade called off before it ends runs nothing and leaves the fader.
  fader->SetFlag(kFlagsShown, true);
  fader->SetCommand(160);
  fader->Start(true);
  fader->Start(false);
  // RunTransition is called although the fade was called off, so a completion that still arrived
  // would show up in the calls.
  RunTransition();
  EXPECT_TRUE(fader->HasFlags(kFlagRender));
  EXPECT_TRUE(probe_.calls.empty());

  // The command is handed over last, after the fader hid.
  probe_.onCall = [&](const std::string&) { EXPECT_FALSE(fader->HasFlags(kFlagRender)); };
  // Command 160 is still set from the cancelled fade; handed over at the end of this one, it
  // reaches the probe as SetMode 1.
  fader->Start(true);
  RunTransition();
  EXPECT_EQ(probe_.calls, Calls{"SetMode 1"});
  probe_.onCall = nullptr;

  // Its own update does nothing; a fader without owner starts nothing.
  ScreenFader loose;
  loose.SetMode(ScreenFader::kToBlack);
  loose.Start(true);
  loose.Update(1.0f);
  EXPECT_TRUE(loose.IsActive());
  EXPECT_FALSE(game().IsTransitionRunning());
}

// A control that clicks a button during the update walk.
class Clicker : public Control {
 public:
  // The click comes from inside the walk, so the tree it changes is still being visited. A null
  // button makes the update do nothing.
  void Update(float) override {
    if (button) button->OnClick();
  }
  AllButton* button = nullptr;
};

// The command frees the document that holds the clicked button; the button
// is freed only when the walk ends, so the click can finish.
TEST_F(ButtonsTest, ACommandMayFreeTheDocumentOfTheClickedButton) {
  Document* document = new Document;
  Container* screen = new Container;
  document->AddChild(screen);
  Clicker* clicker = new Clicker;
  AllButton* button = new AllButton;
  screen->AddChild(clicker);
  screen->AddChild(button);
  clicker->button = button;
  button->SetOwner(&game());
  button->SetValue(154);
  // Without reset the click has to look at the button's state after the command returns, when the
  // deletion of its document has already been asked for.
  button->SetReset(false);
  button->SetState(Button::kHover);
  Group holder;
  holder.AddChild(document);
  probe_.onCall = [&](const std::string&) { document->DeleteLater(); };

  UpdateTraverser walk(0.033f);
  walk.Traverse(&holder);
  // An empty holder shows that the delayed deletion was carried out by the time Traverse returned,
  // not merely asked for.
  EXPECT_EQ(holder.GetChildCount(), 0);
  EXPECT_EQ(probe_.calls, Calls{"ShowDialog 33 1"});
  probe_.onCall = nullptr;
}

}  // namespace
