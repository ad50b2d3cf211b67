// Readers of the dialog, entry, list, high-score and player elements: the
// attributes of a document land in the fields, a missing attribute stores
// its empty value, a reference of the wrong kind stores null, and the
// setters keep their ranges.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "framework/controls/Button.h"
#include "framework/controls/CheckBox.h"
#include "framework/controls/Image.h"
#include "framework/controls/Sfx.h"
#include "framework/core/Container.h"
#include "framework/core/HitTester.h"
#include "framework/core/TypeCodes.h"
#include "framework/core/TypeFinder.h"
#include "framework/render/Font.h"
#include "framework/render/Texture.h"
#include "framework/xui/AttributeList.h"
#include "framework/xui/IdMap.h"
#include "framework/xui/StringTable.h"
#include "game/elements/DialogImg.h"
#include "game/elements/EditBox.h"
#include "game/elements/GameElementFactory.h"
#include "game/elements/GameTypeCodes.h"
#include "game/elements/HScoreRow.h"
#include "game/elements/HScoreTable.h"
#include "game/elements/LeaveDialog.h"
#include "game/elements/LeaveEyeSpy.h"
#include "game/elements/ListBox.h"
#include "game/elements/PlayerOnList.h"
#include "game/elements/PlayerProfile.h"
#include "game/elements/RadioButton.h"
#include "GameDocument.h"

namespace {

// The fixture owns one document at a time. Pointers returned by Nth point into that document, so
// they must not be used after the next Load in the same test.
class DialogsPlayersReaders : public testing::Test {
 protected:
  // Loads "<xui>" + body + "</xui>"; the test fails when it does not load.
  Node* Load(const std::string& body, StringTable* table = nullptr) {
    // Wraps the body in a root element, so a test can list several siblings. The new tree is built
    // first, then reset deletes the one held before it.
    doc_.reset(LoadGameDocument(("<xui>" + body + "</xui>").c_str(), table));
    // EXPECT rather than ASSERT, because a gtest ASSERT returns without a value and cannot stand
    // in a function that returns a pointer.
    EXPECT_NE(doc_, nullptr);
    return doc_.get();
  }

  // The n-th node of the document answering the code (depth first).
  template <typename T>
  T* Nth(uint32_t code, uint32_t n = 0) {
    // The cast is not checked at run time, so the caller must pass a T that fits the code.
    // Counting starts at 0 and covers only nodes answering that code: in "label, texture, texture"
    // the first texture is n = 0.
    return static_cast<T*>(TypeFinder().FindNth(doc_.get(), code, n));
  }

  std::unique_ptr<Node> doc_;
};

// Runs a reader straight on a node with name/value pairs (null-terminated).
void RunProfileReader(PlayerProfile* profile, const char** pairs, int pass = 1) {
  // The list has no length, so the array must end with a null pointer after the last value.
  AttributeList attributes(pairs, nullptr);
  // The id map stays empty, so this helper suits plain values. Attributes that refer to another
  // element by id have nothing to resolve to here.
  IdMap ids;
  // Pass 1 is the default because the reader acts in the finishing pass. With pass 0 it must leave
  // the profile alone, which ReaderWorksOnlyInTheFinishingPass checks.
  GameElementFactory().ReadPlayerProfileAttributes(nullptr, profile, attributes, ids, pass);
}

TEST(DialogsPlayersElements, EachIsMadeByItsTagAndLeavesNothingBehind) {
  // One row for each tag: the code the node reports as its own type, codes it must also answer
  // through IsA, and codes it must refuse. For example, "radiobutton" answers its own code, 3 and
  // 6, but not 5.
  struct Case {
    const char* tag;
    uint32_t code;
    std::vector<uint32_t> alsoIsA;
    std::vector<uint32_t> notIsA;
  } cases[] = {
      {"dialogimg", kTypeDialogImg, {3}, {6, 7}},
      {"leavedialog", kTypeLeaveDialog, {3, 7}, {6}},
      {"leaveeyespy", kTypeLeaveEyeSpy, {3, 7}, {6}},
      {"editbox", kTypeEditBox, {3}, {6}},
      {"listbox", kTypeListBox, {3}, {6}},
      {"radiobutton", kTypeRadioButton, {3, 6}, {5}},
      {"hscorerow", kTypeHScoreRow, {3}, {6, 10}},
      {"hscoretable", kTypeHScoreTable, {3, 6}, {116}},
      {"playeronlist", kTypePlayerOnList, {3}, {137}},
      {"playerprofile", kTypePlayerProfile, {3}, {10, 136}},
  };
  GameElementFactory factory;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    // The factory takes the bare tag, while the documents in the other tests write it with the qvx
    // prefix.
    Node* node = factory.CreateNode(c.tag);
    // Stops the test on null, because the lines below dereference the node.
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->GetType(), c.code);
    EXPECT_TRUE(node->IsA(c.code));
    for (uint32_t code : c.alsoIsA) EXPECT_TRUE(node->IsA(code)) << code;
    for (uint32_t code : c.notIsA) EXPECT_FALSE(node->IsA(code)) << code;
    EXPECT_EQ(node->GetParent(), nullptr);
    // The node has no parent, so nothing else owns it and the loop must free it.
    delete node;
  }
}

// --- Dialog frame ---------------------------------------------------------

TEST_F(DialogsPlayersReaders, DialogFrameTakesTheNineFixedTexturesOfItsDocument) {
  // The frame stands before its textures (read in the finishing pass), the
  // textures are written in reverse order, and the bottom edge's id names
  // a label, so that piece stays null.
  Load(
      "<qvx:dialogimg x='0' y='0' w='300' h='200'/>"
      "<texture id='qvx_diag_bright'/><label id='qvx_diag_bmid'/>"
      "<texture id='qvx_diag_bleft'/><texture id='qvx_diag_right'/>"
      "<texture id='qvx_diag_mid'/><texture id='qvx_diag_left'/>"
      "<texture id='qvx_diag_tright'/><texture id='qvx_diag_tmid'/>"
      "<texture id='qvx_diag_tleft'/>");
  auto* frame = Nth<DialogImg>(kTypeDialogImg);
  ASSERT_NE(frame, nullptr);
  // Texture k in document order belongs to piece kPieceOf[k].
  const int kPieceOf[] = {8, 6, 5, 4, 3, 2, 1, 0};
  // Only textures are counted, so the label between them does not shift k. Texture 0 is
  // qvx_diag_bright and goes to piece 8, and texture 1 is qvx_diag_bleft and goes to piece 6.
  // Piece 7 is absent from the table because its id belongs to the label.
  for (int k = 0; k < 8; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(frame->GetPiece(kPieceOf[k]), Nth<Texture>(kTypeTexture, k));
  }
  EXPECT_EQ(frame->GetPiece(DialogImg::kBottom), nullptr);
  // Valid pieces run from 0 to 8. An index on either side of that range must give null rather than
  // read past the array.
  EXPECT_EQ(frame->GetPiece(-1), nullptr);
  EXPECT_EQ(frame->GetPiece(9), nullptr);
}

