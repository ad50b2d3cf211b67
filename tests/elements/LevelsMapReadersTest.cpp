// Readers and data of the level definitions, the scene map and its scene
// buttons, the final level, the level-complete panel, the main menu and the
// image fader.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "GameDocument.h"
#include "framework/controls/Button.h"
#include "framework/controls/Image.h"
#include "framework/controls/Label.h"
#include "framework/controls/Sfx.h"
#include "framework/core/Container.h"
#include "framework/core/TypeCodes.h"
#include "framework/core/TypeFinder.h"
#include "framework/render/Font.h"
#include "framework/render/Texture.h"
#include "framework/xui/AttributeList.h"
#include "framework/xui/IdMap.h"
#include "framework/xui/StringTable.h"
#include "game/elements/AllButton.h"
#include "game/elements/FinaleClock.h"
#include "game/elements/FinaleHotspot.h"
#include "game/elements/FinaleLevel.h"
#include "game/elements/GameElementFactory.h"
#include "game/elements/GameTypeCodes.h"
#include "game/elements/ImageFader.h"
#include "game/elements/Level.h"
#include "game/elements/Levels.h"
#include "game/elements/MainMenu.h"
#include "game/elements/Map.h"
#include "game/elements/SceneButton.h"
#include "game/elements/WinContainer.h"

namespace {

// Loads a document and finds its elements through TypeFinder, which goes by the family of a type
// and not by the exact one. A map or a final level therefore counts as a container too, and the
// container numbers in the tests allow for it. As nodes keep no ids, elements of one type are told
// apart by caption, by x or by position.
class LevelsMapReadersTest : public testing::Test {
 protected:
  // Loads "<xui>" + body + "</xui>" through both tag handlers.
  Node* Load(const std::string& body) {
    // A failed load is recorded but does not stop the test. Each call frees the tree of the
    // previous one, so pointers kept from before it are no longer valid.
    std::string text = "<xui>" + body + "</xui>";
    root_.reset(LoadGameDocument(text.c_str()));
    EXPECT_NE(root_, nullptr);
    return root_.get();
  }

  // The n-th node answering the code, in document order.
  template <typename T>
  T* Nth(uint32_t code, uint32_t n = 0) {
    // The cast is unchecked; the code passed in must belong to a class that can be treated as T.
    Node* node = TypeFinder().FindNth(root_.get(), code, n);
    EXPECT_NE(node, nullptr) << "no node " << n << " of type " << code;
    return static_cast<T*>(node);
  }

  // The label with this caption.
  Label* Captioned(const std::string& caption) {
    // Returns the first match, so captions have to be unique within a document. The tests give a
    // label the same text as caption and as id.
    for (Node* node : TypeFinder().FindAll(root_.get(), kTypeLabel)) {
      Label* label = static_cast<Label*>(node);
      if (label->GetCaption() == caption) return label;
    }
    ADD_FAILURE() << "no label " << caption;
    return nullptr;
  }

  // The control answering the code whose x is the given one.
  template <typename T>
  T* AtX(uint32_t code, int32_t x) {
    // Used for controls that have no caption. The documents give them different x values purely as
    // marks, and the first match wins if two share one.
    for (Node* node : TypeFinder().FindAll(root_.get(), code)) {
      T* control = static_cast<T*>(node);
      if (control->GetStoredBounds().x == x) return control;
    }
    ADD_FAILURE() << "no node of type " << code << " at x " << x;
    return nullptr;
  }

  std::unique_ptr<Node> root_;
};

// Runs a reader straight on an element with the given name-value pairs and
// an empty id map.
void ReadDirect(Node* node, std::vector<const char*> pairs, int pass) {
  // The attribute list is a flat run of names and values ended by a null pointer. The pairs are
  // taken by value, so the end mark goes into a local copy. An empty list leaves just the end
  // mark, which means no attributes at all.
  pairs.push_back(nullptr);
  AttributeList attributes(pairs.data(), nullptr);
  // With no ids registered, a reference cannot resolve to an element.
  IdMap ids;
  GameElementFactory factory;
  factory.ReadAttributes(nullptr, node, attributes, ids, pass);
}

// ---------------------------------------------------------------------------
// Construction

TEST(LevelsMapElementsTest, EachClassIsMadeByItsTagWithItsTypeAndDefaults) {
  // Besides its own code, a class must accept the codes in alsoIsA and refuse those in notIsA. The
  // second list matters because an IsA that always said yes would pass the first.
  struct Case {
    const char* tag;
    uint32_t code;
    std::vector<uint32_t> alsoIsA;
    std::vector<uint32_t> notIsA;
  };
  const Case cases[] = {
      {"level", kTypeLevel, {3}, {6, 126}},
      {"levels", kTypeLevels, {6}, {3, 125}},
      {"map", kTypeMap, {3, 6}, {4, 140}},
      {"scenebutton", kTypeSceneButton, {3, 4}, {6, 101}},
      {"finaleclock", kTypeFinaleClock, {3}, {6, 113}},
      {"finalehotspot", kTypeFinaleHotspot, {3}, {6, 112}},
      {"finalelevel", kTypeFinaleLevel, {3, 6}, {4, 131}},
      {"wincontainer", kTypeWinContainer, {3, 6}, {7, 128}},
      {"mainmenu", kTypeMainMenu, {3, 6}, {4, 118}},
      {"imagefader", kTypeImageFader, {3}, {9, 128}},
  };
  GameElementFactory factory;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    // The unique_ptr deletes each element by itself, without a parent or a document around it.
    std::unique_ptr<Node> node(factory.CreateNode(c.tag));
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->GetType(), c.code);
    EXPECT_TRUE(node->IsA(c.code));
    for (uint32_t code : c.alsoIsA) EXPECT_TRUE(node->IsA(code)) << code;
    for (uint32_t code : c.notIsA) EXPECT_FALSE(node->IsA(code)) << code;
    EXPECT_EQ(node->GetParent(), nullptr);
    EXPECT_EQ(node->GetFlags(), kFlagsAll);
  }
}

TEST(LevelsMapElementsTest, ConstructionValues) {
  SceneButton button;
  EXPECT_EQ(button.GetItemCount(), 10);
  EXPECT_EQ(button.GetName(), "");
  EXPECT_FALSE(button.IsHovered());

  FinaleClock clock;
  EXPECT_EQ(clock.GetHandPosition(), 6);
  EXPECT_EQ(clock.GetState(), FinaleClock::kIdle);
  EXPECT_EQ(clock.GetAngle(), 0);

  FinaleHotspot hotspot;
  EXPECT_EQ(hotspot.GetActionType(), FinaleHotspot::kActionNone);
  EXPECT_FALSE(hotspot.IsOpen());
  EXPECT_EQ(hotspot.GetNodes().GetCount(), 0);

  WinContainer panel;
  // The reveal state starts at 6 and reading the tag leaves it there, as the reader test below
  // checks again.
  EXPECT_EQ(panel.GetRevealState(), 6);

  MainMenu menu;
  EXPECT_EQ(menu.GetSlideState(), 0);
  EXPECT_FLOAT_EQ(menu.GetSlideTimer(), 13.0f);

  ImageFader fader;
  EXPECT_FLOAT_EQ(fader.GetLabelAlpha(), 1.0f);
  EXPECT_FLOAT_EQ(fader.GetCurrentAlpha(), 0.0f);
  EXPECT_FLOAT_EQ(fader.GetTargetAlpha(), 0.0f);
  EXPECT_FALSE(fader.IsInside());

  Level level;
  EXPECT_EQ(level.GetSceneCount(), 0);
  // Covers every scene counter, so a slot left without a value by the constructor would be
  // noticed.
  for (int32_t i = 0; i < Level::kSceneCount; ++i) EXPECT_EQ(level.GetSetsLeft(i), 0);

  Levels levels;
  EXPECT_EQ(levels.GetMode(), Levels::kModeLevels);
}

