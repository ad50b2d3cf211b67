// The readers of the score, popup, clock, side panel and game buttons, over
// small documents loaded through the real loader, checked through the
// elements' getters.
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
#include "framework/core/Group.h"
#include "framework/core/TypeCodes.h"
#include "framework/core/Use.h"
#include "framework/render/Font.h"
#include "game/elements/AllButton.h"
#include "game/elements/Clock.h"
#include "game/elements/EyeSpyArea.h"
#include "game/elements/FloatingPoints.h"
#include "game/elements/GameTypeCodes.h"
#include "game/elements/Map.h"
#include "game/elements/MissionDialog.h"
#include "game/elements/PauseButton.h"
#include "game/elements/Pda.h"
#include "game/elements/Score.h"
#include "game/elements/ScreenFader.h"
#include "game/elements/UnpauseHotspot.h"
#include "game/elements/VolumeSlider.h"

namespace {

// Loads "<xui>" + body + "</xui>" and lists its nodes in document order, so
// that elements are found by type and position (nodes keep no ids).
class HudButtonsReaders : public testing::Test {
 protected:
  // The finished tree belongs to root_, while nodes_ only points into it. The list is emptied
  // first because resetting root_ deletes the previous tree and would leave those pointers
  // dangling. Returns false when no document came back; the list then stays empty and every later
  // Nth reports a failure.
  bool Load(const std::string& body, StringTable* table = nullptr) {
    nodes_.clear();
    std::string text = "<xui>" + body + "</xui>";
    // The new document is built before reset deletes the old one, so for a moment both exist.
    root_.reset(LoadGameDocument(text.c_str(), table));
    if (root_) Collect(root_.get());
    return root_ != nullptr;
  }

  // The n-th node whose own type is `type`; a failure when there is none.
  template <typename T>
  T* Nth(uint32_t type, int n = 0) {
    // Compares the exact type, not the family, so a derived element is not counted under its
    // base's code. The count drops only on a match, since && skips n-- otherwise: with n = 1 the
    // first match tests 1 == 0 and leaves 0, and the second one is returned. The cast is
    // unchecked, so T must be the class that goes with the code.
    for (Node* node : nodes_) {
      if (node->GetType() == type && n-- == 0) return static_cast<T*>(node);
    }
    // ADD_FAILURE records the failure but lets the test run on, so a caller that goes on to use
    // the node has to stop on null itself.
    ADD_FAILURE() << "no node " << type;
    return nullptr;
  }

 private:
  // Walks depth first and stores a node before its children, which gives the order of the opening
  // tags. The document's own root node is stored too. Containers and groups each keep their own
  // child list, so each needs its own cast; a node that is neither ends the branch.
  void Collect(Node* node) {
    nodes_.push_back(node);
    if (node->IsA(kTypeContainer)) {
      Container* c = static_cast<Container*>(node);
      for (int i = 0; i < c->GetChildCount(); ++i) Collect(c->GetChild(i));
    } else if (node->IsA(kTypeGroup)) {
      Group* g = static_cast<Group*>(node);
      for (int i = 0; i < g->GetChildCount(); ++i) Collect(g->GetChild(i));
    }
  }

  // Owns the whole tree; a node taken from Nth is valid only until the next Load.
  std::unique_ptr<Node> root_;
  std::vector<Node*> nodes_;
};

// The factory takes the bare tag, without the "qvx:" prefix the documents use. Each node is held
// by its own unique_ptr and has no parent, so it is also destroyed on its own at the end of its
// turn.
TEST(HudButtonsElements, EachClassIsMadeWithItsDefaultsAndDeletedAlone) {
  struct Case {
    const char* tag;
    uint32_t type;
  } cases[] = {
      {"score", kTypeScore},           {"floatingpoints", kTypeFloatingPoints},
      {"clock", kTypeGameClock},       {"pda", kTypePda},
      {"allbutton", kTypeAllButton},   {"pausebutton", kTypePauseButton},
      {"quitbutton", kTypeQuitButton}, {"missiondialog", kTypeMissionDialog},
      {"unpausehotspot", kTypeUnpauseHotspot}, {"screenfader", kTypeScreenFader},
      {"slider", kTypeVolumeSlider},
  };
  GameElementFactory factory;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    std::unique_ptr<Node> node(factory.CreateNode(c.tag));
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->GetType(), c.type);
    EXPECT_EQ(node->GetParent(), nullptr);
    EXPECT_EQ(node->GetFlags(), kFlagsAll);
  }

  Score score;
  EXPECT_EQ(score.GetTotal(), 0);
  EXPECT_EQ(score.GetComboBonus(), 2500);
  EXPECT_EQ(score.GetLabel().GetHAlign(), Label::kLeft);
  EXPECT_EQ(score.GetLabel().GetVAlign(), Label::kTop);
  FloatingPoints popup;
  // The line count starts at 1 although all kLineCount labels already exist, as the loop below
  // reaches each one by index.
  EXPECT_EQ(popup.GetLineCount(), 1);
  EXPECT_FALSE(popup.IsActive());
  for (int i = 0; i < FloatingPoints::kLineCount; ++i) {
    EXPECT_EQ(popup.GetLine(i)->GetHAlign(), Label::kLeft);
    EXPECT_EQ(popup.GetLine(i)->GetVAlign(), Label::kMiddle);
  }
  Clock clock;
  EXPECT_FLOAT_EQ(clock.GetElapsed(), 0.0f);
  EXPECT_FLOAT_EQ(clock.GetLimit(), 600.0f);
  EXPECT_FALSE(clock.IsPaused());
  EXPECT_EQ(clock.GetLabel().GetVAlign(), Label::kMiddle);
  AllButton button;
  // The constructor's true holds only for a button made in code. Reading a tag without the
  // attribute stores false, as CommandButtonTakesItsLinksAndNumbers shows.
  EXPECT_TRUE(button.GetReset());
  EXPECT_EQ(button.GetValue(), 0);
  ScreenFader fader;
  EXPECT_EQ(fader.GetSpeed(), 5);
  EXPECT_FALSE(fader.IsActive());
  EXPECT_EQ(fader.GetMode(), ScreenFader::kFromBlack);
  EXPECT_EQ(fader.GetCommand(), 0);
}