TEST_F(DialogsPlayersReaders, DialogFrameWithoutTexturesHasNoPieces) {
  Load("<qvx:dialogimg/>");
  auto* frame = Nth<DialogImg>(kTypeDialogImg);
  ASSERT_NE(frame, nullptr);
  for (int i = 0; i < DialogImg::kPieceCount; ++i) EXPECT_EQ(frame->GetPiece(i), nullptr) << i;
  Texture texture;
  // Setting outside the range must be ignored. The loop below repeats the earlier check to show
  // that neither call spilled into a neighbouring piece.
  frame->SetPiece(9, &texture);
  frame->SetPiece(-1, &texture);
  for (int i = 0; i < DialogImg::kPieceCount; ++i) EXPECT_EQ(frame->GetPiece(i), nullptr) << i;
}

// --- Leave dialogs ----------------------------------------------------------

const char kDialogResources[] =
    "<sfx id='s0'/><sfx id='s1'/><sfx id='s2'/><sfx id='s3'/><sfx id='s4'/><sfx id='s5'/>"
    "<texture id='tex'/>"
    "<container id='under'/><container id='over'/><image id='anim'/>";

TEST_F(DialogsPlayersReaders, LeaveDialogLinksItsNodesAndPutsEachSoundInItsSlot) {
  // Dialogs stand before the elements they name; the second has no
  // attributes, the third names a texture where sounds are required.
  Load(std::string("<qvx:leavedialog underlay='under' overlay='over' animnode='anim'"
                   " opendialogsfx='s0' closedialogsfx='s5' specialsfx1='s1'"
                   " specialsfx2='s2' specialsfx3='s3' specialsfx4='s4'/>"
                   "<qvx:leavedialog/>"
                   "<qvx:leavedialog underlay='tex' animnode='nothing' opendialogsfx='tex'"
                   " closedialogsfx='under' specialsfx1='anim'/>") +
       kDialogResources);
  // The three dialogs are picked by document order, so adding or moving one in the markup means
  // changing these indices.
  auto* full = Nth<LeaveDialog>(kTypeLeaveDialog, 0);
  auto* empty = Nth<LeaveDialog>(kTypeLeaveDialog, 1);
  auto* wrong = Nth<LeaveDialog>(kTypeLeaveDialog, 2);
  ASSERT_NE(full, nullptr);
  ASSERT_NE(empty, nullptr);
  ASSERT_NE(wrong, nullptr);

  EXPECT_EQ(full->GetUnderlay(), Nth<Container>(kTypeContainer, 0));
  EXPECT_EQ(full->GetOverlay(), Nth<Container>(kTypeContainer, 1));
  EXPECT_EQ(full->GetAnimNode(), Nth<Image>(kTypeImage));
  // The resources are numbered so that sound s(i) belongs in slot i: the opening sound is slot 0,
  // the four special sounds are slots 1 to 4, and the closing sound is slot 5. Swapping two slots
  // in the reader would therefore show up as a mismatch at both indices.
  for (int i = 0; i < LeaveDialog::kSoundCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(full->GetSound(i), Nth<Sfx>(kTypeSfx, i));
    EXPECT_EQ(empty->GetSound(i), nullptr);
    // The third dialog names a texture, a container and an image for its sounds. These ids exist
    // but are of the wrong kind, so the slots must hold null rather than a badly cast pointer.
    EXPECT_EQ(wrong->GetSound(i), nullptr);
  }
  EXPECT_EQ(full->GetSound(-1), nullptr);
  // There are six slots, so 6 is the first index past the end.
  EXPECT_EQ(full->GetSound(6), nullptr);
  EXPECT_EQ(empty->GetUnderlay(), nullptr);
  EXPECT_EQ(empty->GetOverlay(), nullptr);
  EXPECT_EQ(empty->GetAnimNode(), nullptr);
  // Links take any element; an unknown id gives null.
  EXPECT_EQ(wrong->GetUnderlay(), Nth<Texture>(kTypeTexture));
  EXPECT_EQ(wrong->GetAnimNode(), nullptr);

  // A sound outside the document, so that its address cannot equal one already linked. If an
  // out-of-range set landed in a real slot, the loop would find it there.
  Sfx extra;
  full->SetSound(6, &extra);
  full->SetSound(-1, &extra);
  for (int i = 0; i < LeaveDialog::kSoundCount; ++i) EXPECT_NE(full->GetSound(i), &extra);
}

TEST_F(DialogsPlayersReaders, LeaveEyeSpyLinksItsNodesAndTwoSounds) {
  Load(std::string("<qvx:leaveeyespy underlay='under' overlay='over' animnode='anim'"
                   " opendialogsfx='s3' closedialogsfx='s4' specialsfx1='s1'/>"
                   "<qvx:leaveeyespy opendialogsfx='tex' closedialogsfx='anim'/>") +
       kDialogResources);
  auto* full = Nth<LeaveEyeSpy>(kTypeLeaveEyeSpy, 0);
  auto* wrong = Nth<LeaveEyeSpy>(kTypeLeaveEyeSpy, 1);
  ASSERT_NE(full, nullptr);
  ASSERT_NE(wrong, nullptr);
  EXPECT_EQ(full->GetUnderlay(), Nth<Container>(kTypeContainer, 0));
  EXPECT_EQ(full->GetOverlay(), Nth<Container>(kTypeContainer, 1));
  EXPECT_EQ(full->GetAnimNode(), Nth<Image>(kTypeImage));
  // The ids s3 and s4 differ from the slot numbers on purpose: the slot follows from the attribute
  // name, not from the order of the sounds in the document.
  EXPECT_EQ(full->GetSound(LeaveEyeSpy::kSoundOpen), Nth<Sfx>(kTypeSfx, 3));
  EXPECT_EQ(full->GetSound(LeaveEyeSpy::kSoundClose), Nth<Sfx>(kTypeSfx, 4));
  // The markup also gives specialsfx1, but this dialog has only the opening and closing slots, so
  // index 2 stays out of range and answers null.
  EXPECT_EQ(full->GetSound(2), nullptr);
  // Both ids exist but name a texture and an image, so the reader must store null.
  EXPECT_EQ(wrong->GetSound(0), nullptr);
  EXPECT_EQ(wrong->GetSound(1), nullptr);
  EXPECT_EQ(wrong->GetUnderlay(), nullptr);
  EXPECT_EQ(wrong->GetOverlay(), nullptr);
  EXPECT_EQ(wrong->GetAnimNode(), nullptr);
}