// The hand has 24 positions, and two that are 12 apart lie on the same line through the centre.
// The loop pairs 0 to 11 with 12 to 23 and so covers them all. The values are compared exactly,
// since the pairs must be equal and not just close.
TEST(LevelsMapElementsTest, ClockAxesMirrorEveryTwelvePositions) {
  FinaleClock clock;
  FinaleClock::AxisLine vertical = clock.GetAxisLine(0);
  // A vertical line has no finite slope, so a marker value stands in for it and c holds the line's
  // x, here 292.
  EXPECT_EQ(vertical.slope, FinaleClock::kVertical);
  EXPECT_EQ(vertical.c, 292);
  for (int32_t k = 0; k < 12; ++k) {
    SCOPED_TRACE(k);
    FinaleClock::AxisLine a = clock.GetAxisLine(k), b = clock.GetAxisLine(k + 12);
    EXPECT_EQ(a.slope, b.slope);
    EXPECT_EQ(a.intercept, b.intercept);
    EXPECT_EQ(a.c, b.c);
    // Every sloped line passes near the centre (292, 203).
    if (a.slope != FinaleClock::kVertical) {
      EXPECT_NEAR(a.slope * 292.0f + a.intercept, 203.0f, 2.0f);
    }
  }
  EXPECT_NEAR(clock.GetAxisLine(2).slope, -1.7320508f, 1e-6f);
  // Positions outside 0 to 23 give a line of zeros and do not wrap round to the other end.
  EXPECT_EQ(clock.GetAxisLine(24).slope, 0.0f);
  EXPECT_EQ(clock.GetAxisLine(-1).intercept, 0.0f);
  EXPECT_EQ(FinaleClock::kHandPlacements[18].angle, 180.0f);
  EXPECT_EQ(FinaleClock::kHandPlacements[6].x, 291);
}

// Readers act only in the finishing pass, and hand every attribute to its
// setter whether present or not: an absent one stores its empty value over
// whatever the element held.
TEST(LevelsMapElementsTest, ReadersActOnlyInPassOneAndClearWhatIsAbsent) {
  // The targets are plain objects declared ahead of the elements that point at them, so they
  // outlive those elements. The setters below fill each element first, because otherwise a reader
  // that clears a value could not be told from one that does nothing.
  Label label;
  Image image;
  Font font;
  AllButton allButton;

  SceneButton button;
  button.SetName("cafe");
  button.SetValue(30);
  button.SetUnderlay(&label);
  button.SetImage(2, &image);
  button.SetFont(3, &font);
  // Pass 0 must change nothing, even though a new name is offered.
  ReadDirect(&button, {"name", "bar"}, 0);
  EXPECT_EQ(button.GetName(), "cafe");
  EXPECT_EQ(button.GetValue(), 30);
  // Pass 1 with no attributes writes an empty name, the value 0 and null references over what the
  // setters stored.
  ReadDirect(&button, {}, 1);
  EXPECT_EQ(button.GetName(), "");
  EXPECT_EQ(button.GetValue(), 0);
  EXPECT_EQ(button.GetUnderlay(), nullptr);
  EXPECT_EQ(button.GetImage(2), nullptr);
  EXPECT_EQ(button.GetFont(3), nullptr);

  Map map;
  map.SetRankLabel(14, &label);
  map.SetFinaleButton(&allButton);
  ReadDirect(&map, {}, 0);
  EXPECT_EQ(map.GetRankLabel(14), &label);
  ReadDirect(&map, {}, 1);
  EXPECT_EQ(map.GetRankLabel(14), nullptr);
  EXPECT_EQ(map.GetFinaleButton(), nullptr);

  ImageFader fader;
  fader.SetSpeed(0.5f);
  fader.SetHotspotKind(ImageFader::kRectangle);
  fader.SetLabelAlpha(0.25f);
  fader.SetImage(&image);
  ReadDirect(&fader, {"speed", "0.1"}, 0);
  EXPECT_FLOAT_EQ(fader.GetSpeed(), 0.5f);
  // An absent value does not always come out as zero. The hotspot kind falls back to the circle,
  // and the label alpha becomes 1, because the reader stores one minus the value it reads: 1 - 0.
  ReadDirect(&fader, {}, 1);
  EXPECT_FLOAT_EQ(fader.GetSpeed(), 0.0f);
  EXPECT_EQ(fader.GetHotspotKind(), ImageFader::kCircle);
  EXPECT_FLOAT_EQ(fader.GetLabelAlpha(), 1.0f);
  EXPECT_EQ(fader.GetImage(), nullptr);

  FinaleLevel finale;
  finale.SetString(7, "late");
  finale.SetLabel(4, &label);
  ReadDirect(&finale, {}, 0);
  EXPECT_EQ(finale.GetString(7), "late");
  ReadDirect(&finale, {}, 1);
  EXPECT_EQ(finale.GetString(7), "");
  EXPECT_EQ(finale.GetLabel(4), nullptr);

  WinContainer panel;
  panel.SetString(1, "maybe");
  panel.SetSplashImage(&image);
  ReadDirect(&panel, {}, 1);
  EXPECT_EQ(panel.GetString(1), "");
  EXPECT_EQ(panel.GetSplashImage(), nullptr);

  MainMenu menu;
  menu.SetImage(6, &image);
  menu.SetButton(1, &allButton);
  ReadDirect(&menu, {}, 1);
  EXPECT_EQ(menu.GetImage(6), nullptr);
  EXPECT_EQ(menu.GetButton(1), nullptr);

  FinaleClock clock;
  clock.SetLargeHand(&image);
  ReadDirect(&clock, {}, 0);
  EXPECT_EQ(clock.GetLargeHand(), &image);
  ReadDirect(&clock, {}, 1);
  EXPECT_EQ(clock.GetLargeHand(), nullptr);

  // An unknown or absent action keeps the hotspot's type.
  FinaleHotspot hotspot;
  hotspot.SetActionType(FinaleHotspot::kActionCounter);
  hotspot.SetOrder(3);
  // 'Image' differs from 'image' in case and so is no known action. The order, also missing here,
  // is reset to 0 in the same pass, so keeping the old value is special to the action type.
  ReadDirect(&hotspot, {"actiontype", "Image"}, 1);
  EXPECT_EQ(hotspot.GetActionType(), FinaleHotspot::kActionCounter);
  EXPECT_EQ(hotspot.GetOrder(), 0);

  Level level;
  ReadDirect(&level, {"clue", "4", "setsinscene", "1,2"}, 0);
  EXPECT_EQ(level.GetClue(), 0);
  EXPECT_EQ(level.GetSetsLeft(0), 0);
  // This read comes before the setters below because pass 1 also clears the bonus, clue and time,
  // which are absent here.
  ReadDirect(&level, {"setsinscene", "1,2"}, 1);
  level.SetBonus("board");
  level.SetClue(4);
  level.SetTime(60.0f);
  // The three fields set just above are cleared, but the scene counters from the earlier read
  // remain. Their setter walks the pieces of the text and writes one counter per piece, so an
  // empty text writes none.
  ReadDirect(&level, {}, 1);
  EXPECT_EQ(level.GetBonus(), "");
  EXPECT_EQ(level.GetClue(), 0);
  EXPECT_EQ(level.GetTime(), 0.0f);
  // Counters without a token keep their values.
  EXPECT_EQ(level.GetSetsLeft(0), 1);
  EXPECT_EQ(level.GetSetsLeft(1), 2);
}

// ---------------------------------------------------------------------------
// Level definitions