TEST(HudButtonsElements, APopupCopyTakesTheLinesButNoParent) {
  // Declared before the parent and the copy so that it is destroyed after them; the lines keep its
  // address.
  Font font;
  Group parent;
  FloatingPoints* popup = new FloatingPoints();
  // The popup gets a real parent first, otherwise the null parent of the copy would prove nothing.
  parent.AddChild(popup);
  popup->SetFont(&font);
  popup->SetLineText("+ 5,000", 0);
  popup->SetLineText("speed", 2);
  popup->SetLineBounds(10, 20, 200, 25, 2);
  // Valid line indexes are 0 to 2. Setters drop a call with another index, and the getter answers
  // null for it.
  popup->SetLineText("ignored", 3);
  popup->SetLineText("ignored", -1);
  popup->SetLineBounds(1, 1, 1, 1, 3);
  EXPECT_EQ(popup->GetLine(3), nullptr);
  EXPECT_EQ(popup->GetLine(-1), nullptr);

  FloatingPoints copy(*popup);
  EXPECT_EQ(copy.GetParent(), nullptr);
  EXPECT_EQ(copy.GetType(), kTypeFloatingPoints);
  EXPECT_EQ(copy.GetLine(0)->GetCaption(), "+ 5,000");
  EXPECT_EQ(copy.GetLine(1)->GetCaption(), "");
  EXPECT_EQ(copy.GetLine(2)->GetCaption(), "speed");
  Rect bounds = copy.GetLine(2)->GetStoredBounds();
  EXPECT_EQ(bounds.x, 10);
  EXPECT_EQ(bounds.y, 20);
  EXPECT_EQ(bounds.width, 200);
  EXPECT_EQ(bounds.height, 25);
  for (int i = 0; i < FloatingPoints::kLineCount; ++i) EXPECT_EQ(copy.GetLine(i)->GetFont(), &font);
  // Still one child: copying did not add the copy to the original's parent.
  EXPECT_EQ(parent.GetChildCount(), 1);
}