// A dialog that works through its links is passed over by the walks, even
// when given bounds: a hit there finds what lies under it.
TEST(LinkedDialogWalks, TheWalksNeverReachIt) {
  Container root;
  root.SetBounds(0, 0, 200, 200, false);
  // Children are created with new and handed to root, and the test does not delete them itself.
  auto* button = new Button();
  button->SetBounds(10, 10, 100, 100, false);
  root.AddChild(button);
  auto* leave = new LeaveDialog();
  auto* leaveEyeSpy = new LeaveEyeSpy();
  // The casts give the braced list a single element type. Without them the two class pointers
  // differ and the loop's list type cannot be deduced.
  for (Control* dialog : {static_cast<Control*>(leave), static_cast<Control*>(leaveEyeSpy)}) {
    // The bounds cover the whole root, so a dialog that was wrongly walked could answer for both
    // points tested below.
    dialog->SetBounds(0, 0, 200, 200, false);
    root.AddChild(dialog);
    EXPECT_FALSE(dialog->IsWalked());
  }
  EXPECT_TRUE(button->IsWalked());
  // The walked places are child indices, not pointers, which is why the next line passes the entry
  // to GetChild. Root has three children, but only the button's place is listed.
  ASSERT_EQ(root.WalkedPlaces().GetCount(), 1);
  EXPECT_EQ(root.GetChild(root.WalkedPlaces()[0]), button);
  HitTester hits;
  // The button spans 10 to 110 in both directions, so (50, 50) lies on it.
  EXPECT_EQ(hits.Find(&root, 50, 50), button);
  // This point is outside the button but inside both dialogs. Null shows that they were skipped,
  // and that root does not report itself as the hit.
  EXPECT_EQ(hits.Find(&root, 150, 150), nullptr);
}

// --- Edit box, list box, radio button -------------------------------------

TEST_F(DialogsPlayersReaders, EditBoxReadsFontCaptionAndCaret) {
  Load(
      "<qvx:editbox font='f' caption='Anna' caretcursor='caret'/>"
      "<qvx:editbox/>"
      "<qvx:editbox font='caret' caretcursor='f'/>"
      "<texture id='caret'/><font id='f'/>");
  auto* full = Nth<EditBox>(kTypeEditBox, 0);
  auto* empty = Nth<EditBox>(kTypeEditBox, 1);
  auto* wrong = Nth<EditBox>(kTypeEditBox, 2);
  // Checking the last box is enough: Nth counts boxes in order, so finding the third means the
  // first two exist as well.
  ASSERT_NE(wrong, nullptr);
  EXPECT_EQ(full->GetFont(), Nth<Font>(kTypeFont));
  EXPECT_EQ(full->GetText(), "Anna");
  EXPECT_EQ(full->GetCaretTexture(), Nth<Texture>(kTypeTexture));
  EXPECT_EQ(empty->GetText(), "");
  EXPECT_EQ(empty->GetFont(), nullptr);
  EXPECT_EQ(empty->GetCaretTexture(), nullptr);
  // The third box swaps the two ids, so a texture is offered as the font and a font as the caret.
  // Both references resolve to an element but fail the kind check.
  EXPECT_EQ(wrong->GetFont(), nullptr);
  EXPECT_EQ(wrong->GetCaretTexture(), nullptr);
  // A new box has the focus, no selection and the typing limit.
  EXPECT_EQ(empty->GetFocusState(), EditBox::kFocused);
  EXPECT_EQ(empty->GetSelectionAnchor(), -1);
  EXPECT_EQ(empty->GetMaxTypedLength(), 12);
}

TEST_F(DialogsPlayersReaders, ListBoxReadsFontHighlightAndGenderIcons) {
  Load(
      "<qvx:listbox font='f' highlight='hl' generic='g' male='m' female='w'/>"
      "<qvx:listbox/>"
      "<qvx:listbox font='hl' highlight='f' generic='lab' male='f' female='nothing'/>"
      "<font id='f'/><texture id='hl'/><texture id='g'/><texture id='m'/><texture id='w'/>"
      "<label id='lab'/>");
  auto* full = Nth<ListBox>(kTypeListBox, 0);
  auto* empty = Nth<ListBox>(kTypeListBox, 1);
  auto* wrong = Nth<ListBox>(kTypeListBox, 2);
  ASSERT_NE(wrong, nullptr);
  EXPECT_EQ(full->GetFont(), Nth<Font>(kTypeFont));
  EXPECT_EQ(full->GetHighlight(), Nth<Texture>(kTypeTexture, 0));
  // Texture 0 is the highlight, so icon i is texture 1 + i. The icon order is generic, male,
  // female, which differs from the order in the high-score table.
  for (int i = 0; i < ListBox::kIconCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(full->GetIcon(i), Nth<Texture>(kTypeTexture, 1 + i));
    EXPECT_EQ(empty->GetIcon(i), nullptr);
    // Three ways to fail: a label, a font, and an id that names nothing.
    EXPECT_EQ(wrong->GetIcon(i), nullptr);
  }
  EXPECT_EQ(empty->GetFont(), nullptr);
  EXPECT_EQ(empty->GetHighlight(), nullptr);
  EXPECT_EQ(wrong->GetFont(), nullptr);
  EXPECT_EQ(wrong->GetHighlight(), nullptr);
  EXPECT_EQ(full->GetIcon(3), nullptr);
  EXPECT_EQ(full->GetIcon(-1), nullptr);
}

