// The match game's and the jigsaw puzzle's elements: their tags, their
// construction values, and what their readers store from a document.
#include <gtest/gtest.h>

#include <climits>
#include <initializer_list>
#include <memory>
#include <vector>

#include "GameDocument.h"
#include "framework/controls/Button.h"
#include "framework/controls/Image.h"
#include "framework/controls/Label.h"
#include "framework/controls/Sfx.h"
#include "framework/core/Container.h"
#include "framework/core/Group.h"
#include "framework/render/Texture.h"
#include "framework/xui/AttributeList.h"
#include "framework/xui/IdMap.h"
#include "game/elements/GameTypeCodes.h"
#include "game/elements/JswGame.h"
#include "game/elements/JswPuzzle.h"
#include "game/elements/JswTray.h"
#include "game/elements/MatchBoard.h"
#include "game/elements/MatchGame.h"
#include "game/elements/Score.h"
#include "game/elements/Tile.h"

namespace {

// The n-th node (from 0) whose own type is `type`, in document order;
// containers and groups are searched depth first.
Node* FindNth(Node* node, uint32_t type, int& n) {
  // A null node counts as not found, so a search from a root that failed to load returns null
  // instead of crashing.
  if (node == nullptr) return nullptr;
  // The count drops only on a node of the wanted type, because && skips n-- otherwise. With n = 1
  // the first match compares 1 with 0, fails and leaves 0; the second compares 0 with 0 and is
  // returned. n is a reference, so the one count runs through the whole recursion.
  if (node->GetType() == type && n-- == 0) return node;
  // A matching node that was skipped still has its children searched. A parent is counted before
  // its children, and earlier siblings with all their descendants before later ones.
  if (node->IsA(kTypeContainer)) {
    auto* c = static_cast<Container*>(node);
    for (int32_t i = 0; i < c->GetChildCount(); ++i)
      if (Node* found = FindNth(c->GetChild(i), type, n)) return found;
  } else if (node->IsA(kTypeGroup)) {
    auto* g = static_cast<Group*>(node);
    for (int32_t i = 0; i < g->GetChildCount(); ++i)
      if (Node* found = FindNth(g->GetChild(i), type, n)) return found;
  }
  return nullptr;
}

// Wraps FindNth for the tests. T has to be the class that belongs to the type code, or a base of
// it, since the cast is unchecked. A missing node is reported here but does not stop the test, so
// callers assert before they dereference. When the result is only compared with a getter, a
// missing node still fails the test, even if both sides are null.
template <typename T>
T* Nth(const std::unique_ptr<Node>& root, uint32_t type, int n = 0) {
  Node* node = FindNth(root.get(), type, n);
  EXPECT_NE(node, nullptr) << "no node " << n << " of type " << type;
  return static_cast<T*>(node);
}

// Puts the body under a single root and hands the tree to the caller. Nodes found in it are
// borrowed and live only as long as the returned pointer.
std::unique_ptr<Node> Load(const std::string& body) {
  std::string text = "<xui>" + body + "</xui>";
  std::unique_ptr<Node> root(LoadGameDocument(text.c_str()));
  // EXPECT rather than ASSERT, because a fatal assertion returns without a value and cannot be
  // used in a function that returns one. Callers assert on the root themselves.
  EXPECT_NE(root, nullptr);
  return root;
}

// Runs the game handler's reader for the node over the name, value pairs,
// as the loader does in the pass.
void Read(Node* node, std::initializer_list<const char*> pairs, const IdMap& ids, int pass = 1) {
  std::vector<const char*> list(pairs);
  // The list is flat, name then value, and ends at this null. With no pairs the null is the only
  // entry, which is how the tests express an element without attributes.
  list.push_back(nullptr);
  // Takes the vector's own storage, so the null must be appended first: a later push_back could
  // move the array and leave this pointer dangling.
  AttributeList attributes(list.data(), nullptr);
  IdMap copy = ids;
  GameElementFactory factory;
  // Pass 1, the default, is the finishing pass in which values are stored. Tests hand in 0 to show
  // that the earlier pass leaves the node alone.
  factory.ReadAttributes(nullptr, node, attributes, copy, pass);
}

// One node of each kind a reference may name, under its own id.
struct Targets {
  // The map is filled with the addresses of this object's own members, so a Targets must stay
  // where it was built and outlive each Read that uses its ids. A copy would still point into the
  // original.
  Targets() {
    ids.Add(&texture, "tex");
    ids.Add(&label, "lbl");
    ids.Add(&sfx, "snd");
    ids.Add(&image, "img");
    ids.Add(&button, "btn");
    ids.Add(&score, "score");
    ids.Add(&puzzle, "puzzle");
    ids.Add(&jigsaw, "jigsaw");
    ids.Add(&container, "box");
  }
  Texture texture;
  Label label;
  Sfx sfx;
  Image image;
  Button button;
  Score score;
  JswPuzzle puzzle;
  // This and the plain container below are near misses for the tray's puzzle reference, which
  // accepts neither of them.
  JswGame jigsaw;
  Container container;
  // Declared last and therefore destroyed first, so the map never outlives the nodes it points to.
  IdMap ids;
};

TEST(MatchJigsawElements, EachTagMakesItsClassAndTheEndTagLeavesNothing) {
  struct Case {
    const char* tag;
    uint32_t code;
    // Whether the node must also answer to kTypeContainer; tiles and jigsaw pieces are the two
    // that must not.
    bool container;
  } cases[] = {
      {"tile", kTypeTile, false},          {"matchboard", kTypeMatchBoard, true},
      {"matchgame", kTypeMatchGame, true}, {"jswgame", kTypeJswGame, true},
      {"jswpuzzle", kTypeJswPuzzle, true}, {"jswpiece", kTypeJswPiece, false},
      {"piecelist", kTypePieceList, true},
  };
  GameElementFactory factory;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    // The factory is given the bare tag, while the document further down writes the same tag with
    // its qvx: prefix.
    std::unique_ptr<Node> node(factory.CreateNode(c.tag));
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->GetType(), c.code);
    EXPECT_EQ(node->GetFlags(), kFlagsAll);
    EXPECT_EQ(node->GetParent(), nullptr);
    EXPECT_TRUE(node->IsA(c.code));
    EXPECT_TRUE(node->IsA(kTypeControl));
    EXPECT_EQ(node->IsA(kTypeContainer), c.container);

