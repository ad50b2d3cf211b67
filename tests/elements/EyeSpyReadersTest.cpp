// The readers of the scene elements (area, hint button, keys, item sets)
// over small documents, the range rules of their setters, and the classes'
// life without a document.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameDocument.h"
#include "framework/controls/Image.h"
#include "framework/controls/Label.h"
#include "framework/controls/Sfx.h"
#include "framework/core/Container.h"
#include "framework/core/TypeCodes.h"
#include "framework/core/TypeFinder.h"
#include "framework/render/Font.h"
#include "framework/xui/AttributeList.h"
#include "framework/xui/IdMap.h"
#include "game/elements/Clock.h"
#include "game/elements/EyeSpyAnimation.h"
#include "game/elements/EyeSpyArea.h"
#include "game/elements/EyeSpyHint.h"
#include "game/elements/EyeSpyImage.h"
#include "game/elements/EyeSpyObjects.h"
#include "game/elements/EyeSpyPlaylist.h"
#include "game/elements/EyeSpySet.h"
#include "game/elements/GameTypeCodes.h"
#include "game/elements/Key.h"
#include "game/elements/Score.h"

namespace {

// Wraps the body in a single root element, so a test can pass several sibling elements as one
// document. The caller owns the tree, and a document that does not load gives null, which is why
// each test asserts the root before searching it. Raw pointers taken from the tree are good only
// while the returned pointer lives.
std::unique_ptr<Node> Load(const std::string& body) {
  std::string text = "<xui>" + body + "</xui>";
  return std::unique_ptr<Node>(LoadGameDocument(text.c_str()));
}

// The n-th node answering the type code, in document order.
template <typename T>
T* Nth(Node* root, uint32_t type, uint32_t n = 0) {
  // The cast is unchecked, so the type code must belong to T or to a class derived from it.
  // Counting starts at 0, and a search that finds nothing passes through as null.
  return static_cast<T*>(TypeFinder().FindNth(root, type, n));
}

// Walks the map in ascending key order, so the result also pins down the keys' order. It returns
// the caption of each stored entry, including those past GetNameCount(), which GetName() does not
// give out.
std::vector<std::string> Captions(const EyeSpySet* set) {
  std::vector<std::string> out;
  for (const auto& entry : set->GetNames()) out.push_back(entry.second.GetCaption());
  return out;
}

// Every reference of the area names an element written after it: the
// reader runs when the whole document is known.
const char kAreaDocument[] =
    "<qvx:eyespyarea foundsfx='s0' notfoundsfx='s1' cluerevealsfx='s2' itemfillsfx='s3'"
    " keypickedsfx='s4' clockeyespy='clk' scorekeeper='sc' arrow='arr'/>"
    "<sfx id='s0'/><sfx id='s1'/><sfx id='s2'/><sfx id='s3'/><sfx id='s4'/>"
    "<qvx:clock id='clk'/><qvx:score id='sc'/><image id='arr'/>";

// The sounds stand in the document in the order s0 to s4, the same order as the slots their
// attributes fill. The i-th sound must therefore sit in slot i, and two swapped attributes would
// fail at both indices.
TEST(EyeSpyAreaReader, EveryReferenceLandsInItsSlot) {
  std::unique_ptr<Node> root = Load(kAreaDocument);
  ASSERT_NE(root, nullptr);
  EyeSpyArea* area = Nth<EyeSpyArea>(root.get(), kTypeEyeSpyArea);
  ASSERT_NE(area, nullptr);
  for (int i = 0; i < EyeSpyArea::kSoundCount; ++i) {
    SCOPED_TRACE(i);
    Sfx* sfx = Nth<Sfx>(root.get(), kTypeSfx, i);
    ASSERT_NE(sfx, nullptr);
    EXPECT_EQ(area->GetSound(i), sfx);
  }
  EXPECT_EQ(area->GetClock(), Nth<Clock>(root.get(), kTypeGameClock));
  EXPECT_EQ(area->GetScore(), Nth<Score>(root.get(), kTypeScore));
  EXPECT_EQ(area->GetArrow(), Nth<Image>(root.get(), kTypeImage));
  // The three comparisons above would also hold if both sides were null, for example when an
  // element was not created. These checks rule that out.
  EXPECT_NE(area->GetClock(), nullptr);
  EXPECT_NE(area->GetScore(), nullptr);
  EXPECT_NE(area->GetArrow(), nullptr);
}

// Each case loads an area with a single reference, followed by one element of each kind. A
// reference counts as found when the target answers the wanted type code, not only when it is that
// exact class: a key is accepted as the arrow because it also answers the image code, while a
// finale clock is not accepted as the clock.
TEST(EyeSpyAreaReader, WrongKindsAndUnknownIdsReadAsNull) {
  // Elements of every kind the area's references could be confused with.
  const std::string kinds =
      "<sfx id='snd'/><font id='fnt'/><label id='lbl'/><qvx:clock id='clk'/>"
      "<qvx:score id='sc'/><image id='img'/><qvx:key id='key'/><qvx:finaleclock id='fclk'/>";
  struct Case {
    const char* attribute;
    const char* id;
    bool found;
  } cases[] = {
      {"foundsfx", "fnt", false},       {"notfoundsfx", "lbl", false},
      {"cluerevealsfx", "nothere", false}, {"itemfillsfx", "", false},
      {"keypickedsfx", "snd", true},    {"clockeyespy", "sc", false},
      {"clockeyespy", "fclk", false},   {"clockeyespy", "clk", true},
      {"scorekeeper", "clk", false},    {"scorekeeper", "sc", true},
      {"arrow", "lbl", false},          {"arrow", "snd", false},
      {"arrow", "key", true},           {"arrow", "img", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.attribute) + "=" + c.id);
    std::unique_ptr<Node> root =
        Load(std::string("<qvx:eyespyarea ") + c.attribute + "='" + c.id + "'/>" + kinds);
    ASSERT_NE(root, nullptr);
    EyeSpyArea* area = Nth<EyeSpyArea>(root.get(), kTypeEyeSpyArea);
    ASSERT_NE(area, nullptr);
    const std::string a = c.attribute;
    // Maps the attribute name to the getter of the slot it fills. The casts give the branches of
    // the conditional one common type. The last branch takes any name not listed before it, so a
    // new attribute in the table needs its own branch here or it will be checked against sound
    // slot 4.
    Node* got = a == "clockeyespy"   ? static_cast<Node*>(area->GetClock())
                : a == "scorekeeper" ? static_cast<Node*>(area->GetScore())
                : a == "arrow"       ? static_cast<Node*>(area->GetArrow())
                : a == "foundsfx"    ? static_cast<Node*>(area->GetSound(0))
                : a == "notfoundsfx" ? static_cast<Node*>(area->GetSound(1))
                : a == "cluerevealsfx" ? static_cast<Node*>(area->GetSound(2))
                : a == "itemfillsfx"   ? static_cast<Node*>(area->GetSound(3))
                                       : static_cast<Node*>(area->GetSound(4));
    // Only presence is compared, because the test above already checks that a found reference is
    // the right element.
    EXPECT_EQ(got != nullptr, c.found);
  }
}

