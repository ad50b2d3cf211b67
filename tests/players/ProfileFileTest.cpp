// The profile file: its exact text, a round trip of every field, the
// cases of damaged or unusual files, and the file name of a player.
#include <set>

#include "framework/controls/Label.h"
#include "tests/players/PlayersFixture.h"

namespace {

// A count of zero or less gives an empty string, since the loop body then never runs.
std::string Repeat(const std::string& line, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += line;
  return text;
}

// Written by hand, field by field, from the file's description.
std::string GoldenProfile() {
  // Twenty best scores with captions 0, 100, 200 up to 1900. No two are alike, so a score written
  // back at the wrong index changes the text.
  std::string bestScores;
  for (int i = 0; i < 20; ++i) bestScores += "<label caption=\"" + std::to_string(i * 100) + "\"/>\n";
  // The std::string around the first literal is needed: two plain literals can't be joined with +.
  // The compare is byte for byte, so the double spaces between some attributes and the order of
  // the containers count too. Best times have 21 entries, one more than the scores: 61.25 first,
  // then twenty of 9999.
  return std::string("<xui>\n") +
         "<texture id=\"fnt_dialogdata01_tex\" uri=\"fnt_dialogdata01.png\"/>\n"
         "<font id=\"fnt_dialogdata01\" tex=\"fnt_dialogdata01_tex\" spacing=\"0.92\"/>\n"
         "<qvx:playerprofile x=\"550\" y=\"26\" w=\"250\" h=\"150\" clues=\"3\" level=\"2\" "
         "score=\"1234\" username=\"A&amp;B &lt;C&gt; &quot;D&quot;\"  levelscore=\"560\" "
         "time=\"12.500000\"  leveltime=\"3.250000\"  font=\"fnt_dialogdata01\" "
         "string1=\"@ID_PLAYER_DT\" string2=\"@ID_PLAYER_CLUES\" string3=\"@ID_PLAYER_SCORE\" "
         "string4=\"@ID_PLAYER_BEST\" string5=\"@ID_PLAYER_DTRANK\" "
         "string6=\"@ID_PLAYER_TICKETRECOVERED\" string7=\"@ID_PLAYER_BESTTIME\" keys=\"7\" "
         "rank=\"4\" levelslist=\"1\" scenes=\"bar,cafe\" pickedobjects=\"8\" "
         "pickedobjectslevels=\"8\" pickedobjectsunlimited=\"10\"  bestscore=\"bestscore\" "
         "besttime=\"besttime\" objkeyhint=\"5\" countallobjects=\"40\" keysperlevel=\"2\" "
         "besttotalscore=\"99999\" unlimitedscore=\"777\" unlimitedtime=\"60.000000\" "
         "unlimitedscenes=\"park\"  setsinscene=\"0,3,0\" keyspicked=\"bar,cafe\"  "
         "firsttimemap=\"false\" firsttimeeyespy=\"false\" isgamereplayed=\"true\" "
         "isbonussceneunlocked=\"true\" ispuzzlecompleted=\"true\" isunlimitedstarted=\"true\" "
         "shownmissedpenalty=\"true\" asktoleave=\"true\" seenhint=\"true\" gender=\"female\"/>\n"
         "<qvx:container id=\"bestscore\">\n" +
         bestScores +
         "</qvx:container>\n"
         "<qvx:container id=\"besttime\">\n"
         "<label caption=\"61.250000\"/>\n" +
         Repeat("<label caption=\"9999.000000\"/>\n", 20) +
         "</qvx:container>\n"
         "<qvx:container>\n"
         "<label caption=\"Kettle (cafe) [2]\" x=\"100\" y=\"200\"/>\n"
         "<label caption=\"Fish &amp; chips (bar) [1]\" x=\"5\" y=\"6\"/>\n"
         "</qvx:container>\n"
         "<qvx:container id=\"bar\">\n"
         "<label caption=\"Salt &amp;&amp; pepper\"/>\n"
         "<label caption=\"Mug\"/>\n"
         "</qvx:container>\n"
         "<qvx:container id=\"cafe\">\n"
         "</qvx:container>\n"
         "<qvx:container id=\"unlimited_park\">\n"
         "<label caption=\"Kite\"/>\n"
         "</qvx:container>\n"
         "</xui>\n";
}

// The username attribute of GoldenProfile() with its entities decoded, so the two must be changed
// together. It holds an ampersand, both angle brackets and double quotes, each of which the golden
// text writes as an entity.
const char kUserName[] = "A&B <C> \"D\"";

class ProfileFileTest : public PlayersTest {};

// Compares the written text as a whole, so an attribute that is read but not written, or written
// in another format, shows up here even when no getter covers it.
TEST_F(ProfileFileTest, ReadBackAndWrittenAgainGivesTheSameBytes) {
  Game* game = Start();
  std::string file = Game::ProfileFileName(kUserName);
  WriteSave(file, GoldenProfile());
  game->LoadProfile(file);
  PlayerProfile* p = game->GetCurrentProfile();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->GetUserName(), kUserName);
  // The second argument picks the mode: false asks for the level scenes, true for the unlimited
  // ones, which the file keeps in containers prefixed with "unlimited_".
  PlayerProfile::TextList bar = p->GetSceneItems("bar", false);
  ASSERT_EQ(bar.GetCount(), 2);
  EXPECT_EQ(bar[0], "Salt && pepper");
  // The two records, Kettle and Fish & chips, come from the container without an id. They are
  // looked up on the area, not on the profile.
  EXPECT_EQ(Area()->GetFoundRecords().GetCount(), 2);
  // Shown on the map.
  EXPECT_EQ(p->GetParent(), TheMap());
  ASSERT_TRUE(game->SaveAll());
  EXPECT_EQ(Saved(file), GoldenProfile());
}