    // The loader makes and deletes a second node at every end tag: the
    // document holds exactly one element per tag.
    std::string tag = std::string("qvx:") + c.tag;
    // Writes the element twice, once self-closing and once with a separate end tag, so both ways
    // of ending an element are covered.
    std::unique_ptr<Node> root = Load("<" + tag + "/><" + tag + "></" + tag + ">");
    ASSERT_NE(root, nullptr);
    // A named variable is needed because FindNth takes its count by reference. Counting from 0,
    // index 2 asks for a third node, which must not exist.
    int third = 2;
    EXPECT_NE(Nth<Node>(root, c.code, 1), nullptr);
    EXPECT_EQ(FindNth(root.get(), c.code, third), nullptr);
    // Counts the root's children of whatever type, so a leftover node of another class would show
    // up here too.
    EXPECT_EQ(static_cast<Group*>(root.get())->GetChildCount(), 2);
  }
}

TEST(MatchJigsawElements, ConstructionValues) {
  // The objects in this test are built directly, without loader or reader, so each value checked
  // comes from construction alone. Later tests rely on some of them, such as the group of 0 and
  // the pairs count of 0 that an ignored pass must leave in place.
  Tile tile;
  EXPECT_EQ(tile.GetHighlight(), 0);
  EXPECT_FALSE(tile.IsFaceUp());
  EXPECT_FALSE(tile.IsFlipping());
  EXPECT_EQ(tile.GetValue(), 0);
  EXPECT_EQ(tile.GetGroup(), 0);
  EXPECT_EQ(tile.GetImage(), nullptr);

  MatchBoard board;
  EXPECT_EQ(board.GetPairsCount(), 0);
  EXPECT_EQ(board.GetPairsFound(), 0);
  EXPECT_EQ(board.GetTries(), 0);
  EXPECT_EQ(board.GetMatchType(), 0);
  EXPECT_EQ(board.GetScore(), nullptr);
  EXPECT_EQ(board.GetOwner(), nullptr);
  for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(board.GetTexture(i), nullptr) << i;
  for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(board.GetSound(i), nullptr) << i;
  for (int32_t i = 0; i < 12; ++i) EXPECT_EQ(board.GetLabel(i), nullptr) << i;
  EXPECT_EQ(board.GetChildCount(), 0);

  MatchGame game;
  for (int32_t i = 0; i < 20; ++i) {
    EXPECT_EQ(game.GetClue(i), nullptr) << i;
    EXPECT_EQ(game.GetSmallClue(i), nullptr) << i;
  }
  EXPECT_EQ(game.GetOkButton(), nullptr);
  EXPECT_EQ(game.GetCongratulationsLabel(), nullptr);
  EXPECT_EQ(game.GetEndState(), 0);
  EXPECT_EQ(game.GetChosenClue(), 0);
  EXPECT_EQ(game.GetOwner(), nullptr);

  JswPiece piece;
  EXPECT_EQ(piece.GetState(), JswPiece::kStateInTray);
  EXPECT_EQ(piece.GetTargetX(), 0);
  EXPECT_EQ(piece.GetTargetY(), 0);
  EXPECT_EQ(piece.GetTargetW(), 0);
  EXPECT_EQ(piece.GetTargetH(), 0);
  EXPECT_EQ(piece.GetTargetAngle(), 0.0f);
  EXPECT_EQ(piece.GetAngle(), 0.0f);
  EXPECT_EQ(piece.GetSmallPiece(), nullptr);
  EXPECT_EQ(piece.GetLargePiece(), nullptr);
  EXPECT_EQ(piece.GetTray(), nullptr);

  JswPuzzle puzzle;
  EXPECT_EQ(puzzle.GetTx(), 0);
  EXPECT_EQ(puzzle.GetTy(), 0);
  for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(puzzle.GetSound(i), nullptr) << i;

  PieceList tray;
  EXPECT_EQ(tray.GetFirstShown(), 0);
  EXPECT_EQ(tray.GetPuzzle(), nullptr);
  EXPECT_EQ(tray.GetOwner(), nullptr);
}

