/*
 * Checks how markup text becomes a tree of nodes with a map from ids to nodes. For each element
 * the loader splits the tag into prefix and name, and the handler registered for that prefix makes
 * the node. Attributes are read in pass 0 while the tree grows, and again in pass 1, parents
 * first, once every id is known. Most tests read the outcome from a log the handlers write and
 * from the id map, whose pointers are good only while the returned tree lives. A load that fails
 * answers null and leaves the map empty.
 */
#include "framework/xui/XuiLoader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "driver/ResourceSource.h"
#include "framework/core/Container.h"
#include "framework/core/Control.h"
#include "framework/core/Document.h"
#include "framework/core/Group.h"
#include "framework/core/Resource.h"
#include "framework/xui/StringTable.h"

namespace {

// Makes the framework's node classes for a few plain tags and records every
// reader call as "prefix|pass|tag|id|parent id|ref" where ref tells whether
// the "ref" attribute named a known id.
class RecordingHandler : public TagHandler {
 public:
  RecordingHandler(const std::string& prefix, const std::string& base,
                   std::vector<std::string>* log, int* deleted = nullptr)
      : TagHandler(prefix, base), log_(log), deleted_(deleted) {}
  ~RecordingHandler() override {
    // Counts through a pointer to the test's own variable, since the handler itself is gone when
    // the count is read.
    if (deleted_ != nullptr) ++*deleted_;
  }

  // A name that is not listed answers null, and the element then makes no node and enters no id.
  Node* CreateNode(const char* name) override {
    std::string tag = name;
    if (tag == "xui") return new Document();
    if (tag == "container") return new Container();
    if (tag == "dialog") return new Container(kTypeDialog);
    if (tag == "group") return new Group();
    if (tag == "control" || tag == "thing") return new Control();
    if (tag == "texture") return new Resource(kTypeTexture);
    return nullptr;
  }

  // An entry such as |0|a|c means an empty prefix, pass 0, id a and parent c. A dash stands for a
  // missing id and none for a missing parent. An element with a ref attribute gets one more field,
  // found or missing, which shows whether that id is in the map during this pass.
  void ReadAttributes(Node* parent, Node* node, const AttributeList& attributes, IdMap& ids,
                      int pass) override {
    // Handlers made without a log stay silent, for tests that look only at the tree or at handler
    // lifetime.
    if (log_ == nullptr) return;
    std::string entry = GetPrefix() + "|" + std::to_string(pass) + "|" +
                        attributes.GetValue("id", "-") + "|";
    entry += parent == nullptr ? "none" : FindIdOf(parent, ids);
    if (attributes.Has("ref")) {
      entry += ids.Find(attributes.GetValue("ref", "")) != nullptr ? "|found" : "|missing";
    }
    (void)node;
    log_->push_back(entry);
  }

  uint32_t TypeOfTag(const char*, const char* name) override {
    return std::string(name) == "container" ? uint32_t{kTypeContainer} : 0u;
  }

 private:
  // The parent's id, found by asking every id the map was given so far.
  std::string FindIdOf(Node* parent, IdMap& ids) {
    // Only these ids are tried, so a parent with another id, or with none, is logged as a question
    // mark. A test that expects a parent's name in the log must use an id from this list.
    static const char* const known[] = {"doc", "c", "c2", "g", "a", "b", "d", "inner"};
    for (const char* id : known) {
      // Find answers null for an unknown id, and this method is called only with a parent that is
      // not null, so an absent id cannot match by accident.
      if (ids.Find(id) == parent) return id;
    }
    return "?";
  }

  std::vector<std::string>* log_;
  int* deleted_;
};

class XuiLoaderTest : public ::testing::Test {
 protected:
  XuiLoaderTest() {
    // The loader deletes its registered handlers, so the fixture keeps no pointer to this one.
    loader_.RegisterHandler(new RecordingHandler("", "", &log_));
  }
  // The caller owns the tree. Keep the result in a variable while using Find, because the id map
  // points into it.
  std::unique_ptr<Node> Load(const std::string& text) {
    return std::unique_ptr<Node>(loader_.LoadBuffer(text.data(), text.size()));
  }
  template <typename T>
  T* Find(const char* id) {
    // The cast checks nothing at run time, so T must fit the element the id was given to. An
    // unknown id gives null.
    return static_cast<T*>(loader_.GetIdMap().Find(id));
  }