// A reader run on an element whose links are already set: absent
// attributes store null over them, and only the reader's own pass acts.
TEST(EyeSpyReaders, AbsentAttributesClearAndOnlyTheirPassActs) {
  // Locals are destroyed in reverse order, so the hint goes before the area it points to, and the
  // area before the sound, clock, score and image it points to.
  Sfx sfx;
  Clock clock;
  Score score;
  Image arrow;
  EyeSpyArea area;
  // Sets each link to a real object first. A null seen later must then come from the reader and
  // cannot be the value the area was constructed with.
  auto fill = [&] {
    for (int i = 0; i < EyeSpyArea::kSoundCount; ++i) area.SetSound(i, &sfx);
    area.SetClock(&clock);
    area.SetScore(&score);
    area.SetArrow(&arrow);
  };
  EyeSpyHint hint;
  Key key;
  // Both the attribute list and the id map stay empty, so no reference can be resolved during the
  // passes below.
  AttributeList none;
  IdMap ids;
  GameElementFactory factory;

  fill();
  hint.SetArea(&area);
  key.SetStartAngle(12.0f);
  // The last argument is the pass: 0 runs when the element is created, 1 when the whole document
  // is known. These three readers must leave their elements alone in pass 0, so the links and the
  // angle of 12 have to survive it.
  factory.ReadAttributes(nullptr, &area, none, ids, 0);
  factory.ReadAttributes(nullptr, &hint, none, ids, 0);
  factory.ReadAttributes(nullptr, &key, none, ids, 0);
  EXPECT_EQ(area.GetSound(4), &sfx);
  EXPECT_EQ(area.GetClock(), &clock);
  EXPECT_EQ(hint.GetArea(), &area);
  EXPECT_EQ(key.GetStartAngle(), 12.0f);

  // In pass 1 an absent attribute is stored like an empty one: the links become null and the angle
  // goes from 12 back to 0. Running this reader twice on an element therefore does not keep values
  // set in between.
  factory.ReadAttributes(nullptr, &area, none, ids, 1);
  factory.ReadAttributes(nullptr, &hint, none, ids, 1);
  factory.ReadAttributes(nullptr, &key, none, ids, 1);
  for (int i = 0; i < EyeSpyArea::kSoundCount; ++i) EXPECT_EQ(area.GetSound(i), nullptr) << i;
  EXPECT_EQ(area.GetClock(), nullptr);
  EXPECT_EQ(area.GetScore(), nullptr);
  EXPECT_EQ(area.GetArrow(), nullptr);
  EXPECT_EQ(hint.GetArea(), nullptr);
  EXPECT_EQ(key.GetStartAngle(), 0.0f);

  // The set reads at creation only.
  const char* pairs[] = {"itemnamelist", "A,B", nullptr};
  // The array holds name and value in turn and ends with a null pointer.
  AttributeList names(pairs, nullptr);
  EyeSpySet set;
  // Pass 1 runs first, while the set is still empty, so a count of 0 shows that this pass adds
  // nothing. Pass 0 with the same attributes then splits "A,B" into two names.
  factory.ReadAttributes(nullptr, &set, names, ids, 1);
  EXPECT_EQ(set.GetNameCount(), 0);
  EXPECT_TRUE(set.GetNames().empty());
  factory.ReadAttributes(nullptr, &set, names, ids, 0);
  EXPECT_EQ(set.GetNameCount(), 2);
}