TEST_F(LevelsMapReadersTest, LevelReaderFillsTheLevel) {
  // The scene list drops its empty pieces, leaving "cafe" and "bar", and the clue '12abc' reads as
  // 12. The second level has no attributes and must come out empty.
  Load("<qvx:levels mode='unlimited'>"
       "<qvx:level scenes=',cafe,,bar,' bonus='board2' clue='12abc' objects='7'"
       " time='90.5' setsinscene='3,5'/>"
       "<qvx:level/>"
       "</qvx:levels>");
  Levels* levels = Nth<Levels>(kTypeLevels);
  ASSERT_NE(levels, nullptr);
  EXPECT_EQ(levels->GetMode(), Levels::kModeUnlimited);
  EXPECT_EQ(levels->GetChildCount(), 2);

  Level* level = Nth<Level>(kTypeLevel, 0);
  ASSERT_NE(level, nullptr);
  // The caller supplies the array and GetScenes fills it; GetSceneCount must agree with the
  // result.
  DynArray<std::string> scenes;
  level->GetScenes(scenes);
  ASSERT_EQ(scenes.GetCount(), 2);
  EXPECT_EQ(scenes[0], "cafe");
  EXPECT_EQ(scenes[1], "bar");
  EXPECT_EQ(level->GetSceneCount(), 2);
  EXPECT_TRUE(level->HasScene("bar"));
  EXPECT_FALSE(level->HasScene("Bar"));
  // The empty pieces of the list are not stored as scenes, so an empty name is never found. The
  // comparison also respects case.
  EXPECT_FALSE(level->HasScene(""));
  EXPECT_EQ(level->GetBonus(), "board2");
  EXPECT_EQ(level->GetClue(), 12);
  EXPECT_EQ(level->GetObjects(), 7);
  EXPECT_FLOAT_EQ(level->GetTime(), 90.5f);
  // The counters follow a fixed order of scenes, not the order of this level's own list. The text
  // '3,5' therefore fills "firehall" and "cafe", while "bar" gets nothing and stays 0 although the
  // level lists it.
  EXPECT_EQ(level->GetSetsLeftByName("firehall"), 3);
  EXPECT_EQ(level->GetSetsLeftByName("cafe"), 5);
  EXPECT_EQ(level->GetSetsLeftByName("bar"), 0);

  Level* bare = Nth<Level>(kTypeLevel, 1);
  ASSERT_NE(bare, nullptr);
  EXPECT_EQ(bare->GetSceneCount(), 0);
  EXPECT_FALSE(bare->HasScene(""));
  EXPECT_EQ(bare->GetBonus(), "");
  EXPECT_EQ(bare->GetTime(), 0.0f);
  EXPECT_EQ(bare->GetTotalSetsLeft(true), 0);
}

TEST_F(LevelsMapReadersTest, LevelsModeIsOneOfTwoExactWords) {
  struct Case {
    const char* attribute;
    int32_t mode;
  };
  // The modes are 1 for 'unlimited' and 0 for 'seekfind'. In a freshly loaded element other texts
  // also give 0, since that is the mode it is constructed with.
  const Case cases[] = {
      {" mode='unlimited'", 1}, {" mode='seekfind'", 0}, {" mode='Unlimited'", 0},
      {" mode=''", 0},          {"", 0},                  {" mode='unlimited '", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attribute);
    Load(std::string("<qvx:levels") + c.attribute + "/>");
    Levels* levels = Nth<Levels>(kTypeLevels);
    ASSERT_NE(levels, nullptr);
    EXPECT_EQ(levels->GetMode(), c.mode);
  }
  // Only the two words change a mode already set.
  Levels levels;
  // Loading alone cannot show whether an unknown word sets mode 0 or leaves the mode untouched.
  // Starting from the unlimited mode separates the two: only the exact word in pass 1 brings it
  // back to kModeLevels.
  levels.SetMode(Levels::kModeUnlimited);
  ReadDirect(&levels, {"mode", "Seekfind"}, 1);
  EXPECT_EQ(levels.GetMode(), Levels::kModeUnlimited);
  ReadDirect(&levels, {}, 1);
  EXPECT_EQ(levels.GetMode(), Levels::kModeUnlimited);
  ReadDirect(&levels, {"mode", "seekfind"}, 0);
  EXPECT_EQ(levels.GetMode(), Levels::kModeUnlimited);
  ReadDirect(&levels, {"mode", "seekfind"}, 1);
  EXPECT_EQ(levels.GetMode(), Levels::kModeLevels);
}

TEST_F(LevelsMapReadersTest, LevelTimeIsNeverNegativeNorInfinite) {
  struct Case {
    const char* time;
    float seconds;
  };
  // '0.25s' is read up to the letter. '1e39' is beyond the largest float, about 3.4e38, so it
  // counts as infinite and gives 0 like 'inf' and 'nan'.
  const Case cases[] = {
      {"120", 120.0f}, {"0.25s", 0.25f}, {"-3", 0.0f}, {"nan", 0.0f},
      {"inf", 0.0f},   {"-inf", 0.0f},   {"1e39", 0.0f}, {"x", 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    Load(std::string("<qvx:level time='") + c.time + "'/>");
    Level* level = Nth<Level>(kTypeLevel);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->GetTime(), c.seconds);
  }
  Level level;
  // The setter itself turns a negative time into 0, so callers that bypass the reader are covered
  // as well.
  level.SetTime(-1.0f);
  EXPECT_EQ(level.GetTime(), 0.0f);
}

TEST(LevelsMapLevelTest, SetsInSceneFillsCountersInTokenOrder) {
  struct Case {
    const char* text;
    std::vector<int32_t> counters;  // counters 0 up; the rest stay 9
  };
  // The n-th piece that is not empty fills counter n, so ',,3,,,5,' still gives 3 and 5 for
  // counters 0 and 1. A piece without a number or with a negative one stores 0, and '99999999999'
  // stops at INT_MAX. Of the 23 pieces in the last text the final two have no counter and are
  // dropped.
  const Case cases[] = {
      {"3,5", {3, 5}},
      {",,3,,,5,", {3, 5}},
      {"", {}},
      {",,,", {}},
      {"-4,abc, 7x,+2", {0, 0, 7, 2}},
      {"99999999999,-99999999999", {INT_MAX, 0}},
      {"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23",
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Level level;
    // Filling all 21 counters with 9 first makes it visible which of them the second text wrote
    // and which it left alone.
    level.SetSetsInScene("9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9");
    level.SetSetsInScene(c.text);
    for (int32_t i = 0; i < Level::kSceneCount; ++i) {
      int32_t expected = i < static_cast<int32_t>(c.counters.size()) ? c.counters[i] : 9;
      EXPECT_EQ(level.GetSetsLeft(i), expected) << "counter " << i;
    }
    // Index 21 is one past the last counter and reads as 0, whatever the text held.
    EXPECT_EQ(level.GetSetsLeft(21), 0);
  }
  Level level;
  // A null text is accepted and writes no counter.
  level.SetSetsInScene(nullptr);
  EXPECT_EQ(level.GetTotalSetsLeft(true), 0);
}

TEST(LevelsMapLevelTest, SceneNamesMapToTheirCounters) {
  struct Case {
    const char* name;
    int32_t index;
  };
  // The names must match exactly, including case and blanks. An unknown name gets 21, one past the
  // last counter, which the getter answers with 0, so callers need no separate check for it.
  const Case cases[] = {
      {"firehall", 0},   {"cafe", 1},        {"library", 4},  {"antiquestore", 9},
      {"garagesale", 14}, {"townfair", 19},  {"livingroombonus", 20},
      {"Cafe", 21},      {"cafe ", 21},      {"", 21},        {"finalelevel", 21},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Level::SceneIndex(c.name), c.index);
  }

  Level level;
  // Counters 0 to 19 hold 1 to 20, which add up to 210. The last one, the bonus scene, holds 100
  // and lifts the total to 310 when it is included.
  level.SetSetsInScene("1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,100");
  EXPECT_EQ(level.GetSetsLeft(-1), 0);
  EXPECT_EQ(level.GetSetsLeft(21), 0);
  EXPECT_EQ(level.GetSetsLeftByName("townfair"), 20);
  EXPECT_EQ(level.GetSetsLeftByName("nowhere"), 0);
  // The bonus scene counts only when asked for.
  EXPECT_EQ(level.GetTotalSetsLeft(false), 210);
  EXPECT_EQ(level.GetTotalSetsLeft(true), 310);

  // The counter of "cafe" is at index 1 and holds 2, so this takes it to 0 and the total from 310
  // to 308. The unknown name below takes nothing from any counter.
  level.SubtractSetsLeft("cafe", 2);
  EXPECT_EQ(level.GetSetsLeftByName("cafe"), 0);
  level.SubtractSetsLeft("nowhere", 5);
  EXPECT_EQ(level.GetTotalSetsLeft(true), 308);

  // Counters read from an edited save file cannot overflow the total.
  level.SetSetsInScene(
      "99999999999,99999999999,99999999999,99999999999,99999999999,99999999999,"
      "99999999999,99999999999,99999999999,99999999999,99999999999,99999999999,"
      "99999999999,99999999999,99999999999,99999999999,99999999999,99999999999,"
      "99999999999,99999999999,99999999999");
  // Each of the 21 counters holds INT_MAX after the read. Their true sum does not fit an int, so
  // the total stops at INT_MAX and does not wrap to a negative number.
  EXPECT_EQ(level.GetTotalSetsLeft(true), INT_MAX);
  // Subtracting INT_MIN would raise the counter by 2147483648, far past the range, and must leave
  // it at INT_MAX.
  level.SubtractSetsLeft("cafe", INT_MIN);
  EXPECT_EQ(level.GetSetsLeftByName("cafe"), INT_MAX);
}

