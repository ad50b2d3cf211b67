/*
 * Checks how SaveFolder picks the data folder from XDG_DATA_HOME and HOME, creates the game's
 * folders below it and judges names for subfolders. ScopedEnv sets the variables for one scope and
 * TempFolder supplies a real place on disk, so the user's own folders are not touched. Successful
 * results are absolute paths ending in a slash, and an empty string means no folder.
 */
#include "game/app/SaveFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "ScopedEnv.h"
#include "TempFolder.h"

namespace {

bool IsFolder(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}


}  // namespace

TEST(SaveFolder, UserDataFolderFollowsTheBaseDirectoryConvention) {
  // A null field unsets the variable, while "" sets it to an empty value; both must fall through
  // to HOME. A relative HOME gives no folder at all.
  struct Case {
    const char* dataHome;
    const char* home;
    const char* expected;
  } cases[] = {
      {"/data/home", "/home/u", "/data/home/"},
      {"/data/home/", "/home/u", "/data/home/"},
      {"relative/data", "/home/u", "/home/u/.local/share/"},
      {"", "/home/u", "/home/u/.local/share/"},
      {nullptr, "/home/u/", "/home/u/.local/share/"},
      {nullptr, "home", ""},
      {nullptr, nullptr, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.dataHome ? c.dataHome : "(unset)") + " / " +
                 (c.home ? c.home : "(unset)"));
    // Both variables are restored at the end of each pass, so no row sees the values of the one
    // before.
    ScopedEnv dataHome("XDG_DATA_HOME", c.dataHome);
    ScopedEnv home("HOME", c.home);
    EXPECT_EQ(SaveFolder::UserDataFolder(), c.expected);
  }
}

TEST(SaveFolder, MakesEveryLevelUnderTheDataFolder) {
  TempFolder temp;
  // The data folder itself is missing and nested two levels deep.
  std::string dataHome = temp.path() + "a/b";
  ScopedEnv env("XDG_DATA_HOME", dataHome.c_str());
  std::string folder = SaveFolder::MakeGameFolder();
  EXPECT_EQ(folder, dataHome + "/Brimoth Games/Quorvane/");
  EXPECT_TRUE(IsFolder(folder));
  // Making it again finds it in place.
  EXPECT_EQ(SaveFolder::MakeGameFolder(), folder);

  std::string withName = SaveFolder::MakeSubfolder(folder, "Brand X");
  EXPECT_EQ(withName, folder + "Brand X/");
  EXPECT_TRUE(IsFolder(withName));
}

TEST(SaveFolder, RelativeDataHomeFallsBackToHome) {
  TempFolder temp;
  ScopedEnv dataHome("XDG_DATA_HOME", "not/absolute");
  ScopedEnv home("HOME", temp.path().c_str());
  std::string folder = SaveFolder::MakeGameFolder();
  EXPECT_EQ(folder, temp.path() + ".local/share/Brimoth Games/Quorvane/");
  EXPECT_TRUE(IsFolder(folder));
  // The refused relative value must not turn up as a folder under HOME either.
  EXPECT_FALSE(IsFolder(temp.path() + "not"));
}

TEST(SaveFolder, AnyLevelThatCannotBeMadeGivesNoFolder) {
  TempFolder temp;
  // A file where "Brimoth Games" should be.
  temp.Write("Brimoth Games", "x");
  ScopedEnv env("XDG_DATA_HOME", temp.path().c_str());
  EXPECT_EQ(SaveFolder::MakeGameFolder(), "");

  // Hides the value set by env above. Destructors run in reverse order, so this one puts back the
  // temporary path and env then restores the original.
  ScopedEnv noData("XDG_DATA_HOME", nullptr);
  ScopedEnv noHome("HOME", nullptr);
  EXPECT_EQ(SaveFolder::MakeGameFolder(), "");
}

TEST(SaveFolder, DistributorNamesMustBeOneFolderName) {
  TempFolder temp;
  struct Case {
    // A std::string, not a char pointer, so that the name with a zero byte arrives with all 5
    // bytes instead of ending at "nul".
    std::string name;
    bool accepted;
  } cases[] = {
      {"Brand", true},         {"with space", true}, {"..hidden", true},
      {"", false},             {".", false},         {"..", false},
      {"../escape", false},    {"a/b", false},       {"/abs", false},
      {"back\\slash", false},  {std::string("nul\0l", 5), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SaveFolder::IsPlainFolderName(c.name), c.accepted);
    std::string made = SaveFolder::MakeSubfolder(temp.path(), c.name);
    if (c.accepted) {
      EXPECT_EQ(made, temp.path() + c.name + "/");
      EXPECT_TRUE(IsFolder(made));
    } else {
      EXPECT_EQ(made, "");
    }
  }
  // Looks beside the temporary folder, where "../escape" would have landed.
  EXPECT_FALSE(IsFolder(temp.path() + "../escape"));
}

TEST(SaveFolder, CurrentFolderIsAbsoluteWithSlash) {
  std::string folder = SaveFolder::CurrentFolder();
  // Fatal, because front and back may not be called on an empty string.
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.front(), '/');
  EXPECT_EQ(folder.back(), '/');
}