// The hint is written before the area, so its reference can be resolved only after the whole
// document has been read. A container and an objects element share base codes with the area but do
// not answer the area's own code, and so they read as null.
TEST(EyeSpyHintReader, FindsOnlyAnAreaWrittenAnywhere) {
  struct Case {
    const char* attribute;  // the hint's attributes
    bool found;
  } cases[] = {
      {"area='scene'", true},  {"area='box'", false}, {"area='objects'", false},
      {"area='nothere'", false}, {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attribute);
    std::unique_ptr<Node> root =
        Load(std::string("<qvx:eyespyhint ") + c.attribute +
             "/><qvx:eyespyarea id='scene'/><container id='box'/><qvx:eyespyobjects id='objects'/>");
    ASSERT_NE(root, nullptr);
    EyeSpyHint* hint = Nth<EyeSpyHint>(root.get(), kTypeEyeSpyHint);
    ASSERT_NE(hint, nullptr);
    EyeSpyArea* area = Nth<EyeSpyArea>(root.get(), kTypeEyeSpyArea);
    EXPECT_EQ(hint->GetArea(), c.found ? area : nullptr);
  }
}

// The number is read from the start of the text: leading blanks are skipped and trailing text is
// ignored, so " 30deg" gives 30. Text without a number, "nan", and 1e40, which is too large for a
// float, all give 0.
TEST(KeyReader, StartAngleIsAFraction) {
  struct Case {
    const char* attribute;
    float angle;
  } cases[] = {
      {"startangle='45'", 45.0f},   {"startangle='-12.5'", -12.5f}, {"startangle=' 30deg'", 30.0f},
      {"startangle=''", 0.0f},      {"startangle='abc'", 0.0f},     {"startangle='nan'", 0.0f},
      {"startangle='1e40'", 0.0f},  {"", 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attribute);
    std::unique_ptr<Node> root = Load(std::string("<qvx:key ") + c.attribute + "/>");
    ASSERT_NE(root, nullptr);
    Key* key = Nth<Key>(root.get(), kTypeKey);
    ASSERT_NE(key, nullptr);
    // Exact comparison works here because 45, -12.5, 30 and 0 have exact binary representations. A
    // case such as 0.1 would have to be written as the float the reader yields.
    EXPECT_EQ(key->GetStartAngle(), c.angle);
    EXPECT_EQ(key->GetState(), Key::kStateInScene);
  }
}