// ---- Tile

TEST(TileReader, AttributesLandInTheTileWhateverTheOrderOfIds) {
  // The face texture is written after the tile: reading waits for the
  // finishing pass.
  std::unique_ptr<Node> root = Load(
      "<qvx:matchboard><qvx:tile value='7' image='face' group='second'/></qvx:matchboard>"
      "<texture id='face'/>");
  // The tile sits inside a board, so finding it also depends on the search going down into
  // containers.
  ASSERT_NE(root, nullptr);
  Tile* tile = Nth<Tile>(root, kTypeTile);
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(tile->GetValue(), 7);
  EXPECT_EQ(tile->GetImage(), Nth<Texture>(root, kTypeTexture));
  EXPECT_EQ(tile->GetGroup(), 2);
}

TEST(TileReader, GroupOnlyForItsThreeWords) {
  struct Case {
    const char* text;  // null: absent
    int32_t group;     // from 1 before the read
  } cases[] = {
      {"first", 1}, {"second", 2}, {"third", 3},  {"Third", 1}, {"3", 1},
      {"", 1},      {nullptr, 1},  {"first ", 1},
  };
  Targets t;
  for (const Case& c : cases) {
    // An absent attribute has null text, which cannot be streamed as a string, so it gets a label
    // of its own. It is a separate case from an empty value.
    SCOPED_TRACE(c.text ? c.text : "(absent)");
    Tile tile;
    // Starting at 1 separates a group left alone from one reset to 0. "second" and "third" show
    // that a word is stored; the rejected texts show that matching is case sensitive, covers the
    // whole word including a trailing space, and takes no digits.
    tile.SetGroup(1);
    if (c.text)
      Read(&tile, {"group", c.text}, t.ids);
    else
      Read(&tile, {}, t.ids);
    EXPECT_EQ(tile.GetGroup(), c.group);
  }
}

TEST(TileReader, MissingValuesOverwriteAndWrongKindsReadNull) {
  Targets t;
  Tile tile;
  // Both fields are filled first, so the 0 and null after an empty read prove that absent
  // attributes are written over the old contents. The group differs: it keeps its value when
  // absent.
  tile.SetValue(9);
  tile.SetImage(&t.texture);
  Read(&tile, {}, t.ids);
  EXPECT_EQ(tile.GetValue(), 0);
  EXPECT_EQ(tile.GetImage(), nullptr);

  // Set again so that the null below comes from the label being refused as a texture and not from
  // the previous read.
  tile.SetImage(&t.texture);
  Read(&tile, {"value", "12abc", "image", "lbl"}, t.ids);
  // The number is taken from the leading digits and the rest is ignored, so "12abc" gives 12.
  EXPECT_EQ(tile.GetValue(), 12);
  EXPECT_EQ(tile.GetImage(), nullptr);
  Read(&tile, {"value", "99999999999", "image", "nothere"}, t.ids);
  // A number too large for the field is held at INT_MAX instead of wrapping. The id in the same
  // read is not in the map, which also gives null.
  EXPECT_EQ(tile.GetValue(), INT_MAX);
  EXPECT_EQ(tile.GetImage(), nullptr);

  // Only the finishing pass reads.
  Read(&tile, {"value", "4", "image", "tex", "group", "third"}, t.ids, 0);
  // Still INT_MAX from the read before, not 4, so the earlier pass neither stored the new value
  // nor cleared the old one.
  EXPECT_EQ(tile.GetValue(), INT_MAX);
  EXPECT_EQ(tile.GetImage(), nullptr);
  EXPECT_EQ(tile.GetGroup(), 0);
}

