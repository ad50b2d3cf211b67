// Sets and their list, the hint button's cooldown, found-object records and
// a key standing on its target, on elements made in the test.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "driver/PlatformDriver.h"
#include "framework/core/Container.h"
#include "framework/core/Event.h"
#include "framework/core/UpdateTraverser.h"
#include <algorithm>
#include <cmath>
#include "framework/render/Canvas.h"
#include "framework/render/Font.h"
#include "framework/render/Texture.h"
#include "framework/xui/XuiLoader.h"
#include "game/app/GameFinders.h"
#include "game/elements/EyeSpyArea.h"
#include "game/elements/EyeSpyHint.h"
#include "game/elements/EyeSpyImage.h"
#include "game/elements/EyeSpyPlaylist.h"
#include "game/elements/EyeSpySet.h"
#include "game/elements/GameRandom.h"
#include "game/elements/Key.h"
#include "tests/elements/GameDocument.h"

namespace {

// A constant seed makes the shuffle come out the same in each run. The tests still read the
// shuffled order back through ChildName instead of writing it down, so changing this value should
// not break them.
uint32_t FixedSeed() { return 7; }

// An area whose scene container holds the pictures container and a list of
// n one-picture sets named "s0", "s1", ...; the pictures are 20 by 20 at
// (30 i, 0), without texture.
class ListFixture : public testing::Test {
 protected:
  // Builds a fresh area each time but appends to sets_, so a test that calls it more than once
  // must clear sets_ first, or sets_[i] still points into the previous area. area_ is the only
  // owning pointer; the others just look into its tree.
  void Build(int n) {
    SetRandomSeedSource(FixedSeed);
    area_.reset(new EyeSpyArea);
    Container* scene = new Container;
    Container* inner = new Container;
    pictures_ = new Container;
    list_ = new EyeSpyPlaylist;
    area_->AddChild(scene);
    scene->AddChild(inner);
    inner->AddChild(pictures_);
    scene->AddChild(list_);
    pictures_->AddChild(new Image);  // background
    for (int i = 0; i < n; ++i) {
      EyeSpyImage* picture = new EyeSpyImage;
      // Picture i covers x from 30 i up to 30 i + 20 and y from 0 to 20, with a gap of 10 before
      // the next. A found record at (40, 10) therefore lies on picture 1 and on no other.
      picture->SetBounds(30 * i, 0, 20, 20, false);
      pictures_->AddChild(picture);
      EyeSpySet* set = new EyeSpySet;
      set->AddName("s" + std::to_string(i));
      set->SetNameCount(1);
      set->AddPicture(picture);
      // Set and picture are linked in both directions by hand: the set counts its pictures to
      // choose its name and state, and the picture tells its set when it is collected.
      picture->SetSet(set);
      set->SetBounds(600, 0, 146, 20, false);
      list_->AddChild(set);
      sets_.push_back(set);
    }
    area_->SetPlaylist(list_);
  }
  // The seed source is global to the program, so it is taken back here to keep the fixed seed out
  // of tests that run later.
  void TearDown() override { SetRandomSeedSource(nullptr); }

  // The captions in the order of the visible list, which is kept apart from the child order that
  // ChildName reads. Comparing the two shows which children were listed without knowing how the
  // shuffle fell.
  std::vector<std::string> Listed() const {
    std::vector<std::string> names;
    for (int i = 0; i < list_->GetVisibleCount(); ++i)
      names.push_back(list_->GetVisibleSet(i)->GetCurrentName().GetCaption());
    return names;
  }
  // The cast is unchecked and relies on the list holding nothing but sets, as it does in these
  // tests.
  std::string ChildName(int i) const {
    return static_cast<EyeSpySet*>(list_->GetChild(i))->GetCurrentName().GetCaption();
  }

  std::unique_ptr<EyeSpyArea> area_;
  Container* pictures_ = nullptr;
  EyeSpyPlaylist* list_ = nullptr;
  std::vector<EyeSpySet*> sets_;
};

}  // namespace