  XuiLoader loader_;
  std::vector<std::string> log_;
};

TEST_F(XuiLoaderTest, RootAloneGivesAnEmptyDocument) {
  std::unique_ptr<Node> root = Load("<xui id=\"doc\"/>");
  ASSERT_NE(root, nullptr);
  ASSERT_TRUE(root->IsA(kTypeDocument));
  EXPECT_EQ(static_cast<Document*>(root.get())->GetChildCount(), 0);
  EXPECT_EQ(root->GetParent(), nullptr);
  EXPECT_EQ(log_, (std::vector<std::string>{"|0|doc|none", "|1|doc|none"}));
}

// An element joins the nearest enclosing node that can hold it. The wrap element makes no node, so
// a joins c; b is written inside a, but a plain control holds no children, so b joins c as well.
// The child order follows the text.
TEST_F(XuiLoaderTest, ElementsAttachToTheNearestContainerOrGroup) {
  std::unique_ptr<Node> root = Load(
      "<xui id=\"doc\">"
      "<container id=\"c\">"
      "<other:wrap><control id=\"a\"><control id=\"b\"/></control></other:wrap>"
      "<texture id=\"t\"/><group id=\"g\"><control id=\"d\"/></group>"
      "</container>"
      "<control id=\"e\"/>"
      "</xui>");
  ASSERT_NE(root, nullptr);
  Document* document = static_cast<Document*>(root.get());
  Container* c = Find<Container>("c");
  ASSERT_EQ(document->GetChildCount(), 2);
  EXPECT_EQ(document->GetChild(0), c);
  EXPECT_EQ(document->GetChild(1), Find<Node>("e"));
  // Controls, even those written inside another control, join the container.
  ASSERT_EQ(c->GetChildCount(), 2);
  EXPECT_EQ(c->GetChild(0), Find<Node>("a"));
  EXPECT_EQ(c->GetChild(1), Find<Node>("b"));
  // A resource or a group under a container is in no child list, yet its
  // parent is set; its members still join it.
  Node* texture = Find<Node>("t");
  Group* group = Find<Group>("g");
  EXPECT_EQ(texture->GetParent(), c);
  EXPECT_EQ(group->GetParent(), c);
  EXPECT_EQ(c->GetChildIndex(static_cast<Control*>(Find<Node>("d"))), -1);
  ASSERT_EQ(group->GetChildCount(), 1);
  EXPECT_EQ(group->GetChild(0), Find<Node>("d"));
}

// The second pass walks down through child lists. The texture t and the group g are in no child
// list of c, so they get pass 0 only, and d is left out with its group although the group lists
// it. In pass 1 doc comes before c, and c before a.
TEST_F(XuiLoaderTest, FinishingPassSkipsNodesInNoChildListAndRunsParentsFirst) {
  std::unique_ptr<Node> root = Load(
      "<xui id=\"doc\"><container id=\"c\"><control id=\"a\"/><texture id=\"t\"/>"
      "<group id=\"g\"><control id=\"d\"/></group></container><control id=\"b\"/></xui>");
  ASSERT_NE(root, nullptr);
  const std::vector<std::string> expected = {
      "|0|doc|none", "|0|c|doc", "|0|a|c",   "|0|t|c",   "|0|g|c",  "|0|d|g",
      "|0|b|doc",    "|1|doc|none", "|1|c|doc", "|1|a|c", "|1|b|doc",
  };
  EXPECT_EQ(log_, expected);
}

// In pass 0 the element a refers to b before b exists, so it logs missing, while b already finds
// a. In pass 1 both are in the map. A handler that needs another node by id has to look it up in
// pass 1. The root has no id here, hence the question mark.
TEST_F(XuiLoaderTest, ForwardReferencesResolveOnlyInTheFinishingPass) {
  std::unique_ptr<Node> root =
      Load("<xui><control id=\"a\" ref=\"b\"/><control id=\"b\" ref=\"a\"/></xui>");
  ASSERT_NE(root, nullptr);
  const std::vector<std::string> expected = {
      "|0|-|none", "|0|a|?|missing", "|0|b|?|found",
      "|1|-|none", "|1|a|?|found",   "|1|b|?|found",
  };
  EXPECT_EQ(log_, expected);
}

TEST_F(XuiLoaderTest, LaterOfTwoEqualIdsWins) {
  std::unique_ptr<Node> root = Load("<xui><control id=\"a\" x=\"1\"/><control id=\"a\" x=\"2\"/></xui>");
  ASSERT_NE(root, nullptr);
  Node* found = loader_.GetIdMap().Find("a");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(static_cast<Control*>(found)->GetStoredBounds().x, 2);
  EXPECT_EQ(found, static_cast<Document*>(root.get())->GetChild(1));
}

// The values are traverse 1, update 2, render 4 and events 8, so "render events" gives 12. A word
// ends at a blank or after ten characters, while commas are skipped only between words. So
// "traverse," keeps its comma and is unknown, and in "update, ,render" only render counts. Ten x
// followed by render is read as two pieces, the second of them known, but renderrender splits into
// renderrend and er.
TEST(XuiLoaderFlags, WordsAreReadInBoundedPiecesSeparatedByBlanksAndCommas) {
  struct Case {
    const char* value;
    uint32_t flags;
  } cases[] = {
      {"render events", 12},
      {"render,events", 0},
      {"render , events", 12},
      {"", 0},
      {"  traverse\tupdate\nrender  events ", 15},
      {"update, ,render", 4},
      {"RENDER", 0},
      {"xxxxxxxxxxrender", 4},
      {"renderrender", 0},
      {"traverse,", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(XuiLoader::ParseFlags(c.value), c.flags);
  }
  // 100000 letters are read as 10000 unknown pieces of ten, and the word after the blank is still
  // recognised.
  std::string longWord(100000, 'e');
  EXPECT_EQ(XuiLoader::ParseFlags((longWord + " events").c_str()), 8u);
  EXPECT_EQ(XuiLoader::ParseFlags(nullptr), 0u);
}

// Without the attribute a control keeps its default of 15, all four flags. An empty attribute
// counts as present and clears them all. Resources read the attribute too, not only controls.
TEST_F(XuiLoaderTest, FlagsReplaceTheWordOnlyWhenPresent) {
  std::unique_ptr<Node> root = Load(
      "<xui><control id=\"a\" flags=\"render events\"/><control id=\"b\"/>"
      "<control id=\"d\" flags=\"\"/><texture id=\"t\" flags=\"update\"/></xui>");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(Find<Node>("a")->GetFlags(), 12u);
  EXPECT_EQ(Find<Node>("b")->GetFlags(), 15u);
  EXPECT_EQ(Find<Node>("d")->GetFlags(), 0u);
  EXPECT_EQ(Find<Node>("t")->GetFlags(), 2u);
}

// Container c has no sides given, so it grows around its children: the first reaches 30 by 30, the
// second 60 by 100, which makes 60 by 100. In c2 only x and h are fixed; its width becomes 5 + 40
// = 45, while the given height of 30 stands although the child is 50 high. A width that is no
// number, such as abc, is read as 0.
TEST_F(XuiLoaderTest, BoundsClipAndAutomaticSides) {
  std::unique_ptr<Node> root = Load(
      "<xui>"
      "<container id=\"c\"><control x=\"10\" y=\"10\" w=\"20\" h=\"20\"/>"
      "<control x=\"50\" w=\"10\" h=\"100\"/></container>"
      "<container id=\"c2\" x=\"200\" w=\"\" h=\"30\"><control x=\"5\" w=\"40\" h=\"50\"/></container>"
      "<control id=\"a\" y=\"7\" w=\"abc\" clip=\"True\"/>"
      "<control id=\"b\" clip=\"true\"/><control id=\"d\"/>"
      "</xui>");
  ASSERT_NE(root, nullptr);
  Rect bounds;
  Find<Container>("c")->GetBounds(bounds, false);
  EXPECT_EQ(bounds, Rect(0, 0, 60, 100));
  Container* c2 = Find<Container>("c2");
  // Sides are numbered x, y, width, height, and 1 marks an automatic one.
  EXPECT_EQ(c2->GetAutoSide(0), 0u);
  EXPECT_EQ(c2->GetAutoSide(1), 1u);
  EXPECT_EQ(c2->GetAutoSide(2), 1u) << "a side given empty is automatic";
  EXPECT_EQ(c2->GetAutoSide(3), 0u);
  c2->GetBounds(bounds, false);
  EXPECT_EQ(bounds, Rect(200, 0, 45, 30));
  Control* a = Find<Control>("a");
  EXPECT_EQ(a->GetStoredBounds(), Rect(0, 7, 0, 0));
  EXPECT_FALSE(a->GetClip()) << "only the exact text true turns clipping on";
  EXPECT_TRUE(Find<Control>("b")->GetClip());
  EXPECT_TRUE(Find<Control>("d")->GetClip());
}

// Controls clip by default, so the attribute's effect shows only on one whose handler switched
// clipping off. The attribute is applied after CreateNode, and its absence leaves the handler's
// choice alone.
TEST_F(XuiLoaderTest, ClipTrueTurnsClippingOnForADefaultOffControl) {
  class ClipOffHandler : public RecordingHandler {
   public:
    ClipOffHandler() : RecordingHandler("off", "", nullptr) {}
    Node* CreateNode(const char* name) override {
      Node* node = RecordingHandler::CreateNode(name);
      if (node != nullptr && node->IsA(kTypeControl)) static_cast<Control*>(node)->SetClip(false);
      return node;
    }
  };
  loader_.RegisterHandler(new ClipOffHandler());
  std::unique_ptr<Node> root =
      Load("<xui><off:control id=\"a\" clip=\"true\"/><off:control id=\"b\"/></xui>");
  ASSERT_NE(root, nullptr);
  EXPECT_TRUE(Find<Control>("a")->GetClip());
  EXPECT_FALSE(Find<Control>("b")->GetClip());
}

// The qvx handler names the empty prefix as its base, so each pass calls the base handler first
// and then qvx for the same node. A derived handler can therefore override what its base has set.
// The root belongs to the empty prefix and is read once in each pass.
TEST_F(XuiLoaderTest, BaseHandlerReadsBeforeTheGameHandler) {
  loader_.RegisterHandler(new RecordingHandler("qvx", "", &log_));
  std::unique_ptr<Node> root = Load("<xui id=\"doc\"><qvx:thing id=\"a\"/></xui>");
  ASSERT_NE(root, nullptr);
  const std::vector<std::string> expected = {
      "|0|doc|none", "|0|a|doc", "qvx|0|a|doc", "|1|doc|none", "|1|a|doc", "qvx|1|a|doc",
  };
  EXPECT_EQ(log_, expected);
}

// Only the first colon separates, so a:b:control asks handler a for a tag named b:control. That
// handler makes no node for it, and the id x never enters the map. The second element has the
// plain name control and is made.
TEST_F(XuiLoaderTest, TagSplitsAtItsFirstColon) {
  std::string prefix;
  std::string name;
  XuiLoader::SplitTag("a:b:c", &prefix, &name);
  EXPECT_EQ(prefix, "a");
  EXPECT_EQ(name, "b:c");
  XuiLoader::SplitTag("plain", &prefix, &name);
  EXPECT_EQ(prefix, "");
  EXPECT_EQ(name, "plain");
  loader_.RegisterHandler(new RecordingHandler("a", "", &log_));
  std::unique_ptr<Node> root = Load("<xui><a:b:control id=\"x\"/><a:control id=\"y\"/></xui>");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(loader_.GetIdMap().Find("x"), nullptr);
  EXPECT_NE(loader_.GetIdMap().Find("y"), nullptr);
}

// Registering a second handler under a prefix deletes the first, so the count is 1. Registering
// the same object twice must not delete it, or the loader would hold a dead pointer.
// UnregisterHandler gives kept back to the caller, so the loader's end deletes only the remaining
// handler, making 2, and the explicit delete makes 3.
TEST(XuiLoaderHandlers, ReplacedHandlersAreDeletedUnregisteredOnesAreNot) {
  int deleted = 0;
  RecordingHandler* kept = new RecordingHandler("qvx", "", nullptr, &deleted);
  {
    XuiLoader loader;
    loader.RegisterHandler(new RecordingHandler("", "", nullptr, &deleted));
    loader.RegisterHandler(new RecordingHandler("", "", nullptr, &deleted));
    EXPECT_EQ(deleted, 1);
    loader.RegisterHandler(kept);
    loader.RegisterHandler(kept);
    EXPECT_EQ(deleted, 1);
    ASSERT_EQ(loader.GetHandlerCount(), 2);
    EXPECT_EQ(loader.GetHandlerPrefixAt(0), "");
    EXPECT_EQ(loader.GetHandlerPrefixAt(1), "qvx");
    EXPECT_EQ(loader.GetHandlerAt(1), kept);
    // An index outside the range answers null or an empty prefix instead of failing.
    EXPECT_EQ(loader.GetHandlerAt(2), nullptr);
    EXPECT_EQ(loader.GetHandlerPrefixAt(-1), "");
    EXPECT_EQ(loader.FindHandler("qvx"), kept);
    EXPECT_EQ(loader.GetBasePrefixOf("qvx"), "");
    loader.UnregisterHandler(kept);
    EXPECT_EQ(loader.FindHandler("qvx"), nullptr);
    EXPECT_EQ(loader.GetHandlerCount(), 1);
  }
  EXPECT_EQ(deleted, 2);
  delete kept;
  EXPECT_EQ(deleted, 3);
}

// Several of these fail only after nodes were made and ids entered, for instance at a wrong end
// tag or at junk after the root. The loader then has to discard the nodes and empty the map. The
// root must be an xui element: a container or group around one fails as well.
TEST_F(XuiLoaderTest, MalformedDocumentsFailAndLeaveNoIds) {
  // One mebibyte, 1048576 characters, in a single attribute of a document that then breaks at its
  // end tag.
  const std::string huge(1 << 20, 'v');
  const std::string cases[] = {
      "",
      "<xui><container id=\"c\"><control id=\"a\"/>",
      "<container id=\"c\"><control id=\"a\"/></container>",
      "<group id=\"g\"><xui id=\"inner\"><control id=\"a\"/></xui></group>",
      "<container id=\"c\"><xui id=\"inner\"><texture id=\"t\"/></xui></container>",
      "<xui><control id=\"a\" caption=\"caf\xc3\"/></xui>",
      "<xui><control id=\"a\"/></xui><xui/>",
      "<xui><control id=\"a\"/></xui>junk",
      "<xui><control id=\"a\" caption=\"" + huge + "\"></xui>",
      "<xui><control id=\"a\" x=\"1\" x=\"2\"/></xui>",
      "<xui><texture id=\"t\"/><dialog id=\"d\"><texture id=\"u\"/></dialog></xui2>",
  };
  for (const std::string& text : cases) {
    // Cut to 80 characters so that a failure does not print the huge attribute.
    SCOPED_TRACE(text.substr(0, 80));
    EXPECT_EQ(Load(text), nullptr);
    EXPECT_EQ(loader_.GetIdMap().GetCount(), 0u) << "no id may point at a deleted node";
  }
}

// The document and the control add two levels, so 254 gives 256 nested elements, which load, and
// 255 gives 257, which do not. The level added in the second case is an a:unknown element, as 254
// % 3 is 2, so elements without a node count towards the limit too.
TEST_F(XuiLoaderTest, NestingBeyondTheLimitFailsInsteadOfExhaustingTheStack) {
  struct Case {
    int levels;
    bool loads;
  } cases[] = {{254, true}, {255, false}, {100000, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.levels);
    // Between the document and the control: containers, groups and
    // elements no handler makes.
    static const char* const tags[] = {"container", "group", "a:unknown"};
    std::string open, close;
    for (int i = 0; i < c.levels; ++i) open += std::string("<") + tags[i % 3] + ">";
    // Runs backwards so that each end tag matches its start tag; otherwise the load would fail for
    // the wrong reason.
    for (int i = c.levels - 1; i >= 0; --i) close += std::string("</") + tags[i % 3] + ">";
    // The id differs for each case, so finding it shows that this very load entered it.
    const std::string id = "a" + std::to_string(c.levels);
    std::unique_ptr<Node> root =
        Load("<xui>" + open + "<control id=\"" + id + "\"/>" + close + "</xui>");
    EXPECT_EQ(root != nullptr, c.loads);
    EXPECT_EQ(loader_.GetIdMap().Find(id.c_str()) != nullptr, c.loads);
  }
}

// Size alone is no error. The flags text is a megabyte of letters without a known word, so it
// gives 0 rather than the default.
TEST_F(XuiLoaderTest, HugeAttributeValueLoads) {
  const std::string huge(1 << 20, 'v');
  std::unique_ptr<Node> root =
      Load("<xui><control id=\"a\" flags=\"" + huge + "\" caption=\"" + huge + "\"/></xui>");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(Find<Node>("a")->GetFlags(), 0u);
}

TEST_F(XuiLoaderTest, DialogsAndResourcesInsideContainersDieWithTheTree) {
  // A dialog is a container but no control, so it is in no child list; its
  // own children and the resources beside it are still freed with the tree.
  std::unique_ptr<Node> root = Load(
      "<xui><container id=\"c\"><dialog id=\"d\"><control id=\"a\"/><texture/></dialog>"
      "<texture id=\"t\"/></container></xui>");
  ASSERT_NE(root, nullptr);
  Container* c = Find<Container>("c");
  // The dialog and the texture both have c as parent, yet the child list stays empty, so freeing
  // them cannot rely on that list alone.
  EXPECT_EQ(c->GetChildCount(), 0);
  EXPECT_EQ(Find<Node>("d")->GetParent(), c);
  EXPECT_EQ(Find<Node>("a")->GetParent(), Find<Node>("d"));
}

// The loader resolves @ keys before it uses a value itself, the id included, so the control is
// found as named and not under its key. The table is set before loading, because attributes are
// read during the load.
TEST_F(XuiLoaderTest, StringTableKeysReachTheLoadersAttributes) {
  StringTable table;
  table.Set("IDS_X", "42");
  table.Set("IDS_ID", "named");
  loader_.SetStringTable(&table);
  std::unique_ptr<Node> root = Load("<xui><control id=\"@IDS_ID\" x=\"@IDS_X\"/></xui>");
  ASSERT_NE(root, nullptr);
  Control* control = Find<Control>("named");
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(control->GetStoredBounds().x, 42);
}

TEST(XuiLoaderFile, LoadsThroughTheFileSourcesAndRefusesEmptyNames) {
  AddDirectorySource("xuitest");
  SetCurrentSource("xuitest");
  {
    FILE* file = std::fopen("xl_doc.xui", "wb");
    ASSERT_NE(file, nullptr);
    // The new-line after the root element is allowed, unlike the junk in the malformed cases.
    std::fputs("<xui><control id=\"a\"/></xui>\n", file);
    std::fclose(file);
  }
  XuiLoader loader;
  loader.RegisterHandler(new RecordingHandler("", "", nullptr));
  std::unique_ptr<Node> root(loader.Load("xl_doc.xui"));
  EXPECT_NE(root, nullptr);
  EXPECT_EQ(loader.Load("xl_missing.xui"), nullptr);
  EXPECT_EQ(loader.Load(""), nullptr);
  EXPECT_EQ(loader.Load(nullptr), nullptr);
  std::remove("xl_doc.xui");
  RemoveSource("xuitest");
}

}  // namespace

// A reference to an id the document does not hold counts as a miss; an
// absent or empty reference does not.
TEST(IdMapMisses, OnlyNamedReferencesThatFindNothingCount) {
  // Each failed lookup counts, even for the same id, so asking twice for gone gives 2. Null and
  // empty names answer null without counting, which lets callers pass an optional attribute
  // straight through.
  IdMap ids;
  Control control;
  ids.Add(&control, "here");
  EXPECT_EQ(ids.Find("here"), &control);
  EXPECT_EQ(ids.Find(""), nullptr);
  EXPECT_EQ(ids.Find(nullptr), nullptr);
  EXPECT_EQ(ids.GetMissCount(), 0);
  EXPECT_EQ(ids.Find("gone"), nullptr);
  EXPECT_EQ(ids.Find("gone"), nullptr);
  EXPECT_EQ(ids.GetMissCount(), 2);
}