// Gives the fields values that mostly differ from a new profile's, saves, loads by file name and
// compares. A new field needs a setter call here and a row in the table below.
TEST_F(ProfileFileTest, EveryFieldSurvivesARoundTrip) {
  Game* game = Start();
  ASSERT_TRUE(Create("Round"));
  PlayerProfile* p = game->GetCurrentProfile();
  ASSERT_NE(p, nullptr);
  p->SetClues(5);
  p->SetLevel(2);
  p->SetScore(100);
  p->SetLevelScore(200);
  // The times used in this test are sums of halves, quarters and eighths, which a float holds
  // exactly and six decimals print in full. 1.125 is written as 1.125000 and reads back as the
  // same number, so the compare needs no tolerance.
  p->SetTime(1.125f);
  p->SetLevelTime(2.5f);
  p->SetUnlimitedScore(300);
  p->SetUnlimitedTime(3.75f);
  p->SetGameReplayed(true);
  p->SetPuzzleCompleted(true);
  p->SetFirstTimeEyeSpy(false);
  p->SetFirstTimeMap(false);
  p->SetUnlimitedStarted(true);
  p->SetShownMissedPenalty(true);
  p->SetSeenHint(true);
  p->SetAskToLeave(true);
  // Twelve keys stay below the 20 that unlock the bonus scene, which is why isbonussceneunlocked
  // is expected to be 0 further down.
  p->SetKeys(12);
  p->SetKeysPerLevel(3);
  p->SetRank(9);
  // No call here sets the level mode's copy, yet the table expects 17 for it as well.
  p->SetPickedObjects(17);
  p->SetPickedObjectsUnlimited(18);
  p->SetLevelsList(1);
  p->SetObjKeyHint(4);
  p->SetBestTotalScore(4321);
  p->SetCountAllObjects(19);
  // First and last index of the 20 scores, and below of the 21 times. Index 1 is left alone in
  // both to check what an unset entry reads back as: 0 for a score, 9999 for a time.
  p->SetBestScore(0, 11);
  p->SetBestScore(19, 22);
  p->SetBestTime(0, 33.5f);
  p->SetBestTime(20, 44.25f);
  p->SetSetsInScene("1,2,3");
  p->SetGender(1);
  PlayerProfile::TextList items;
  items.Append("Cup & saucer");
  items.Append("Lamp");
  // The same list goes to one scene of each mode. "park" is stored for the unlimited mode only, so
  // HasScene("park", false) has to fail after loading.
  p->SetSceneItems("cafe", items, false);
  p->SetSceneItems("park", items, true);
  // Added out of alphabetical order on purpose of the check below: the keys must come back in the
  // order they were picked, cafe before bar.
  p->AddPickedKey("cafe");
  p->AddPickedKey("bar");
  ASSERT_TRUE(game->SaveAll());

  game->LoadProfile(Game::ProfileFileName("Round"));
  // Fetched again after the load, because the values to check are those of the profile that is
  // current now, not those set through p.
  PlayerProfile* r = game->GetCurrentProfile();
  ASSERT_NE(r, nullptr);
  // A double holds every 32-bit integer, bool and float exactly, so one table can serve all the
  // field types without losing a digit.
  struct Case {
    const char* field;
    double got;
    double want;
  } cases[] = {
      {"clues", double(r->GetClues()), 5},
      {"level", double(r->GetLevel()), 2},
      {"score", double(r->GetScore()), 100},
      {"levelscore", double(r->GetLevelScore()), 200},
      {"time", r->GetTime(), 1.125},
      {"leveltime", r->GetLevelTime(), 2.5},
      {"unlimitedscore", double(r->GetUnlimitedScore()), 300},
      {"unlimitedtime", r->GetUnlimitedTime(), 3.75},
      {"isgamereplayed", double(r->IsGameReplayed()), 1},
      {"ispuzzlecompleted", double(r->IsPuzzleCompleted()), 1},
      {"firsttimeeyespy", double(r->IsFirstTimeEyeSpy()), 0},
      {"firsttimemap", double(r->IsFirstTimeMap()), 0},
      {"isunlimitedstarted", double(r->IsUnlimitedStarted()), 1},
      {"shownmissedpenalty", double(r->GetShownMissedPenalty()), 1},
      {"seenhint", double(r->GetSeenHint()), 1},
      {"asktoleave", double(r->GetAskToLeave()), 1},
      {"isbonussceneunlocked", double(r->IsBonusSceneUnlocked()), 0},
      {"keys", double(r->GetKeys()), 12},
      {"keysperlevel", double(r->GetKeysPerLevel()), 3},
      {"rank", double(r->GetRank()), 9},
      {"pickedobjects", double(r->GetPickedObjects()), 17},
      {"pickedobjectslevels (the level mode's copy)", double(r->GetPickedObjectsLevels()), 17},
      {"pickedobjectsunlimited", double(r->GetPickedObjectsUnlimited()), 18},
      {"levelslist", double(r->GetLevelsList()), 1},
      {"objkeyhint", double(r->GetObjKeyHint()), 4},
      {"besttotalscore", double(r->GetBestTotalScore()), 4321},
      {"countallobjects", double(r->GetCountAllObjects()), 19},
      {"bestscore 0", double(r->GetBestScore(0)), 11},
      {"bestscore 1", double(r->GetBestScore(1)), 0},
      {"bestscore 19", double(r->GetBestScore(19)), 22},
      {"besttime 0", r->GetBestTime(0), 33.5},
      {"besttime 1", r->GetBestTime(1), 9999.0},
      {"besttime 20", r->GetBestTime(20), 44.25},
      {"gender", double(r->GetGender()), 1},
  };
  // EXPECT rather than ASSERT, so that one wrong field doesn't hide the ones after it; the field's
  // name tells which row failed.
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(c.got, c.want) << c.field;
  EXPECT_EQ(r->GetUserName(), "Round");
  EXPECT_EQ(r->GetSetsInScene(), "1,2,3");
  // These strings were not set above, so they show the defaults of a new profile passing through
  // the file.
  EXPECT_EQ(r->GetString(0), "@ID_PLAYER_DT");
  EXPECT_EQ(r->GetString(6), "@ID_PLAYER_BESTTIME");
  PlayerProfile::TextList cafe = r->GetSceneItems("cafe", false);
  ASSERT_EQ(cafe.GetCount(), 2);
  EXPECT_EQ(cafe[0], "Cup & saucer");
  EXPECT_EQ(cafe[1], "Lamp");
  EXPECT_EQ(r->GetSceneItems("park", true).GetCount(), 2);
  EXPECT_FALSE(r->HasScene("park", false));
  PlayerProfile::TextList keys = r->GetPickedKeys();
  ASSERT_EQ(keys.GetCount(), 2);
  EXPECT_EQ(keys[0], "cafe");
  EXPECT_EQ(keys[1], "bar");
}

