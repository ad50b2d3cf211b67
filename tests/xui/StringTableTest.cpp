/*
 * Checks the parser and lookup of a table of IDS_ keys, from single lines up through blocks of
 * text to whole files. ParseLine defines at most one pair, LoadText cuts a block into lines, and
 * Load fetches a block from a resource source or from disk. The layers add to the same table, so
 * pairs set earlier stay until a later line with the same key replaces them. The file tests need a
 * current source, which their fixture registers and removes.
 */
#include "framework/xui/StringTable.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "driver/ResourceSource.h"

namespace {

struct LineCase {
  const char* line;
  const char* key;    // null: the line defines nothing
  const char* value;
};

// A line needs IDS_ in capitals, an equals sign and two quotes. The key runs from IDS_ to the
// first equals sign without trailing blanks, so IDS_A=B = "x" defines IDS_A. The value runs from
// the first quote to the last, so inner quotes and padding stay, while a carriage return after the
// last quote is dropped.
TEST(StringTableLine, DefinesOrSkipsEachLineByTheFormat) {
  const LineCase cases[] = {
      {"IDS_TITLE = \"Hello\"\n", "IDS_TITLE", "Hello"},
      {"IDS_Q = \"say \"hi\" now\"\n", "IDS_Q", "say \"hi\" now"},
      {"IDS_ONE = \"only one quote\n", nullptr, nullptr},
      {"ids_lower = \"x\"\n", nullptr, nullptr},
      {"key = \"In the value\"\n", nullptr, nullptr},
      {"  \tIDS_TAB\t= \"tabbed\"\n", "IDS_TAB", "tabbed"},
      {"prefix IDS_P = \"v\"\n", "IDS_P", "v"},
      {"IDS_EMPTY = \"\"\n", "IDS_EMPTY", ""},
      {"IDS_CR = \"v\"\r\n", "IDS_CR", "v"},
      {"IDS_KEEP = \" padded \" \n", "IDS_KEEP", " padded "},
      {"IDS_A=B = \"x\"", "IDS_A", "x"},
      {"IDS_TWO WORDS \f\v= \"x\"", "IDS_TWO WORDS", "x"},
      {"IDS_NOEQ \"x\"\n", nullptr, nullptr},
      {"\n", nullptr, nullptr},
      {"", nullptr, nullptr},
      {"# a comment without quotes\n", nullptr, nullptr},
      {"IDS_UTF8 = \"caf\xc3\xa9\"", "IDS_UTF8", "caf\xc3\xa9"},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.line);
    StringTable table;
    table.ParseLine(c.line);
    if (c.key == nullptr) {
      EXPECT_EQ(table.GetCount(), 0u);
      continue;
    }
    ASSERT_EQ(table.GetCount(), 1u);
    const char* text = nullptr;
    ASSERT_TRUE(table.Get(c.key, &text));
    EXPECT_STREQ(text, c.value);
  }
}

// Each line is judged alone: the unclosed quote after IDS_BAD must not pair with the first quote
// of the next line.
TEST(StringTableLine, SkippedLineDoesNotDisturbTheNext) {
  StringTable table;
  const std::string file = "IDS_BAD = \"broken\nIDS_GOOD = \"fine\"\n";
  table.LoadText(file.data(), file.size());
  const char* text = nullptr;
  EXPECT_TRUE(table.Get("IDS_GOOD", &text));
  EXPECT_STREQ(text, "fine");
  EXPECT_EQ(table.GetCount(), 1u);
}

TEST(StringTableGet, AbsentKeyLeavesTheOutputAndLaterLinesReplace) {
  StringTable table;
  table.ParseLine("IDS_X = \"first\"");
  table.ParseLine("IDS_X = \"second\"");
  // Get writes its output only when the key is found; the starting text shows that a failed lookup
  // left it alone.
  const char* text = "untouched";
  EXPECT_FALSE(table.Get("IDS_MISSING", &text));
  EXPECT_STREQ(text, "untouched");
  EXPECT_FALSE(table.Get("ids_x", &text));
  ASSERT_TRUE(table.Get("IDS_X", &text));
  EXPECT_STREQ(text, "second");
}

