// The final level: the clock puzzle's drag, the hotspots' actions and
// order, the celebration and the results texts.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "LevelsTesting.h"
#include "framework/controls/Image.h"
#include "framework/controls/Label.h"
#include "framework/core/Container.h"
#include "game/elements/AllButton.h"
#include "game/elements/FinaleClock.h"
#include "game/elements/FinaleHotspot.h"
#include "game/elements/FinaleLevel.h"
#include "game/elements/Map.h"
#include "game/elements/PlayerProfile.h"

namespace {

// Checks the game's last level with two fixtures and one plain test. The clock fixture presses
// inside the clock, feeds it pointer positions worked out from the hand's current position, and
// reads back position, angle, state and the hand's placement. The level fixture wires a level with
// two scenes, a clock and labels, sends presses to hotspots and runs frames by hand until the
// level's state moves on. Order matters in both: SetUp wires the parts before the Reset that puts
// them in their starting state, and a counter hotspot counts only once the clock is solved. The
// last test covers the static text helpers.
const double kPi = 3.14159265358979323846;

// A point 80 pixels from the clock's centre (292, 203) in the direction
// the hand points at position q, turned by the degrees (positive turns
// towards falling positions).
Event PointerAt(int32_t q, double degrees, bool held = true) {
  // Position 0 points up, 6 right, 12 down and 18 left, 15 degrees apart, while cosine and sine
  // count anticlockwise from the right. So q = 7 turned by -5 gives 90 - 105 - 5 = -20 degrees and
  // the point (367, 230).
  double phi = (90.0 - 15.0 * q + degrees) * kPi / 180.0;
  int x = static_cast<int>(std::lround(292.0 + 80.0 * std::cos(phi)));
  // Screen y grows downwards, so the sine is subtracted.
  int y = static_cast<int>(std::lround(203.0 - 80.0 * std::sin(phi)));
  return Motion(x, y, held);
}

// A test starts with the hand at position 6 and the angle at 0. It has to press inside the clock
// before Drag has an effect, because motion without a drag leaves the hand alone.
class ClockTest : public testing::Test {
 protected:
  void SetUp() override {
    // These bounds give the centre that PointerAt uses: 200 + 184 / 2 = 292 and 110 + 186 / 2 =
    // 203.
    clock_.SetBounds(200, 110, 184, 186, true);
    clock_.SetLargeHand(&hand_);
    clock_.SetImage(&result_);
    result_.SetFlag(kFlagsShown, false);
    // Reset comes last because it also places the hand image, which has to be set by then.
    clock_.Reset();
  }

  // Moves the pointer just past the next position's line, steps times.
  void Drag(int32_t steps, bool rising) {
    // The position is read again before each step, so the pointer leads the hand around and one
    // event moves it by one position.
    for (int32_t i = 0; i < steps; ++i) {
      int32_t p = clock_.GetHandPosition();
      // Adding 23 modulo 24 steps back by one without going negative: 0 becomes 23.
      int32_t q = (p + (rising ? 1 : 23)) % 24;
      // The pointer goes 5 degrees beyond the line of q in the direction of travel, since a
      // pointer short of that line does not move the hand.
      clock_.HandleEvent(PointerAt(q, rising ? -5.0 : 5.0));
    }
  }