TEST(ListBoxRows, RowsAreAppendedAndFoundByExactText) {
  ListBox list;
  // -1 means that no row is selected, and the selected text is then empty rather than an error.
  EXPECT_EQ(list.GetSelectedIndex(), -1);
  EXPECT_EQ(list.GetSelectedText(), "");
  // The leading 7 does not place the row. Anna is expected at index 1 below, so this row landed at
  // index 0.
  list.AddRow(7, "New player", 0, 0);
  list.AddRow("Anna", 1, 2);
  // A null text is accepted and stored as an empty string, as the check on row 2 shows.
  list.AddRow(nullptr, 1, 1);
  ASSERT_EQ(list.GetRowCount(), 3);
  EXPECT_EQ(list.GetRow(1)->text, "Anna");
  EXPECT_EQ(list.GetRow(1)->value, 1);
  EXPECT_EQ(list.GetRow(1)->icon, 2);
  EXPECT_FALSE(list.GetRow(1)->selected);
  EXPECT_EQ(list.GetRow(2)->text, "");
  EXPECT_EQ(list.GetRow(3), nullptr);
  EXPECT_EQ(list.GetRow(-1), nullptr);
  EXPECT_EQ(list.FindRow("Anna"), 1);
  // The comparison is case sensitive, so "anna" does not find "Anna".
  EXPECT_EQ(list.FindRow("anna"), -1);
  // Null matches nothing, even though row 2 was added with a null text and now holds an empty
  // string.
  EXPECT_EQ(list.FindRow(nullptr), -1);
  // Adding rows must not select one.
  EXPECT_EQ(list.GetSelectedText(), "");
}

TEST_F(DialogsPlayersReaders, RadioButtonMirrorsOnlyCheckBoxes) {
  Load(
      "<qvx:radiobutton gencheck='c0' malecheck='c1' femalecheck='c2'>"
      "<checkbox/><checkbox/><checkbox/></qvx:radiobutton>"
      "<qvx:radiobutton/>"
      "<qvx:radiobutton gencheck='b' malecheck='nothing' femalecheck='c2'/>"
      "<checkbox id='c0'/><checkbox id='c1'/><checkbox id='c2'/><button id='b'/>");
  auto* full = Nth<RadioButton>(kTypeRadioButton, 0);
  auto* empty = Nth<RadioButton>(kTypeRadioButton, 1);
  auto* wrong = Nth<RadioButton>(kTypeRadioButton, 2);
  ASSERT_NE(wrong, nullptr);
  // The group's own three children come first in the search.
  for (int i = 0; i < RadioButton::kMirrorCount; ++i) {
    SCOPED_TRACE(i);
    // Check boxes 0 to 2 are the group's own children, so c0, c1 and c2 are found at 3, 4 and 5. A
    // group's children are not taken as its mirrors: only the ids in the attributes count.
    EXPECT_EQ(full->GetMirrorCheckbox(i), Nth<CheckBox>(kTypeCheckBox, 3 + i));
    EXPECT_EQ(empty->GetMirrorCheckbox(i), nullptr);
  }
  EXPECT_EQ(full->GetChildCount(), 3);
  EXPECT_EQ(full->GetSelected(), 0);
  // The id names a plain button, which is not a check box. The next slot is null for another
  // reason: its id names nothing.
  EXPECT_EQ(wrong->GetMirrorCheckbox(0), nullptr);
  EXPECT_EQ(wrong->GetMirrorCheckbox(1), nullptr);
  EXPECT_EQ(wrong->GetMirrorCheckbox(2), Nth<CheckBox>(kTypeCheckBox, 5));

  CheckBox extra;
  // Valid mirrors are 0 to 2, so 3 and -1 must change nothing.
  full->SetMirrorCheckbox(3, &extra);
  full->SetMirrorCheckbox(-1, &extra);
  EXPECT_EQ(full->GetMirrorCheckbox(3), nullptr);
  for (int i = 0; i < RadioButton::kMirrorCount; ++i) EXPECT_NE(full->GetMirrorCheckbox(i), &extra);
}

// --- High-score rows and table --------------------------------------------

TEST_F(DialogsPlayersReaders, HighScoreRowReadsItsColumns) {
  // The rows trace the parsing rules. A number is read up to the first character that does not
  // fit, so "12abc" gives 12, and leading blanks are skipped, so " -2" gives -2. "1.5e1" gives 15,
  // "99999999999" stops at INT_MAX, and "nan" gives 0. Gender words must match exactly: "Male" and
  // "femalex" both leave 0.
  struct Case {
    const char* attributes;
    const char* name;
    int32_t score, rank;
    float time;
    int32_t keys, gender;
  } cases[] = {
      {"name='Anna' score='5700001' rank='3' time='3725.9' keys='7' gender='female'", "Anna",
       5700001, 3, 3725.9f, 7, 2},
      {"name='Bo' score='12abc' rank=' -2' time='1.5e1' keys='20' gender='male'", "Bo", 12, -2,
       15.0f, 20, 1},
      {"gender='Male' score='99999999999' time='nan'", "", INT_MAX, 0, 0.0f, 0, 0},
      {"gender='generic'", "", 0, 0, 0.0f, 0, 0},
      {"gender='femalex' keys='x'", "", 0, 0, 0.0f, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attributes);
    // Loading again in the loop replaces the previous document, so index 0 is the current case's
    // row.
    Load(std::string("<qvx:hscorerow ") + c.attributes + "/>");
    auto* row = Nth<HScoreRow>(kTypeHScoreRow);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetName(), c.name);
    EXPECT_EQ(row->GetScore(), c.score);
    EXPECT_EQ(row->GetRank(), c.rank);
    EXPECT_FLOAT_EQ(row->GetTime(), c.time);
    EXPECT_EQ(row->GetKeys(), c.keys);
    EXPECT_EQ(row->GetGender(), c.gender);
  }
}

TEST(HighScoreRowValues, SetAllStoresTheWholeSecondsAsTime) {
  HScoreRow row;
  row.SetAll("Cy", 1000, 4, 3725, 9);
  EXPECT_EQ(row.GetName(), "Cy");
  EXPECT_EQ(row.GetScore(), 1000);
  EXPECT_EQ(row.GetRank(), 4);
  // The seconds are passed as an integer and kept as a float: 3725, which is one hour, two minutes
  // and five seconds, becomes 3725.0.
  EXPECT_FLOAT_EQ(row.GetTime(), 3725.0f);
  EXPECT_EQ(row.GetKeys(), 9);
}