// ---------------------------------------------------------------------------
// Scene map and scene buttons

std::string MapLabels() {
  // Builds the rank and unlimited labels that the map's attributes point to. Each has its id as
  // its caption too, because the tests can find it again only by the caption.
  std::string text;
  for (int i = 1; i <= 15; ++i) {
    std::string id = "rank" + std::to_string(i);
    text += "<label id='" + id + "' caption='" + id + "'/>";
  }
  for (int i = 1; i <= 3; ++i) {
    std::string id = "un" + std::to_string(i);
    text += "<label id='" + id + "' caption='" + id + "'/>";
  }
  return text;
}

// The map stands first and its targets follow, so none of the ids has been seen when its tag is
// opened. It works because the reader stores references in the finishing pass and not when the
// element is made.
TEST_F(LevelsMapReadersTest, MapReaderResolvesEveryReferenceEvenToLaterIds) {
  std::string map = "<qvx:map playerfont='pf' finalebutton='fin' missionplayername='mp'";
  for (int i = 1; i <= 15; ++i)
    map += " rank" + std::to_string(i) + "='rank" + std::to_string(i) + "'";
  for (int i = 1; i <= 3; ++i)
    map += " lblunlimited" + std::to_string(i) + "='un" + std::to_string(i) + "'";
  map += " btnunlimitedfinished='done' cluenumlbl='cn' cluenumtext='ct'/>";
  Load(map + MapLabels() +
       "<label id='mp' caption='mp'/><label id='cn' caption='cn'/>"
       "<label id='ct' caption='ct'/><font id='pf'/>"
       "<qvx:allbutton id='fin' x='1'/><qvx:allbutton id='done' x='2'/>");
  Map* m = Nth<Map>(kTypeMap);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->GetPlayerFont(), Nth<Font>(kTypeFont));
  // Both game buttons have the same type and no caption, so their x values of 1 and 2 tell them
  // apart.
  EXPECT_EQ(m->GetFinaleButton(), AtX<AllButton>(kTypeAllButton, 1));
  EXPECT_EQ(m->GetFinishedButton(), AtX<AllButton>(kTypeAllButton, 2));
  EXPECT_EQ(m->GetMissionPlayerNameLabel(), Captioned("mp"));
  for (int i = 0; i < 15; ++i) {
    SCOPED_TRACE(i);
    // Attribute names count from 1 and slots from 0, so 'rank1' lands in slot 0 and 'rank15' in
    // slot 14.
    EXPECT_EQ(m->GetRankLabel(i), Captioned("rank" + std::to_string(i + 1)));
  }
  for (int i = 0; i < 3; ++i) EXPECT_EQ(m->GetUnlimitedLabel(i), Captioned("un" + std::to_string(i + 1)));
  EXPECT_EQ(m->GetClueNumberLabel(), Captioned("cn"));
  EXPECT_EQ(m->GetClueNumberText(), Captioned("ct"));
  // The map's tag has no attribute for these two. The linked button is stored from the other side,
  // when a game button names the map.
  EXPECT_EQ(m->GetProfile(), nullptr);
  EXPECT_EQ(m->GetLinkedButton(), nullptr);
}

TEST_F(LevelsMapReadersTest, MapReferencesOfTheWrongKindAreNull) {
  // A framework button is not a game button; an image or a font is not a
  // label; a label is not a font.
  Load("<qvx:map playerfont='lbl' finalebutton='plain' missionplayername='img'"
       " rank1='pf' rank15='fin' lblunlimited3='img' btnunlimitedfinished='lbl'"
       " cluenumlbl='nothing' cluenumtext='plain'/>"
       "<button id='plain'/><image id='img'/><label id='lbl'/><font id='pf'/>"
       "<qvx:allbutton id='fin'/>");
  // The ranks and unlimited labels are tried at the ends of their ranges, and 'nothing' is an id
  // that does not exist. Unknown ids and unsuitable kinds have the same result.
  Map* m = Nth<Map>(kTypeMap);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->GetPlayerFont(), nullptr);
  EXPECT_EQ(m->GetFinaleButton(), nullptr);
  EXPECT_EQ(m->GetMissionPlayerNameLabel(), nullptr);
  EXPECT_EQ(m->GetRankLabel(0), nullptr);
  EXPECT_EQ(m->GetRankLabel(14), nullptr);
  EXPECT_EQ(m->GetUnlimitedLabel(2), nullptr);
  EXPECT_EQ(m->GetFinishedButton(), nullptr);
  EXPECT_EQ(m->GetClueNumberLabel(), nullptr);
  EXPECT_EQ(m->GetClueNumberText(), nullptr);
}

// Ranks have slots 0 to 14 and unlimited labels 0 to 2. A refused call must not replace a
// neighbour, so the first and last slots are checked again after the attempts to write beyond
// them.
TEST(LevelsMapMapTest, IndexedSettersIgnoreIndicesOutsideTheirRange) {
  Map map;
  Label a, b;
  map.SetRankLabel(0, &a);
  map.SetRankLabel(14, &b);
  map.SetRankLabel(15, &a);
  map.SetRankLabel(-1, &a);
  EXPECT_EQ(map.GetRankLabel(0), &a);
  EXPECT_EQ(map.GetRankLabel(14), &b);
  EXPECT_EQ(map.GetRankLabel(15), nullptr);
  EXPECT_EQ(map.GetRankLabel(-1), nullptr);
  EXPECT_EQ(map.GetRankLabel(INT_MIN), nullptr);
  map.SetUnlimitedLabel(2, &a);
  map.SetUnlimitedLabel(3, &b);
  EXPECT_EQ(map.GetUnlimitedLabel(2), &a);
  EXPECT_EQ(map.GetUnlimitedLabel(3), nullptr);
  // The slots between the two that were set have to be null still.
  for (int i = 1; i < 14; ++i) EXPECT_EQ(map.GetRankLabel(i), nullptr) << i;
}