// Empty parts of the list are dropped while spaces are kept, so "cup,,saucer" gives two names and
// " cup, big saucer" keeps both leading blanks.
TEST(EyeSpySetNames, SplitNamesAndEntriesOutsideThemAddNothing) {
  struct Case {
    const char* list;
    std::vector<std::string> names;
  } cases[] = {
      {"cup", {"cup"}},
      {"cup,saucer", {"cup", "saucer"}},
      {"cup,,saucer", {"cup", "saucer"}},
      {",cup,", {"cup"}},
      {" cup, big saucer", {" cup", " big saucer"}},
      {"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    // The list goes into a single-quoted attribute unescaped, so a case cannot contain an
    // apostrophe or other XML markup characters.
    std::string text = std::string("<xui><qvx:eyespyset itemnamelist='") + c.list + "' objects='x'/></xui>";
    std::unique_ptr<Node> root(LoadGameDocument(text.c_str()));
    ASSERT_NE(root, nullptr);
    EyeSpySet* set = FindFirst<EyeSpySet>(root.get());
    ASSERT_NE(set, nullptr);
    ASSERT_EQ(set->GetNameCount(), static_cast<int32_t>(c.names.size()));
    for (size_t i = 0; i < c.names.size(); ++i)
      EXPECT_EQ(set->GetName(static_cast<int32_t>(i)).GetCaption(), c.names[i]);
    // The picture id follows the names; entries outside are empty and
    // asking adds nothing.
    EXPECT_EQ(set->GetNames().size(), c.names.size() + 1);
    // No picture has been found, so the found name is empty. The size is compared again afterwards
    // because a map lookup that inserts missing keys would return the same empty caption but grow
    // the table.
    EXPECT_EQ(set->GetFoundName().GetCaption(), "");
    EXPECT_EQ(set->GetNames().size(), c.names.size() + 1);
  }
}

namespace {

// Fonts of one glyph, "a", of a given width (10 high), drawn into a 200 by
// 40 target.
class FitFontTest : public testing::Test {
 protected:
  // The glyph strips and the target are written through their driver surfaces, so a missing
  // surface has to stop the test here and not at the first pixel access.
  void SetUp() override {
    PlatformDriver::EnableStates(kStateTextured | kStateUnscaled);
    target.Resize(200, 40, 0);
    ASSERT_NE(target.GetSurface(), nullptr);
  }
  void TearDown() override { PlatformDriver::DisableStates(0xFFFFFFFF); }

  // Paints a white glyph in columns 1 to width and leaves one clear column on either side: for a
  // width of 30 the strip is 32 wide and columns 0 and 31 are clear. The painting is finished
  // before the font gets the strip. Fixture vectors own both objects, and the returned pointer
  // stays valid when they grow.
  Font* MakeFont(int width) {
    textures.emplace_back(new Texture());
    Texture* strip = textures.back().get();
    strip->Resize(width + 2, 10, 0);
    DriverSurface* s = strip->GetSurface();
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < width + 2; ++x) {
        // Rows are addressed by the pitch, which may be larger than four bytes times the width.
        // All bytes of a pixel are equal, so the channel order of the surface doesn't matter.
        uint8_t* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
        const uint32_t value = x >= 1 && x <= width ? 0xFFFFFFFFu : 0u;
        std::memcpy(p, &value, 4);
      }
    fonts.emplace_back(new Font());
    fonts.back()->SetTexture(strip);
    fonts.back()->SetCharacterSet("a");
    return fonts.back().get();
  }

  // The set with one entry per name, the first ones counted by pictures.
  void Fill(EyeSpySet& set, const std::vector<std::string>& names, int pictureCount) {
    for (const std::string& name : names) set.AddName(name);
    for (int i = 0; i < pictureCount; ++i) {
      pictures.emplace_back(new EyeSpyImage());
      set.AddPicture(pictures.back().get());
      pictures.back()->SetSet(&set);
    }
    set.SetBounds(20, 5, EyeSpySet::kWidth, 30, true);
  }

  // On a cleared target.
  void Draw(EyeSpySet& set) {
    // Clearing pitch times height wipes whatever an earlier draw left, so a pixel found painted
    // afterwards comes from this draw alone.
    DriverSurface* s = target.GetSurface();
    std::memset(s->pixels, 0, size_t(s->pitch) * size_t(s->height));
    Canvas canvas(&target);
    canvas.SetClip(0, 0, 200, 40);
    set.Draw(&canvas);
  }

  Texture target;
  std::vector<std::unique_ptr<Texture>> textures;
  std::vector<std::unique_ptr<Font>> fonts;
  std::vector<std::unique_ptr<EyeSpyImage>> pictures;
};

}  // namespace