TEST_F(DialogsPlayersReaders, HighScoreTableReadsFontArrowsAndIcons) {
  Load(
      "<qvx:hscoretable font='f' uparrowbutton='up' downarrowbutton='down'"
      " maleic='m' femaleic='w' genic='g'>"
      "<qvx:hscorerow name='a'/><label/><qvx:hscorerow name='b'/></qvx:hscoretable>"
      "<qvx:hscoretable uparrowbutton='box' downarrowbutton='m' maleic='f' genic='up'/>"
      "<qvx:hscoretable/>"
      "<font id='f'/><texture id='m'/><texture id='w'/><texture id='g'/>"
      "<button id='up'/><qvx:allbutton id='down'/><checkbox id='box'/>");
  // The wrong table stands second and the empty one third here, unlike in the tests above.
  auto* full = Nth<HScoreTable>(kTypeHScoreTable, 0);
  auto* wrong = Nth<HScoreTable>(kTypeHScoreTable, 1);
  auto* empty = Nth<HScoreTable>(kTypeHScoreTable, 2);
  ASSERT_NE(empty, nullptr);
  Font* font = Nth<Font>(kTypeFont);
  EXPECT_EQ(full->GetFont(), font);
  // The font reaches the rows.
  EXPECT_EQ(Nth<HScoreRow>(kTypeHScoreRow, 0)->GetFont(), font);
  // A label stands between the two rows. The font must still reach the second row, so handing it
  // down must not stop at a child of another kind.
  EXPECT_EQ(Nth<HScoreRow>(kTypeHScoreRow, 1)->GetFont(), font);
  // A game button is a button too.
  EXPECT_EQ(full->GetArrowButton(HScoreTable::kUpArrow), Nth<Button>(kTypeButton, 0));
  // The id names a game button, searched by its own code. Comparing it as a Button pointer also
  // shows that the reader accepts derived kinds.
  EXPECT_EQ(full->GetArrowButton(HScoreTable::kDownArrow), Nth<Button>(kTypeAllButton));
  for (int i = 0; i < HScoreTable::kIconCount; ++i) {
    SCOPED_TRACE(i);
    // The textures are written in the order m, w, g to match the slots male, female, generic.
    EXPECT_EQ(full->GetIcon(i), Nth<Texture>(kTypeTexture, i));
    EXPECT_EQ(wrong->GetIcon(i), nullptr);
    EXPECT_EQ(empty->GetIcon(i), nullptr);
  }
  for (int i = 0; i < HScoreTable::kArrowCount; ++i) {
    // The up arrow names a check box and the down arrow a texture, and neither counts as a button.
    EXPECT_EQ(wrong->GetArrowButton(i), nullptr);
    EXPECT_EQ(empty->GetArrowButton(i), nullptr);
  }
  EXPECT_EQ(wrong->GetFont(), nullptr);
  EXPECT_EQ(empty->GetFont(), nullptr);
  EXPECT_EQ(full->GetFirstVisibleRow(), 0);

  Button extra;
  Texture texture;
  // There are two arrows and three icons, so 2 and 3 are the first indices past each end.
  full->SetArrowButton(2, &extra);
  full->SetArrowButton(-1, &extra);
  full->SetIcon(3, &texture);
  full->SetIcon(-1, &texture);
  EXPECT_EQ(full->GetArrowButton(2), nullptr);
  EXPECT_EQ(full->GetIcon(3), nullptr);
  for (int i = 0; i < HScoreTable::kArrowCount; ++i) EXPECT_NE(full->GetArrowButton(i), &extra);
  for (int i = 0; i < HScoreTable::kIconCount; ++i) EXPECT_NE(full->GetIcon(i), &texture);
}

// --- Player entry -----------------------------------------------------------

TEST_F(DialogsPlayersReaders, PlayerEntryReadsNameDefaultAndGender) {
  // Unlike the high-score row, this reader takes gender as a number: "1x" gives 1, while the word
  // "male" gives 0. The default flag is true only for the exact text "true", so "TRUE" and "1"
  // both give false.
  struct Case {
    const char* attributes;
    const char* name;
    bool isDefault;
    int32_t gender;
  } cases[] = {
      {"name='Anna' default='true' gender='2'", "Anna", true, 2},
      {"name='Bo' default='TRUE' gender='1x'", "Bo", false, 1},
      {"default='1' gender='male'", "", false, 0},
      {"", "", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attributes);
    Load(std::string("<qvx:playeronlist ") + c.attributes + "/>");
    auto* player = Nth<PlayerOnList>(kTypePlayerOnList);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->GetName(), c.name);
    EXPECT_EQ(player->IsDefault(), c.isDefault);
    EXPECT_EQ(player->GetGender(), c.gender);
  }
}

TEST(PlayerEntryCopy, IsAFreshControlWithTheEntrysFields) {
  Container parent;
  auto* original = new PlayerOnList();
  // The original gets bounds and a parent so that the checks below can tell a copied value from a
  // fresh one.
  original->SetBounds(5, 6, 70, 80, false);
  original->SetName("Anna");
  original->SetDefault(true);
  original->SetGender(2);
  parent.AddChild(original);
  // The copy takes over the name, the default flag and the gender only. It must not inherit the
  // parent, because that container holds the original and knows nothing of this object.
  PlayerOnList copy(*original);
  EXPECT_EQ(copy.GetType(), kTypePlayerOnList);
  EXPECT_EQ(copy.GetParent(), nullptr);
  EXPECT_EQ(copy.GetStoredBounds().width, 0);
  EXPECT_EQ(copy.GetName(), "Anna");
  EXPECT_TRUE(copy.IsDefault());
  EXPECT_EQ(copy.GetGender(), 2);
}

// --- Player profile ---------------------------------------------------------