TEST_F(LevelsMapReadersTest, SceneButtonReaderFillsTheButton) {
  Load("<qvx:map w='400' h='300'>"
       "<qvx:scenebutton x='5' y='7' w='100' h='40' underlay='under' overlay='over'"
       " overlay2='lsml' value='30' glow='g1' glow2='g2' fontlabelsml='fsml'"
       " fontlabellrg='flrg' fontup='fup' fontover='fover' labelback='back'"
       " labelname='name' labelitemcount='count' name='cafe' center='true' caption='Cafe'/>"
       "<qvx:scenebutton x='5' w='100' center='TRUE'/>"
       "<qvx:scenebutton x='5' w='100' center='1'/>"
       "</qvx:map>"
       "<container id='under'/><container id='over'/>"
       "<image id='g1' x='1'/><image id='g2' x='2'/><image id='back' x='3'/>"
       "<label id='name' caption='name'/><label id='count' caption='count'/>"
       "<texture id='t1'/><texture id='t2'/><texture id='t3'/><texture id='t4'/>"
       "<font id='fsml' tex='t1'/><font id='flrg' tex='t2'/><font id='fup' tex='t3'/>"
       "<font id='fover' tex='t4'/><label id='lsml' caption='lsml'/>");
  SceneButton* b = Nth<SceneButton>(kTypeSceneButton, 0);
  ASSERT_NE(b, nullptr);
  // The finder counts the map as a container, so 'under' is number 1 and 'over' number 2.
  EXPECT_EQ(b->GetUnderlay(), Nth<Container>(kTypeContainer, 1));  // 0 is the map
  EXPECT_EQ(b->GetOverlay(), Nth<Container>(kTypeContainer, 2));
  EXPECT_EQ(b->GetOverlay2(), Captioned("lsml"));  // any kind of element
  EXPECT_EQ(b->GetValue(), 30);
  EXPECT_EQ(b->GetImage(0), AtX<Image>(kTypeImage, 1));
  EXPECT_EQ(b->GetImage(1), AtX<Image>(kTypeImage, 2));
  EXPECT_EQ(b->GetImage(2), AtX<Image>(kTypeImage, 3));
  EXPECT_EQ(b->GetLabel(0), Captioned("name"));
  EXPECT_EQ(b->GetLabel(1), Captioned("count"));
  // Fonts by their textures: small 0, large 1, over 2, up 3.
  const char* fontTextures[] = {"t1", "t2", "t4", "t3"};
  // Fonts have neither a caption nor a position to tell them apart, so each is given a texture of
  // its own and recognised by that. The names in the array stand in slot order, which is why t4
  // comes before t3.
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    ASSERT_NE(b->GetFont(i), nullptr);
    // Turns the digit in the name into a position counted from 0: 't4' gives '4' - '1' = 3, the
    // fourth texture.
    int t = fontTextures[i][1] - '1';
    EXPECT_EQ(b->GetFont(i)->GetTexture(), Nth<Texture>(kTypeTexture, t));
  }
  EXPECT_EQ(b->GetName(), "cafe");
  // No attribute sets the item count, so the constructor's 10 remains.
  EXPECT_EQ(b->GetItemCount(), 10);
  // The framework's button attributes come too.
  EXPECT_EQ(b->GetCaption(), "Cafe");
  // Centred at once: 400 / 2 - 100 / 2; y stays.
  EXPECT_EQ(b->GetStoredBounds().x, 150);
  EXPECT_EQ(b->GetStoredBounds().y, 7);

  // The other two buttons write center as 'TRUE' and '1'. Neither is the exact word 'true', so
  // both stay at x 5.
  for (uint32_t n = 1; n <= 2; ++n) {
    SCOPED_TRACE(n);
    SceneButton* other = Nth<SceneButton>(kTypeSceneButton, n);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->GetStoredBounds().x, 5);
    EXPECT_EQ(other->GetName(), "");
    EXPECT_EQ(other->GetUnderlay(), nullptr);
  }
}

TEST_F(LevelsMapReadersTest, SceneButtonReferencesOfTheWrongKindAreNull) {
  Load("<qvx:scenebutton underlay='nothing' value='x' glow='lbl' glow2='f'"
       " fontlabelsml='lbl' fontup='img' labelback='f' labelname='img' labelitemcount='f'/>"
       "<image id='img'/><label id='lbl'/><font id='f'/>");
  SceneButton* b = Nth<SceneButton>(kTypeSceneButton);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->GetUnderlay(), nullptr);
  // A value without any digits reads as 0.
  EXPECT_EQ(b->GetValue(), 0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(b->GetImage(i), nullptr) << i;
  // Two of the four fonts are named with the wrong kind and two are absent; the loop expects null
  // for both sorts.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(b->GetFont(i), nullptr) << i;
  for (int i = 0; i < 2; ++i) EXPECT_EQ(b->GetLabel(i), nullptr) << i;
}

TEST(LevelsMapSceneButtonTest, IndexedSettersIgnoreIndicesOutsideTheirRange) {
  SceneButton button;
  Image image;
  Label label;
  Font font;
  button.SetImage(3, &image);
  button.SetImage(-1, &image);
  button.SetLabel(2, &label);
  button.SetFont(4, &font);
  // The loops run one index past each end, so they check at once that the getters refuse such an
  // index and that no valid slot was filled by mistake.
  for (int i = -1; i <= 3; ++i) EXPECT_EQ(button.GetImage(i), nullptr) << i;
  for (int i = -1; i <= 2; ++i) EXPECT_EQ(button.GetLabel(i), nullptr) << i;
  for (int i = -1; i <= 4; ++i) EXPECT_EQ(button.GetFont(i), nullptr) << i;
  // The button's own font is a different slot.
  button.SetFont(&font);
  EXPECT_EQ(button.GetFont(), &font);
  EXPECT_EQ(button.GetFont(0), nullptr);
  // The version with an index fills one of the four extra slots, while the call with just a font
  // sets the font the button draws its caption with, so the two must not share storage.
  button.SetFont(0, &font);
  EXPECT_EQ(button.GetFont(0), &font);
}

// ---------------------------------------------------------------------------
// Final level