TEST(StringTableText, LongLineIsSplitAndItsRestParsedAsALine) {
  // The first 511 bytes hold one quote only; the rest of the physical line
  // defines a pair on its own.
  std::string text = "\"" + std::string(510, 'x') + "IDS_TAIL = \"tail\"\nIDS_NEXT = \"n\"";
  StringTable table;
  table.LoadText(text.data(), text.size());
  const char* value = nullptr;
  ASSERT_TRUE(table.Get("IDS_TAIL", &value));
  EXPECT_STREQ(value, "tail");
  ASSERT_TRUE(table.Get("IDS_NEXT", &value)) << "a last line without new-line is parsed";
  EXPECT_STREQ(value, "n");
  EXPECT_EQ(table.GetCount(), 2u);
}

// Makes a directory source current, so that a plain name and a name with the strtest: prefix both
// reach the files a test writes.
class StringTableFile : public ::testing::Test {
 protected:
  void SetUp() override {
    AddDirectorySource("strtest");
    SetCurrentSource("strtest");
  }
  void TearDown() override {
    RemoveSource("strtest");
    for (const std::string& name : written_) std::remove(name.c_str());
  }
  void Write(const std::string& name, const std::string& text) {
    // Binary mode keeps line ends such as \r\n exactly as the test gives them.
    FILE* file = std::fopen(name.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
    written_.push_back(name);
  }
  // Files to delete in TearDown, which GoogleTest also runs after a fatal assertion has ended the
  // test body.
  std::vector<std::string> written_;
};

TEST_F(StringTableFile, TwoFilesMergeAndTheSecondReplaces) {
  Write("st_first.txt", "IDS_A = \"a1\"\nIDS_B = \"b1\"\n");
  Write("st_second.txt", "IDS_B = \"b2\"\r\nIDS_C = \"c2\"");
  StringTable table;
  ASSERT_TRUE(table.Load("st_first.txt"));
  ASSERT_TRUE(table.Load("strtest:st_second.txt"));
  const char* a = nullptr;
  const char* b = nullptr;
  const char* c = nullptr;
  ASSERT_TRUE(table.Get("IDS_A", &a));
  ASSERT_TRUE(table.Get("IDS_B", &b));
  ASSERT_TRUE(table.Get("IDS_C", &c));
  EXPECT_STREQ(a, "a1");
  EXPECT_STREQ(b, "b2");
  EXPECT_STREQ(c, "c2");
}

// A file of zero bytes is a valid file without pairs, unlike a missing one. The pair set
// beforehand has to survive the three failed loads and the empty one.
TEST_F(StringTableFile, MissingFileFailsAndLeavesTheTableEmptyFileLoads) {
  Write("st_empty.txt", "");
  StringTable table;
  table.Set("IDS_KEPT", "k");
  EXPECT_FALSE(table.Load("st_no_such_file.txt"));
  EXPECT_FALSE(table.Load(""));
  EXPECT_FALSE(table.Load(nullptr));
  EXPECT_TRUE(table.Load("st_empty.txt"));
  EXPECT_EQ(table.GetCount(), 1u);
}

TEST_F(StringTableFile, DiskPathsReadFromDiskWhateverSourceIsCurrent) {
  Write("st_disk.txt", "IDS_DISK = \"d\"\n");
  // Given a null buffer, getcwd allocates the text itself, so it is freed once the path has been
  // built from it.
  char* folder = getcwd(nullptr, 0);
  ASSERT_NE(folder, nullptr);
  const std::string path = std::string(folder) + "/st_disk.txt";
  free(folder);
  // No source at all: a plain name has nowhere to come from, a disk path has.
  RemoveSource("strtest");
  StringTable table;
  EXPECT_FALSE(table.Load("st_disk.txt"));
  ASSERT_TRUE(table.Load(path.c_str()));
  const char* value = nullptr;
  ASSERT_TRUE(table.Get("IDS_DISK", &value));
  EXPECT_STREQ(value, "d");
  EXPECT_FALSE(table.Load((path + ".missing").c_str()));
}

TEST(StringTableCopy, CopiesEveryPair) {
  StringTable table;
  table.Set("IDS_A", "a");
  StringTable copy(table);
  // Changing the source after the copy shows that the two tables do not share their pairs.
  table.Set("IDS_A", "changed");
  const char* text = nullptr;
  ASSERT_TRUE(copy.Get("IDS_A", &text));
  EXPECT_STREQ(text, "a");
}

}  // namespace