// A profile file as the game writes it, with a few damaged parts.
const char kProfileFile[] =
    "<texture id='fnt_tex'/><font id='fnt_dialogdata01' tex='fnt_tex'/>"
    "<qvx:playerprofile x='550' y='26' w='250' h='150' clues='4' level='2' score='1200'"
    " username='A &amp; &lt;B&gt;' levelscore='300' time='95.5' leveltime='12.25'"
    " font='fnt_dialogdata01' string1='@ID_PLAYER_DT' string2='Clues' string7='@ID_MISSING'"
    " keys='7' rank='3' levelslist='1' scenes='beach,,attic,cellar'"
    " pickedobjects='17' pickedobjectslevels='18' pickedobjectsunlimited='19'"
    " bestscore='bestscore' besttime='besttime' objkeyhint='5' countallobjects='40'"
    " keysperlevel='2' besttotalscore='8000' unlimitedscore='650' unlimitedtime='33.5'"
    " unlimitedscenes='beach,dock' setsinscene='0,3,0' keyspicked='beach,attic,'"
    " firsttimemap='false' firsttimeeyespy='true' isgamereplayed='true'"
    " isbonussceneunlocked='false' ispuzzlecompleted='true' isunlimitedstarted='true'"
    " shownmissedpenalty='true' asktoleave='TRUE' seenhint='true' gender='female'/>"
    "<qvx:container id='bestscore'>"
    "<label caption='10'/><image/><label caption='30'/><label caption='40x'/>"
    "<label caption='50'/><label caption='60'/><label caption='70'/><label caption='80'/>"
    "<label caption='90'/><label caption='100'/><label caption='110'/><label caption='120'/>"
    "<label caption='130'/><label caption='140'/><label caption='150'/><label caption='160'/>"
    "<label caption='170'/><label caption='180'/><label caption='190'/><label caption='200'/>"
    "<label caption='210'/><label caption='220'/></qvx:container>"
    "<qvx:container id='besttime'>"
    "<label caption='1.5'/><label caption='inf'/><label caption='3.000000'/>"
    "</qvx:container>"
    "<qvx:container/>"
    "<qvx:container id='beach'><label caption='shell'/><image/><label caption='crab'/>"
    "</qvx:container>"
    "<qvx:container id='attic'></qvx:container>"
    "<qvx:container id='unlimited_beach'><label caption='kite'/></qvx:container>";

// Turns the list into a vector so that EXPECT_EQ can compare it with a literal one. The order is
// kept, so order is tested as well.
std::vector<std::string> Texts(const PlayerProfile::TextList& list) {
  return std::vector<std::string>(list.begin(), list.end());
}

TEST_F(DialogsPlayersReaders, ProfileFileLandsInEveryField) {
  StringTable table;
  // The key is stored without the leading "@" that the attribute uses. "@ID_PLAYER_DT" becomes
  // "Detective", while "@ID_MISSING" has no entry and stays as written.
  table.Set("ID_PLAYER_DT", "Detective");
  Load(kProfileFile, &table);
  auto* p = Nth<PlayerProfile>(kTypePlayerProfile);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->GetClues(), 4);
  EXPECT_EQ(p->GetLevel(), 2);
  EXPECT_EQ(p->GetScore(), 1200);
  // The markup writes the name with entities, and the field must hold the decoded characters.
  EXPECT_EQ(p->GetUserName(), "A & <B>");
  EXPECT_EQ(p->GetLevelScore(), 300);
  EXPECT_FLOAT_EQ(p->GetTime(), 95.5f);
  EXPECT_FLOAT_EQ(p->GetLevelTime(), 12.25f);
  EXPECT_EQ(p->GetFont(), Nth<Font>(kTypeFont));
  EXPECT_EQ(p->GetUnlimitedScore(), 650);
  EXPECT_FLOAT_EQ(p->GetUnlimitedTime(), 33.5f);
  EXPECT_TRUE(p->IsGameReplayed());
  EXPECT_FALSE(p->IsBonusSceneUnlocked());
  EXPECT_TRUE(p->IsPuzzleCompleted());
  EXPECT_TRUE(p->IsFirstTimeEyeSpy());
  EXPECT_FALSE(p->IsFirstTimeMap());
  EXPECT_TRUE(p->IsUnlimitedStarted());
  EXPECT_TRUE(p->GetShownMissedPenalty());
  EXPECT_TRUE(p->GetSeenHint());
  EXPECT_FALSE(p->GetAskToLeave());  // only "true" counts
  EXPECT_EQ(p->GetKeys(), 7);
  EXPECT_EQ(p->GetKeysPerLevel(), 2);
  EXPECT_EQ(p->GetRank(), 3);
  EXPECT_EQ(p->GetPickedObjects(), 17);
  EXPECT_EQ(p->GetPickedObjectsLevels(), 18);
  EXPECT_EQ(p->GetPickedObjectsUnlimited(), 19);
  EXPECT_EQ(p->GetLevelsList(), 1);
  EXPECT_EQ(p->GetObjKeyHint(), 5);
  EXPECT_EQ(p->GetBestTotalScore(), 8000);
  EXPECT_EQ(p->GetCountAllObjects(), 40);
  // Strings are numbered from 1 in the attributes and from 0 here: string1 is index 0 and string7
  // is index 6. Those left out of the markup are empty.
  EXPECT_EQ(p->GetString(0), "Detective");
  EXPECT_EQ(p->GetString(1), "Clues");
  EXPECT_EQ(p->GetString(2), "");
  EXPECT_EQ(p->GetString(6), "@ID_MISSING");
  EXPECT_EQ(p->GetString(7), "");
  EXPECT_EQ(p->GetSetsInScene(), "0,3,0");
  EXPECT_EQ(p->GetGender(), 2);

  // Best scores: a child that is not a label keeps its index (entry 1
  // stays 0), labels past entry 19 are ignored.
  const int32_t kScores[20] = {10, 0, 30, 40, 50, 60, 70, 80, 90, 100,
                               110, 120, 130, 140, 150, 160, 170, 180, 190, 200};
  // The container has 22 children for 20 entries, so the captions 210 and 220 fall off the end.
  // The caption "40x" still gives 40, by the same prefix rule as other numbers.
  for (int i = 0; i < PlayerProfile::kBestScoreCount; ++i) EXPECT_EQ(p->GetBestScore(i), kScores[i]) << i;
  // Best times: a non-finite caption keeps "none" (9999), as missing
  // entries do.
  EXPECT_FLOAT_EQ(p->GetBestTime(0), 1.5f);
  EXPECT_FLOAT_EQ(p->GetBestTime(1), 9999.0f);
  EXPECT_FLOAT_EQ(p->GetBestTime(2), 3.0f);
  for (int i = 3; i < PlayerProfile::kBestTimeCount; ++i) EXPECT_FLOAT_EQ(p->GetBestTime(i), 9999.0f) << i;

  // Scenes: empty tokens are skipped, a missing container stores nothing,
  // an empty container stores an empty list.
  EXPECT_EQ(Texts(p->GetSceneNames(false)), (std::vector<std::string>{"attic", "beach"}));
  // The image between the two labels adds no item, and the labels keep their document order.
  EXPECT_EQ(Texts(p->GetSceneItems("beach", false)), (std::vector<std::string>{"shell", "crab"}));
  EXPECT_EQ(p->GetSceneItemCount("attic"), 0);
  // A scene that is not stored counts as 10 items, while attic, stored with an empty list, counts
  // as 0. Code using the count must keep these two cases apart.
  EXPECT_EQ(p->GetSceneItemCount("cellar"), 10);
  EXPECT_FALSE(p->HasScene("cellar", false));
  // Scenes of the unlimited mode are read from containers whose id starts with "unlimited_". Only
  // unlimited_beach exists, so dock is not stored, and the plain beach list is not used in its
  // place.
  EXPECT_EQ(Texts(p->GetSceneNames(true)), (std::vector<std::string>{"beach"}));
  EXPECT_EQ(Texts(p->GetSceneItems("beach", true)), (std::vector<std::string>{"kite"}));
  // Picked keys keep the order of the attribute, unlike scene names, and the trailing comma adds
  // no empty key.
  EXPECT_EQ(Texts(p->GetPickedKeys()), (std::vector<std::string>{"beach", "attic"}));
  EXPECT_TRUE(p->IsKeyPicked("attic"));
  EXPECT_FALSE(p->IsKeyPicked("Attic"));
}