// Empty pieces are dropped and blanks are kept: ",Lamp," gives one name, and " Lamp, Old vase "
// gives two names with their spaces. A list made only of commas gives none.
TEST(EyeSpySetReader, ItemNamesSplitOnCommas) {
  struct Case {
    const char* list;
    std::vector<std::string> names;
  } cases[] = {
      {"Lamp", {"Lamp"}},
      {"Lamp,Vase", {"Lamp", "Vase"}},
      {"Lamp,,Vase", {"Lamp", "Vase"}},
      {",Lamp,", {"Lamp"}},
      {" Lamp, Old vase ", {" Lamp", " Old vase "}},
      {",,,", {}},
      {"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    std::unique_ptr<Node> root =
        Load(std::string("<qvx:eyespyplaylist><qvx:eyespyset itemnamelist='") + c.list +
             "'/></qvx:eyespyplaylist>");
    ASSERT_NE(root, nullptr);
    EyeSpySet* set = Nth<EyeSpySet>(root.get(), kTypeEyeSpySet);
    ASSERT_NE(set, nullptr);
    // These sets have no "objects" attribute, so the map holds nothing but item names and its size
    // matches the name count. With objects the two differ, as the next test shows.
    EXPECT_EQ(set->GetNameCount(), static_cast<int32_t>(c.names.size()));
    EXPECT_EQ(Captions(set), c.names);
    for (size_t i = 0; i < c.names.size(); ++i)
      EXPECT_EQ(set->GetName(static_cast<int32_t>(i)).GetCaption(), c.names[i]);
  }
}

// Fonts and pictures are resolved at creation: only ids written before the
// set are known.
TEST(EyeSpySetReader, SeesOnlyEarlierFontsAndPictures) {
  // Each id that must not resolve fails for its own reason: "plain" is an ordinary image, "later"
  // and "latefont" are written after the sets, and "fnt_pdadobjects02" belongs to a label. "cup"
  // is named by both sets, to show which of them it ends up belonging to.
  std::unique_ptr<Node> root = Load(
      "<font id='names'/><font id='fnt_pdadobjects01'/><label id='fnt_pdadobjects02'/>"
      "<qvx:eyespyobjects>"
      "<qvx:eyespyimage id='cup'/><image id='plain'/><qvx:eyespyimage id='jar'/>"
      "</qvx:eyespyobjects>"
      "<qvx:eyespyplaylist>"
      "<qvx:eyespyset itemnamelist='Cup,Jar' font='names' objects='cup,plain,later,jar'/>"
      "<qvx:eyespyset itemnamelist='Pot' font='latefont' objects='cup'/>"
      "</qvx:eyespyplaylist>"
      "<font id='latefont'/><font id='fnt_pdadobjects03'/>"
      "<qvx:eyespyobjects><qvx:eyespyimage id='later'/></qvx:eyespyobjects>");
  ASSERT_NE(root, nullptr);
  EyeSpySet* set = Nth<EyeSpySet>(root.get(), kTypeEyeSpySet, 0);
  EyeSpySet* other = Nth<EyeSpySet>(root.get(), kTypeEyeSpySet, 1);
  ASSERT_NE(set, nullptr);
  ASSERT_NE(other, nullptr);
  Font* names = Nth<Font>(root.get(), kTypeFont, 0);
  Font* fit0 = Nth<Font>(root.get(), kTypeFont, 1);
  EyeSpyImage* cup = Nth<EyeSpyImage>(root.get(), kTypeEyeSpyImage, 0);
  EyeSpyImage* jar = Nth<EyeSpyImage>(root.get(), kTypeEyeSpyImage, 1);
  EyeSpyImage* later = Nth<EyeSpyImage>(root.get(), kTypeEyeSpyImage, 2);
  // The third picture can exist only if the first two do, so this one check also covers cup and
  // jar.
  ASSERT_NE(later, nullptr);

  // Item names first, then every id of "objects", found or not.
  EXPECT_EQ(set->GetNameCount(), 2);
  // The keys run on from the item names: 0 Cup, 1 Jar, 2 cup, 3 plain, 4 later, 5 jar. An id that
  // resolves to no picture still takes up an entry here.
  EXPECT_EQ(Captions(set), (std::vector<std::string>{"Cup", "Jar", "cup", "plain", "later", "jar"}));
  // GetName() is limited by the item name count of 2. Index 2 therefore gives an empty caption,
  // although the map holds "cup" under that key.
  EXPECT_EQ(set->GetName(2).GetCaption(), "");  // beyond the item names
  EXPECT_EQ(set->GetName(-1).GetCaption(), "");

  // Only the item names get the font, centred and middle.
  const std::map<int32_t, Label>& entries = set->GetNames();
  for (const auto& entry : entries) {
    SCOPED_TRACE(entry.first);
    bool itemName = entry.first < 2;
    EXPECT_EQ(entry.second.GetFont(), itemName ? names : nullptr);
    EXPECT_EQ(entry.second.GetHAlign(), itemName ? Label::kCentre : Label::kLeft);
    EXPECT_EQ(entry.second.GetVAlign(), Label::kMiddle);
  }
  // The second set names a font that is written after it. Fonts are looked up while the set is
  // being created, so the lookup finds nothing and the label keeps a null font.
  EXPECT_EQ(other->GetNames().at(0).GetFont(), nullptr);

  // The fixed fit fonts: a label of that id and a later font read as null.
  EXPECT_EQ(set->GetFitFont(0), fit0);
  // Index i stands for the id numbered i + 1. Index 1 meets a label, and index 2 a font that does
  // not exist yet when the set is read.
  EXPECT_EQ(set->GetFitFont(1), nullptr);
  EXPECT_EQ(set->GetFitFont(2), nullptr);
  for (int i = 3; i < EyeSpySet::kFitFontCount; ++i) EXPECT_EQ(set->GetFitFont(i), nullptr) << i;

  // Pictures: only earlier eye-spy images, keyed in order; each knows the
  // set that named it last.
  std::map<int32_t, EyeSpyImage*> pictures = set->GetPictures();
  // The size is asserted before the subscripts because operator[] on a map inserts a null entry
  // for a missing key. The keys count resolved pictures only: cup is 0 and jar is 1, although jar
  // is the fourth id in the list.
  ASSERT_EQ(pictures.size(), 2u);
  EXPECT_EQ(pictures[0], cup);
  EXPECT_EQ(pictures[1], jar);
  // Both sets name cup, and the second is read later, so its link replaces the first one. Only the
  // first set names jar, which therefore keeps it.
  EXPECT_EQ(cup->GetSet(), other);
  EXPECT_EQ(jar->GetSet(), set);
  EXPECT_EQ(later->GetSet(), nullptr);

  // Nothing is found yet: the current name is entry 0, no found name.
  EXPECT_EQ(set->GetCurrentName().GetCaption(), "Cup");
  EXPECT_EQ(set->GetFoundName().GetCaption(), "");
  EXPECT_FALSE(set->AllPicturesFound());
  EXPECT_FALSE(set->AllPicturesGone());
  EXPECT_EQ(set->CountPicturesLeft(), 2);
}

// Neither id exists, so the set has entries but no pictures. The "all" questions then hold because
// there is nothing to contradict them, and code that waits for them sees such a set as finished
// from the start.
TEST(EyeSpySetReader, ASetWithoutPicturesCountsAsAllFoundAndGone) {
  std::unique_ptr<Node> root =
      Load("<qvx:eyespyplaylist><qvx:eyespyset objects='none,nothing'/></qvx:eyespyplaylist>");
  ASSERT_NE(root, nullptr);
  EyeSpySet* set = Nth<EyeSpySet>(root.get(), kTypeEyeSpySet);
  ASSERT_NE(set, nullptr);
  EXPECT_TRUE(set->GetPictures().empty());
  EXPECT_EQ(set->GetNameCount(), 0);
  EXPECT_EQ(Captions(set), (std::vector<std::string>{"none", "nothing"}));
  EXPECT_TRUE(set->AllPicturesFound());
  EXPECT_TRUE(set->AllPicturesGone());
  EXPECT_EQ(set->CountPicturesLeft(), 0);
  // The current name comes from map entry 0 and is not limited by the item name count. Here that
  // count is 0, yet the first object id is returned.
  EXPECT_EQ(set->GetCurrentName().GetCaption(), "none");
}

// Reading outside the range gives null and writing there does nothing, so callers may pass an
// unchecked index. The values tried lie just below the range, just past its end and far beyond it.
TEST(EyeSpySetters, IndicesOutsideTheirRangeAreIgnored) {
  Sfx sfx;
  EyeSpyArea area;
  for (int32_t i : {-1, EyeSpyArea::kSoundCount, 1000}) {
    area.SetSound(i, &sfx);
    EXPECT_EQ(area.GetSound(i), nullptr) << i;
  }
  // Looks through the valid slots as well, in case a rejected index was clamped or wrapped into
  // one of them.
  for (int i = 0; i < EyeSpyArea::kSoundCount; ++i) EXPECT_EQ(area.GetSound(i), nullptr) << i;

  Font font;
  EyeSpySet set;
  for (int32_t i : {-1, EyeSpySet::kFitFontCount}) {
    set.SetFitFont(&font, i);
    EXPECT_EQ(set.GetFitFont(i), nullptr) << i;
  }
  for (int i = 0; i < EyeSpySet::kFitFontCount; ++i) EXPECT_EQ(set.GetFitFont(i), nullptr) << i;
  // An index inside the range must still be stored. Without this check, a setter that ignored
  // every call would pass.
  set.SetFitFont(&font, 9);
  EXPECT_EQ(set.GetFitFont(9), &font);
  // A null picture must not take a key, since the picture counts and the "all" questions work on
  // the stored entries.
  set.AddPicture(nullptr);
  EXPECT_TRUE(set.GetPictures().empty());

  EyeSpyPlaylist playlist;
  EXPECT_EQ(playlist.GetVisibleSet(-1), nullptr);
  EXPECT_EQ(playlist.GetVisibleSet(0), nullptr);
}

// The playlist reads the state of the area two levels up (the area's scene
// container holds it), and of nothing else.
TEST(EyeSpyPlaylistTest, AreaStateComesFromTheGrandparentArea) {
  // In document order the first playlist has the container as parent and the area as grandparent.
  // The second sits directly in the area, so its grandparent is the document root.
  std::unique_ptr<Node> root = Load(
      "<qvx:eyespyarea><container><qvx:eyespyplaylist/></container>"
      "<qvx:eyespyplaylist/></qvx:eyespyarea>");
  ASSERT_NE(root, nullptr);
  EyeSpyArea* area = Nth<EyeSpyArea>(root.get(), kTypeEyeSpyArea);
  EyeSpyPlaylist* inScene = Nth<EyeSpyPlaylist>(root.get(), kTypeEyeSpyPlaylist, 0);
  EyeSpyPlaylist* direct = Nth<EyeSpyPlaylist>(root.get(), kTypeEyeSpyPlaylist, 1);
  ASSERT_NE(direct, nullptr);
  inScene->SetAreaState(EyeSpyArea::kStatePlay);
  EXPECT_EQ(area->GetState(), EyeSpyArea::kStatePlay);
  EXPECT_EQ(inScene->GetAreaState(), EyeSpyArea::kStatePlay);
  // Two levels up from this playlist there is no area. The write is dropped, leaving the area in
  // its play state, and the read gives 0.
  direct->SetAreaState(EyeSpyArea::kStateFadingIn);
  EXPECT_EQ(area->GetState(), EyeSpyArea::kStatePlay);
  EXPECT_EQ(direct->GetAreaState(), 0);
}

// The argument of ResetIdleTimer() becomes the fired flag, while the seconds are at their full
// value after either call. Resetting with true therefore marks the timer as already fired.
TEST(EyeSpyAreaTest, IdleTimerAndRecordsKeepTheirValues) {
  EyeSpyArea area;
  EXPECT_EQ(area.GetIdleSeconds(), EyeSpyArea::kIdleSeconds);
  EXPECT_FALSE(area.IsIdleFired());
  area.ResetIdleTimer(true);
  EXPECT_TRUE(area.IsIdleFired());
  area.ResetIdleTimer(false);
  EXPECT_FALSE(area.IsIdleFired());
  EXPECT_EQ(area.GetIdleSeconds(), EyeSpyArea::kIdleSeconds);

  // Records are labels held by value: the area's copy outlives the source.
  {
    DynArray<Label> records;
    // The inner block destroys both the labels and the array before the area is read. Records that
    // merely pointed at them would be dangling by then.
    for (const char* caption : {"Cup (attic) [1]", "Jar (attic) [2]", "Pot (attic) [0]"}) {
      Label label;
      label.SetCaption(caption);
      label.SetBounds(7, 9, 100, 10, false);
      records.Append(label);
    }
    area.SetFoundRecords(records);
  }
  // The getter's result is kept in an array of its own, so clearing the area's records further
  // down must leave these three untouched.
  DynArray<Label> copy = area.GetFoundRecords();
  ASSERT_EQ(copy.GetCount(), 3);
  EXPECT_EQ(copy[1].GetCaption(), "Jar (attic) [2]");
  EXPECT_EQ(copy[2].GetStoredBounds().x, 7);
  EXPECT_EQ(copy[2].GetParent(), nullptr);
  area.ClearFoundRecords();
  EXPECT_EQ(area.GetFoundRecords().GetCount(), 0);
  EXPECT_EQ(copy.GetCount(), 3);
}

// Each class made by its tag answers its own code and its bases' only, and
// a node made and deleted (as the loader does at every end tag) leaves its
// parent as it was.
TEST(EyeSpyClasses, MadeByTagAndDeletedCleanly) {
  // The codes in "also" are those of the base classes. The loop below tries each code from 1 to
  // 146, so an answer too many fails just like a missing one.
  struct Case {
    const char* tag;
    uint32_t code;
    std::vector<uint32_t> also;
  } cases[] = {
      {"eyespyanimation", kTypeEyeSpyAnimation, {3, 9}},
      {"eyespyarea", kTypeEyeSpyArea, {3, 6}},
      {"eyespyhint", kTypeEyeSpyHint, {3, 4}},
      {"eyespyimage", kTypeEyeSpyImage, {3, 9}},
      {"eyespyobjects", kTypeEyeSpyObjects, {3, 6}},
      {"eyespyplaylist", kTypeEyeSpyPlaylist, {3, 6}},
      {"eyespyset", kTypeEyeSpySet, {3}},
      {"key", kTypeKey, {3, 9}},
  };
  GameElementFactory factory;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    Node* node = factory.CreateNode(c.tag);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->GetType(), c.code);
    for (uint32_t code = 1; code <= 146; ++code) {
      bool expected = code == c.code;
      for (uint32_t also : c.also) expected = expected || code == also;
      EXPECT_EQ(node->IsA(code), expected) << code;
    }
    delete node;

    // The child is deleted while its parent is still alive, so its destructor has to take it out
    // of the parent's child list. Otherwise the parent would be left holding a dangling pointer.
    Container parent;
    Control* child = static_cast<Control*>(factory.CreateNode(c.tag));
    parent.AddChild(child);
    delete child;
    EXPECT_EQ(parent.GetChildCount(), 0);
  }
}