// Score, popup template and clock: their references land, a missing one is
// null and one of the wrong kind is null too.
TEST_F(HudButtonsReaders, ScorePopupAndClockTakeTheirReferences) {
  // A value that starts with '@' is looked up here by the rest of its text, so '@speed' reads as
  // "Speed bonus!". The value 'plain' has no such mark and is stored as written.
  StringTable table;
  table.Set("speed", "Speed bonus!");
  ASSERT_TRUE(Load("<font id='f'/><sfx id='s'/><label id='l'/>"
                   "<qvx:floatingpoints id='fp' font='f'/>"
                   "<qvx:score font='f' points='fp' penaltysfx='s' speedbonusstring='@speed'/>"
                   "<qvx:clock font='f'/>"
                   "<qvx:score/><qvx:floatingpoints/><qvx:clock/>"
                   "<qvx:score font='fp' points='f' penaltysfx='l' speedbonusstring='plain'/>"
                   "<qvx:floatingpoints font='l'/><qvx:clock font='s'/>",
                   &table));
  Font* font = Nth<Font>(kTypeFont);
  Sfx* sfx = Nth<Sfx>(kTypeSfx);
  FloatingPoints* popup = Nth<FloatingPoints>(kTypeFloatingPoints);
  ASSERT_NE(popup, nullptr);
  // The popup has a single font attribute, and the reader's result has to show up on each of its
  // lines.
  for (int i = 0; i < FloatingPoints::kLineCount; ++i)
    EXPECT_EQ(popup->GetLine(i)->GetFont(), font);

  Score* full = Nth<Score>(kTypeScore, 0);
  ASSERT_NE(full, nullptr);
  EXPECT_EQ(full->GetFont(), font);
  EXPECT_EQ(full->GetFloatingPoints(), popup);
  EXPECT_EQ(full->GetSound(0), sfx);
  EXPECT_EQ(full->GetSpeedBonusText(), "Speed bonus!");
  EXPECT_EQ(Nth<Clock>(kTypeGameClock, 0)->GetFont(), font);

  // The document holds each element three times: complete, without attributes, and with references
  // to the wrong kinds. So n = 1 is the bare set and n = 2 the mismatched one.
  for (int n = 1; n <= 2; ++n) {
    SCOPED_TRACE(n == 1 ? "missing" : "wrong kind");
    Score* score = Nth<Score>(kTypeScore, n);
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->GetFont(), nullptr);
    EXPECT_EQ(score->GetFloatingPoints(), nullptr);
    EXPECT_EQ(score->GetSound(0), nullptr);
    // A string has no kind to mismatch, so the third score keeps its text while its references are
    // null.
    EXPECT_EQ(score->GetSpeedBonusText(), n == 1 ? "" : "plain");
    FloatingPoints* lines = Nth<FloatingPoints>(kTypeFloatingPoints, n);
    ASSERT_NE(lines, nullptr);
    for (int i = 0; i < FloatingPoints::kLineCount; ++i)
      EXPECT_EQ(lines->GetLine(i)->GetFont(), nullptr);
    EXPECT_EQ(Nth<Clock>(kTypeGameClock, n)->GetFont(), nullptr);
  }
}

// Index 0 is the one slot the score has. Setting 1 or -1 is ignored and must not land in slot 0,
// which still holds the first sound afterwards.
TEST(HudButtonsElements, ScoreKeepsOnlyThePenaltySound) {
  Sfx a, b;
  Score score;
  score.SetSound(0, &a);
  score.SetSound(1, &b);
  score.SetSound(-1, &b);
  EXPECT_EQ(score.GetSound(0), &a);
  EXPECT_EQ(score.GetSound(1), nullptr);
  EXPECT_EQ(score.GetSound(-1), nullptr);
}

// The side panel's attribute names, by index.
const char* const kPdaButtons[] = {
    "mapbutton",         "hintbutton",     "solvebutton",       "viewriddlebutton",
    "solveriddlebutton", "mainmenubutton", "pdadownmenubutton", "pdadownpausebutton",
};
// The position of a name is the index its label is read back with, so the order is part of the
// test. The loops run to Pda::kLabelCount and index this array directly, so it must not be shorter
// than that.
const char* const kPdaLabels[] = {
    "cluelabel",         "itemstopicklabel",      "pickcluelabel",         "maplocationslabel",
    "mapunlimitedlocations", "keyscollectedlabel", "newranklabel",         "unlockedunlimitedlabel",
    "unlockunlimitedlabel",  "findticketlabel",    "totalitems",           "sceneitems",
    "scenenamelabel",        "lblrank1",           "lblrank2",             "lblrank3",
    "pdashortscorelabel",    "pdalongscorelabel",
};
// Ordered by help text index like the tables above, but the panel has more help slots than there
// are names here. Loops over the names therefore use kPdaTextNames and not Pda::kHelpTextCount.
const char* const kPdaTexts[] = {
    "maptext",           "mapunlimitedtext",      "matchgametext",
    "matchgametextsamecolor", "matchgametextsametype", "matchgametextusedtogether",
    "eyespytext",        "eyespyunlimitedtext",   "puzzletext",
    "finaletext",        "finaleendtext",         "puzzlefinaletext",
    "mapfinaletext",     "mappuzzlefinaletext",
};
const char* const kPdaSounds[] = {"rankupsfx", "keybonussfx", "padlockopensfx"};
// The array size divided by the size of one pointer gives the number of names, 14 at present, and
// follows the table when a name is added.
const int kPdaTextNames = sizeof kPdaTexts / sizeof *kPdaTexts;