// A profile element with the given attributes and nothing else.
std::string ProfileWith(const std::string& attributes) {
  // The attributes are pasted in unescaped, so callers must pass valid markup.
  return "<xui><qvx:playerprofile username='P' " + attributes + "/></xui>\n";
}

TEST_F(ProfileFileTest, UnusualValuesOfAHandEditedFile) {
  Game* game = Start();
  // Keys are held to 0..20: 25 becomes 20 and -4 becomes 0, and reaching 20 unlocks the bonus
  // scene without its attribute. A rank of 16 or one too large for 32 bits becomes 1, while a
  // missing rank stays 0. The unlimited mode counts as finished when it was started and no scene
  // has sets left: "0,3,0" still has three, whereas an empty or missing list has none.
  struct Case {
    const char* attributes;
    int keys;
    bool bonus;
    int rank;
    bool unlimitedFinished;
  } cases[] = {
      {"keys='25' rank='3'", 20, true, 3, false},
      {"keys='-4' rank='16'", 0, false, 1, false},
      {"keys='20'", 20, true, 0, false},
      {"rank='99999999999999'", 0, false, 1, false},
      {"isunlimitedstarted='true' setsinscene='0,0,0'", 0, false, 0, true},
      {"isunlimitedstarted='true' setsinscene='0,3,0'", 0, false, 0, false},
      {"isunlimitedstarted='true' setsinscene=''", 0, false, 0, true},
      {"isunlimitedstarted='true'", 0, false, 0, true},
      {"isunlimitedstarted='false' setsinscene='0,0,0'", 0, false, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attributes);
    WriteSave("P.qve", ProfileWith(c.attributes));
    game->LoadProfile("P.qve");
    PlayerProfile* p = game->GetCurrentProfile();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetKeys(), c.keys);
    EXPECT_EQ(p->IsBonusSceneUnlocked(), c.bonus);
    EXPECT_EQ(p->GetRank(), c.rank);
    // This flag belongs to the game and not to the profile, so each load has to set it afresh.
    // Rows expecting false follow rows expecting true, which would catch a value left over from
    // the load before.
    EXPECT_EQ(game->GetUnlimitedFinishedFlag(), c.unlimitedFinished);
  }
}

