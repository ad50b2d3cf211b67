// The game tag handler: its tag table, IsA answers, the reader dispatch and
// the rules every reader shares.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/controls/Image.h"
#include "framework/core/Container.h"
#include "framework/core/Group.h"
#include "framework/core/Node.h"
#include "framework/core/TypeCodes.h"
#include "framework/xui/AttributeList.h"
#include "framework/xui/IdMap.h"
#include "game/elements/GameElementFactory.h"
#include "game/elements/GameNumbers.h"
#include "game/elements/EyeSpyImage.h"
#include "game/elements/GameTypeCodes.h"
#include "game/elements/PauseButton.h"
#include "GameDocument.h"

namespace {

// One row per game tag: the code that its node reports as its type, and the base class codes it
// must answer besides that one.
struct TagCase {
  const char* tag;
  uint32_t code;
  std::vector<uint32_t> also;
};

// The table is built on the first call and shared afterwards. Its codes run without a gap from 101
// to 146. Each row lists code 3 except "levels", which answers only 6 besides its own code.
const std::vector<TagCase>& Tags() {
  static const std::vector<TagCase> tags = {
    {"allbutton", 101, {3,4}},
    {"clock", 102, {3}},
    {"dialogimg", 103, {3}},
    {"editbox", 104, {3}},
    {"eyespyanimation", 105, {3,9}},
    {"eyespyarea", 106, {3,6}},
    {"eyespyhint", 107, {3,4}},
    {"eyespyimage", 108, {3,9}},
    {"eyespyobjects", 109, {3,6}},
    {"eyespyplaylist", 110, {3,6}},
    {"eyespyset", 111, {3}},
    {"finaleclock", 112, {3}},
    {"finalehotspot", 113, {3}},
    {"finalelevel", 114, {3,6}},
    {"floatingpoints", 115, {3}},
    {"hscorerow", 116, {3}},
    {"hscoretable", 117, {3,6}},
    {"imagefader", 118, {3}},
    {"jswgame", 119, {3,6}},
    {"jswpiece", 120, {3}},
    {"jswpuzzle", 121, {3,6}},
    {"key", 122, {3,9}},
    {"leavedialog", 123, {3,7}},
    {"leaveeyespy", 124, {3,7}},
    {"level", 125, {3}},
    {"levels", 126, {6}},
    {"listbox", 127, {3}},
    {"mainmenu", 128, {3,6}},
    {"matchboard", 129, {3,6}},
    {"matchgame", 130, {3,6}},
    {"map", 131, {3,6}},
    {"missiondialog", 132, {3}},
    {"pausebutton", 133, {3,4}},
    {"pda", 134, {3,6}},
    {"piecelist", 135, {3,6}},
    {"playeronlist", 136, {3}},
    {"playerprofile", 137, {3}},
    {"quitbutton", 138, {3,4}},
    {"radiobutton", 139, {3,6}},
    {"scenebutton", 140, {3,4}},
    {"score", 141, {3}},
    {"slider", 142, {3,11}},
    {"screenfader", 143, {3,8}},
    {"tile", 144, {3}},
    {"unpausehotspot", 145, {3}},
    {"wincontainer", 146, {3,6}},
  };
  return tags;
}

TEST(GameElementFactoryTest, EachTagMakesItsClassAndAnswersExactlyItsCodes) {
  GameElementFactory factory;
  for (const TagCase& c : Tags()) {
    SCOPED_TRACE(c.tag);
    std::unique_ptr<Node> node(factory.CreateNode(c.tag));
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->GetType(), c.code);
    std::set<uint32_t> expected(c.also.begin(), c.also.end());
    expected.insert(c.code);
    // Tries the whole range of codes instead of just the expected ones, so a class that claims a
    // foreign code fails too. A new tag with a code above 146 needs this limit raised.
    for (uint32_t code = 1; code <= 146; ++code) {
      EXPECT_EQ(node->IsA(code), expected.count(code) == 1) << "code " << code;
    }
  }
  // "container" is not a row of the table, yet the game's handler makes it as well, as a plain
  // framework container. The pause overlay test relies on this when it writes containers with the
  // game prefix.
  std::unique_ptr<Node> container(factory.CreateNode("container"));
  ASSERT_NE(container, nullptr);
  EXPECT_EQ(container->GetType(), uint32_t(kTypeContainer));
}