// A name is as wide as its letters times the glyph width. 120 still fits and 125 does not, so the
// comparison is strict. The third font is the fallback and is taken unmeasured: 13 letters of 10
// make 130 and still get it, and if it is null the label ends up with no font. A missing first
// font goes straight to the third, even though 4 letters of 20 would fit the second.
TEST_F(FitFontTest, TheNameToFindIsDrawnInTheFirstFitFontItIsNarrowerIn) {
  Font* f30 = MakeFont(30);
  Font* f25 = MakeFont(25);
  Font* f20 = MakeFont(20);
  Font* f10 = MakeFont(10);
  struct Case {
    const char* what;
    Font* slots[3];
    int letters;
    Font* expected;
  } cases[] = {
      {"fits the first", {f30, f20, f10}, 4, f30},
      // Each font is measured on its own: the second one fits.
      {"too wide for the first", {f30, f20, f10}, 5, f20},
      {"too wide for the first two", {f30, f25, f10}, 6, f10},
      {"too wide for all", {f30, f20, f10}, 13, f10},
      {"exactly the fit width", {f25, nullptr, f10}, 5, f10},
      {"no first font", {nullptr, f20, f30}, 4, f30},
      {"too wide, no third font", {f30, f20, nullptr}, 13, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EyeSpySet set;
    // Null slots are passed on too, since the cases cover missing fonts.
    for (int i = 0; i < 3; ++i) set.SetFitFont(c.slots[i], i);
    Fill(set, {std::string(size_t(c.letters), 'a')}, 1);
    Draw(set);
    // Drawing leaves the chosen font, place and alignment on the label itself, so the result can
    // be read from it and no pixels need comparing.
    const Label& label = set.GetNames().at(0);
    EXPECT_EQ(label.GetFont(), c.expected);
    EXPECT_EQ(label.GetStoredBounds(), Rect(20, 5, EyeSpySet::kWidth, 30));
    EXPECT_EQ(label.GetHAlign(), Label::kCentre);
    EXPECT_EQ(label.GetVAlign(), Label::kMiddle);
  }
}

// One set is drawn repeatedly while its name, fonts, place and alpha change in between. A fit
// computed once and never refreshed would fail at one of these steps.
TEST_F(FitFontTest, TheFitFollowsTheNameTheFontsAndTheSet) {
  Font* f30 = MakeFont(30);
  Font* f20 = MakeFont(20);
  Font* f15 = MakeFont(15);
  Font* f10 = MakeFont(10);
  Font* names = MakeFont(12);
  EyeSpySet set;
  set.SetFitFont(f30, 0);
  set.SetFitFont(f20, 1);
  set.SetFitFont(f10, 2);
  Fill(set, {"aaaa", "aaaaaaa"}, 2);
  Draw(set);
  EXPECT_EQ(set.GetNames().at(0).GetFont(), f30);

  // The first picture gone: the next name, 210 wide in the first font.
  set.GetPictures().at(0)->Collect();
  // Seven letters are 210 wide in the first font and 140 in the second, both too wide, so the
  // third is taken at 70.
  Draw(set);
  EXPECT_EQ(set.GetNames().at(1).GetFont(), f10);
  // 105 in a new first font.
  set.SetFitFont(f15, 0);
  Draw(set);
  EXPECT_EQ(set.GetNames().at(1).GetFont(), f15);
  // The names' own font, alignment and place are put back on the next draw.
  set.SetNamesFont(names);
  Rect before;
  set.GetBounds(before, false);
  // The top moves after the bounds were read, so the label is expected to keep x, width and height
  // from before and take only the new y.
  set.SetTop(12);
  Draw(set);
  const Label& label = set.GetNames().at(1);
  EXPECT_EQ(label.GetFont(), f15);
  EXPECT_EQ(label.GetStoredBounds(), Rect(before.x, 12, EyeSpySet::kWidth, before.height));
  // Drawn: seven letters of 15 centred in the set, in its alpha.
  set.SetAlpha(0.5f);
  Draw(set);
  EXPECT_FLOAT_EQ(label.GetAlpha(), 0.5f);
  // Seven letters of 15 make 105, reaching about 52 to each side of the middle. The points 57 away
  // lie just outside the text and must stay clear, which a wider font or an off-centre label would
  // break.
  const int middle = before.x + EyeSpySet::kWidth / 2, row = 12 + before.height / 2;
  EXPECT_GT(target.GetPixelComponent(middle, row, 0), 0);
  EXPECT_EQ(target.GetPixelComponent(middle - 57, row, 0), 0);
  EXPECT_EQ(target.GetPixelComponent(middle + 57, row, 0), 0);
}

using PlaylistTest = ListFixture;

// The first start takes positions 0 to 9 and leaves the cursor at 10. The second takes 10 and 11,
// wraps round for eight more from the front, and leaves the cursor at 0, not at 8.
TEST_F(PlaylistTest, TwelveSetsListTenThenWrapAround) {
  Build(12);
  area_->StartItemList();
  ASSERT_EQ(list_->GetVisibleCount(), 10);
  EXPECT_EQ(list_->GetCursor(), 10);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Listed()[i], ChildName(i));
  // Laid out from 131 down, 20 each; the first set fades in.
  Rect b;
  list_->GetVisibleSet(3)->GetBounds(b, false);
  EXPECT_EQ(b.y, 131 + 3 * 20);
  EXPECT_EQ(b.width, 146);
  EXPECT_EQ(list_->GetVisibleSet(0)->GetState(), EyeSpySet::kStateFadingIn);
  EXPECT_EQ(list_->GetFadeIndex(), 1);

  // The child order is copied before the second start; comparing with the children afterwards
  // would hide a reshuffle.
  std::vector<std::string> order;
  for (int i = 0; i < 12; ++i) order.push_back(ChildName(i));
  area_->StartItemList();  // no shuffle: positions 10, 11, 0, 1, ...
  std::vector<std::string> expected = {order[10], order[11]};
  for (int i = 0; i < 8; ++i) expected.push_back(order[i]);
  EXPECT_EQ(Listed(), expected);
  EXPECT_EQ(list_->GetCursor(), 0);
}