TEST_F(DialogsPlayersReaders, ProfileWithoutAttributesStoresEmptyValues) {
  Load("<qvx:playerprofile/>");
  auto* p = Nth<PlayerProfile>(kTypePlayerProfile);
  ASSERT_NE(p, nullptr);
  // Missing values overwrite the new profile's 1, true and -9999.
  EXPECT_EQ(p->GetLevel(), 0);
  EXPECT_EQ(p->GetClues(), 0);
  EXPECT_EQ(p->GetRank(), 0);
  EXPECT_FALSE(p->IsFirstTimeMap());
  EXPECT_FALSE(p->IsFirstTimeEyeSpy());
  EXPECT_EQ(p->GetBestTotalScore(), 0);
  EXPECT_EQ(p->GetFont(), nullptr);
  EXPECT_EQ(p->GetUserName(), "");
  EXPECT_EQ(p->GetKeys(), 0);
  EXPECT_FALSE(p->IsBonusSceneUnlocked());
  // Gender and the best results keep the new profile's values.
  EXPECT_EQ(p->GetGender(), 0);
  EXPECT_EQ(p->GetBestScore(0), 0);
  // With no besttime container named, the times stay at the 9999 that stands for none.
  EXPECT_FLOAT_EQ(p->GetBestTime(20), 9999.0f);
  EXPECT_TRUE(p->GetSceneNames(false).IsEmpty());
  EXPECT_TRUE(p->GetSceneNames(true).IsEmpty());
  EXPECT_TRUE(p->GetPickedKeys().IsEmpty());
}

TEST(PlayerProfileValues, NewProfileHasTheNewPlayersRecord) {
  PlayerProfile p;
  EXPECT_EQ(p.GetLevel(), 1);
  EXPECT_EQ(p.GetClues(), 1);
  EXPECT_EQ(p.GetRank(), 1);
  EXPECT_TRUE(p.IsFirstTimeMap());
  EXPECT_TRUE(p.IsFirstTimeEyeSpy());
  // A starting value that differs from 0, which is what reading a profile without this attribute
  // leaves.
  EXPECT_EQ(p.GetBestTotalScore(), -9999);
  for (int i = 0; i < PlayerProfile::kBestScoreCount; ++i) EXPECT_EQ(p.GetBestScore(i), 0);
  // Unset scores are low and unset times are high, so a first result wins either comparison: a
  // score of 77 beats 0 and a time of 12 beats 9999.
  for (int i = 0; i < PlayerProfile::kBestTimeCount; ++i) EXPECT_FLOAT_EQ(p.GetBestTime(i), 9999.0f);
  EXPECT_EQ(p.GetKeys(), 0);
  EXPECT_EQ(p.GetGender(), 0);
  EXPECT_EQ(p.GetSceneCount(), 0);
  EXPECT_EQ(p.GetSpeedBonus(), 0);
  EXPECT_EQ(p.GetOwner(), nullptr);
  EXPECT_EQ(p.GetStoredBounds().width, 0);
}

TEST(PlayerProfileValues, ReaderKeepsTheRecordsRanges) {
  // Keys are held between 0 and 20, so "25" gives 20 and "-3" gives 0. Rank and key hint are not
  // clamped: a value above 15 or 6 is dropped and the field keeps its old value, so rank "16"
  // leaves 1 and hint "7" leaves 0. Negative ranks and hints are stored as read.
  struct Case {
    const char* keys;
    const char* rank;
    const char* objkeyhint;
    const char* bonus;
    int32_t wantKeys, wantRank, wantHint;
    bool wantBonus;
  } cases[] = {
      {"7", "15", "6", "false", 7, 15, 6, false},
      {"19", "0", "0", "true", 19, 0, 0, true},
      // 20 keys unlock the bonus scene after its own attribute was read.
      {"20", "1", "3", "false", 20, 1, 3, true},
      {"25", "16", "7", "false", 20, 1, 0, true},
      {"99999999999", "99999999999", "99999999999", "", 20, 1, 0, true},
      {"-3", "-2", "-1", "", 0, -2, -1, false},
      {"-99999999999", "", "", "", 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.keys) + " / " + c.rank + " / " + c.objkeyhint);
    PlayerProfile p;  // rank 1, key hint 0 before reading
    const char* pairs[] = {"keys", c.keys, "rank", c.rank, "objkeyhint", c.objkeyhint,
                           "isbonussceneunlocked", c.bonus, nullptr};
    RunProfileReader(&p, pairs);
    EXPECT_EQ(p.GetKeys(), c.wantKeys);
    EXPECT_EQ(p.GetRank(), c.wantRank);
    EXPECT_EQ(p.GetObjKeyHint(), c.wantHint);
    // Reaching 20 keys sets the flag even when the attribute says "false". A clamped "25"
    // therefore unlocks the scene as well.
    EXPECT_EQ(p.IsBonusSceneUnlocked(), c.wantBonus);
  }
}