// The scene's effect clones are copies of a template: the image part and
// the done flag, in no parent.
TEST(EyeSpyClasses, AnAnimationCopyKeepsTheTemplate) {
  Container host;
  EyeSpyAnimation* effect = new EyeSpyAnimation();
  host.AddChild(effect);
  effect->SetBounds(4, 5, 30, 20, false);
  effect->SetFrameInterval(0.0675f);
  effect->SetTag(1);
  effect->SetFlags(kFlagTraverse);
  effect->SetDone(true);
  // The copy takes over bounds, interval, tag, flags and the done flag but not the place in the
  // tree: its parent is null and the host still counts one child.
  EyeSpyAnimation clone(*effect);
  EXPECT_EQ(clone.GetType(), kTypeEyeSpyAnimation);
  EXPECT_TRUE(clone.IsDone());
  EXPECT_EQ(clone.GetFrameInterval(), 0.0675f);
  EXPECT_EQ(clone.GetTag(), 1);
  EXPECT_EQ(clone.GetFlags(), kFlagTraverse);
  EXPECT_EQ(clone.GetStoredBounds().width, 30);
  EXPECT_EQ(clone.GetParent(), nullptr);
  EXPECT_EQ(host.GetChildCount(), 1);
  // Changing the template after copying shows that the clone holds its own done flag.
  effect->SetDone(false);
  EXPECT_TRUE(clone.IsDone());
}

