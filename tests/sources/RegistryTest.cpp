// The source registry: prefixes, the current source, removal, duplicates.
// Every test removes what it registers, so none leaves a current source.
#include <gtest/gtest.h>

#include "Fixture.h"

namespace {

// The loose file and the copy packed in the fixture library both hold this text, so the tests look
// at the stream's kind to tell which source answered.
const std::string kHello = "Hello, library.\nSecond line\n";

TEST(Registry, NoCurrentSourceAnswersNullForPlainNames) {
  AddDirectorySource("std");
  // Registering a source does not make it current, so a name without a known prefix finds nothing.
  EXPECT_EQ(OpenResource("hello.txt", "rb"), nullptr);
  EXPECT_EQ(OpenResource("nosuch:hello.txt", "rb"), nullptr);
  // Choosing an unknown name must not fall back to "std", the one source that is registered.
  SetCurrentSource("nothing-of-that-name");
  EXPECT_EQ(OpenResource("hello.txt", "rb"), nullptr);
  RemoveSource("std");
}

TEST(Registry, PrefixesChooseTheSource) {
  ASSERT_EQ(AddLibrarySource("res", FixtureLibrary().c_str()), 1);
  AddDirectorySource("std");
  SetCurrentSource("res");

  // A known prefix picks its source and the rest is the name to look up; an unknown or empty
  // prefix falls to the current source, here "res". When nothing is left after the prefix, the
  // answer is null. Kind 1 is a directory source's stream and kind 3 a library's.
  struct Case {
    std::string name;
    uint32_t kind;  // 0: OpenResource answers null
    std::string text;
  } cases[] = {
      {"hello.txt", 3, kHello},
      {"res:hello.txt", 3, kHello},
      {"nosuch:hello.txt", 3, kHello},
      {":hello.txt", 3, kHello},
      {"RES:hello.txt", 3, kHello},  // source names are case-sensitive: falls to current
      {"std:" + DataFile("hello.txt"), 1, kHello},
      {"std:hello.txt", 1, ""},  // no such loose file here: an empty stream
      {"res:", 0, ""},
      {"std:", 0, ""},
      {":", 0, ""},
      {"", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResourceStream* stream = OpenResource(c.name.c_str(), "rb");
    if (c.kind == 0) {
      EXPECT_EQ(stream, nullptr);
      continue;
    }
    // Holds for the missing loose file too: its stream exists with kind 1 and simply yields no
    // text.
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->kind, c.kind);
    EXPECT_EQ(ReadRest(stream), c.text);
    ResourceStream::Close(stream);
  }
  EXPECT_EQ(OpenResource(nullptr, "rb"), nullptr);

  // The three spellings open the same library memory.
  ResourceStream* a = OpenResource("hello.txt", "rb");
  ResourceStream* b = OpenResource("res:HELLO.TXT", "rb");
  ASSERT_TRUE(a && b);
  // Equal pointers show that opening hands out the library's own memory and not a copy for each
  // stream.
  EXPECT_EQ(ResourceStream::GetData(a), ResourceStream::GetData(b));
  ResourceStream::Close(a);
  ResourceStream::Close(b);

  RemoveSource("res");
  RemoveSource("std");
}

TEST(Registry, RemovingTheCurrentSourceLeavesNone) {
  ASSERT_EQ(AddLibrarySource("res", FixtureLibrary().c_str()), 1);
  AddDirectorySource("std");
  SetCurrentSource("res");
  EXPECT_EQ(Slurp("hello.txt"), kHello);
  RemoveSource("res");
  // With its source removed the plain name gives null; "std" is still registered but does not step
  // in as current.
  EXPECT_EQ(Slurp("hello.txt"), "<null>");
  EXPECT_EQ(Slurp("res:hello.txt"), "<null>");
  EXPECT_EQ(Slurp("std:" + DataFile("hello.txt")), kHello);
  RemoveSource("std");
  EXPECT_EQ(Slurp("std:" + DataFile("hello.txt")), "<null>");
}

TEST(Registry, SameNameFindsTheFirstAndRemovalTakesAll) {
  AddDirectorySource("before");
  AddDirectorySource("dup");
  ASSERT_EQ(AddLibrarySource("dup", FixtureLibrary().c_str()), 1);
  ASSERT_EQ(AddLibrarySource("after", FixtureLibrary().c_str()), 1);

  // "dup" names a directory first and a library second. Kind 1 shows that the directory,
  // registered earlier, answers.
  ResourceStream* stream = OpenResource(("dup:" + DataFile("hello.txt")).c_str(), "rb");
  ASSERT_NE(stream, nullptr);
  EXPECT_EQ(stream->kind, 1u);
  ResourceStream::Close(stream);
  // Choosing the current source by name follows the same rule and takes the first "dup".
  SetCurrentSource("dup");
  stream = OpenResource(DataFile("hello.txt").c_str(), "rb");
  ASSERT_NE(stream, nullptr);
  EXPECT_EQ(stream->kind, 1u);
  ResourceStream::Close(stream);

  RemoveSource("dup");
  // Slurp tells the cases apart: a directory left behind would give an empty text and a library
  // left behind kHello, so "<null>" means that neither remains.
  EXPECT_EQ(Slurp("dup:hello.txt"), "<null>");  // both gone, and no current source
  EXPECT_EQ(Slurp("after:hello.txt"), kHello);  // later entries kept
  // "before" stood ahead of the removed pair and "after" behind it; both must still be found once
  // the gap is closed.
  SetCurrentSource("before");
  EXPECT_EQ(Slurp(DataFile("hello.txt")), kHello);

  RemoveSource("before");
  RemoveSource("after");
  // Removing an unknown name is allowed and does nothing.
  RemoveSource("no-such-source");
}

TEST(Registry, GrowsPastItsFirstBlocks) {
  std::vector<std::string> names;
  for (int i = 0; i < 9; ++i) names.push_back("grow" + std::to_string(i));
  for (const std::string& name : names) AddDirectorySource(name.c_str());
  // Reading starts only after all nine are registered, so the early entries must have survived the
  // registry's growth.
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Slurp(name + ":" + DataFile("hello.txt")), kHello);
  }
  for (const std::string& name : names) RemoveSource(name.c_str());
}

TEST(Registry, UnreadableLibraryRegistersNothing) {
  std::string truncated = QV_TEST_BINARY_DIR "/truncated.dll";
  std::vector<uint8_t> bytes = ReadBytes(FixtureLibrary());
  ASSERT_GT(bytes.size(), 200u);
  // Keeps the first 200 bytes of a valid library, so the file begins correctly but its later parts
  // are gone.
  bytes.resize(200);
  ASSERT_TRUE(WriteBytes(truncated, bytes));

  // Four ways to fail: no file, a cut library, a plain text file and a folder.
  const std::string bad[] = {QV_TEST_BINARY_DIR "/no-such.dll", truncated, DataFile("hello.txt"),
                             QV_TEST_SOURCE_DIR};
  for (const std::string& path : bad) {
    SCOPED_TRACE(path);
    EXPECT_EQ(AddLibrarySource("broken", path.c_str()), 0);
    SetCurrentSource("broken");
    // "<null>" and not an empty text: a failed add must leave no entry that a prefix or
    // SetCurrentSource could find.
    EXPECT_EQ(Slurp("broken:hello.txt"), "<null>");
  }
  EXPECT_EQ(AddLibrarySource("broken", nullptr), 0);
  RemoveSource("broken");
}

}  // namespace