// One of each element the panel refers to: buttons b0.., labels l0..,
// help containers h0.., sounds s0.., images i0..i2, an eye-spy animation.
std::string PdaTargets() {
  // Ids are numbered in the order the elements are written, so the n-th node of a type is the one
  // with number n. The panel tests rely on this when they compare slot i with the i-th node, and
  // it holds only while no other element of the same type comes earlier.
  std::string body;
  for (int i = 0; i < Pda::kButtonCount; ++i)
    body += "<button id='b" + std::to_string(i) + "' w='10' h='10'/>";
  for (int i = 0; i < Pda::kLabelCount; ++i) body += "<label id='l" + std::to_string(i) + "'/>";
  for (int i = 0; i < kPdaTextNames; ++i) body += "<container id='h" + std::to_string(i) + "'/>";
  for (int i = 0; i < Pda::kSoundCount; ++i) body += "<sfx id='s" + std::to_string(i) + "'/>";
  // Four images, i0 to i3: one each for the key bar, the rank animation, the small key and the
  // empty match game picture.
  for (int i = 0; i < 4; ++i) body += "<image id='i" + std::to_string(i) + "' w='5' h='5'/>";
  // The eye-spy animation has a type of its own, so it does not shift the numbering of the plain
  // images found by exact type.
  body += "<qvx:eyespyanimation id='anim' w='5' h='5'/><qvx:score id='score'/>"
          "<qvx:clock id='clock'/><use id='use'/>";
  return body;
}

// The panel tag is left open while the loops append one attribute per slot, and is closed only
// when it is loaded. The targets stand in front of it. Each slot is then compared by address with
// the node of the same number, so two swapped names would show up as two failures.
TEST_F(HudButtonsReaders, SidePanelTakesEveryReferenceAtItsIndex) {
  std::string pda = "<qvx:pda score='score' clock='clock' usetext='use' keyfull='i0'"
                    " animrank='i1' animkeypda='anim' smallkey='i2' matchgameemptypda='i3'"
                    " cluenums='pipe,,glove,key,'";
  for (int i = 0; i < Pda::kButtonCount; ++i)
    pda += std::string(" ") + kPdaButtons[i] + "='b" + std::to_string(i) + "'";
  for (int i = 0; i < Pda::kLabelCount; ++i)
    pda += std::string(" ") + kPdaLabels[i] + "='l" + std::to_string(i) + "'";
  for (int i = 0; i < kPdaTextNames; ++i)
    pda += std::string(" ") + kPdaTexts[i] + "='h" + std::to_string(i) + "'";
  for (int i = 0; i < Pda::kSoundCount; ++i)
    pda += std::string(" ") + kPdaSounds[i] + "='s" + std::to_string(i) + "'";
  ASSERT_TRUE(Load(PdaTargets() + pda + "/>"));
  Pda* panel = Nth<Pda>(kTypePda);
  ASSERT_NE(panel, nullptr);

  for (int i = 0; i < Pda::kButtonCount; ++i) {
    SCOPED_TRACE(kPdaButtons[i]);
    EXPECT_EQ(panel->GetButton(i), Nth<Button>(kTypeButton, i));
  }
  for (int i = 0; i < Pda::kLabelCount; ++i) {
    SCOPED_TRACE(kPdaLabels[i]);
    EXPECT_EQ(panel->GetLabel(i), Nth<Label>(kTypeLabel, i));
  }
  for (int i = 0; i < kPdaTextNames; ++i) {
    SCOPED_TRACE(kPdaTexts[i]);
    EXPECT_EQ(panel->GetHelpText(i), Nth<Container>(kTypeContainer, i));
  }
  // The last help slot has no attribute name, so reading a complete tag still leaves it null.
  EXPECT_EQ(panel->GetHelpText(Pda::kHelpTextCount - 1), nullptr);
  for (int i = 0; i < Pda::kSoundCount; ++i) {
    SCOPED_TRACE(kPdaSounds[i]);
    EXPECT_EQ(panel->GetSound(i), Nth<Sfx>(kTypeSfx, i));
  }
  EXPECT_EQ(panel->GetScore(), Nth<Score>(kTypeScore));
  EXPECT_EQ(panel->GetClock(), Nth<Clock>(kTypeGameClock));
  EXPECT_EQ(panel->GetUseElement(), Nth<Use>(kTypeUse));
  EXPECT_EQ(panel->GetKeyBar(), Nth<Image>(kTypeImage, 0));
  EXPECT_EQ(panel->GetSmallKey(), Nth<Image>(kTypeImage, 2));
  EXPECT_EQ(panel->GetMatchGameEmptyImage(), Nth<Image>(kTypeImage, 3));

  // The two animations get their frame pace and tag.
  Image* rank = Nth<Image>(kTypeImage, 1);
  // Taking an image as an animation changes the image itself: the rank image now has a frame
  // interval of 1/6, about 0.1667, and the tag -1. The ASSERT comes first because the next lines
  // use the pointer.
  ASSERT_EQ(panel->GetRankAnimation(), rank);
  EXPECT_FLOAT_EQ(rank->GetFrameInterval(), 1.0f / 6.0f);
  EXPECT_EQ(rank->GetTag(), -1);
  Image* key = Nth<Image>(kTypeEyeSpyAnimation);
  ASSERT_EQ(panel->GetKeyAnimation(), key);
  EXPECT_FLOAT_EQ(key->GetFrameInterval(), 0.0675f);
  EXPECT_EQ(key->GetTag(), 1);

  // The text 'pipe,,glove,key,' has an empty piece in the middle and one at the end. Both are
  // skipped without using up an index, so the three names sit at 0, 1 and 2 and index 3 reads as
  // empty.
  EXPECT_EQ(panel->GetItemName(0), "pipe");
  EXPECT_EQ(panel->GetItemName(1), "glove");
  EXPECT_EQ(panel->GetItemName(2), "key");
  EXPECT_EQ(panel->GetItemName(3), "");
}