TEST_F(ProfileFileTest, DamagedOrMissingFilesGiveNoProfileAndStayAsTheyAre) {
  Game* game = Start();
  // In turn an empty file, an element cut off before its end, a well-formed document without a
  // profile, and bytes that are no markup at all.
  const char* texts[] = {"", "<xui><qvx:playerprofile username='P'", "<xui><label/></xui>",
                         "\xff\xfe garbage"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    WriteSave("P.qve", text);
    game->LoadProfile("P.qve");
    EXPECT_EQ(game->GetCurrentProfile(), nullptr);
    // With no profile loaded the save must report failure and write nothing, or the player's
    // damaged file would be replaced.
    EXPECT_FALSE(game->SaveAll());
    EXPECT_EQ(Saved("P.qve"), text);
  }
  game->LoadProfile("nobody.qve");
  EXPECT_EQ(game->GetCurrentProfile(), nullptr);
}

TEST_F(ProfileFileTest, WithoutAnEyeSpyAreaTheRecordsContainerIsStillWritten) {
  Game* game = Start(true, false);
  ASSERT_TRUE(Create("Solo"));
  std::string text = Saved("Solo.qve");
  // The search below starts here, so that the match has to come after the best times have begun.
  size_t times = text.find("<qvx:container id=\"besttime\">");
  ASSERT_NE(times, std::string::npos);
  // The third container is told apart by its position, as it has no id. It must therefore be
  // written even when empty; the document's end follows at once because a new profile has no
  // scenes.
  EXPECT_NE(text.find("</qvx:container>\n<qvx:container>\n</qvx:container>\n</xui>\n", times),
            std::string::npos);
  // Read back, the records of a later area come from that third container.
  game->LoadProfile("Solo.qve");
  ASSERT_NE(game->GetCurrentProfile(), nullptr);
}

TEST_F(ProfileFileTest, CreationStoresNoSceneOfTheScreenBehind) {
  Game* game = Start();
  // Set before the player is created, so there is a scene name that creation could wrongly pick
  // up.
  Area()->SetSceneName("cafe");
  ASSERT_TRUE(Create("Fresh"));
  // The leading space matters: without it the pattern would also match inside unlimitedscenes=""
  // and the check would pass for the wrong attribute.
  EXPECT_NE(Saved("Fresh.qve").find(" scenes=\"\" "), std::string::npos);
  // An ordinary save stores the scene's remaining items.
  ASSERT_TRUE(game->SaveAll());
  EXPECT_NE(Saved("Fresh.qve").find(" scenes=\"cafe\" "), std::string::npos);
}

