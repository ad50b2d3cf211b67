// Libraries made by the packer: names that need quoting and the folder form.
#include <gtest/gtest.h>

#include "Fixture.h"

namespace {

TEST(PackedLibrary, HoldsEveryFileUnderItsName) {
  ASSERT_EQ(AddLibrarySource("packed", QV_TEST_BINARY_DIR "/packed/packing.dll"), 1);
  struct Case {
    std::string name;
    std::string text;
  } cases[] = {
      {"it's \"quoted\".txt", "quoted\n"},
      {"IT'S \"QUOTED\".TXT", "quoted\n"},
      {"back\\slash.txt", "backslash\n"},
      {"back/slash.txt", ""},  // library names are not paths
      {"#65535", "quoted\n"},
      {"grüße.TXT", "backslash\n"},  // UTF-8 names; ASCII letters in any case
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Slurp("packed:" + c.name), c.text);
  }
  for (const char* file : {"hello.txt", "stream.txt", "numbered.txt", "other.txt", "empty.bin"}) {
    SCOPED_TRACE(file);
    std::vector<uint8_t> bytes = ReadBytes(DataFile(file));
    EXPECT_EQ(Slurp(std::string("packed:") + file), std::string(bytes.begin(), bytes.end()));
  }
  RemoveSource("packed");
}

}  // namespace