TEST_F(LevelsMapReadersTest, FinaleReadersFillClockHotspotAndLevel) {
  // The clock and the hotspot sit inside the two scene containers, which are themselves children
  // of the level. Several references point forward, such as the clock's to 's2', and still
  // resolve. As the finder counts the level as container 0, the scenes are numbers 1 and 2.
  Load("<qvx:finalelevel firstscene='s1' secondscene='s2' ticket='ticket'"
       " dresserscene='dresser' finalnewspaper='paper' tickethotspot='th'"
       " welldone='l0' welldoneplayer='l1' congratulations='l2' youfound='l3'"
       " lbltimeout='l4' stringtotalscore='T0' stringtotaltime='T1' stringnewhscore='T2'"
       " stringrank='T3' stringkeys='T4' stringofkeys='T5' stringtimeout1='T6'"
       " stringtimeout2='T7' lbltotalscore='r0' lbltotaltime='r1' lblhscore='r2'"
       " lblrank='r3' lblkeys='r4' sfxcongratulations='snd'>"
       "<container id='s1'><qvx:finaleclock id='clock' flevel='fl' imagecontainer='s2'"
       " image='result' largehand='hand'/></container>"
       "<container id='s2'><qvx:finalehotspot actiontype='counter' order='3' image='result'"
       " flevel='fl' fclock='clock' nodes=',ticket,,nothing,s1,'/></container>"
       "</qvx:finalelevel>"
       "<image id='ticket' x='1'/><image id='dresser' x='2'/><image id='paper' x='3'/>"
       "<image id='result' x='4'/><image id='hand' x='5'/>"
       "<qvx:allbutton id='th'/><sfx id='snd'/>"
       "<label id='l0' caption='l0'/><label id='l1' caption='l1'/><label id='l2' caption='l2'/>"
       "<label id='l3' caption='l3'/><label id='l4' caption='l4'/>"
       "<label id='r0' caption='r0'/><label id='r1' caption='r1'/><label id='r2' caption='r2'/>"
       "<label id='r3' caption='r3'/><label id='r4' caption='r4'/>");
  FinaleLevel* level = Nth<FinaleLevel>(kTypeFinaleLevel);
  ASSERT_NE(level, nullptr);
  // The id "fl" is not in the document: both links stay null.
  Container* s1 = Nth<Container>(kTypeContainer, 1);
  Container* s2 = Nth<Container>(kTypeContainer, 2);
  EXPECT_EQ(level->GetScene(0), s1);
  EXPECT_EQ(level->GetScene(1), s2);
  EXPECT_EQ(level->GetTicket(), AtX<Image>(kTypeImage, 1));
  EXPECT_EQ(level->GetDresserScene(), AtX<Image>(kTypeImage, 2));
  EXPECT_EQ(level->GetNewspaper(), AtX<Image>(kTypeImage, 3));
  EXPECT_EQ(level->GetTicketHotspot(), Nth<AllButton>(kTypeAllButton));
  EXPECT_EQ(level->GetSound(), Nth<Sfx>(kTypeSfx));
  // The messages and the result labels are two separate sets of five. Different captions for the
  // two, l0 to l4 and r0 to r4, would reveal a label that went to the wrong set.
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(level->GetLabel(i), Captioned("l" + std::to_string(i)));
    EXPECT_EQ(level->GetResultLabel(i), Captioned("r" + std::to_string(i)));
  }
  for (int i = 0; i < 8; ++i) EXPECT_EQ(level->GetString(i), "T" + std::to_string(i)) << i;
  // Reading the tag does not touch the running state: the first scene is current and the order
  // counter is at 0.
  EXPECT_EQ(level->GetCurrentScene(), 0);
  EXPECT_EQ(level->GetOrderCounter(), 0);

  FinaleClock* clock = Nth<FinaleClock>(kTypeFinaleClock);
  ASSERT_NE(clock, nullptr);
  EXPECT_EQ(clock->GetFinaleLevel(), nullptr);
  EXPECT_EQ(clock->GetImageContainer(), s2);
  EXPECT_EQ(clock->GetImage(), AtX<Image>(kTypeImage, 4));
  EXPECT_EQ(clock->GetLargeHand(), AtX<Image>(kTypeImage, 5));

  FinaleHotspot* hotspot = Nth<FinaleHotspot>(kTypeFinaleHotspot);
  ASSERT_NE(hotspot, nullptr);
  EXPECT_EQ(hotspot->GetActionType(), FinaleHotspot::kActionCounter);
  EXPECT_EQ(hotspot->GetOrder(), 3);
  EXPECT_EQ(hotspot->GetImage(), AtX<Image>(kTypeImage, 4));
  EXPECT_EQ(hotspot->GetFinaleLevel(), nullptr);
  EXPECT_EQ(hotspot->GetClock(), clock);
  // Empty pieces are skipped; an unknown id adds null.
  const DynArray<Node*>& nodes = hotspot->GetNodes();
  // The list ',ticket,,nothing,s1,' has three pieces with text. The unknown id keeps its place as
  // null, so code that walks the list has to expect null entries.
  ASSERT_EQ(nodes.GetCount(), 3);
  EXPECT_EQ(nodes[0], AtX<Image>(kTypeImage, 1));
  EXPECT_EQ(nodes[1], nullptr);
  EXPECT_EQ(nodes[2], s1);
}

TEST_F(LevelsMapReadersTest, FinaleReferencesResolveByTheirType) {
  // Here the level does have the id 'fl', so the links to it can be checked both ways. The first
  // hotspot swaps the ids of level and clock and must get neither; the second names them properly
  // and gets both.
  Load("<qvx:finalelevel id='fl' firstscene='img' secondscene='lbl' ticket='lbl'"
       " tickethotspot='plain' welldone='img' lblkeys='img' sfxcongratulations='lbl'/>"
       "<qvx:finaleclock id='clock' flevel='fl' imagecontainer='img' image='lbl'"
       " largehand='fl'/>"
       "<qvx:finalehotspot flevel='clock' fclock='fl' image='fl'/>"
       "<qvx:finalehotspot flevel='fl' fclock='clock'/>"
       "<image id='img'/><label id='lbl'/><button id='plain'/>");
  FinaleLevel* level = Nth<FinaleLevel>(kTypeFinaleLevel);
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->GetScene(0), nullptr);
  EXPECT_EQ(level->GetScene(1), nullptr);
  EXPECT_EQ(level->GetTicket(), nullptr);
  EXPECT_EQ(level->GetTicketHotspot(), nullptr);
  EXPECT_EQ(level->GetLabel(0), nullptr);
  // Slot 4 is the keys label, whose attribute names an image here.
  EXPECT_EQ(level->GetResultLabel(4), nullptr);
  EXPECT_EQ(level->GetSound(), nullptr);

  FinaleClock* clock = Nth<FinaleClock>(kTypeFinaleClock);
  ASSERT_NE(clock, nullptr);
  EXPECT_EQ(clock->GetFinaleLevel(), level);
  EXPECT_EQ(clock->GetImageContainer(), nullptr);
  EXPECT_EQ(clock->GetImage(), nullptr);
  EXPECT_EQ(clock->GetLargeHand(), nullptr);

  FinaleHotspot* wrong = Nth<FinaleHotspot>(kTypeFinaleHotspot, 0);
  FinaleHotspot* right = Nth<FinaleHotspot>(kTypeFinaleHotspot, 1);
  ASSERT_NE(wrong, nullptr);
  ASSERT_NE(right, nullptr);
  EXPECT_EQ(wrong->GetFinaleLevel(), nullptr);
  EXPECT_EQ(wrong->GetClock(), nullptr);
  EXPECT_EQ(wrong->GetImage(), nullptr);
  EXPECT_EQ(right->GetFinaleLevel(), level);
  EXPECT_EQ(right->GetClock(), clock);
}