TEST(TileSetters, FaceUpIsIgnoredWhenUnchanged) {
  Tile tile;
  tile.SetFaceUp(true);
  EXPECT_TRUE(tile.IsFaceUp());
  // The repeated call must not toggle the tile back; it stays face up.
  tile.SetFaceUp(true);
  EXPECT_TRUE(tile.IsFaceUp());
  tile.SetFaceUp(false);
  EXPECT_FALSE(tile.IsFaceUp());
  tile.SetHighlight(Tile::kHighlightSelected);
  EXPECT_EQ(tile.GetHighlight(), 2);
}

// ---- Match board

// Every reference of a board, each to a distinct node.
const char kBoardDocument[] =
    "<qvx:matchboard pairscount='12' tileback='t0' select='t2' highlight='t1'"
    " sfxtileclicked='s0' sfxtilesmatched='s1' levelwinsfx='s2' type='sametype'"
    " labelindentical='l0' labelsamecolor='l1' labelusedtogether='l3' labelsametype='l2'"
    " labelmiss='l4' labelmatch='l5' labelmatch1='l6' labelmatch2='l7' labelmatch3='l8'"
    " labelend='l9' labelend1='l10' labelend2='l11' score='score'/>"
    "<texture id='t0'/><texture id='t1'/><texture id='t2'/>"
    "<sfx id='s0'/><sfx id='s1'/><sfx id='s2'/>"
    "<label id='l0'/><label id='l1'/><label id='l2'/><label id='l3'/><label id='l4'/>"
    "<label id='l5'/><label id='l6'/><label id='l7'/><label id='l8'/><label id='l9'/>"
    "<label id='l10'/><label id='l11'/>"
    "<qvx:score id='score'/>";

TEST(MatchBoardReader, EveryReferenceLandsInItsSlot) {
  std::unique_ptr<Node> root = Load(kBoardDocument);
  ASSERT_NE(root, nullptr);
  MatchBoard* board = Nth<MatchBoard>(root, kTypeMatchBoard);
  ASSERT_NE(board, nullptr);
  // 12 lies within the accepted range of 1 to 18, so it is stored as written.
  EXPECT_EQ(board->GetPairsCount(), 12);
  EXPECT_EQ(board->GetMatchType(), MatchBoard::kMatchSameType);
  // Texture n and sound n of the document are slot n; label n is slot n.
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    // Slots do not follow the order of the attributes: the tile back is texture 0, the highlight 1
    // and the selection 2, although select is written before highlight. Since each id names a
    // different node, two swapped slots would fail here.
    EXPECT_EQ(board->GetTexture(i), Nth<Texture>(root, kTypeTexture, i));
    EXPECT_EQ(board->GetSound(i), Nth<Sfx>(root, kTypeSfx, i));
  }
  for (int i = 0; i < 12; ++i) {
    SCOPED_TRACE(i);
    // Labels 0 to 3 line up with the match type numbers: identical, same colour, same type, used
    // together. Slot 4 is the miss label, 5 to 8 are the match labels and 9 to 11 the end labels.
    EXPECT_EQ(board->GetLabel(i), Nth<Label>(root, kTypeLabel, i));
  }
  EXPECT_EQ(board->GetScore(), Nth<Score>(root, kTypeScore));
}

TEST(MatchBoardReader, TypeOnlyForItsFourWords) {
  struct Case {
    const char* text;
    int32_t type;  // from 1 before the read
  } cases[] = {
      {"identical", 0}, {"samecolor", 1}, {"sametype", 2}, {"usedtogether", 3},
      {"SameType", 1},  {"2", 1},         {"", 1},         {"identical2", 1},
  };
  Targets t;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    MatchBoard board;
    // Starts from type 1, so a rejected word is seen to keep the old type and not to fall back to
    // 0. Numbers and words with extra characters, such as "2" and "identical2", are rejected.
    board.SetMatchType(MatchBoard::kMatchSameColor);
    Read(&board, {"type", c.text}, t.ids);
    EXPECT_EQ(board.GetMatchType(), c.type);
  }
}