TEST_F(HudButtonsReaders, SidePanelStoresNullForMissingAndWrongKinds) {
  // Each reference names an element of another kind.
  std::string pda = "<qvx:pda score='clock' clock='score' usetext='h0' keyfull='l0'"
                    " animrank='b0' animkeypda='l0' smallkey='s0' matchgameemptypda='h0'";
  for (const char* name : kPdaButtons) pda += std::string(" ") + name + "='l0'";
  for (const char* name : kPdaLabels) pda += std::string(" ") + name + "='b0'";
  for (const char* name : kPdaTexts) pda += std::string(" ") + name + "='l0'";
  for (const char* name : kPdaSounds) pda += std::string(" ") + name + "='i0'";
  // The first panel names only elements of unsuitable kinds and the second has no attributes at
  // all. Both must end in the same state, which lets one loop check them.
  ASSERT_TRUE(Load(PdaTargets() + pda + "/><qvx:pda/>"));
  for (int n = 0; n < 2; ++n) {
    SCOPED_TRACE(n == 0 ? "wrong kinds" : "missing");
    Pda* panel = Nth<Pda>(kTypePda, n);
    ASSERT_NE(panel, nullptr);
    for (int i = 0; i < Pda::kButtonCount; ++i) EXPECT_EQ(panel->GetButton(i), nullptr);
    for (int i = 0; i < Pda::kLabelCount; ++i) EXPECT_EQ(panel->GetLabel(i), nullptr);
    // Runs over all help slots, including the one without an attribute name.
    for (int i = 0; i < Pda::kHelpTextCount; ++i) EXPECT_EQ(panel->GetHelpText(i), nullptr);
    for (int i = 0; i < Pda::kSoundCount; ++i) EXPECT_EQ(panel->GetSound(i), nullptr);
    EXPECT_EQ(panel->GetScore(), nullptr);
    EXPECT_EQ(panel->GetClock(), nullptr);
    EXPECT_EQ(panel->GetUseElement(), nullptr);
    EXPECT_EQ(panel->GetKeyBar(), nullptr);
    EXPECT_EQ(panel->GetRankAnimation(), nullptr);
    EXPECT_EQ(panel->GetKeyAnimation(), nullptr);
    EXPECT_EQ(panel->GetSmallKey(), nullptr);
    EXPECT_EQ(panel->GetMatchGameEmptyImage(), nullptr);
    EXPECT_EQ(panel->GetItemName(0), "");
  }
  // A plain image may serve as the key animation.
  ASSERT_TRUE(Load("<image id='img'/><qvx:pda animkeypda='img'/>"));
  // The key slot accepts both the eye-spy animation of the earlier test and a plain image, so its
  // kind check goes by family and not by exact type.
  EXPECT_EQ(Nth<Pda>(kTypePda)->GetKeyAnimation(), Nth<Image>(kTypeImage));
}