// With exactly ten sets the first start uses up the whole list, so the cursor is back at 0 at
// once, where twelve sets leave it at 10.
TEST_F(PlaylistTest, TenSetsComeBackToTheStartAndShuffleAgain) {
  Build(10);
  area_->StartItemList();
  EXPECT_EQ(list_->GetVisibleCount(), 10);
  EXPECT_EQ(list_->GetCursor(), 0);
  // Every set once.
  std::vector<std::string> names = Listed();
  // std::unique only notices equal neighbours, so the names have to be sorted first; it returns
  // the end when no name occurs twice.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(std::unique(names.begin(), names.end()), names.end());
}

// Set 0 fades in updates 1 to 3, set 1 starts within update 3 and ends in 5, set 2 starts within 5
// and ends in 7. That overlap makes seven updates where nine would be needed without it.
TEST_F(PlaylistTest, FadeChainPutsTheAreaInPlay) {
  Build(3);
  area_->StartItemList();
  EXPECT_EQ(area_->GetState(), EyeSpyArea::kStateNotStarted);
  // State 0 keeps every set invisible.
  for (int i = 0; i < list_->GetVisibleCount(); ++i) {
    list_->GetVisibleSet(i)->Update(0.033f);
    EXPECT_FLOAT_EQ(list_->GetVisibleSet(i)->GetAlpha(), 0.0f);
  }
  EXPECT_EQ(list_->GetVisibleSet(0)->GetState(), EyeSpySet::kStateFadingIn);
  area_->SetState(EyeSpyArea::kStateFadingIn);
  int updates = 0;
  // Only the sets are updated, never the area, so the change to play has to come from the last set
  // finishing its fade. The limit of 50 turns a broken chain into a failure instead of an endless
  // loop.
  while (area_->GetState() != EyeSpyArea::kStatePlay && updates < 50) {
    for (int i = 0; i < list_->GetVisibleCount(); ++i) list_->GetVisibleSet(i)->Update(0.033f);
    ++updates;
  }
  EXPECT_EQ(area_->GetState(), EyeSpyArea::kStatePlay);
  // Three steps per set, one after another; a set that starts while the
  // list is walked takes its first step in the same update.
  EXPECT_EQ(updates, 7);
}

// Unknown and repeated names use up places among the ten names read: "nothing" and the second "s4"
// cost two, so eight sets are listed and "s8" and "s9" are never reached.
TEST_F(PlaylistTest, RestoreTakesTenNamesAndGivesEachSetOneEntry) {
  Build(12);
  DynArray<std::string> names;
  // Unknown names are skipped; a name twice lists its set once; names past
  // the tenth are not read.
  for (const char* name : {"s4", "nothing", "s2", "s4", "s7", "s0", "s1", "s3", "s5", "s6", "s8", "s9"})
    names.Append(name);
  area_->SetItemOrder(names);
  std::vector<std::string> expected = {"s4", "s2", "s7", "s0", "s1", "s3", "s5", "s6"};
  EXPECT_EQ(Listed(), expected);
  // Listed sets first in list order, every listed set's pictures shown.
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(ChildName(static_cast<int>(i)), expected[i]);
  for (int i = 0; i < list_->GetVisibleCount(); ++i) {
    for (const auto& entry : list_->GetVisibleSet(i)->GetPictures())
      EXPECT_TRUE(entry.second->HasFlags(kFlagsShown));
  }
  // The cursor is at 10 as after a full start, although only eight sets were listed.
  EXPECT_EQ(list_->GetCursor(), 10);
  EXPECT_EQ(list_->GetVisibleSet(0)->GetState(), EyeSpySet::kStateFadingIn);
}