TEST_F(LevelsMapReadersTest, HotspotActionIsOneOfSixExactNames) {
  struct Case {
    const char* action;
    int32_t type;
  };
  // The number is the action type stored for each name. 'images' and 'next' show that a longer
  // word or the mere start of one does not match; they give 0, the type a new hotspot has.
  const Case cases[] = {
      {"image", 1},          {"imageopen", 2}, {"animation", 3}, {"nextscene", 4},
      {"nextsceneimage", 5}, {"counter", 6},   {"Counter", 0},   {"images", 0},
      {"", 0},               {"next", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    Load(std::string("<qvx:finalehotspot actiontype='") + c.action + "'/>");
    FinaleHotspot* hotspot = Nth<FinaleHotspot>(kTypeFinaleHotspot);
    ASSERT_NE(hotspot, nullptr);
    EXPECT_EQ(hotspot->GetActionType(), c.type);
  }
}

TEST_F(LevelsMapReadersTest, HotspotNodeListsKeepEveryPieceWithText) {
  struct Case {
    const char* nodes;
    int32_t count;
    int32_t found;  // how many are the image "a"
  };
  // In "a, a" the second piece is " a" with its blank, which is not the id "a". It still takes a
  // place as null, so the count is 2 but the image is found once.
  const Case cases[] = {
      {"", 0, 0},        {",,,", 0, 0},      {"a", 1, 1},       {"a,a,,a", 3, 3},
      {",a,", 1, 1},     {"a, a", 2, 1},     {"b,c", 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nodes);
    Load(std::string("<qvx:finalehotspot nodes='") + c.nodes + "'/><image id='a'/>");
    FinaleHotspot* hotspot = Nth<FinaleHotspot>(kTypeFinaleHotspot);
    ASSERT_NE(hotspot, nullptr);
    const DynArray<Node*>& nodes = hotspot->GetNodes();
    EXPECT_EQ(nodes.GetCount(), c.count);
    int32_t found = 0;
    // The test for null comes first, so an entry that did not resolve is never compared with the
    // image and cannot be counted as found.
    for (Node* node : nodes) found += node && node == Nth<Node>(kTypeImage) ? 1 : 0;
    EXPECT_EQ(found, c.found);
  }
}

TEST(LevelsMapFinaleTest, IndexedSettersIgnoreIndicesOutsideTheirRange) {
  FinaleLevel level;
  Container scene;
  Label label;
  // The level has 2 scenes, 5 labels of each sort and 8 strings, so each index used here is just
  // outside its range.
  level.SetScene(2, &scene);
  level.SetScene(-1, &scene);
  level.SetLabel(5, &label);
  level.SetResultLabel(5, &label);
  level.SetString(8, "x");
  level.SetString(-1, "x");
  for (int i = -1; i <= 2; ++i) EXPECT_EQ(level.GetScene(i), nullptr) << i;
  for (int i = -1; i <= 5; ++i) {
    EXPECT_EQ(level.GetLabel(i), nullptr) << i;
    EXPECT_EQ(level.GetResultLabel(i), nullptr) << i;
  }
  for (int i = -1; i <= 8; ++i) EXPECT_EQ(level.GetString(i), "") << i;

  // State 3 restarts the celebration timer; other states keep it.
  level.SetState(2);
  EXPECT_EQ(level.GetState(), 2);
  EXPECT_EQ(level.GetTimer(), 0.0f);
  level.SetState(3);
  EXPECT_EQ(level.GetState(), 3);
  EXPECT_EQ(level.GetTimer(), 1.0f);
}

// ---------------------------------------------------------------------------
// Level-complete panel

TEST_F(LevelsMapReadersTest, WinContainerReaderFillsItsLabelsInOrder) {
  // The position in this list is the label's index. The order is not strictly value and then its
  // static label: 'cluetime' is 4 but 'cluetimestatic' is 7, with the level score between them.
  // The list therefore cannot be sorted or generated in pairs.
  const char* names[] = {
      "cluecollected", "cluecollectedstatic", "cluescore",  "cluescorestatic",
      "cluetime",      "levelscore",          "levelscorestatic", "cluetimestatic",
      "totalscore",    "totalscorestatic",    "totaltime",  "totaltimestatic",
      "rank",          "rankstatic",          "keys",       "keysstatic",
      "deadline",      "deadlinestatic",      "speedbonus", "speedbonusstatic",
      "perfectwin",    "perfectwinstatic",    "keyperlevel", "keyperlevelstatic",
  };
  std::string panel = "<qvx:wincontainer stringyes='@yes' stringmaybe='Maybe'"
                      " imagesplash='splash' sfx='snd'";
  std::string labels;
  for (int i = 0; i < 24; ++i) {
    std::string id = "l" + std::to_string(i);
    panel += std::string(" ") + names[i] + "='" + id + "'";
    labels += "<label id='" + id + "' caption='" + id + "'/>";
  }
  StringTable table;
  table.Set("yes", "Yes!");
  std::string text = "<xui>" + panel + "/>" + labels + "<image id='splash'/><sfx id='snd'/></xui>";
  // Loaded directly because the fixture's Load takes no string table. The result goes into root_
  // all the same, since Nth and Captioned search there.
  root_.reset(LoadGameDocument(text.c_str(), &table));
  ASSERT_NE(root_, nullptr);
  WinContainer* w = Nth<WinContainer>(kTypeWinContainer);
  ASSERT_NE(w, nullptr);
  for (int i = 0; i < 24; ++i) {
    SCOPED_TRACE(names[i]);
    EXPECT_EQ(w->GetLabel(i), Captioned("l" + std::to_string(i)));
  }
  // '@yes' is looked up in the table, while 'Maybe' has no such mark and is stored as it stands.
  EXPECT_EQ(w->GetString(0), "Yes!");
  EXPECT_EQ(w->GetString(1), "Maybe");
  EXPECT_EQ(w->GetSplashImage(), Nth<Image>(kTypeImage));
  EXPECT_EQ(w->GetSfx(), Nth<Sfx>(kTypeSfx));
  EXPECT_EQ(w->GetRevealState(), 6);
}

TEST_F(LevelsMapReadersTest, WinContainerReferencesOfTheWrongKindAreNull) {
  Load("<qvx:wincontainer cluecollected='img' keyperlevelstatic='snd' imagesplash='lbl'"
       " sfx='img'/><image id='img'/><label id='lbl'/><sfx id='snd'/>");
  WinContainer* w = Nth<WinContainer>(kTypeWinContainer);
  ASSERT_NE(w, nullptr);
  // Slots 0 and 23 are the first and the last label, named here with an image and a sound.
  EXPECT_EQ(w->GetLabel(0), nullptr);
  EXPECT_EQ(w->GetLabel(23), nullptr);
  EXPECT_EQ(w->GetSplashImage(), nullptr);
  EXPECT_EQ(w->GetSfx(), nullptr);
  EXPECT_EQ(w->GetString(0), "");

  WinContainer panel;
  Label label;
  // Labels end at index 23 and strings at 1; the calls just outside are ignored, and the getters
  // answer null or an empty text for them.
  panel.SetLabel(24, &label);
  panel.SetLabel(-1, &label);
  panel.SetString(2, "x");
  EXPECT_EQ(panel.GetLabel(24), nullptr);
  EXPECT_EQ(panel.GetLabel(-1), nullptr);
  EXPECT_EQ(panel.GetString(2), "");
}

// ---------------------------------------------------------------------------
// Main menu and image fader

TEST_F(LevelsMapReadersTest, MainMenuReaderFillsTheMenu) {
  Load("<qvx:mainmenu disunlimitedbtn='dis' unlimitedbtn='on' generic='i0' male='i1'"
       " female='i2' certified='i3' imagelock='i4' mmanim='i5' mmlink='i6'"
       " playername='pn' levelsstart='f0' levelsplayed='f1' unlimitedlocked='f2'"
       " unlimitedstart='f3'/>"
       "<qvx:allbutton id='dis' x='1'/><qvx:allbutton id='on' x='2'/>"
       "<image id='i0' x='0'/><image id='i1' x='1'/><image id='i2' x='2'/>"
       "<image id='i3' x='3'/><image id='i4' x='4'/><image id='i5' x='5'/>"
       "<image id='i6' x='6'/><label id='pn' caption='pn'/>"
       "<qvx:imagefader id='f0' x='0'/><qvx:imagefader id='f1' x='1'/>"
       "<qvx:imagefader id='f2' x='2'/><qvx:imagefader id='f3' x='3'/>");
  MainMenu* menu = Nth<MainMenu>(kTypeMainMenu);
  ASSERT_NE(menu, nullptr);
  // Slot 0 is the button of 'disunlimitedbtn' and slot 1 that of 'unlimitedbtn'. The x values
  // restart for buttons, images and faders, which does no harm because AtX searches one type at a
  // time.
  EXPECT_EQ(menu->GetButton(0), AtX<AllButton>(kTypeAllButton, 1));
  EXPECT_EQ(menu->GetButton(1), AtX<AllButton>(kTypeAllButton, 2));
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    Image* image = AtX<Image>(kTypeImage, i);
    EXPECT_EQ(menu->GetImage(i), image);
    // Only the sliding picture starts invisible.
    ASSERT_NE(image, nullptr);
    // Slot 5 is the image named by 'mmanim'. Storing it in the menu sets its alpha to 0, while the
    // other six keep the 1 they were made with.
    EXPECT_EQ(image->GetAlpha(), i == 5 ? 0.0f : 1.0f);
  }
  for (int i = 0; i < 4; ++i) EXPECT_EQ(menu->GetFader(i), AtX<ImageFader>(kTypeImageFader, i)) << i;
  EXPECT_EQ(menu->GetPlayerNameLabel(), Captioned("pn"));
}