// One row per table of the panel, so the same range checks run four times. The lambdas capture
// nothing and so convert to plain function pointers, and void* hides the element class. The class
// in a row's cast must match the element at the end of that row. SetSound takes the index first,
// unlike the other setters, and its lambda evens that out.
TEST(HudButtonsElements, SidePanelIgnoresIndexesOutsideItsTables) {
  Button button;
  Label label;
  Container text;
  Sfx sfx;
  Pda panel;
  struct Table {
    const char* name;
    int count;
    void (*set)(Pda&, void*, int);
    void* (*get)(const Pda&, int);
    void* element;
  } tables[] = {
      {"buttons", Pda::kButtonCount,
       [](Pda& p, void* e, int i) { p.SetButton(static_cast<Button*>(e), i); },
       [](const Pda& p, int i) -> void* { return p.GetButton(i); }, &button},
      {"labels", Pda::kLabelCount,
       [](Pda& p, void* e, int i) { p.SetLabel(static_cast<Label*>(e), i); },
       [](const Pda& p, int i) -> void* { return p.GetLabel(i); }, &label},
      {"help texts", Pda::kHelpTextCount,
       [](Pda& p, void* e, int i) { p.SetHelpText(static_cast<Container*>(e), i); },
       [](const Pda& p, int i) -> void* { return p.GetHelpText(i); }, &text},
      {"sounds", Pda::kSoundCount,
       [](Pda& p, void* e, int i) { p.SetSound(i, static_cast<Sfx*>(e)); },
       [](const Pda& p, int i) -> void* { return p.GetSound(i); }, &sfx},
  };
  for (const Table& t : tables) {
    SCOPED_TRACE(t.name);
    // Checks both sides of the range: one below, one past the end, and the two extreme integers,
    // which a check made by adding or subtracting could let wrap round.
    for (int i : {-1, t.count, INT_MAX, INT_MIN}) {
      t.set(panel, t.element, i);
      EXPECT_EQ(t.get(panel, i), nullptr) << i;
    }
    // After the refused calls the valid slots must still be null, so a bad index was neither
    // clamped nor wrapped into the table.
    for (int i = 0; i < t.count; ++i) EXPECT_EQ(t.get(panel, i), nullptr) << i;
    // The last valid index has to work, or a setter that ignored everything would pass the checks
    // above.
    t.set(panel, t.element, t.count - 1);
    EXPECT_EQ(t.get(panel, t.count - 1), t.element);
  }
  EXPECT_EQ(panel.GetItemName(-1), "");
  EXPECT_EQ(panel.GetItemName(Pda::kItemNameCount), "");
}

TEST(HudButtonsElements, SidePanelSplitsItemNamesOnCommas) {
  // Twenty-five names, at least as many as the list can hold, so the text both fills the list and
  // shows that names beyond its end are dropped.
  std::string many;
  for (int i = 0; i < 25; ++i) many += "n" + std::to_string(i) + ",";
  struct Case {
    std::string text;
    std::vector<std::string> names;
  } cases[] = {
      {"pipe,glove,key", {"pipe", "glove", "key"}},
      {",,pipe,,glove,", {"pipe", "glove"}},
      {"one name, two", {"one name", " two"}},
      {"", {}},
      {",,,", {}},
      {many, {}},
  };
  // The number 5 is the position of the `many` case in the table above. A case inserted before it
  // moves that position, and this index must move with it.
  for (int i = 0; i < Pda::kItemNameCount; ++i) cases[5].names.push_back("n" + std::to_string(i));
  Pda panel;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    panel.SetItemNames(many);  // a full list first: a shorter text clears the rest
    panel.SetItemNames(c.text);
    for (int i = 0; i < Pda::kItemNameCount; ++i) {
      SCOPED_TRACE(i);
      // Slots past the expected names must read as empty. For ",,pipe,,glove," that means "pipe"
      // at 0, "glove" at 1 and nothing from 2 on. Spaces are not trimmed, so "one name, two" gives
      // " two" with its blank.
      EXPECT_EQ(panel.GetItemName(i), i < static_cast<int>(c.names.size()) ? c.names[i] : "");
    }
  }
}

// The area and the map are linked from the button's side: reading the button stores it in them as
// their linked button. The under- and overlays may be any element, here a container, a label and a
// plain button.
TEST_F(HudButtonsReaders, CommandButtonTakesItsLinksAndNumbers) {
  ASSERT_TRUE(Load("<container id='u'/><label id='o'/><button id='o2' w='4' h='4'/>"
                   "<qvx:eyespyarea id='area'/><qvx:map id='map'/>"
                   "<qvx:allbutton w='8' h='8' underlay='u' overlay='o' overlay2='o2'"
                   " value='312' eyespyarea='area' map='map' reset='true'/>"
                   "<qvx:allbutton w='8' h='8'/>"
                   "<qvx:allbutton w='8' h='8' underlay='none' eyespyarea='map' map='area'/>"));
  AllButton* full = Nth<AllButton>(kTypeAllButton, 0);
  ASSERT_NE(full, nullptr);
  EXPECT_EQ(full->GetUnderlay(), Nth<Node>(kTypeContainer));
  EXPECT_EQ(full->GetOverlay(), Nth<Node>(kTypeLabel));
  EXPECT_EQ(full->GetOverlay2(), Nth<Node>(kTypeButton));
  EXPECT_EQ(full->GetValue(), 312);
  EXPECT_TRUE(full->GetReset());
  EXPECT_EQ(Nth<EyeSpyArea>(kTypeEyeSpyArea)->GetLinkedButton(), full);
  EXPECT_EQ(Nth<Map>(kTypeMap)->GetLinkedButton(), full);

  // The second button has no attributes. The third names an id that does not exist and the two
  // links swapped, and both must come out the same.
  for (int n = 1; n <= 2; ++n) {
    SCOPED_TRACE(n);
    AllButton* button = Nth<AllButton>(kTypeAllButton, n);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetUnderlay(), nullptr);
    EXPECT_EQ(button->GetOverlay(), nullptr);
    EXPECT_EQ(button->GetOverlay2(), nullptr);
    EXPECT_EQ(button->GetValue(), 0);
    EXPECT_FALSE(button->GetReset());  // absent reads false over the default true
  }
  // The third names the area and the map the wrong way round: neither
  // takes it, so the first button stays linked.
  EXPECT_EQ(Nth<EyeSpyArea>(kTypeEyeSpyArea)->GetLinkedButton(), full);
  EXPECT_EQ(Nth<Map>(kTypeMap)->GetLinkedButton(), full);
}