TEST(MatchBoardReader, PairsCountKeepsTheOldValueOutsideOneToEighteen) {
  struct Case {
    const char* text;
    int32_t count;  // from 7 before the read
  } cases[] = {
      {"1", 1}, {"18", 18}, {"5x", 5}, {"0", 7},  {"19", 7},
      {"-3", 7}, {"", 7},   {"x", 7},  {"99999999999", 7},
  };
  Targets t;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    MatchBoard board;
    // 7 is a valid count that none of the texts spells, so finding it afterwards means the read
    // was refused. "5x" still gives 5 from its leading digit, while 0 and 19 lie just outside the
    // two ends of the range.
    board.SetPairsCount(7);
    Read(&board, {"pairscount", c.text}, t.ids);
    EXPECT_EQ(board.GetPairsCount(), c.count);
  }
  MatchBoard board;
  board.SetPairsCount(7);
  Read(&board, {}, t.ids);
  EXPECT_EQ(board.GetPairsCount(), 7);
}

TEST(MatchBoardReader, MissingReferencesOverwriteAndWrongKindsReadNull) {
  Targets t;
  MatchBoard board;
  // Every slot is filled beforehand, so the nulls after the empty read show that each missing
  // reference is stored as null.
  for (int32_t i = 0; i < 3; ++i) board.SetTexture(i, &t.texture);
  for (int32_t i = 0; i < 3; ++i) board.SetSound(i, &t.sfx);
  for (int32_t i = 0; i < 12; ++i) board.SetLabel(i, &t.label);
  board.SetScore(&t.score);
  board.SetMatchType(MatchBoard::kMatchUsedTogether);
  Read(&board, {}, t.ids);
  for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(board.GetTexture(i), nullptr) << i;
  for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(board.GetSound(i), nullptr) << i;
  for (int32_t i = 0; i < 12; ++i) EXPECT_EQ(board.GetLabel(i), nullptr) << i;
  EXPECT_EQ(board.GetScore(), nullptr);
  // The match type is the exception: an absent word leaves it as it was, unlike the references.
  EXPECT_EQ(board.GetMatchType(), MatchBoard::kMatchUsedTogether);

  // Each reference names a node of another kind.
  Read(&board,
       {"tileback", "lbl", "select", "snd", "highlight", "img", "sfxtileclicked", "tex",
        "sfxtilesmatched", "lbl", "levelwinsfx", "score", "labelindentical", "tex",
        "labelmiss", "img", "labelend2", "btn", "score", "lbl"},
       t.ids);
  // The slots were already null before this read, so the check is that no node of a wrong kind was
  // stored in them.
  for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(board.GetTexture(i), nullptr) << i;
  for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(board.GetSound(i), nullptr) << i;
  for (int32_t i = 0; i < 12; ++i) EXPECT_EQ(board.GetLabel(i), nullptr) << i;
  EXPECT_EQ(board.GetScore(), nullptr);

  // Only the finishing pass reads.
  Read(&board, {"tileback", "tex", "score", "score", "pairscount", "3"}, t.ids, 0);
  EXPECT_EQ(board.GetTexture(0), nullptr);
  EXPECT_EQ(board.GetScore(), nullptr);
  // The count was never set on this board, so 0 is its construction value and the "3" of the
  // earlier pass was ignored.
  EXPECT_EQ(board.GetPairsCount(), 0);
}

TEST(MatchBoardSetters, IndicesOutsideTheirRangeChangeNothing) {
  Targets t;
  MatchBoard board;
  // One step past each end, plus the two extremes of the type. For such an index the setter must
  // store nothing and the getter must return null.
  const int32_t outsideThree[] = {-1, 3, INT_MIN, INT_MAX};
  for (int32_t index : outsideThree) {
    SCOPED_TRACE(index);
    board.SetTexture(index, &t.texture);
    board.SetSound(index, &t.sfx);
    EXPECT_EQ(board.GetTexture(index), nullptr);
    EXPECT_EQ(board.GetSound(index), nullptr);
  }
  const int32_t outsideTwelve[] = {-1, 12, INT_MIN, INT_MAX};
  for (int32_t index : outsideTwelve) {
    SCOPED_TRACE(index);
    board.SetLabel(index, &t.label);
    EXPECT_EQ(board.GetLabel(index), nullptr);
  }
  // Looks through the valid slots as well, in case a refused index had landed in one of them.
  for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(board.GetTexture(i), nullptr) << i;
  for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(board.GetSound(i), nullptr) << i;
  for (int32_t i = 0; i < 12; ++i) EXPECT_EQ(board.GetLabel(i), nullptr) << i;
  // 2 and 11 are the last valid indices, so a bound that is one too tight would fail here.
  board.SetTexture(2, &t.texture);
  board.SetLabel(11, &t.label);
  EXPECT_EQ(board.GetTexture(2), &t.texture);
  EXPECT_EQ(board.GetLabel(11), &t.label);
}