// Tag names must match exactly: another case, a trailing blank or an extra letter gives null, and
// so does a null name. Framework tags such as "image" are refused here as well.
TEST(GameElementFactoryTest, NamesOutsideTheTableMakeNothing) {
  GameElementFactory factory;
  for (const char* name : {"Tile", "TILE", "tile ", "", "button", "image", "clocks", "dialog"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(factory.CreateNode(name), nullptr);
  }
  EXPECT_EQ(factory.CreateNode(nullptr), nullptr);
}

// The prefix does not affect the answer, as "other" shows. A result of 0 does not mean that the
// tag is unknown: "tile" gives 0 although CreateNode() makes it.
TEST(GameElementFactoryTest, TypeOfTagKnowsOnlyTheImageFader) {
  GameElementFactory factory;
  EXPECT_EQ(factory.TypeOfTag("qvx", "imagefader"), 118u);
  EXPECT_EQ(factory.TypeOfTag("other", "imagefader"), 118u);
  EXPECT_EQ(factory.TypeOfTag("qvx", "tile"), 0u);
  EXPECT_EQ(factory.TypeOfTag("qvx", "container"), 0u);
  EXPECT_EQ(factory.GetPrefix(), "qvx");
  EXPECT_EQ(factory.GetBasePrefix(), "");
}

// The comparison is exact, so "True", "1" and "true " with a trailing blank all read as 0, and a
// null pointer is accepted and reads as 0 too.
TEST(GameElementFactoryTest, ParseBoolIsTrueOnlyForTrue) {
  struct Case {
    const char* text;
    int expected;
  } cases[] = {{"true", 1}, {"false", 0}, {"", 0}, {"True", 0}, {"TRUE", 0}, {"1", 0},
               {"true ", 0}, {nullptr, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text ? c.text : "(null)");
    EXPECT_EQ(GameElementFactory::ParseBool(c.text), c.expected);
  }
}

// Leading blanks and a sign are accepted, and reading stops at the first character that is not a
// digit, so "1.9" gives 1. Values outside 32 bits are held at the nearest limit: 2147483648
// becomes 2147483647. Leading zeros do not count towards overflow. The minimum is spelled as a
// subtraction because the literal 2147483648 does not fit an int.
TEST(GameNumbersTest, IntegersReadFromTheStartAndSaturate) {
  struct Case {
    const char* text;
    int32_t expected;
  } cases[] = {{"12abc", 12},          {"", 0},
               {"-3", -3},             {"99999999999", 2147483647},
               {"-99999999999", -2147483647 - 1},
               {"nan", 0},             {"  +7", 7},
               {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
               {"2147483648", 2147483647}, {"x12", 0},
               {"1.9", 1},             {nullptr, 0},
               {"000000000000000000000042", 42}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text ? c.text : "(null)");
    EXPECT_EQ(ParseInteger(c.text), c.expected);
  }
}

// The two large numbers overflow at different points: 1e39 fits a double but not a float, while
// 1e999 fits neither. Both must read as 0 and not as infinity, just like the written "inf".
TEST(GameNumbersTest, FractionsThatAreNotFiniteReadZero) {
  struct Case {
    const char* text;
    float expected;
  } cases[] = {{"12.5abc", 12.5f}, {"", 0.0f},    {"-3.25", -3.25f}, {"nan", 0.0f},
               {"inf", 0.0f},      {"-inf", 0.0f}, {"1e39", 0.0f},   {"1e999", 0.0f},
               {"abc", 0.0f},      {nullptr, 0.0f}, {" 0.5", 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text ? c.text : "(null)");
    float value = ParseFraction(c.text);
    EXPECT_TRUE(std::isfinite(value));
    EXPECT_FLOAT_EQ(value, c.expected);
  }
}

TEST(GameElementFactoryTest, LookupsAnswerNullForAWrongKind) {
  IdMap ids;
  GameElementFactory factory;
  Node* tile = factory.CreateNode("tile");
  ids.Add(tile, "tile");
  EXPECT_EQ(FindTexture(ids, "tile"), nullptr);
  EXPECT_EQ(FindLabel(ids, "tile"), nullptr);
  EXPECT_EQ(FindById(ids, "tile"), tile);
  EXPECT_EQ(FindByIdOfType(ids, "tile", kTypeTile), tile);
  // The typed lookup asks IsA(), so a base class code finds the node as well. The image code fails
  // because a tile does not answer it.
  EXPECT_EQ(FindByIdOfType(ids, "tile", kTypeControl), tile);
  EXPECT_EQ(FindByIdOfType(ids, "tile", kTypeImage), nullptr);
  EXPECT_EQ(FindById(ids, "absent"), nullptr);
  EXPECT_EQ(FindById(ids, nullptr), nullptr);
  Node* picture = factory.CreateNode("eyespyimage");
  ids.Add(picture, "pic");
  EXPECT_EQ(static_cast<Node*>(FindEyeSpyImage(ids, "pic")), picture);
  EXPECT_EQ(static_cast<Node*>(FindImage(ids, "pic")), picture);
  EXPECT_EQ(FindEyeSpyImage(ids, "tile"), nullptr);
  // The nodes never joined a tree and the id map does not own them, so the test deletes them
  // itself. No lookup may follow, since the map still has their addresses.
  delete tile;
  delete picture;
}

// An overlay is attached while the document is being read, to the pause button read last before
// it. Child 0 comes before any button and joins none, child 2 goes to p1 at index 1, and child 5
// goes to p2 at index 4.
TEST(GameElementFactoryTest, PauseOverlayJoinsThePauseButtonReadBeforeIt) {
  std::unique_ptr<Node> root(LoadGameDocument(
      "<xui>"
      "<qvx:container id='pauseoverlay'/>"
      "<qvx:pausebutton id='p1'/>"
      "<qvx:container id='pauseoverlay'/>"
      "<qvx:container id='mainoverlaydlg'/>"
      "<qvx:pausebutton id='p2'/>"
      "<qvx:container id='eyespypauseoverlay'/>"
      "</xui>"));
  ASSERT_NE(root, nullptr);
  Group* group = static_cast<Group*>(root.get());
  ASSERT_EQ(group->GetChildCount(), 6);
  auto* first = static_cast<PauseButton*>(group->GetChild(1));
  auto* second = static_cast<PauseButton*>(group->GetChild(4));
  ASSERT_TRUE(first->IsA(kTypePauseButton));
  ASSERT_TRUE(second->IsA(kTypePauseButton));
  // The overlay before any pause button is ignored; "mainoverlaydlg" stays plain.
  EXPECT_EQ(first->GetOverlay(), group->GetChild(2));
  EXPECT_EQ(second->GetOverlay(), group->GetChild(5));
}

TEST(GameElementFactoryTest, AnUnknownGameTagMakesNoNodeAndTheRestLoads) {
  std::unique_ptr<Node> root(LoadGameDocument(
      "<xui><qvx:nosuchthing id='a'><qvx:tile id='b'/></qvx:nosuchthing>"
      "<qvx:tile id='c'/></xui>"));
  ASSERT_NE(root, nullptr);
  Group* group = static_cast<Group*>(root.get());
  ASSERT_GE(group->GetChildCount(), 1);
  // Looks at the last child instead of a fixed index, because the test leaves open what becomes of
  // the tile inside the unknown element. Only the tile after it is certain to be last.
  EXPECT_EQ(group->GetChild(group->GetChildCount() - 1)->GetType(), uint32_t(kTypeTile));
}

}  // namespace

namespace {

// Groups are counted from the right and the sign is no digit: -500 stays "-500", and -100000
// becomes "-100,000" without a comma after the minus. INT64_MIN is included because its positive
// value does not fit int64_t, so simply negating it would overflow.
TEST(GameNumbersTest, DigitsAreGroupedByThreeAndNeverAfterTheSign) {
  struct Case {
    int64_t value;
    const char* text;
  } cases[] = {{0, "0"},          {999, "999"},         {1000, "1,000"},
               {2500, "2,500"},   {1234567, "1,234,567"}, {2147483647, "2,147,483,647"},
               {-500, "-500"},    {-1000, "-1,000"},    {-100000, "-100,000"},
               {5700001, "5,700,001"}, {INT64_MIN, "-9,223,372,036,854,775,808"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(GroupDigits(c.value), c.text);
  }
}

}  // namespace