TEST_F(LevelsMapReadersTest, MainMenuReferencesOfTheWrongKindAreNull) {
  Load("<qvx:mainmenu disunlimitedbtn='plain' unlimitedbtn='img' generic='lbl' mmanim='fad'"
       " mmlink='lbl' playername='img' levelsstart='img' unlimitedstart='lbl'/>"
       "<button id='plain'/><image id='img'/><label id='lbl'/><qvx:imagefader id='fad'/>");
  MainMenu* menu = Nth<MainMenu>(kTypeMainMenu);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->GetButton(0), nullptr);
  EXPECT_EQ(menu->GetButton(1), nullptr);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(menu->GetImage(i), nullptr) << i;
  EXPECT_EQ(menu->GetPlayerNameLabel(), nullptr);
  // Two of the faders are named with the wrong kind and the other two are absent.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(menu->GetFader(i), nullptr) << i;

  // A menu made in code, without a reader, shows that the range checks belong to the setters
  // themselves.
  MainMenu bare;
  Image image;
  AllButton button;
  ImageFader fader;
  bare.SetImage(7, &image);
  bare.SetImage(-1, &image);
  bare.SetButton(2, &button);
  bare.SetFader(4, &fader);
  EXPECT_EQ(bare.GetImage(7), nullptr);
  EXPECT_EQ(bare.GetImage(-1), nullptr);
  EXPECT_EQ(bare.GetButton(2), nullptr);
  EXPECT_EQ(bare.GetFader(4), nullptr);
  // A refused index must have no side effect either, so the image's alpha is unchanged.
  EXPECT_EQ(image.GetAlpha(), 1.0f);
  // This setter fills slot 6, the same one the 'mmlink' attribute goes to, and leaves the alpha
  // alone.
  bare.SetLinkImage(&image);
  EXPECT_EQ(bare.GetImage(6), &image);
  EXPECT_EQ(image.GetAlpha(), 1.0f);
  // Slot 5 is the one whose setter also changes the image, so it has to cope with null; readers
  // pass null whenever the reference is missing.
  bare.SetImage(5, nullptr);
  EXPECT_EQ(bare.GetImage(5), nullptr);
}

TEST_F(LevelsMapReadersTest, ImageFaderReaderFillsTheFader) {
  Load("<qvx:imagefader image='img' hotspot='rect' hotspotx='10' hotspoty='20'"
       " hotspotw='100' hotspoth='50' radius='30.9' hotspotalpha='1' outeralpha='0'"
       " speed='0.1' label='a' label2='b' labelalpha='0.25'/>"
       "<image id='img'/><label id='a' caption='a'/><label id='b' caption='b'/>");
  ImageFader* f = Nth<ImageFader>(kTypeImageFader);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->GetImage(), Nth<Image>(kTypeImage));
  EXPECT_EQ(f->GetHotspotKind(), ImageFader::kRectangle);
  const Rect& r = f->GetHotspotRect();
  EXPECT_EQ(r.x, 10);
  EXPECT_EQ(r.y, 20);
  EXPECT_EQ(r.width, 100);
  EXPECT_EQ(r.height, 50);
  // The same two numbers serve as the corner of the rectangle and as the centre of the circle.
  // Both are filled whichever kind is chosen.
  EXPECT_EQ(f->GetHotspotCentre().x, 10);
  EXPECT_EQ(f->GetHotspotCentre().y, 20);
  EXPECT_EQ(f->GetRadius(), 30.0f);  // an integer
  EXPECT_EQ(f->GetHotspotAlpha(), 1.0f);
  EXPECT_EQ(f->GetOuterAlpha(), 0.0f);
  EXPECT_FLOAT_EQ(f->GetSpeed(), 0.1f);
  EXPECT_EQ(f->GetLabel(), Captioned("a"));
  EXPECT_EQ(f->GetLabel2(), Captioned("b"));
  // The attribute is stored turned round, as one minus its value: 1 - 0.25 = 0.75.
  EXPECT_FLOAT_EQ(f->GetLabelAlpha(), 0.75f);
}

TEST_F(LevelsMapReadersTest, ImageFaderNumbersAndReferences) {
  struct Case {
    const char* attributes;
    int32_t kind;
    float hotspotAlpha;
    float outerAlpha;
    float labelAlpha;
    float speed;
  };
  // The hotspot and outer alphas are read as integers, so '0.5' gives 0, '1.9' gives 1 and a huge
  // number stops at the largest int. Speed and label alpha are real numbers, where 'nan' and 'inf'
  // count as 0; the label alpha then becomes 1 - 0 = 1. A negative speed is kept.
  const Case cases[] = {
      {"hotspot='radial' hotspotalpha='0.5' outeralpha='1.9'", 0, 0.0f, 1.0f, 1.0f, 0.0f},
      {"hotspot='Rect' labelalpha='1'", 0, 0.0f, 0.0f, 0.0f, 0.0f},
      {"hotspot='rect ' speed='nan' labelalpha='inf'", 0, 0.0f, 0.0f, 1.0f, 0.0f},
      {"hotspot='rect' hotspotalpha='99999999999' speed='-2'", 1, 2147483647.0f, 0.0f, 1.0f,
       -2.0f},
      {"", 0, 0.0f, 0.0f, 1.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attributes);
    Load(std::string("<qvx:imagefader ") + c.attributes + "/>");
    ImageFader* f = Nth<ImageFader>(kTypeImageFader);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->GetHotspotKind(), c.kind);
    EXPECT_EQ(f->GetHotspotAlpha(), c.hotspotAlpha);
    EXPECT_EQ(f->GetOuterAlpha(), c.outerAlpha);
    EXPECT_EQ(f->GetLabelAlpha(), c.labelAlpha);
    EXPECT_EQ(f->GetSpeed(), c.speed);
  }

  // The image and the label are swapped and the second label names no element, so all three
  // references come out null.
  Load("<qvx:imagefader image='lbl' label='img' label2='nothing'/>"
       "<image id='img'/><label id='lbl'/>");
  ImageFader* f = Nth<ImageFader>(kTypeImageFader);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->GetImage(), nullptr);
  EXPECT_EQ(f->GetLabel(), nullptr);
  EXPECT_EQ(f->GetLabel2(), nullptr);

  EXPECT_EQ(GameElementFactory::ParseHotspotKind("rect"), 1);
  EXPECT_EQ(GameElementFactory::ParseHotspotKind("radial"), 0);
  EXPECT_EQ(GameElementFactory::ParseHotspotKind("RECT"), 0);
  // A null text is accepted and gives kind 0, the same as any word other than the exact 'rect'.
  EXPECT_EQ(GameElementFactory::ParseHotspotKind(nullptr), 0);
}

}  // namespace