// ---- Match game

TEST(MatchGameReader, CluesLabelAndButtonLand) {
  // Uses the first and last clue numbers, and crosses the two images between the normal and small
  // clues, so a mix-up of the two lists or of their ends would be noticed.
  std::unique_ptr<Node> root = Load(
      "<qvx:matchgame clue0='c0' clue19='c19' smlclue0='c19' smlclue7='c0'"
      " congratulationslbl='lbl' okbutton='ok'/>"
      "<image id='c0'/><image id='c19'/><label id='lbl'/><qvx:allbutton id='ok'/>");
  ASSERT_NE(root, nullptr);
  MatchGame* game = Nth<MatchGame>(root, kTypeMatchGame);
  ASSERT_NE(game, nullptr);
  Image* c0 = Nth<Image>(root, kTypeImage, 0);
  Image* c19 = Nth<Image>(root, kTypeImage, 1);
  for (int32_t i = 0; i < 20; ++i) {
    SCOPED_TRACE(i);
    // All twenty slots are checked, so a clue that also landed in a neighbouring slot would be
    // caught.
    EXPECT_EQ(game->GetClue(i), i == 0 ? c0 : i == 19 ? c19 : nullptr);
    EXPECT_EQ(game->GetSmallClue(i), i == 0 ? c19 : i == 7 ? c0 : nullptr);
  }
  EXPECT_EQ(game->GetCongratulationsLabel(), Nth<Label>(root, kTypeLabel));
  // Any element that answers as a button, the game's own buttons too.
  EXPECT_EQ(game->GetOkButton(), Nth<Button>(root, kTypeAllButton));
}

TEST(MatchGameReader, ReferencesOfAnyImageOrButtonAndWrongKindsNull) {
  Targets t;
  // An image class of the game itself, made by the factory, shows that a clue accepts more than
  // the plain Image.
  Image* eyeSpyPicture = static_cast<Image*>(GameElementFactory().CreateNode("eyespyimage"));
  ASSERT_NE(eyeSpyPicture, nullptr);
  // Deletes the factory's node at the end of the test; the id map only refers to it.
  std::unique_ptr<Node> owned(eyeSpyPicture);
  t.ids.Add(eyeSpyPicture, "picture");

  MatchGame game;
  Read(&game, {"clue3", "picture", "smlclue3", "img", "okbutton", "btn"}, t.ids);
  EXPECT_EQ(game.GetClue(3), eyeSpyPicture);
  EXPECT_EQ(game.GetSmallClue(3), &t.image);
  EXPECT_EQ(game.GetOkButton(), &t.button);

  Read(&game,
       {"clue3", "lbl", "smlclue3", "tex", "okbutton", "img", "congratulationslbl", "btn"},
       t.ids);
  // Slot 3 held valid images from the read before, so these nulls show that a wrong kind clears
  // the slot and does not leave the old reference.
  EXPECT_EQ(game.GetClue(3), nullptr);
  EXPECT_EQ(game.GetSmallClue(3), nullptr);
  EXPECT_EQ(game.GetOkButton(), nullptr);
  EXPECT_EQ(game.GetCongratulationsLabel(), nullptr);

  // Missing attributes store null over what was there.
  for (int32_t i = 0; i < 20; ++i) {
    game.SetClue(i, &t.image);
    game.SetSmallClue(i, &t.image);
  }
  game.SetOkButton(&t.button);
  game.SetCongratulationsLabel(&t.label);
  Read(&game, {"clue20", "img", "smlclue-1", "img"}, t.ids, 0);  // pass 0 reads nothing
  EXPECT_EQ(game.GetClue(19), &t.image);
  EXPECT_EQ(game.GetOkButton(), &t.button);
  Read(&game, {"clue20", "img", "smlclue-1", "img"}, t.ids);
  // The numbers 20 and -1 name no slot, so their images must appear nowhere, and the real clue
  // attributes, all missing, read as null.
  for (int32_t i = 0; i < 20; ++i) {
    EXPECT_EQ(game.GetClue(i), nullptr) << i;
    EXPECT_EQ(game.GetSmallClue(i), nullptr) << i;
  }
  EXPECT_EQ(game.GetOkButton(), nullptr);
  EXPECT_EQ(game.GetCongratulationsLabel(), nullptr);
}