TEST_F(PlaylistTest, TwoNameSetShowsEachNameInTurn) {
  Build(0);
  EyeSpyImage* first = new EyeSpyImage;
  EyeSpyImage* second = new EyeSpyImage;
  first->SetBounds(10, 10, 20, 20, false);
  second->SetBounds(50, 10, 20, 20, false);
  pictures_->AddChild(first);
  pictures_->AddChild(second);
  EyeSpySet* set = new EyeSpySet;
  set->AddName("cup");
  set->AddName("saucer");
  set->SetNameCount(2);
  set->AddPicture(first);
  set->AddPicture(second);
  first->SetSet(set);
  second->SetSet(set);
  list_->AddChild(set);
  DynArray<std::string> names;
  names.Append("saucer");
  area_->SetItemOrder(names);  // any of its names finds a two-name set
  ASSERT_EQ(list_->GetVisibleCount(), 1);
  // A listed set begins by fading in. It is made idle by hand so that the checks below show
  // whether collecting a picture changes the state.
  set->SetState(EyeSpySet::kStateIdle);  // faded in
  EXPECT_EQ(set->GetCurrentName().GetCaption(), "cup");
  first->Collect();
  EXPECT_EQ(set->GetCurrentName().GetCaption(), "saucer");
  // Collecting one of two pictures only moves the name on; the set starts to fade out when its
  // last picture is gone.
  EXPECT_EQ(set->GetState(), EyeSpySet::kStateIdle);
  second->Collect();
  EXPECT_EQ(set->GetState(), EyeSpySet::kStateFadingOut);
  EXPECT_TRUE(set->AllPicturesGone());
}

TEST(EyeSpyHintTest, CooldownsGrowToSixtySevenAndAHalf) {
  EyeSpyHint hint;
  const float expected[] = {20.0f, 30.0f, 45.0f, 67.5f, 67.5f};
  for (float length : expected) {
    EXPECT_FLOAT_EQ(hint.GetCooldownSeconds(), length);
    hint.OnClick();  // without an area the cooldown still starts
    ASSERT_TRUE(hint.IsCooling());
    Event press;
    press.type = Event::kMouseButtonDown;
    press.button.button = Event::kButtonLeft;
    press.button.x = 1;
    press.button.y = 1;
    EXPECT_FALSE(hint.HandleEvent(press));
    // Disabled: the cooldown pauses.
    hint.SetState(Button::kDisabled);
    // 100 seconds is longer than the longest cooldown, so a timer that kept running while disabled
    // would end here.
    hint.Update(100.0f);
    EXPECT_TRUE(hint.IsCooling());
    hint.SetState(Button::kNormal);
    int updates = 0;
    // Half seconds are exact in a float, so the count has no rounding error: 20 seconds take 40
    // updates and 67.5 take 135. The bound only keeps a stuck timer from hanging the test.
    while (hint.IsCooling() && updates < 10000) {
      hint.Update(0.5f);
      ++updates;
    }
    EXPECT_EQ(updates, static_cast<int>(std::ceil(length / 0.5f)));
    EXPECT_EQ(hint.GetState(), Button::kNormal);
  }
}