// The number is read up to the first character that does not fit: '42abc' gives 42, ' -7' gives -7
// and 'abc' gives 0. Values outside the range stop at its ends, so '99999999999' becomes
// INT32_MAX. The flag is true for the exact text 'true' alone; other case, '1' or a trailing blank
// give false.
TEST_F(HudButtonsReaders, CommandButtonReadsValueAndResetByTheirRules) {
  struct Case {
    const char* attributes;
    int32_t value;
    bool reset;
  } cases[] = {
      {"value='42abc' reset='true'", 42, true},
      {"value=' -7' reset='True'", -7, false},
      {"value='' reset='TRUE'", 0, false},
      {"value='abc' reset='1'", 0, false},
      {"value='99999999999' reset='false'", INT32_MAX, false},
      {"value='-99999999999' reset=''", INT32_MIN, false},
      {"value='30' reset='true '", 30, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attributes);
    ASSERT_TRUE(Load(std::string("<qvx:allbutton w='8' h='8' ") + c.attributes + "/>"));
    AllButton* button = Nth<AllButton>(kTypeAllButton);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetValue(), c.value);
    EXPECT_EQ(button->GetReset(), c.reset);
  }
}

// The new x is half the parent's width less half the button's: 150 - 50 = 100 for widths 300 and
// 100. A button wider than its parent gets a negative x, 25 - 50 = -25. Other spellings than
// 'true' leave the written x of 5.
TEST_F(HudButtonsReaders, CommandButtonCentresOnlyForTrue) {
  struct Case {
    int parentWidth;
    int width;
    const char* center;
    int x;
  } cases[] = {
      {300, 100, "true", 100}, {301, 101, "true", 100}, {50, 100, "true", -25},
      {300, 100, "TRUE", 5},   {300, 100, "1", 5},      {300, 100, "", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.parentWidth) + " " + c.center);
    // The parent sits at x 40 to show that its own position does not enter the result, since a
    // child's bounds are relative to its parent.
    ASSERT_TRUE(Load("<container x='40' y='0' w='" + std::to_string(c.parentWidth) +
                     "' h='60'><qvx:allbutton x='5' y='7' w='" + std::to_string(c.width) +
                     "' h='20' center='" + c.center + "'/></container>"));
    AllButton* button = Nth<AllButton>(kTypeAllButton);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetStoredBounds().x, c.x);
    EXPECT_EQ(button->GetStoredBounds().y, 7);
    EXPECT_EQ(button->GetStoredBounds().width, c.width);
  }
  // Under the document itself (no control parent) it stays where it is.
  ASSERT_TRUE(Load("<qvx:allbutton x='5' y='7' w='100' h='20' center='true'/>"));
  EXPECT_EQ(Nth<AllButton>(kTypeAllButton)->GetStoredBounds().x, 5);
}