// A whole scene tree with its sets loads and is freed in one piece: sets
// die before the pictures they name, pictures before nothing that names
// them.
TEST(EyeSpyClasses, ASceneDocumentLoadsAndIsFreed) {
  // The pictures are written before the set because a set resolves them at creation. The found
  // sound may follow the area, whose references wait for the end of the document.
  std::unique_ptr<Node> root = Load(
      "<qvx:eyespyarea foundsfx='found' arrow='arrow'>"
      "<container>"
      "<qvx:eyespyanimation/><qvx:eyespyanimation/><qvx:eyespyanimation/>"
      "<group><qvx:eyespyanimation/></group>"
      "<container><container><qvx:eyespyobjects>"
      "<image/><qvx:eyespyimage id='a'/><qvx:eyespyimage id='b'/>"
      "<qvx:key startangle='20'/>"
      "</qvx:eyespyobjects></container><container><qvx:eyespyanimation/></container></container>"
      "<qvx:eyespyplaylist><qvx:eyespyset itemnamelist='A,B' objects='a,b'/></qvx:eyespyplaylist>"
      "</container>"
      "<image id='arrow'/></qvx:eyespyarea>"
      "<sfx id='found'/>");
  ASSERT_NE(root, nullptr);
  EyeSpyArea* area = Nth<EyeSpyArea>(root.get(), kTypeEyeSpyArea);
  ASSERT_NE(area, nullptr);
  EXPECT_NE(area->GetSound(EyeSpyArea::kSoundFound), nullptr);
  EXPECT_NE(area->GetArrow(), nullptr);
  EyeSpySet* set = Nth<EyeSpySet>(root.get(), kTypeEyeSpySet);
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->GetPictures().size(), 2u);
  EXPECT_EQ(Nth<Key>(root.get(), kTypeKey)->GetStartAngle(), 20.0f);
  // Frees the tree inside the test body, so a fault in the order of destruction shows up in this
  // test. The pointers taken above must not be used after this.
  root.reset();
}

}  // namespace
