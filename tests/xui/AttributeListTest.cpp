/*
 * Checks a list of name and value pairs built from a null-ended array, where lookup by name and
 * lookup by index follow different rules. By name, a value that starts with @ gives way to its
 * string table entry if the list has a table holding that key; by index the raw text comes back.
 * The table is passed as a pointer and filled before the lookups. Copies must outlive the arrays
 * and lists they came from.
 */
#include "framework/xui/AttributeList.h"

#include <gtest/gtest.h>

#include "framework/xui/StringTable.h"

namespace {

// Names and values alternate, so ten strings make five pairs and the closing null ends the list.
// In note the @ is not the first character, and id has an empty value, which is not the same as an
// absent name.
const char* kPairs[] = {"caption", "@IDS_HELLO", "tip", "@IDS_MISSING", "note", "a@IDS_HELLO",
                        "x", "12", "id", "", nullptr};

TEST(AttributeListValue, AtKeysResolveThroughTheTableOnly) {
  StringTable table;
  table.Set("IDS_HELLO", "Hello");
  AttributeList withTable(kPairs, &table);
  AttributeList without(kPairs, nullptr);
  struct Case {
    const AttributeList* list;
    const char* name;
    const char* expected;
  } cases[] = {
      {&withTable, "caption", "Hello"},
      {&withTable, "tip", "@IDS_MISSING"},
      {&withTable, "note", "a@IDS_HELLO"},
      {&withTable, "x", "12"},
      {&withTable, "id", ""},
      {&without, "caption", "@IDS_HELLO"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_STREQ(c.list->GetValue(c.name, nullptr), c.expected);
  }
}

// EXPECT_EQ on two char pointers compares addresses, not text, so it proves that the fallback
// comes back uncopied.
TEST(AttributeListValue, AbsentNameAnswersTheFallbackPointerItself) {
  AttributeList list(kPairs, nullptr);
  const char* fallback = "fallback";
  EXPECT_EQ(list.GetValue("absent", fallback), fallback);
  EXPECT_EQ(list.GetValue("absent", nullptr), nullptr);
  EXPECT_EQ(AttributeList().GetValue("x", fallback), fallback);
}

TEST(AttributeListValue, FirstOfRepeatedNamesWins) {
  const char* pairs[] = {"w", "1", "w", "2", nullptr};
  AttributeList list(pairs, nullptr);
  EXPECT_STREQ(list.GetValue("w", nullptr), "1");
}

TEST(AttributeListIndex, OutOfRangeIndicesAnswerTheFallback) {
  AttributeList list(kPairs, nullptr);
  ASSERT_EQ(list.GetCount(), 5);
  EXPECT_STREQ(list.GetNameAt(0, nullptr), "caption");
  EXPECT_STREQ(list.GetValueAt(0, nullptr), "@IDS_HELLO") << "no resolution by index";
  EXPECT_STREQ(list.GetNameAt(4, nullptr), "id");
  EXPECT_STREQ(list.GetNameAt(-1, "d"), "d");
  EXPECT_STREQ(list.GetValueAt(5, "d"), "d");
}

TEST(AttributeListHas, IsCaseSensitive) {
  const char* pairs[] = {"Clip", "true", nullptr};
  AttributeList list(pairs, nullptr);
  EXPECT_TRUE(list.Has("Clip"));
  EXPECT_FALSE(list.Has("clip"));
}

TEST(AttributeListCopy, CopiesAreDeepAndKeepTheTable) {
  StringTable table;
  table.Set("IDS_HELLO", "Hello");
  AttributeList copy;
  {
    char name[] = "caption";
    char value[] = "@IDS_HELLO";
    const char* pairs[] = {name, value, nullptr};
    AttributeList original(pairs, &table);
    // A list that kept pointers into this array would now hold a name spelled Xaption.
    name[0] = 'X';
    AttributeList constructed(original);
    copy = constructed;
    // Assigning through a reference to itself must not release the text before it is copied.
    AttributeList& same = copy;
    copy = same;
  }
  EXPECT_EQ(copy.GetCount(), 1);
  EXPECT_STREQ(copy.GetValue("caption", nullptr), "Hello");
  AttributeList empty;
  copy = empty;
  EXPECT_EQ(copy.GetCount(), 0);
  EXPECT_FALSE(copy.Has("caption"));
}

}  // namespace