// An overlay container goes to the nearest pause button before it in the document. The second
// button loses its 'panel' to the first such container, the third gets the other one without
// having an attribute, and the first button is left alone. The last has no container after it and
// an unknown id, so it ends with null.
TEST_F(HudButtonsReaders, PauseButtonTakesItsLinksAndTheOverlayAfterIt) {
  ASSERT_TRUE(Load("<container id='under'/><label id='panel'/>"
                   "<qvx:pausebutton w='8' h='8' underlay='under' overlay='panel'/>"
                   "<qvx:pausebutton w='8' h='8' overlay='panel'/>"
                   "<qvx:container id='pauseoverlay'/>"
                   "<qvx:pausebutton w='8' h='8'/>"
                   "<qvx:container id='eyespypauseoverlay'/>"
                   "<qvx:pausebutton w='8' h='8' underlay='nothing' overlay='nothing'/>"));
  Node* under = Nth<Node>(kTypeContainer, 0);
  PauseButton* first = Nth<PauseButton>(kTypePauseButton, 0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetUnderlay(), under);
  EXPECT_EQ(first->GetOverlay(), Nth<Node>(kTypeLabel));
  // The overlay containers replace the attribute of the button before them.
  PauseButton* second = Nth<PauseButton>(kTypePauseButton, 1);
  PauseButton* third = Nth<PauseButton>(kTypePauseButton, 2);
  ASSERT_NE(second, nullptr);
  ASSERT_NE(third, nullptr);
  // Container 0 is 'under', so the two overlay containers are numbers 1 and 2.
  EXPECT_EQ(second->GetOverlay(), Nth<Node>(kTypeContainer, 1));
  // The container that follows fills the overlay alone; the underlay was not given and stays null.
  EXPECT_EQ(second->GetUnderlay(), nullptr);
  EXPECT_EQ(third->GetOverlay(), Nth<Node>(kTypeContainer, 2));
  PauseButton* last = Nth<PauseButton>(kTypePauseButton, 3);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->GetUnderlay(), nullptr);
  EXPECT_EQ(last->GetOverlay(), nullptr);
}

// Runs the same checks for any hotspot class that has an underlay and an overlay. The function
// must return void because the ASSERT macros leave it with a plain return. It loads its own
// document, as it stands outside the fixture.
template <typename Hotspot>
void CheckHotspotReader(const char* tag, uint32_t type) {
  SCOPED_TRACE(tag);
  std::string t = tag;
  std::string text = "<xui><container id='under'/><label id='over'/>"
                     "<qvx:" + t + " underlay='under' overlay='over'/><qvx:" + t + "/>"
                     "<qvx:" + t + " underlay='over' overlay='under'/></xui>";
  std::unique_ptr<Node> root(LoadGameDocument(text.c_str()));
  ASSERT_NE(root, nullptr);
  // The document's root is a group, so its children can be reached by position: 0 and 1 are the
  // targets and 2 to 4 the hotspots.
  Group* doc = static_cast<Group*>(root.get());
  ASSERT_EQ(doc->GetChildCount(), 5);
  Node* under = doc->GetChild(0);
  Node* over = doc->GetChild(1);
  Hotspot* nodes[3];
  for (int i = 0; i < 3; ++i) {
    // The type is checked before the cast, which does no check of its own.
    ASSERT_EQ(doc->GetChild(2 + i)->GetType(), type);
    nodes[i] = static_cast<Hotspot*>(doc->GetChild(2 + i));
  }
  EXPECT_EQ(nodes[0]->GetUnderlay(), under);
  EXPECT_EQ(nodes[0]->GetOverlay(), over);
  EXPECT_EQ(nodes[1]->GetUnderlay(), nullptr);
  EXPECT_EQ(nodes[1]->GetOverlay(), nullptr);
  // Any element serves.
  EXPECT_EQ(nodes[2]->GetUnderlay(), over);
  EXPECT_EQ(nodes[2]->GetOverlay(), under);
}

// Both classes go through one template, so a difference between their readers shows up as a
// failure traced to its tag.
TEST(HudButtonsElements, HotspotsShareOneReader) {
  CheckHotspotReader<MissionDialog>("missiondialog", kTypeMissionDialog);
  CheckHotspotReader<UnpauseHotspot>("unpausehotspot", kTypeUnpauseHotspot);
}

// Both attributes read as integers: '7.9' gives 7 and '2x' gives 2. An empty or absent value gives
// 0, which for the fader also replaces the speed of 5 it is constructed with.
TEST_F(HudButtonsReaders, FaderSpeedAndSliderTypeAreIntegers) {
  struct Case {
    const char* text;  // null: attribute absent
    int32_t value;
  } cases[] = {
      {"12", 12}, {"7.9", 7}, {"1", 1}, {"2x", 2}, {"", 0}, {nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text ? c.text : "(absent)");
    // A null text leaves the whole attribute out, so the absent case stays distinct from the empty
    // one, which writes speed=''.
    std::string speed = c.text ? std::string(" speed='") + c.text + "'" : "";
    std::string type = c.text ? std::string(" typevalue='") + c.text + "'" : "";
    ASSERT_TRUE(Load("<qvx:screenfader" + speed + "/><qvx:slider min='0' max='100'" + type +
                     "/>"));
    EXPECT_EQ(Nth<ScreenFader>(kTypeScreenFader)->GetSpeed(), c.value);
    VolumeSlider* slider = Nth<VolumeSlider>(kTypeVolumeSlider);
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->GetVolumeType(), c.value);
    // The framework's slider attributes reach it as well.
    EXPECT_EQ(slider->GetMax(), 100);
  }
}

}  // namespace