TEST_F(ProfileFileTest, EachFailingSaveStepKeepsThePreviousFile) {
  Game* game = Start();
  ASSERT_TRUE(Create("Keep"));
  std::string before = Saved("Keep.qve");
  // Makes the new text differ from the old one. Otherwise a file that was replaced in spite of the
  // failure would look untouched.
  game->GetCurrentProfile()->SetScore(999);
  // Rename comes last, and even its failure must leave the old text whole, so the new text may not
  // touch the profile's own file before that step.
  const SafeFile::Step steps[] = {SafeFile::kOpenStep,  SafeFile::kWriteStep, SafeFile::kFlushStep,
                                  SafeFile::kSyncStep,  SafeFile::kCloseStep, SafeFile::kRenameStep};
  for (SafeFile::Step step : steps) {
    SCOPED_TRACE(step);
    SafeFile::FailStepForTest(step);
    EXPECT_FALSE(game->SaveAll());
    EXPECT_EQ(Saved("Keep.qve"), before);
  }
  // With no step failing, the same save goes through and the file takes on the score of 999.
  SafeFile::FailStepForTest(SafeFile::kNoStep);
  EXPECT_TRUE(game->SaveAll());
  EXPECT_NE(Saved("Keep.qve"), before);
}

TEST_F(ProfileFileTest, ReleaseAfterLoadDeletesDocumentAndDetachesFromTheMap) {
  Game* game = Start();
  ASSERT_TRUE(Create("Ann"));
  game->LoadProfile("Ann.qve");
  PlayerProfile* p = game->GetCurrentProfile();
  ASSERT_NE(p, nullptr);
  // The map refers to the profile in two ways, as its profile and as a child. The release has to
  // clear both, or the map would be left pointing at a deleted object.
  EXPECT_EQ(TheMap()->GetProfile(), p);
  game->ReleaseProfile();
  EXPECT_EQ(game->GetCurrentProfile(), nullptr);
  EXPECT_EQ(TheMap()->GetProfile(), nullptr);
  EXPECT_EQ(TheMap()->GetChildCount(), 0);
  // Binding again with a profile shown (the sanitizer finds what leaks).
  game->LoadProfile("Ann.qve");
  game->BindUi(folder_.path() + "envs.qve");
}

// A plain TEST without the fixture, since the name is worked out by a static method that needs no
// game.
TEST(ProfileFileName, NamesMapIntoTheFolderAndApart) {
  // A path character, a control character or "~" becomes "~" and its two hex digits: "/" is 2F, so
  // "a/b" gives "a~2Fb". Escaping "~" itself as 7E keeps a player really named "a~2Fb" apart from
  // that one. "players" and "highscore" would hit the game's own files, so their first letter is
  // escaped; the match respects case, so "Players" stays as it is.
  struct Case {
    const char* name;
    const char* file;
  } cases[] = {
      {"Bob", "Bob.qve"},
      {"100%", "100%.qve"},
      {".x", ".x.qve"},
      {"a/b", "a~2Fb.qve"},
      {"a~2Fb", "a~7E2Fb.qve"},
      {"../x", "..~2Fx.qve"},
      {"a:b", "a~3Ab.qve"},
      {"a\\b", "a~5Cb.qve"},
      {"tab\there", "tab~09here.qve"},
      {"del\x7f", "del~7F.qve"},
      {"players", "~70layers.qve"},
      {"Players", "Players.qve"},
      {"highscore", "~68ighscore.qve"},
      {"options", "options.qve"},
      {"Ann Lee", "Ann Lee.qve"},
  };
  std::set<std::string> files;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string file = Game::ProfileFileName(c.name);
    EXPECT_EQ(file, c.file);
    EXPECT_EQ(file.find('/'), std::string::npos);
    EXPECT_NE(file, "players.qve");
    EXPECT_NE(file, "highscore.qve");
    files.insert(file);
  }
  // The set drops duplicates, so its size equals the number of rows only if no two names share a
  // file.
  EXPECT_EQ(files.size(), sizeof cases / sizeof cases[0]);
}

}  // namespace