// A valid caption is a non-empty name, a space and a number in brackets at the very end. Only the
// last bracket pair counts, so "cup [big] (cafe) [2]" keeps "[big]" in its name. Numbers may be
// negative, but one too large for 32 bits fails.
TEST(FoundRecordTest, CaptionsReadBack) {
  struct Case {
    const char* caption;
    bool valid;
    const char* name;
    int number;
  } cases[] = {
      {"cup (cafe) [3]", true, "cup (cafe)", 3},
      {"cup (cafe) [0]", true, "cup (cafe)", 0},
      {"cup (cafe) ", false, "", -1},
      {"cup [big] (cafe) [2]", true, "cup [big] (cafe)", 2},
      {"cup (cafe) [x]", false, "", -1},
      {"cup (cafe) [99999999999]", false, "", -1},
      {"cup (cafe)[3]", false, "", -1},
      {" [3]", false, "", -1},
      {"[3]", false, "", -1},
      {"cup (cafe) [3", false, "", -1},
      {"cup (cafe) [-2]", true, "cup (cafe)", -2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    // The outputs start with values no case expects, which shows that a failed parse overwrites
    // them with an empty name and -1. Since -1 can also be a real number, a caller has to look at
    // the return value.
    std::string name = "junk";
    int32_t number = 42;
    EXPECT_EQ(EyeSpyArea::ParseFoundRecord(c.caption, &name, &number), c.valid);
    EXPECT_EQ(name, c.name);
    EXPECT_EQ(number, c.number);
  }
}

using FoundRecordsTest = ListFixture;

TEST_F(FoundRecordsTest, CaptionsCarryTheSceneAndNoNumberWithoutAProfile) {
  Build(1);
  area_->SetSceneName("cafe");
  Label name;
  name.SetCaption("cup");
  area_->AddFoundRecord(name, 12, 34);
  ASSERT_EQ(area_->GetFoundRecords().GetCount(), 1);
  // The array is held in a local variable so that the reference to its element below stays valid.
  const DynArray<Label> records = area_->GetFoundRecords();
  const Label& record = records[0];
  EXPECT_EQ(record.GetCaption(), "cup (cafe) ");
  EXPECT_EQ(record.GetStoredBounds(), Rect(12, 34, 100, 10));
}

// "d (x) " has no number and so reads as -1: it survives the removal of level 1 and is the one
// dropped for level -1. By mode, true removes the records numbered 0 and false removes all others,
// "d (x) " included.
TEST_F(FoundRecordsTest, RemovalFilters) {
  Build(0);
  auto records = [](std::initializer_list<const char*> captions) {
    DynArray<Label> list;
    for (const char* caption : captions) {
      Label label;
      label.SetCaption(caption);
      list.Append(label);
    }
    return list;
  };
  auto captions = [this]() {
    std::vector<std::string> out;
    for (const Label& label : area_->GetFoundRecords()) out.push_back(label.GetCaption());
    return out;
  };
  // Each removal changes the area's list, so this full list is put back before the next one.
  const auto all = records({"a (x) [1]", "b (x) [2]", "c (x) [0]", "d (x) ", "e (x) [1]"});
  area_->SetFoundRecords(all);
  area_->RemoveFoundRecordsOfLevel(1);
  EXPECT_EQ(captions(), (std::vector<std::string>{"b (x) [2]", "c (x) [0]", "d (x) "}));
  area_->SetFoundRecords(all);
  area_->RemoveFoundRecordsOfLevel(-1);
  EXPECT_EQ(captions().size(), 4u);
  area_->SetFoundRecords(all);
  area_->RemoveFoundRecordsOfMode(true);
  EXPECT_EQ(captions(), (std::vector<std::string>{"a (x) [1]", "b (x) [2]", "d (x) ", "e (x) [1]"}));
  area_->SetFoundRecords(all);
  area_->RemoveFoundRecordsOfMode(false);
  EXPECT_EQ(captions(), (std::vector<std::string>{"c (x) [0]"}));
}

TEST_F(FoundRecordsTest, ApplyingHidesFoundPicturesAndDropsFinishedSets) {
  // Without game and profile the current number is -1: records of -1 apply
  // as the current count, other non-zero numbers remove the set, 0 stays.
  struct Case {
    const char* what;
    const char* caption;
    int x, y;
    int setsLeft;
  } cases[] = {
      {"current count, inside", "s1 (cafe) [-1]", 40, 10, 2},
      {"current count, outside", "s1 (cafe) [-1]", 300, 300, 2},
      {"earlier count", "s1 (cafe) [4]", 300, 300, 2},
      {"unlimited record", "s1 (cafe) [0]", 40, 10, 3},
      {"other scene", "s1 (bar) [-1]", 40, 10, 3},
      {"malformed", "s1 (cafe) [x]", 40, 10, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Build appends, so without this sets_[1] would be a set of the previous case, whose area has
    // been replaced.
    sets_.clear();
    Build(3);
    area_->SetSceneName("cafe");
    DynArray<Label> records;
    Label record;
    record.SetCaption(c.caption);
    record.SetBounds(c.x, c.y, 100, 10, false);
    records.Append(record);
    area_->SetFoundRecords(records);
    // Fetched before the records are applied, because the set may be removed by then. The picture
    // stays in the pictures container and can still be asked about its set.
    EyeSpyImage* picture = sets_[1]->GetPictures()[0];
    area_->ApplyFoundRecords();
    EXPECT_EQ(list_->GetChildCount(), c.setsLeft);
    if (c.setsLeft == 2) {
      // The set is gone and its picture forgot it; the picture is hidden
      // when the record named its place.
      EXPECT_EQ(picture->GetSet(), nullptr);
      // Among the cases that lose a set, only the first has its point on the picture, at (40, 10).
      // The others point to (300, 300), where nothing is hidden.
      if (c.x == 40) {
        EXPECT_FALSE(picture->HasFlags(kFlagRender));
      }
    }
  }
}

// The order of the records matters: "saucer" becomes the current name only after the first record
// has taken the cup away.
TEST_F(FoundRecordsTest, ApplyingToATwoPictureSetMovesItsNameOn) {
  Build(0);
  area_->SetSceneName("cafe");
  EyeSpyImage* first = new EyeSpyImage;
  EyeSpyImage* second = new EyeSpyImage;
  first->SetBounds(10, 10, 20, 20, false);
  second->SetBounds(50, 10, 20, 20, false);
  pictures_->AddChild(first);
  pictures_->AddChild(second);
  EyeSpySet* set = new EyeSpySet;
  set->AddName("cup");
  set->AddName("saucer");
  set->SetNameCount(2);
  set->AddPicture(first);
  set->AddPicture(second);
  first->SetSet(set);
  second->SetSet(set);
  list_->AddChild(set);
  DynArray<Label> records;
  // The pictures cover x from 10 to 30 and from 50 to 70, with y from 10 to 30, so the points (20,
  // 20) and (60, 20) fall on one picture each.
  for (auto spot : {std::make_pair("cup (cafe) [-1]", 20), std::make_pair("saucer (cafe) [-1]", 60)}) {
    Label record;
    record.SetCaption(spot.first);
    record.SetBounds(spot.second, 20, 100, 10, false);
    records.Append(record);
  }
  area_->SetFoundRecords(records);
  area_->ApplyFoundRecords();
  // The first record hides the cup (found, gone, above the top); the second
  // then matches "saucer" with one picture left and ends the set.
  EXPECT_TRUE(first->IsGone());
  EXPECT_EQ(first->GetParent(), pictures_);
  Rect b;
  first->GetBounds(b, false);
  // Minus its own height of 20, so the picture ends exactly at the top edge of the scene.
  EXPECT_EQ(b.y, -20);
  EXPECT_EQ(list_->GetChildCount(), 0);
  EXPECT_EQ(first->GetSet(), nullptr);
  EXPECT_FALSE(second->HasFlags(kFlagRender));
}

TEST(KeyTest, KeyOnItsTargetWithNoAngleLandsInOneStep) {
  Container home;
  EyeSpyArea area;
  Key* key = new Key;
  area.AddChild(&home);
  home.AddChild(key);
  key->SetBounds(Key::kTargetX, Key::kTargetY, 16, 16, false);
  key->ToggleHome();
  ASSERT_EQ(key->GetParent(), &area);
  // With no distance and no angle left to cover, the very first step has to report the landing;
  // dividing by the remaining distance would go wrong here.
  EXPECT_TRUE(key->FlightStep());
  Rect b;
  key->GetBounds(b, false);
  EXPECT_EQ(b.x, Key::kTargetX);
  EXPECT_EQ(b.y, Key::kTargetY);
  // Collected from its way: back home, hidden, done.
  key->Collect();
  EXPECT_EQ(key->GetState(), Key::kStateInScene);  // never picked: no home to go to
  // home is a local object and key is deleted by hand, so both are detached before the area is
  // destroyed and it is left holding neither.
  area.RemoveChild(&home);
  area.RemoveChild(key);
  delete key;
}

TEST_F(PlaylistTest, RestoredPictureComesHomeAtItsPlaceAndKeepsItsSpeed) {
  Build(1);
  EyeSpyImage* picture = sets_[0]->GetPictures()[0];
  picture->StartFoundAnimation();
  ASSERT_EQ(picture->GetParent(), area_.get());
  // 27 updates of 0.033 come to about 0.89 seconds, enough for the rise to begin, which shows as a
  // negative speed, but too few for the picture to leave the scene.
  for (int i = 0; i < 27; ++i) picture->Update(0.033f);  // the rise begins
  float speed = picture->GetVelocity();
  ASSERT_LT(speed, 0.0f);
  ASSERT_FALSE(picture->IsGone());
  // The found animation has moved the picture up into the area itself, so this reset passes it by
  // and it stays found until Restore is called on it directly.
  area_->Reset();  // restores the pictures of its pictures container only
  EXPECT_TRUE(picture->IsFound());
  picture->Restore();
  EXPECT_EQ(picture->GetParent(), pictures_);
  EXPECT_FALSE(picture->IsFound());
  Rect b;
  picture->GetBounds(b, false);
  EXPECT_EQ(b.y, 0);
  EXPECT_FLOAT_EQ(picture->GetVelocity(), speed);
  EXPECT_FLOAT_EQ(picture->GetDelay(), EyeSpyImage::kRiseDelay);
}

TEST_F(PlaylistTest, RestingSetsAndPicturesTakeUpTheirWorkAgain) {
  Build(3);
  // Frames walk the tree from the area as the program does, instead of updating each element
  // directly. Only so does it show whether a resting branch is entered again once it has work.
  auto frames = [&](int count) {
    for (int i = 0; i < count; ++i) {
      UpdateTraverser walk(0.033f);
      walk.Traverse(area_.get());
    }
  };
  area_->StartItemList();
  area_->SetState(EyeSpyArea::kStateFadingIn);
  // Three sets need seven updates to fade in, so twenty leave time for everything to come to rest.
  frames(20);
  ASSERT_EQ(area_->GetState(), EyeSpyArea::kStatePlay);
  // In play with nothing fading or found, the list and the pictures rest.
  EXPECT_FALSE(list_->HasUpdateBelow());
  EXPECT_FALSE(pictures_->HasUpdateBelow());
  for (EyeSpySet* set : sets_) ASSERT_FLOAT_EQ(set->GetAlpha(), 1.0f);

  // The scene entered again: every set is invisible at once.
  area_->SetState(EyeSpyArea::kStateNotStarted);
  frames(1);
  for (EyeSpySet* set : sets_) EXPECT_FLOAT_EQ(set->GetAlpha(), 0.0f);

  // A found picture pulses and rises out of the scene; its set, the only
  // one it is in, fades out after it.
  area_->SetState(EyeSpyArea::kStatePlay);
  // Entering the play state does not bring the sets back from zero alpha, so they are made opaque
  // by hand; otherwise the fade-out checked below would prove nothing.
  for (EyeSpySet* set : sets_) set->SetAlpha(1.0f);
  frames(1);
  EyeSpyImage* picture = sets_[1]->GetPictures()[0];
  picture->StartFoundAnimation();
  frames(30);
  EXPECT_LT(picture->GetVelocity(), 0.0f);  // rising
  frames(30);
  EXPECT_TRUE(picture->IsGone());
  EXPECT_FLOAT_EQ(sets_[1]->GetAlpha(), 0.0f);
  EXPECT_FLOAT_EQ(sets_[0]->GetAlpha(), 1.0f);
}

TEST(EyeSpyImageTest, WithoutAnAreaAFoundPictureStaysInItsContainer) {
  Container box;
  EyeSpyImage* picture = new EyeSpyImage;
  box.AddChild(picture);
  picture->SetBounds(5, 5, 10, 10, false);
  // The picture looks for an area above it to move into. Finding none, it stays where it is and
  // records no home to return to.
  picture->StartFoundAnimation();
  EXPECT_EQ(picture->GetParent(), &box);
  EXPECT_EQ(picture->GetHome(), nullptr);
  picture->Collect();  // no set: nothing to tell
  EXPECT_EQ(picture->GetParent(), &box);
  EXPECT_TRUE(picture->IsGone());
}

// After 29.9 seconds 0.1 is left, and 0.2 more takes the timer below zero without a notice. It is
// the following update, which begins with the time used up, that fires.
TEST_F(PlaylistTest, IdleNoticeComesOnceAfterThirtySecondsUntilTheTimerIsReset) {
  Build(1);
  area_->Reset();
  area_->Update(29.9f);
  EXPECT_FALSE(area_->IsIdleFired());
  area_->Update(0.2f);  // now at or below zero: the notice comes next update
  EXPECT_FALSE(area_->IsIdleFired());
  area_->Update(0.033f);
  EXPECT_TRUE(area_->IsIdleFired());
  // A suppressed reset leaves the notice marked as given, so another 40 seconds bring nothing new.
  // Only the reset with false sets 30 seconds again and clears the mark.
  area_->ResetIdleTimer(true);  // suppressed
  for (int i = 0; i < 40; ++i) area_->Update(1.0f);
  EXPECT_TRUE(area_->IsIdleFired());
  area_->ResetIdleTimer(false);
  EXPECT_FLOAT_EQ(area_->GetIdleSeconds(), 30.0f);
  EXPECT_FALSE(area_->IsIdleFired());
}

// The two finished sets stand next to each other, at places 1 and 2. If the walk removed the first
// and then stepped on, it would skip the second, which has moved into its place.
TEST_F(PlaylistTest, CollectingCountsAdjacentFinishedSetsAndLeavesTheRest) {
  Build(4);
  area_->StartItemList();
  ASSERT_EQ(list_->GetVisibleCount(), 4);
  EyeSpySet* first = list_->GetVisibleSet(1);
  EyeSpySet* second = list_->GetVisibleSet(2);
  for (EyeSpySet* set : {first, second}) {
    for (auto& entry : set->GetPictures()) entry.second->Collect();
    EXPECT_EQ(set->GetState(), EyeSpySet::kStateFadingOut);
  }
  // One set is still fading out and the other has finished, so collecting has to accept both
  // states.
  second->SetState(EyeSpySet::kStateFadedOut);
  area_->CollectAll();
  ASSERT_EQ(list_->GetVisibleCount(), 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_NE(list_->GetVisibleSet(i), first);
    EXPECT_NE(list_->GetVisibleSet(i), second);
  }
  // The saved item order names the two that are left.
  DynArray<std::string> names = area_->GetUnfoundItemNames();
  ASSERT_EQ(names.GetCount(), 2);
  EXPECT_EQ(names[0], list_->GetVisibleSet(0)->GetCurrentName().GetCaption());
}