  FinaleClock clock_;
  Image hand_, result_;
};

// Side 0 gives 1 for indexes in the first half turn and -1 in the second, side 1 the reverse. The
// cases sit on both sides of the change between 11 and 12 and at the ends 0 and 23; 24 and -1 are
// out of range and give 0.
TEST_F(ClockTest, StepDirectionTurnsAtTheHalfTurn) {
  struct Case {
    int32_t side, index, direction;
  };
  const Case cases[] = {{0, 0, 1},   {1, 0, -1},  {0, 11, 1}, {1, 11, -1}, {0, 12, -1},
                        {1, 12, 1},  {0, 23, -1}, {1, 23, 1}, {0, 24, 0},  {1, -1, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(FinaleClock::StepDirection(c.side, c.index), c.direction)
        << c.side << ", " << c.index;
  }
}

TEST_F(ClockTest, PressStartsADragOnlyInsideAndAnyReleaseEndsIt) {
  // x = 199 is one pixel left of the clock, while its corner (200, 110) below counts as inside.
  EXPECT_FALSE(clock_.HandleEvent(Press(199, 150)));
  EXPECT_EQ(clock_.GetState(), FinaleClock::kIdle);
  // This point is inside, so it is the right button that gets the press refused.
  EXPECT_FALSE(clock_.HandleEvent(Press(250, 150, Event::kButtonRight)));
  EXPECT_TRUE(clock_.HandleEvent(Press(200, 110)));
  EXPECT_EQ(clock_.GetState(), FinaleClock::kDragging);
  // The release lies far outside and answers false, yet it ends the drag; otherwise the hand would
  // go on following a pointer whose button is up.
  EXPECT_FALSE(clock_.HandleEvent(Release(10, 10)));
  EXPECT_EQ(clock_.GetState(), FinaleClock::kIdle);
  // Motion without a drag does not turn the hand.
  clock_.HandleEvent(PointerAt(5, 5.0));
  // During a drag, this pointer, 5 degrees beyond the line of 5, would have taken the hand from 6
  // to 5.
  EXPECT_EQ(clock_.GetHandPosition(), 6);
}

// Twelve rising steps of 15 degrees reach position 18 with the angle at +180, which does not solve
// the clock, so the drag goes on. Twelve more bring the position to (18 + 12) % 24 = 6, and the
// angle reads 0 rather than 360.
TEST_F(ClockTest, FullRisingTurnComesBackWithoutSolving) {
  ASSERT_TRUE(clock_.HandleEvent(Press(292, 203)));
  Drag(12, true);
  EXPECT_EQ(clock_.GetHandPosition(), 18);
  EXPECT_EQ(clock_.GetAngle(), 180);
  Drag(12, true);
  EXPECT_EQ(clock_.GetHandPosition(), 6);
  EXPECT_EQ(clock_.GetAngle(), 0);
  EXPECT_EQ(clock_.GetState(), FinaleClock::kDragging);
  EXPECT_FALSE(result_.HasFlags(kFlagRender));
}

// Eleven falling steps from 6 give position 19 and -165 degrees, the twelfth 18 and -180. A rising
// half turn ends at the same position, so the sign of the angle is what tells the two apart.
TEST_F(ClockTest, TwelveFallingStepsSolveAtEighteen) {
  ASSERT_TRUE(clock_.HandleEvent(Press(292, 203)));
  Drag(11, false);
  EXPECT_EQ(clock_.GetHandPosition(), 19);
  EXPECT_EQ(clock_.GetAngle(), -165);
  EXPECT_EQ(clock_.GetState(), FinaleClock::kDragging);
  Drag(1, false);
  EXPECT_EQ(clock_.GetHandPosition(), 18);
  EXPECT_EQ(clock_.GetAngle(), -180);
  EXPECT_EQ(clock_.GetState(), FinaleClock::kSolved);
  EXPECT_TRUE(Shown(&result_));
  // The hand stands where the table puts position 18.
  EXPECT_EQ(hand_.GetStoredBounds().x, 248);
  EXPECT_EQ(hand_.GetStoredBounds().y, 192);
  // The image's own angle is +180 here, although the clock counts -180.
  EXPECT_EQ(hand_.GetAngle(), 180.0f);
  // A solved clock takes no new drag.
  EXPECT_FALSE(clock_.HandleEvent(Press(292, 203)));
}

TEST_F(ClockTest, PointerOnTheCurrentLineOrBehindItDoesNotMove) {
  ASSERT_TRUE(clock_.HandleEvent(Press(292, 203)));
  clock_.HandleEvent(Motion(350, 203, true));  // on the horizontal line of 6
  EXPECT_EQ(clock_.GetHandPosition(), 6);
  // This pointer lies at 90 - 105 + 5 = -10 degrees, between the line of 6 at 0 and that of 7 at
  // -15.
  clock_.HandleEvent(PointerAt(7, 5.0));  // not yet past 7's line
  EXPECT_EQ(clock_.GetHandPosition(), 6);
  EXPECT_EQ(clock_.GetAngle(), 0);
  // The hand is placed again even without a step.
  hand_.SetPosition(0, 0);
  clock_.HandleEvent(Motion(350, 203, true));
  EXPECT_EQ(hand_.GetStoredBounds().x, 291);
}

// Reset picks the child by the old angle and clears the angle after that. At angle 0 this is the
// first child, which loses its render flag but keeps its update flag. At -180 no child matches, so
// the render flag set again by hand survives the second Reset.
TEST_F(ClockTest, ResetHidesTheImageContainersChildAtTheAngle) {
  Container images;
  Image* first = new Image;
  images.AddChild(first);
  clock_.SetImageContainer(&images);
  clock_.Reset();
  EXPECT_FALSE(first->HasFlags(kFlagRender));
  EXPECT_TRUE(first->HasFlags(kFlagUpdate));

  // After a solve the angle is -180: no such child.
  first->SetFlag(kFlagRender, true);
  ASSERT_TRUE(clock_.HandleEvent(Press(292, 203)));
  Drag(12, false);
  ASSERT_EQ(clock_.GetState(), FinaleClock::kSolved);
  clock_.Reset();
  EXPECT_TRUE(first->HasFlags(kFlagRender));
  EXPECT_FALSE(result_.HasFlags(kFlagRender));
  EXPECT_EQ(clock_.GetState(), FinaleClock::kIdle);
  EXPECT_EQ(clock_.GetAngle(), 0);
  EXPECT_EQ(clock_.GetHandPosition(), 6);
  EXPECT_EQ(hand_.GetStoredBounds().x, 291);
  EXPECT_EQ(hand_.GetStoredBounds().y, 193);
}

// ---------------------------------------------------------------------------
// Hotspots and the final level

class FinaleLevelTest : public testing::Test {
 protected:
  void SetUp() override {
    for (int side = 0; side < 4; ++side) {
      level_.SetAutoSide(side, 0);
    }
    // The scenes and the clock go into the level's tree as children, whereas labels, ticket,
    // newspaper and ticket hotspot stay fixture members that the level gets by address.
    scene0_ = new Container;
    scene1_ = new Container;
    level_.AddChild(scene0_);
    level_.AddChild(scene1_);
    level_.SetScene(0, scene0_);
    level_.SetScene(1, scene1_);
    scene1_->SetFlag(kFlagsShown, false);
    clock_ = new FinaleClock;
    clock_->SetBounds(200, 110, 184, 186, true);
    scene0_->AddChild(clock_);
    for (int i = 0; i < 5; ++i) {
      // Numbered captions and strings let a test tell which one was used: a result of "T7" points
      // to string 7.
      labels_[i].SetCaption("label" + std::to_string(i));
      level_.SetLabel(i, &labels_[i]);
      level_.SetResultLabel(i, &results_[i]);
    }
    for (int i = 0; i < 8; ++i) level_.SetString(i, "T" + std::to_string(i));
    level_.SetTicket(&ticket_);
    level_.SetNewspaper(&paper_);
    level_.SetTicketHotspot(&ticketHotspot_);
    // Hotspots that a test adds later miss this Reset, so the test itself has to bring them and
    // their images into the state it needs.
    level_.Reset();
  }

  // A counter hotspot of the given order in scene 0.
  FinaleHotspot* AddCounter(int32_t order, Image* image) {
    FinaleHotspot* hotspot = new FinaleHotspot;
    hotspot->SetActionType(FinaleHotspot::kActionCounter);
    hotspot->SetOrder(order);
    // Counters stand side by side: order 1 begins at x = 10 and order 3 at x = 30, each 10 wide,
    // so a press at x = 35 is meant for the third.
    hotspot->SetBounds(10 * order, 0, 10, 10, true);
    hotspot->SetImage(image);
    // The counter needs the clock because a press counts nothing until the clock is solved.
    hotspot->SetClock(clock_);
    hotspot->SetFinaleLevel(&level_);
    scene0_->AddChild(hotspot);
    return hotspot;
  }

  void SolveClock() {
    // A failed ASSERT leaves this helper but not the calling test, which would run on with an
    // unsolved clock.
    ASSERT_TRUE(clock_->HandleEvent(Press(292, 203)));
    for (int32_t i = 0; i < 12; ++i) {
      // Twelve falling steps lead from 6 down to 0 and on through 23 to 18.
      int32_t q = (clock_->GetHandPosition() + 23) % 24;
      clock_->HandleEvent(PointerAt(q, 5.0));
    }
    ASSERT_EQ(clock_->GetState(), FinaleClock::kSolved);
  }

  // Updates the final level until its state changes or the seconds pass;
  // the labels and the newspaper are updated along. Answers the seconds.
  float RunUntilStateChanges(float limit) {
    // The loop compares with the state on entry, so it stops at the first change, whichever state
    // follows. If none comes, the result is at least the limit, which is how a test shows that a
    // state waits.
    int32_t state = level_.GetState();
    float seconds = 0.0f;
    while (level_.GetState() == state && seconds < limit) {
      level_.Update(0.05f);
      // These controls are not children of the level here, so their fades are driven by these
      // calls.
      for (Label& label : labels_) label.Update(0.05f);
      paper_.Update(0.05f);
      // Time is counted in whole frames and the float sum rounds, so callers allow 0.051 s, a
      // little over one frame: 1.75 s takes about 35 frames.
      seconds += 0.05f;
    }
    return seconds;
  }

  FinaleLevel level_;
  Container* scene0_ = nullptr;
  Container* scene1_ = nullptr;
  FinaleClock* clock_ = nullptr;
  Label labels_[5];
  Label results_[5];
  Image ticket_, paper_;
  AllButton ticketHotspot_;
};

// The first press opens; the second closes, leaves open or moves on, depending on the action. The
// two plain image actions take the nodes along, the animation and next-scene ones show the image
// alone, and with no action presses are still taken but change nothing.
TEST_F(FinaleLevelTest, HotspotActionsOnTwoPresses) {
  struct Case {
    int32_t action;
    // image and nodes shown after the first and the second press
    bool image1, nodes1, image2, nodes2;
    bool nextScene;  // the second press goes to scene 1
  };
  const Case cases[] = {
      {FinaleHotspot::kActionImage, true, true, false, false, false},
      {FinaleHotspot::kActionImageOpen, true, true, true, true, false},
      {FinaleHotspot::kActionAnimation, true, false, false, false, false},
      {FinaleHotspot::kActionNextSceneImage, true, false, true, false, true},
      {FinaleHotspot::kActionNone, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    // The next-scene case ends in scene 1, so each round first puts the level back to scene 0.
    level_.Reset();
    Image image, node;
    FinaleHotspot hotspot;
    hotspot.SetBounds(0, 0, 20, 20, true);
    hotspot.SetActionType(c.action);
    hotspot.SetImage(&image);
    hotspot.SetFinaleLevel(&level_);
    hotspot.AddNode(&node);
    // A null node has to be passed over by Reset and by both presses.
    hotspot.AddNode(nullptr);  // an unknown id of "nodes"
    hotspot.Reset();
    ASSERT_TRUE(Hidden(&image));
    ASSERT_TRUE(Hidden(&node));

    EXPECT_FALSE(hotspot.HandleEvent(Press(25, 5)));  // outside
    // A release is refused even inside the bounds, so a click acts once, on its press.
    EXPECT_FALSE(hotspot.HandleEvent(Release(5, 5)));
    EXPECT_TRUE(hotspot.HandleEvent(Press(5, 5)));
    EXPECT_EQ(image.HasFlags(kFlagUpdate | kFlagRender), c.image1);
    EXPECT_EQ(Shown(&node), c.nodes1);
    EXPECT_EQ(level_.GetCurrentScene(), 0);
    EXPECT_TRUE(hotspot.HandleEvent(Press(5, 5)));
    EXPECT_EQ(image.HasFlags(kFlagUpdate | kFlagRender), c.image2);
    EXPECT_EQ(Shown(&node), c.nodes2);
    EXPECT_EQ(level_.GetCurrentScene(), c.nextScene ? 1 : 0);
  }
}

// Moving on and showing are separate steps: the current scene becomes 1 even without a dresser
// scene, but scene 1 then stays hidden. With one set, scene 1 shows at once and its picture fades
// in from alpha 0, while the label keeps alpha 1.
TEST_F(FinaleLevelTest, NextSceneFadesTheSecondSceneInOnlyWithTheDresser) {
  FinaleHotspot next;
  next.SetBounds(0, 0, 20, 20, true);
  next.SetActionType(FinaleHotspot::kActionNextScene);
  next.SetFinaleLevel(&level_);
  // Without the dresser scene: scene 0 hides and nothing new shows.
  EXPECT_TRUE(next.HandleEvent(Press(1, 1)));
  EXPECT_EQ(level_.GetCurrentScene(), 1);
  EXPECT_TRUE(Hidden(scene0_));
  EXPECT_TRUE(Hidden(scene1_));

  Image dresser;
  Image* picture = new Image;
  Label* caption = new Label;
  scene1_->AddChild(picture);
  scene1_->AddChild(caption);
  level_.SetDresserScene(&dresser);
  level_.Reset();
  // Reset has to bring scene 0 back, because NextScene acts from there and does nothing in scene
  // 1.
  EXPECT_TRUE(Shown(scene0_));
  EXPECT_TRUE(Hidden(scene1_));
  level_.NextScene();
  EXPECT_TRUE(Shown(scene1_));
  EXPECT_EQ(picture->GetAlpha(), 0.0f);
  EXPECT_EQ(caption->GetAlpha(), 1.0f);
  // Forty frames of 0.05 s make 2 s, enough for the fade to end at exactly 1.
  for (int i = 0; i < 40; ++i) picture->Update(0.05f);
  EXPECT_EQ(picture->GetAlpha(), 1.0f);
  // In scene 1 it does nothing.
  scene1_->SetFlag(kFlagsShown, false);
  level_.NextScene();
  EXPECT_TRUE(Hidden(scene1_));
}

// Two conditions guard the count: the clock must be solved, and the hotspot's order must be one
// above the counter. A press that fails either is still taken, but it shows no image.
TEST_F(FinaleLevelTest, CountersTakePressesButCountOnlyInOrderAfterTheClock) {
  Image images[4];
  FinaleHotspot* counters[4];
  for (int i = 0; i < 4; ++i) {
    // These images are attached after the Reset in SetUp, so the test hides them itself.
    images[i].SetFlag(kFlagsShown, false);
    counters[i] = AddCounter(i + 1, &images[i]);
  }
  // Before the clock is solved: taken, nothing shown.
  EXPECT_TRUE(counters[0]->HandleEvent(Press(15, 5)));
  EXPECT_EQ(level_.GetOrderCounter(), 0);
  EXPECT_FALSE(images[0].HasFlags(kFlagRender));

  SolveClock();
  EXPECT_TRUE(counters[0]->HandleEvent(Press(15, 5)));
  // Order 3 arrives while the counter is 1 and 2 is due, so it is not counted. The same press
  // works below, once 2 has been made.
  EXPECT_TRUE(counters[2]->HandleEvent(Press(35, 5)));
  EXPECT_EQ(level_.GetOrderCounter(), 1);
  EXPECT_TRUE(images[0].HasFlags(kFlagRender));
  EXPECT_FALSE(images[2].HasFlags(kFlagRender));
  EXPECT_TRUE(counters[1]->HandleEvent(Press(25, 5)));
  EXPECT_TRUE(counters[2]->HandleEvent(Press(35, 5)));
  EXPECT_EQ(level_.GetOrderCounter(), 3);
  EXPECT_EQ(level_.GetState(), 0);
  EXPECT_FALSE(ticket_.HasFlags(kFlagRender));

  // The fourth shows the ticket and starts the celebration.
  EXPECT_TRUE(counters[3]->HandleEvent(Press(45, 5)));
  EXPECT_EQ(level_.GetOrderCounter(), 4);
  EXPECT_TRUE(ticket_.HasFlags(kFlagUpdate | kFlagRender));
  EXPECT_EQ(level_.GetState(), 1);
  EXPECT_FLOAT_EQ(level_.GetTimer(), 1.75f);
  // The counter already stands at 4, so a repeated 4 is refused.
  EXPECT_FALSE(level_.CheckOrder(4));

  // A reset closes every hotspot, idles the clock and goes back to scene 0.
  level_.Reset();
  EXPECT_EQ(level_.GetOrderCounter(), 0);
  EXPECT_EQ(clock_->GetState(), FinaleClock::kIdle);
  for (Image& image : images) EXPECT_TRUE(Hidden(&image));
  EXPECT_FALSE(ticket_.HasFlags(kFlagRender));
  EXPECT_TRUE(Hidden(&paper_));
  EXPECT_TRUE(Hidden(&ticketHotspot_));
  EXPECT_EQ(level_.GetState(), 0);
}

// State 1 waits 1.75 s and state 2 waits for the game. After SetState(3) the steps last 1.0, 4.5,
// 3.5 and 5.5 s, through 4, 5 and 6 back to 0, which makes 14.5 s.
TEST_F(FinaleLevelTest, CelebrationRunsItsStepsOverFrames) {
  Game game;
  level_.SetOwner(&game);
  level_.SetState(0);
  // CheckOrder does not look at the clock, which is unsolved here; that condition belongs to the
  // hotspot's press.
  ASSERT_TRUE(level_.CheckOrder(1));
  ASSERT_TRUE(level_.CheckOrder(2));
  ASSERT_TRUE(level_.CheckOrder(3));
  ASSERT_TRUE(level_.CheckOrder(4));
  // A fade still running when the labels hide must not bring this one back, hence the second look
  // at it 3 s later.
  labels_[2].FadeAlpha(0.5f, 10.0f);

  // 1.75 s later the labels hide and the game takes over.
  EXPECT_NEAR(RunUntilStateChanges(10.0f), 1.75f, 0.051f);
  EXPECT_EQ(level_.GetState(), 2);
  for (Label& label : labels_) {
    EXPECT_TRUE(Hidden(&label));
    EXPECT_EQ(label.GetAlpha(), 0.0f);
  }
  // State 2 waits for the game.
  EXPECT_GE(RunUntilStateChanges(3.0f), 3.0f);
  EXPECT_TRUE(Hidden(&labels_[2]));

  level_.SetState(3);
  EXPECT_FLOAT_EQ(level_.GetTimer(), 1.0f);
  EXPECT_NEAR(RunUntilStateChanges(10.0f), 1.0f, 0.051f);
  EXPECT_EQ(level_.GetState(), 4);
  EXPECT_TRUE(Shown(&labels_[4]));
  EXPECT_NEAR(RunUntilStateChanges(10.0f), 4.5f, 0.051f);
  EXPECT_EQ(level_.GetState(), 5);
  EXPECT_EQ(labels_[0].GetAlpha(), 1.0f);
  EXPECT_TRUE(Shown(&paper_));
  EXPECT_LT(paper_.GetAlpha(), 0.05f);  // from 0, one frame in
  EXPECT_NEAR(RunUntilStateChanges(10.0f), 3.5f, 0.051f);
  EXPECT_EQ(level_.GetState(), 6);
  EXPECT_EQ(paper_.GetAlpha(), 1.0f);
  EXPECT_NEAR(RunUntilStateChanges(10.0f), 5.5f, 0.051f);
  EXPECT_EQ(level_.GetState(), 0);
  EXPECT_EQ(labels_[3].GetAlpha(), 0.0f);
  // This label has faded to 0 but keeps its render flag, unlike the labels hidden on entry to
  // state 2.
  EXPECT_TRUE(labels_[3].HasFlags(kFlagRender));
}

TEST_F(FinaleLevelTest, StateSetDuringTheCelebrationsCallStands) {
  // The game may set the state from inside its call (a dialog with no
  // overlay completes at once); the step's own next state is stored first.
  level_.SetState(1);
  // Zero seconds suffice because SetState(1) sets no wait; the 1.75 s come with the fourth count.
  // State 6 below is alike: its 5.5 s are set by the step that leads into it.
  level_.Update(0.0f);
  EXPECT_EQ(level_.GetState(), 2);
  level_.SetState(6);
  level_.Update(0.0f);
  EXPECT_EQ(level_.GetState(), 0);
}

TEST_F(FinaleLevelTest, PlayerNameAndTimeOutTexts) {
  // The name is appended to this caption after a space and the result goes to label 1, so the
  // caption has to be set before the name.
  labels_[0].SetCaption("Well done");
  level_.SetPlayerName("Ann");
  EXPECT_EQ(labels_[1].GetCaption(), "Well done Ann");
  // Starting from alpha 0 shows that the call makes the label opaque as well as changing its text.
  labels_[4].SetAlpha(0.0f);
  level_.ShowTimeOutText(true);
  EXPECT_EQ(labels_[4].GetCaption(), "T7");
  EXPECT_EQ(labels_[4].GetAlpha(), 1.0f);
  level_.ShowTimeOutText(false);
  EXPECT_EQ(labels_[4].GetCaption(), "T6");
}

TEST_F(FinaleLevelTest, ResultsTexts) {
  Map map;
  Label rank3;
  rank3.SetCaption("Detective");
  // Rank labels count from 0 and ranks from 1, so rank 3 reads label 2.
  map.SetRankLabel(2, &rank3);
  PlayerProfile profile;
  profile.SetScore(5700001);
  // The fraction is dropped: 3725 s are 3600 + 2 * 60 + 5, shown as 01:02:05.
  profile.SetTime(3725.9f);
  // A best total equal to the score leaves result 2 empty. String 2 appears for a score above it,
  // as with 5700001 against 5700000 further down.
  profile.SetBestTotalScore(5700001);
  profile.SetRank(3);
  profile.SetKeys(7);

  level_.ShowResults(&profile, nullptr);  // both are needed
  EXPECT_EQ(results_[0].GetCaption(), "");
  level_.ShowResults(&profile, &map);
  EXPECT_EQ(results_[0].GetCaption(), " 5,700,001");
  EXPECT_EQ(results_[1].GetCaption(), "01:02:05");
  EXPECT_EQ(results_[2].GetCaption(), "");
  EXPECT_EQ(results_[3].GetCaption(), "Detective / QVX 3");
  EXPECT_EQ(results_[4].GetCaption(), "7 T5");

  profile.SetBestTotalScore(5700000);
  profile.SetScore(-500);
  profile.SetTime(std::nanf(""));
  profile.SetRank(4);  // no title for rank 4
  level_.ShowResults(&profile, &map);
  EXPECT_EQ(results_[0].GetCaption(), " -500");
  EXPECT_EQ(results_[1].GetCaption(), "00:00:00");
  EXPECT_EQ(results_[2].GetCaption(), "");
  EXPECT_EQ(results_[3].GetCaption(), " / QVX 4");
  profile.SetScore(5700001);
  profile.SetTime(-20.0f);
  level_.ShowResults(&profile, &map);
  EXPECT_EQ(results_[2].GetCaption(), "T2");
  EXPECT_EQ(results_[1].GetCaption(), "00:00:00");
}

// Groups of three digits are counted from the right and the sign is not a digit, so "-500" gets no
// comma after the minus and "123456" none in front.
TEST(FinaleTextsTest, ThousandsCommasAndWholeSeconds) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {{"5700001", "5,700,001"}, {"999", "999"},  {"1000", "1,000"},
                        {"-500", "-500"},          {"-1000", "-1,000"}, {"", ""},
                        {"123456", "123,456"}};
  for (const Case& c : cases) {
    std::string text = c.in;
    FinaleLevel::AddThousandsCommas(text);
    EXPECT_EQ(text, c.out);
  }
  EXPECT_EQ(FinaleLevel::WholeSeconds(59.99f), 59);
  EXPECT_EQ(FinaleLevel::WholeSeconds(-1.0f), 0);
  // Converting a float that is not a number, or too large for the integer type, is undefined in
  // C++. Such inputs therefore need results of their own: 0 here and the largest value for 1e20.
  EXPECT_EQ(FinaleLevel::WholeSeconds(std::nanf("")), 0);
  EXPECT_EQ(FinaleLevel::WholeSeconds(1e20f), INT32_MAX);
  EXPECT_EQ(FinaleLevel::FormatPlayTime(3725), "01:02:05");
  // 2147483647 s are 596523 hours and 847 s, and 847 s are 14:07. The hours simply grow beyond two
  // digits.
  EXPECT_EQ(FinaleLevel::FormatPlayTime(INT32_MAX), "596523:14:07");
  EXPECT_EQ(FinaleLevel::RankText(nullptr, 3), " / QVX 3");
}

}  // namespace