TEST(MatchGameSetters, ClueIndicesOutsideTheTwentyChangeNothing) {
  Targets t;
  MatchGame game;
  const int32_t outside[] = {-1, 20, INT_MIN, INT_MAX};
  for (int32_t index : outside) {
    SCOPED_TRACE(index);
    game.SetClue(index, &t.image);
    game.SetSmallClue(index, &t.image);
    EXPECT_EQ(game.GetClue(index), nullptr);
    EXPECT_EQ(game.GetSmallClue(index), nullptr);
  }
  // None of the refused indices may have written into a valid slot of either list.
  for (int32_t i = 0; i < 20; ++i) {
    EXPECT_EQ(game.GetClue(i), nullptr) << i;
    EXPECT_EQ(game.GetSmallClue(i), nullptr) << i;
  }
}

// ---- Jigsaw piece, puzzle and tray

TEST(JigsawReaders, AttributesLandInPiecePuzzleAndTray) {
  // The tray comes before the puzzle it names, and the textures and sound come last, so these
  // references point forward and depend on the finishing pass.
  std::unique_ptr<Node> root = Load(
      "<qvx:jswgame>"
      "<qvx:piecelist puzzle='board'/>"
      "<qvx:jswpuzzle id='board' sfxtilesmatched='placed' tx='201' ty='-35'>"
      "<qvx:jswpiece targetx='10' targety='20' targetw='30' targeth='40' targetangle='90'"
      " smallpiece='small' largepiece='large'/>"
      "</qvx:jswpuzzle>"
      "</qvx:jswgame>"
      "<texture id='small'/><texture id='large'/><sfx id='placed'/>");
  ASSERT_NE(root, nullptr);
  JswPiece* piece = Nth<JswPiece>(root, kTypeJswPiece);
  JswPuzzle* puzzle = Nth<JswPuzzle>(root, kTypeJswPuzzle);
  PieceList* tray = Nth<PieceList>(root, kTypePieceList);
  ASSERT_NE(piece, nullptr);
  ASSERT_NE(puzzle, nullptr);
  ASSERT_NE(tray, nullptr);

  EXPECT_EQ(piece->GetTargetX(), 10);
  EXPECT_EQ(piece->GetTargetY(), 20);
  EXPECT_EQ(piece->GetTargetW(), 30);
  EXPECT_EQ(piece->GetTargetH(), 40);
  EXPECT_EQ(piece->GetTargetAngle(), 90.0f);
  EXPECT_EQ(piece->GetSmallPiece(), Nth<Texture>(root, kTypeTexture, 0));
  EXPECT_EQ(piece->GetLargePiece(), Nth<Texture>(root, kTypeTexture, 1));
  EXPECT_EQ(piece->GetAngle(), 0.0f);  // not read

  EXPECT_EQ(puzzle->GetTx(), 201);
  EXPECT_EQ(puzzle->GetTy(), -35);
  // The puzzle's one sound attribute fills slot 1; slots 0 and 2 stay null after a read.
  EXPECT_EQ(puzzle->GetSound(0), nullptr);
  EXPECT_EQ(puzzle->GetSound(1), Nth<Sfx>(root, kTypeSfx));
  EXPECT_EQ(puzzle->GetSound(2), nullptr);

  EXPECT_EQ(tray->GetPuzzle(), puzzle);
}

TEST(JigsawReaders, TargetAngleIsAFraction) {
  struct Case {
    const char* text;
    float angle;
  } cases[] = {
      {"270", 270.0f}, {"-90", -90.0f}, {"45.5", 45.5f}, {"1e2", 100.0f},
      {"", 0.0f},      {"abc", 0.0f},   {"nan", 0.0f},   {"1e99", 0.0f},
  };
  Targets t;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    JswPiece piece;
    // Starts from 180, so the 0 expected for empty, unreadable, nan and out of range text proves
    // that the angle is overwritten and not kept. The other expected angles are exactly
    // representable as floats, so plain equality works.
    piece.SetTargetAngle(180.0f);
    Read(&piece, {"targetangle", c.text}, t.ids);
    EXPECT_EQ(piece.GetTargetAngle(), c.angle);
  }
}

