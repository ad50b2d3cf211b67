/*
 * Checks how a config text of three tokens becomes a link, a distributor name and a full-screen
 * flag. Table rows go through Parse and spell out what is left once each token has lost its
 * leading key characters. Later tests feed Parse a very long token and a zero byte, take Read
 * through a missing file, a folder and a real file, and call StripKeyCharacters alone.
 */
#include "game/app/ConfigFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "TempFolder.h"

TEST(ConfigFile, TokensAreTakenApartByPositionAndKeyCharacters) {
  // One row: the text to parse and the three fields expected afterwards. Example:
  // "distributorname=bifrost" loses the key, then 'b' and 'i', which also occur in that key, and
  // stops at 'f', leaving "frost".
  struct Case {
    const char* text;
    const char* link;
    const char* name;
    bool fullScreen;
  } cases[] = {
      {"distributorlink=http://example.com/x distributorname=Games fullscreen=1",
       "http://example.com/x", "Games", true},
      // Blanks, tabs and line breaks of any kind separate tokens.
      {"\n  distributorlink=https://a.b\t\tdistributorname=Games\r\nfullscreen=0\n",
       "https://a.b", "Games", false},
      // Keys are not looked up: position decides.
      {"fullscreen=1 distributorlink=x other=2", "fullscreen=1", "link=x", false},
      // Leading key characters go, whatever they spell.
      {"distributorlink=storeweb.com a b", "eweb.com", "", false},
      {"distributorlink= distributorname=bifrost fullscreen=", "", "frost", false},
      // 'a' occurs in "distributorname=", so it is stripped too.
      {"x distributorname=apex 1", "x", "pex", true},
      {"x distributorname=Zeta fullscreen=7", "x", "Zeta", true},
      {"x y fullscreen=-1", "x", "y", true},
      {"x y fullscreen=abc", "x", "y", false},
      {"x y fullscreen=12abc", "x", "y", true},
      // Fewer than three tokens: what is missing is empty, never reused.
      {"distributorlink=http://only.link", "http://only.link", "", false},
      {"distributorlink=http://l distributorname=Name", "http://l", "Name", false},
      {"", "", "", false},
      {"   \n\t ", "", "", false},
      // A fourth token is not read.
      {"a b fullscreen=0 fullscreen=1", "a", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ConfigFile config;
    // Old values stand in the fields first, so a row that expects an empty string or false proves
    // that Parse overwrote them.
    config.link = "old";
    config.distributorName = "old";
    config.fullScreen = true;
    config.Parse(c.text, std::string(c.text).size());
    EXPECT_EQ(config.link, c.link);
    EXPECT_EQ(config.distributorName, c.name);
    EXPECT_EQ(config.fullScreen, c.fullScreen);
  }
}

TEST(ConfigFile, LongTokensAndZeroBytesAreKeptWhole) {
  std::string link = "http://" + std::string(100000, 'x');
  // The zero byte is appended as a string of its own, because a literal holding it would end there
  // when converted to std::string.
  std::string text = "distributorlink=" + link + " distributorname=N" + std::string(1, '\0') +
                     "ull fullscreen=1";
  ConfigFile config;
  config.Parse(text.data(), text.size());
  EXPECT_EQ(config.link, link);
  // The explicit length 5 keeps the zero byte and "ull" in the expected string.
  EXPECT_EQ(config.distributorName, std::string("N\0ull", 5));
  EXPECT_TRUE(config.fullScreen);
}

TEST(ConfigFile, ReadsTheFileOrLeavesEverythingWhenItIsMissing) {
  TempFolder folder;
  ConfigFile config;
  config.link = "kept";
  config.fullScreen = true;
  EXPECT_FALSE(config.Read((folder.path() + "config.txt").c_str()));
  EXPECT_EQ(config.link, "kept");
  EXPECT_TRUE(config.fullScreen);
  // A folder in the file's place counts as missing.
  EXPECT_FALSE(config.Read(folder.path().c_str()));
  EXPECT_EQ(config.link, "kept");

  folder.Write("config.txt", "distributorlink=http://h.example distributorname=Brand fullscreen=0\n");
  EXPECT_TRUE(config.Read((folder.path() + "config.txt").c_str()));
  EXPECT_EQ(config.link, "http://h.example");
  EXPECT_EQ(config.distributorName, "Brand");
  EXPECT_FALSE(config.fullScreen);
}

TEST(ConfigFile, StripKeyCharactersRemovesOnlyALeadingRun) {
  EXPECT_EQ(StripKeyCharacters("distributorlink=hello", "distributorlink="), "hello");
  EXPECT_EQ(StripKeyCharacters("distributorlink=", "distributorlink="), "");
  // 'h' is not in the key, so stripping stops at once, and the later 'i', 's' and 't' stay
  // although the key contains them.
  EXPECT_EQ(StripKeyCharacters("hist", "distributorlink="), "hist");
  EXPECT_EQ(StripKeyCharacters("", "abc"), "");
}
