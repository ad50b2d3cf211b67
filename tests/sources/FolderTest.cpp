// Folder sources read names written for Windows: backslash separators and
// any letter case.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "Fixture.h"

namespace {

class FolderSource : public testing::Test {
 protected:
  void SetUp() override {
    // CTest runs the tests of this fixture in parallel: a tree each.
    base_ = std::string(QV_TEST_BINARY_DIR "/") +
            testing::UnitTest::GetInstance()->current_test_info()->name();
    root_ = base_ + "/folder_tree";
    ASSERT_EQ(system(("rm -rf '" + base_ + "'").c_str()), 0);
    ASSERT_EQ(mkdir(base_.c_str(), 0755), 0);
    for (const char* dir : {"", "/Data", "/Data/Images", "/data", "/Other Dir"})
      ASSERT_EQ(mkdir((root_ + dir).c_str(), 0755), 0) << dir;
    Put("/Data/Images/Logo.PNG", "logo");
    Put("/Data/Case.txt", "upper");
    Put("/Data/case.txt", "lower");
    Put("/data/only-lower.txt", "lower folder");
    Put("/Other Dir/Spaced Name.txt", "spaced");
    AddDirectorySource("dir");
  }
  void TearDown() override { RemoveSource("dir"); }

  void Put(const std::string& path, const std::string& text) {
    ASSERT_TRUE(WriteBytes(root_ + path, std::vector<uint8_t>(text.begin(), text.end())));
  }

  std::string base_;
  std::string root_;
};

TEST_F(FolderSource, MapsSeparatorsAndLetterCase) {
  struct Case {
    std::string name;  // after "dir:" + the tree's folder
    std::string text;
  } cases[] = {
      {"\\Data\\Images\\Logo.PNG", "logo"},
      {"/data/images/logo.png", "logo"},
      {"\\DATA\\IMAGES\\LOGO.PNG", "logo"},
      {"/Data/../DATA/./images//LOGO.png", "logo"},
      {"\\data\\case.txt", "lower"},     // the exact "data" lacks it: "Data" is tried next
      {"\\Data\\case.txt", "lower"},     // the exact name wins
      {"\\Data\\CASE.TXT", "upper"},     // otherwise the smallest match: "Case.txt"
      {"/DATA/Only-Lower.TXT", "lower folder"},  // "Data" lacks it, "data" has it
      {"\\Data\\Images\\Logo.PNG\\", ""},  // a file is no folder
      {"\\data\\only-lower.txt", "lower folder"},
      {"\\other dir\\spaced name.TXT", "spaced"},
      {"\\Data\\Images\\Missing.png", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Slurp("dir:" + root_ + c.name), c.text);
  }
}

TEST_F(FolderSource, RelativeNamesUseTheCurrentFolder) {
  char* saved = getcwd(nullptr, 0);
  ASSERT_EQ(chdir(base_.c_str()), 0);
  SetCurrentSource("dir");
  EXPECT_EQ(Slurp("FOLDER_TREE\\data\\images\\logo.png"), "logo");
  EXPECT_EQ(Slurp("folder_tree/Other Dir/Spaced Name.txt"), "spaced");
  EXPECT_EQ(Slurp("folder_tree\\nothing"), "");
  EXPECT_EQ(chdir(saved), 0);
  free(saved);
}

TEST_F(FolderSource, WritingUsesTheExactMappedName) {
  ResourceStream* out = OpenResource(("dir:" + root_ + "\\Data\\New.Txt").c_str(), "wb");
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(ResourceStream::Write("new", 1, 3, out), 3u);
  EXPECT_EQ(ResourceStream::Close(out), 0);
  struct stat info;
  EXPECT_EQ(stat((root_ + "/Data/New.Txt").c_str(), &info), 0);
  EXPECT_EQ(Slurp("dir:" + root_ + "/data/NEW.TXT"), "new");

  // A folder in another case is not looked for when writing.
  out = OpenResource(("dir:" + root_ + "\\IMAGES-NONE\\x.txt").c_str(), "wb");
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(out->handle, nullptr);
  ResourceStream::Close(out);
}

}  // namespace