TEST(JigsawReaders, MissingValuesOverwriteAndWrongKindsReadNull) {
  Targets t;
  JswPiece piece;
  // Sets x, y, width and height in one call. All three objects are filled up front so that the
  // next two rounds can tell values left alone from values cleared.
  piece.SetTarget(1, 2, 3, 4);
  piece.SetTargetAngle(90.0f);
  piece.SetSmallPiece(&t.texture);
  piece.SetLargePiece(&t.texture);
  JswPuzzle puzzle;
  puzzle.SetSound(1, &t.sfx);
  puzzle.SetTx(5);
  puzzle.SetTy(6);
  PieceList tray;
  tray.SetPuzzle(&t.puzzle);

  // Only the finishing pass reads.
  Read(&piece, {}, t.ids, 0);
  Read(&puzzle, {}, t.ids, 0);
  Read(&tray, {}, t.ids, 0);
  EXPECT_EQ(piece.GetTargetX(), 1);
  EXPECT_EQ(piece.GetSmallPiece(), &t.texture);
  EXPECT_EQ(puzzle.GetTx(), 5);
  EXPECT_EQ(tray.GetPuzzle(), &t.puzzle);

  // The same empty attributes, now in the finishing pass, reset every number to 0 and every
  // reference to null.
  Read(&piece, {}, t.ids);
  Read(&puzzle, {}, t.ids);
  Read(&tray, {}, t.ids);
  EXPECT_EQ(piece.GetTargetX(), 0);
  EXPECT_EQ(piece.GetTargetY(), 0);
  EXPECT_EQ(piece.GetTargetW(), 0);
  EXPECT_EQ(piece.GetTargetH(), 0);
  EXPECT_EQ(piece.GetTargetAngle(), 0.0f);
  EXPECT_EQ(piece.GetSmallPiece(), nullptr);
  EXPECT_EQ(piece.GetLargePiece(), nullptr);
  EXPECT_EQ(puzzle.GetSound(1), nullptr);
  EXPECT_EQ(puzzle.GetTx(), 0);
  EXPECT_EQ(puzzle.GetTy(), 0);
  EXPECT_EQ(tray.GetPuzzle(), nullptr);

  Read(&piece, {"smallpiece", "lbl", "largepiece", "img"}, t.ids);
  Read(&puzzle, {"sfxtilesmatched", "tex"}, t.ids);
  EXPECT_EQ(piece.GetSmallPiece(), nullptr);
  EXPECT_EQ(piece.GetLargePiece(), nullptr);
  EXPECT_EQ(puzzle.GetSound(1), nullptr);

  // The tray's puzzle must be a jigsaw board, not any container.
  const char* notBoards[] = {"jigsaw", "box", "score", "nothere", ""};
  for (const char* id : notBoards) {
    SCOPED_TRACE(id);
    // Restored before each id, because the previous round leaves null behind and a refused
    // reference has to be seen clearing a valid one.
    tray.SetPuzzle(&t.puzzle);
    Read(&tray, {"puzzle", id}, t.ids);
    EXPECT_EQ(tray.GetPuzzle(), nullptr);
  }
  // The first word is the attribute and the second the id in the map. The tray holds null at this
  // point, so the reference found afterwards was stored by this read.
  Read(&tray, {"puzzle", "puzzle"}, t.ids);
  EXPECT_EQ(tray.GetPuzzle(), &t.puzzle);
}

TEST(JswPuzzleSetters, SoundIndicesOutsideZeroToTwoChangeNothing) {
  Targets t;
  JswPuzzle puzzle;
  const int32_t outside[] = {-1, 3, INT_MIN, INT_MAX};
  for (int32_t index : outside) {
    SCOPED_TRACE(index);
    puzzle.SetSound(index, &t.sfx);
    EXPECT_EQ(puzzle.GetSound(index), nullptr);
    // Nothing is checked after this call; playing an index outside the range only has to return
    // without harm.
    puzzle.PlaySound(index);
  }
  for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(puzzle.GetSound(i), nullptr) << i;
  // The last valid slot still accepts a sound, which fixes the upper bound at 2.
  puzzle.SetSound(2, &t.sfx);
  EXPECT_EQ(puzzle.GetSound(2), &t.sfx);
}

}  // namespace