TEST(PlayerProfileValues, GenderTextOtherThanTheThreeLeavesTheField) {
  struct Case {
    const char* text;
    int32_t want;
  } cases[] = {
      {"generic", 0}, {"male", 1}, {"female", 2}, {"Female", 1}, {"", 1}, {"2", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    PlayerProfile p;
    // Starting from 1 makes an ignored text visible: "Female", an empty text and "2" must all
    // leave 1, while "generic" and "female" must move it to 0 and 2.
    p.SetGender(1);
    const char* pairs[] = {"gender", c.text, nullptr};
    RunProfileReader(&p, pairs);
    EXPECT_EQ(p.GetGender(), c.want);
  }
}

TEST(PlayerProfileValues, ReaderWorksOnlyInTheFinishingPass) {
  PlayerProfile p;
  const char* pairs[] = {"level", "7", "keys", "20", nullptr};
  RunProfileReader(&p, pairs, 0);
  EXPECT_EQ(p.GetLevel(), 1);
  EXPECT_EQ(p.GetKeys(), 0);
  // This attribute is absent from the pairs, and a reader at work would have stored false. True
  // shows that the pass was skipped as a whole, not just for the listed names.
  EXPECT_TRUE(p.IsFirstTimeMap());
}

TEST(PlayerProfileValues, BestResultsChangeOnlyInsideTheirTables) {
  PlayerProfile p;
  p.SetBestScore(19, 5);
  // The score table has 20 entries, so 19 is the last. Outside it, setting does nothing and
  // reading gives 0.
  p.SetBestScore(20, 6);
  p.SetBestScore(-1, 7);
  EXPECT_EQ(p.GetBestScore(19), 5);
  EXPECT_EQ(p.GetBestScore(20), 0);
  EXPECT_EQ(p.GetBestScore(-1), 0);
  p.RaiseBestScore(19, 5);  // equal: kept
  p.RaiseBestScore(19, 4);
  EXPECT_EQ(p.GetBestScore(19), 5);
  p.RaiseBestScore(19, 9);
  EXPECT_EQ(p.GetBestScore(19), 9);
  // Nothing is checked afterwards: the call only has to return without writing outside the table.
  p.RaiseBestScore(20, 9);

  // The time table has one entry more than the score table, so 20 is valid here although it was
  // out of range above.
  p.SetBestTime(20, 50.0f);
  p.SetBestTime(21, 1.0f);
  EXPECT_FLOAT_EQ(p.GetBestTime(20), 50.0f);
  p.LowerBestTime(20, 50.0f);
  p.LowerBestTime(20, 60.0f);
  EXPECT_FLOAT_EQ(p.GetBestTime(20), 50.0f);
  p.LowerBestTime(20, 40.0f);
  EXPECT_FLOAT_EQ(p.GetBestTime(20), 40.0f);
  p.LowerBestTime(-1, 1.0f);

  // The current clue's entry is clues - 2; counters from a damaged file
  // name no entry.
  struct Case {
    // Clues 3 gives entry 1 in both tables. Clues 22 gives entry 20, which only the time table
    // has, and 23 gives 21, which neither has. INT_MIN is included because subtracting 2 from it
    // would overflow a 32-bit signed integer.
    int32_t clues;
    int scoreEntry, timeEntry;  // -1: none changes
  } cases[] = {{3, 1, 1},       {2, 0, 0},          {21, 19, 19},       {22, -1, 20},
               {23, -1, -1},    {1, -1, -1},        {INT_MIN, -1, -1},  {INT_MAX, -1, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clues);
    // A fresh profile for each case, so that a result written by one case cannot satisfy the next.
    PlayerProfile q;
    q.SetClues(c.clues);
    q.SetLevelScore(77);
    q.SetLevelTime(12.0f);
    q.RaiseCurrentBestScore();
    q.LowerCurrentBestTime();
    for (int i = 0; i < PlayerProfile::kBestTimeCount; ++i) {
      // The loop runs over the longer time table, so its last step reads score entry 20. That is
      // out of range and gives 0, which is the expected value.
      EXPECT_EQ(q.GetBestScore(i), i == c.scoreEntry ? 77 : 0) << i;
      EXPECT_FLOAT_EQ(q.GetBestTime(i), i == c.timeEntry ? 12.0f : 9999.0f) << i;
    }
  }
}

TEST(PlayerProfileValues, ScenesAndObjectCounts) {
  PlayerProfile p;
  // A scene that is not stored counts as 10 items. Storing an empty list for beach below changes
  // its count to 0.
  EXPECT_EQ(p.GetSceneItemCount(""), 10);
  EXPECT_EQ(p.GetSceneItemCount("beach"), 10);
  PlayerProfile::TextList items;
  p.SetSceneItems("beach", items, false);
  EXPECT_EQ(p.GetSceneItemCount("beach"), 0);
  items.Append("shell");
  items.Append("crab");
  // An empty scene name is refused, so no entry appears under it.
  p.SetSceneItems("", items, false);
  EXPECT_FALSE(p.HasScene("", false));
  p.SetSceneItems("dock", items, true);
  EXPECT_EQ(p.GetSceneItemCount("dock"), 10);  // the level-mode map only
  EXPECT_TRUE(p.HasScene("dock", true));
  // Reading an absent scene makes an empty entry.
  EXPECT_TRUE(p.GetSceneItems("attic", false).IsEmpty());
  // The read just above created the entry. A caller that only wants to know whether a scene exists
  // should use HasScene, which does not add one.
  EXPECT_TRUE(p.HasScene("attic", false));
  EXPECT_EQ(Texts(p.GetSceneNames(false)), (std::vector<std::string>{"attic", "beach"}));
  // The flag picks one of two separate maps. Clearing the level-mode scenes must leave the
  // unlimited ones in place.
  p.ClearScenes(false);
  EXPECT_TRUE(p.GetSceneNames(false).IsEmpty());
  EXPECT_TRUE(p.HasScene("dock", true));
  // With null as the second argument nothing new is read, and the list already stored for dock
  // must survive.
  p.ReadSceneLists("dock", nullptr, true);
  EXPECT_EQ(Texts(p.GetSceneItems("dock", true)), (std::vector<std::string>{"shell", "crab"}));

  p.SetSceneCount(4);
  p.SetCountAllObjects(40);
  // The total is counted as ten objects for each scene: 4 scenes need 40, so 39 falls short.
  EXPECT_TRUE(p.FoundAllObjects());
  p.SetCountAllObjects(39);
  EXPECT_FALSE(p.FoundAllObjects());
  // 10 times a huge scene count does not wrap onto the object count.
  p.SetSceneCount(429496730);
  // 429496730 times 10 is 4294967300, which is 4 more than 2 to the power of 32. In 32 bits the
  // product would come out as 4 and wrongly equal this count.
  p.SetCountAllObjects(4);
  EXPECT_FALSE(p.FoundAllObjects());

  p.AddPickedKey("beach");
  EXPECT_TRUE(p.IsKeyPicked("beach"));
  p.ClearPickedKeys();
  EXPECT_FALSE(p.IsKeyPicked("beach"));
}

}  // namespace
