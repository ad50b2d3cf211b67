// The high-score file: its bytes, the first start's copy of the default
// table, damaged and hand-edited files, and saves that fail midway.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <memory>
#include <string>

#include "driver/ResourceSource.h"
#include "game/app/Game.h"
#include "game/app/SafeFile.h"
#include "game/elements/HScoreRow.h"
#include "game/elements/HScoreTable.h"
#include "tests/app/ScopedEnv.h"
#include "tests/app/TempFolder.h"

namespace {

// Runs the loading and saving of high scores on real files, so the checks see the bytes on disk as
// well as the table in memory. SetUp makes one temporary folder the working directory and the
// current file source, and points XDG_DATA_HOME into another. StartGame binds a Game to the
// environment, and that start reads the scores and may write the save file, so a test puts its
// files in place first. The working directory, the named source and SafeFile's failing step
// outlast a test, and TearDown resets them.
const char kEnvironment[] =
    "<xui><qvx:hscoretable id='table' x='0' y='0'/></xui>\n";

// Has the form of the game's own writer: the same attribute order, six decimals in the times, a
// line break after each row. Several tests compare a saved file with this text byte for byte, so a
// change of the written format must be made here too.
const char kDefaultTable[] =
    "<xui>\n"
    "<qvx:hscorerow x=\"0\" y=\"0\" w=\"800\" h=\"50\" name=\"Default One\" score=\"9000\" "
    "rank=\"5\" time=\"100.000000\" keys=\"10\" gender=\"female\" />\n"
    "<qvx:hscorerow x=\"0\" y=\"0\" w=\"800\" h=\"50\" name=\"Default Two\" score=\"4000\" "
    "rank=\"2\" time=\"200.000000\" keys=\"3\" gender=\"generic\" />\n"
    "</xui>\n";

// Each test: a game-data folder (the current file source, with the
// environment and maybe a default table) and an empty user data folder.
class HighScoreFileTest : public testing::Test {
 protected:
  void SetUp() override {
    char buffer[4096];
    ASSERT_NE(getcwd(buffer, sizeof buffer), nullptr);
    // Kept before the chdir, since TearDown needs it to get back.
    oldFolder_ = buffer;
    ASSERT_EQ(chdir(data_.path().c_str()), 0);
    AddDirectorySource("hsdata");
    SetCurrentSource("hsdata");
    data_.Write("envs.qve", kEnvironment);
    env_.reset(new ScopedEnv("XDG_DATA_HOME", (user_.path() + "xdg").c_str()));
  }
  void TearDown() override {
    // A test that stops at a failed ASSERT never reaches its own reset; without this line the
    // saves of later tests would fail too.
    SafeFile::FailStepForTest(SafeFile::kNoStep);
    RemoveSource("hsdata");
    // The temporary folders are members and are destroyed after TearDown, so the process has left
    // them by then.
    if (chdir(oldFolder_.c_str()) != 0) std::perror("chdir");
  }

  // A game bound to the environment, which loads the high scores.
  std::unique_ptr<Game> StartGame() {
    std::unique_ptr<Game> game(new Game);
    game->BindUi(data_.path() + "envs.qve");
    return game;
  }

  static std::string SaveFile(Game& game) { return game.GetSaveFolder() + "highscore.qve"; }
  static bool Exists(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0;
  }
  // Gives 0 for a missing file. Two missing files would compare as equal, so callers first assert
  // that the number is not 0.
  static ino_t Inode(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
  }
  // Joins the names in child order, with ';' after each name. A game without a table and a table
  // without rows both give "", and the cast needs children that are rows.
  static std::string Names(Game& game) {
    std::string out;
    HScoreTable* table = game.GetHighScoreTable();
    for (int i = 0; table && i < table->GetChildCount(); ++i) {
      out += static_cast<HScoreRow*>(table->GetChild(i))->GetName() + ";";
    }
    return out;
  }
  // Writes the save-folder file before any game starts.
  void WriteSave(const std::string& text) {
    // Never bound to an environment, so it has no table to load; it is here to name the save
    // folder. fopen makes no folders, so that folder must exist by this point.
    Game probe;
    FILE* out = std::fopen(SaveFile(probe).c_str(), "wb");
    ASSERT_NE(out, nullptr);
    std::fwrite(text.data(), 1, text.size(), out);
    std::fclose(out);
  }

  TempFolder data_;
  TempFolder user_;
  // Declared after user_ and so destroyed before it: the setting goes before the folder it points
  // into.
  std::unique_ptr<ScopedEnv> env_;
  std::string oldFolder_;
};

TEST_F(HighScoreFileTest, GoldenFile) {
  std::unique_ptr<Game> game = StartGame();
  HScoreTable* table = game->GetHighScoreTable();
  ASSERT_NE(table, nullptr);
  // The rows cover the characters that need escaping, thousands, zeros, a negative score and a
  // gender code outside the three known ones. 0, 1 and 2 are written as generic, male and female;
  // for 3 the writer leaves the attribute out.
  struct Row {
    const char* name;
    int score, rank;
    float time;
    int keys, gender;
  } rows[] = {
      {"Tom & \"Jerry\"", 5700001, 3, 12.5f, 7, 1},
      {"<b>Ann</b>", 1000, 1, 3725.25f, 20, 2},
      {"Plain", 0, 0, 0.0f, 0, 0},
      {"Odd", -5, 15, 1.0f, 2, 3},
  };
  for (const Row& r : rows) {
    HScoreRow* row = new HScoreRow;
    row->SetName(r.name);
    row->SetScore(r.score);
    row->SetRank(r.rank);
    row->SetTime(r.time);
    row->SetKeys(r.keys);
    row->SetGender(r.gender);
    table->AddChild(row);
  }
  // The position and size are the same in the four rows, though the test sets no bounds. The times
  // are exact in binary (12.5, 3725.25), so six decimals lose nothing and the value read back can
  // be compared with ==.
  const std::string golden =
      "<xui>\n"
      "<qvx:hscorerow x=\"0\" y=\"0\" w=\"800\" h=\"50\" name=\"Tom &amp; &quot;Jerry&quot;\" "
      "score=\"5700001\" rank=\"3\" time=\"12.500000\" keys=\"7\" gender=\"male\" />\n"
      "<qvx:hscorerow x=\"0\" y=\"0\" w=\"800\" h=\"50\" name=\"&lt;b&gt;Ann&lt;/b&gt;\" "
      "score=\"1000\" rank=\"1\" time=\"3725.250000\" keys=\"20\" gender=\"female\" />\n"
      "<qvx:hscorerow x=\"0\" y=\"0\" w=\"800\" h=\"50\" name=\"Plain\" "
      "score=\"0\" rank=\"0\" time=\"0.000000\" keys=\"0\" gender=\"generic\" />\n"
      "<qvx:hscorerow x=\"0\" y=\"0\" w=\"800\" h=\"50\" name=\"Odd\" "
      "score=\"-5\" rank=\"15\" time=\"1.000000\" keys=\"2\" />\n"
      "</xui>\n";
  ASSERT_TRUE(game->SaveHighScoreFile());
  EXPECT_EQ(TempFolder::Read(SaveFile(*game)), golden);

  // The open-file writer gives the same bytes.
  FILE* memory = std::tmpfile();
  ASSERT_NE(memory, nullptr);
  game->WriteHighScores(memory);
  std::rewind(memory);
  // Ten bytes longer than expected: a buffer of the exact size would cut off surplus output and
  // let it pass.
  std::string again(golden.size() + 10, '\0');
  again.resize(std::fread(&again[0], 1, again.size(), memory));
  std::fclose(memory);
  EXPECT_EQ(again, golden);

  // Read back: the same names, and the unknown gender as generic.
  game.reset();
  // The first game is gone, so these rows can come from nowhere but the file.
  std::unique_ptr<Game> second = StartGame();
  EXPECT_EQ(Names(*second), "Tom & \"Jerry\";<b>Ann</b>;Plain;Odd;");
  HScoreRow* odd = static_cast<HScoreRow*>(second->GetHighScoreTable()->GetChild(3));
  EXPECT_EQ(odd->GetGender(), HScoreRow::kGeneric);
  EXPECT_EQ(static_cast<HScoreRow*>(second->GetHighScoreTable()->GetChild(1))->GetTime(), 3725.25f);
}

TEST_F(HighScoreFileTest, FirstStartCopiesTheDefaultAndTheNextWritesNothing) {
  data_.Write("highscore.qve", kDefaultTable);
  std::unique_ptr<Game> first = StartGame();
  EXPECT_EQ(Names(*first), "Default One;Default Two;");
  const std::string path = SaveFile(*first);
  EXPECT_EQ(TempFolder::Read(path), kDefaultTable);
  // Rows that come from a file are visible straight away, without a call to Scroll by the test.
  EXPECT_TRUE(first->GetHighScoreTable()->GetChild(0)->HasFlags(kFlagsShown));
  first.reset();

  // The contents alone could not show a rewrite, as a second save would give the same bytes.
  const ino_t before = Inode(path);
  ASSERT_NE(before, 0u);
  std::unique_ptr<Game> second = StartGame();
  EXPECT_EQ(Names(*second), "Default One;Default Two;");
  EXPECT_EQ(Inode(path), before);  // a save would have renamed a new file over it
  EXPECT_EQ(TempFolder::Read(path), kDefaultTable);
}

// With neither a save file nor a default table the first start still writes a file, one without
// rows.
TEST_F(HighScoreFileTest, NoTableAnywhereWritesAnEmptyDocument) {
  std::unique_ptr<Game> game = StartGame();
  EXPECT_EQ(Names(*game), "");
  EXPECT_EQ(TempFolder::Read(SaveFile(*game)), "<xui>\n</xui>\n");
}

TEST_F(HighScoreFileTest, WithoutATableNothingIsReadOrWritten) {
  data_.Write("highscore.qve", kDefaultTable);
  // Replaces the environment from SetUp and must come before StartGame. The default table is there
  // to be copied, so a missing save file shows that the absent table prevented it.
  data_.Write("envs.qve", "<xui><label id='x' caption='no table'/></xui>");
  std::unique_ptr<Game> game = StartGame();
  EXPECT_EQ(game->GetHighScoreTable(), nullptr);
  EXPECT_FALSE(Exists(SaveFile(*game)));
  EXPECT_EQ(game->HighScoreText(), "<xui>\n</xui>\n");
}

TEST_F(HighScoreFileTest, OnlyRootRowsAreTaken) {
  // Present so that a wrong fall back to the default would show up as "Default One" in the names.
  data_.Write("highscore.qve", kDefaultTable);
  WriteSave(
      "<xui><texture id='x'/><label id='l' caption='c'/>"
      "<qvx:hscorerow name='a' score='5'/>"
      "<container><qvx:hscorerow name='nested'/></container>"
      "<qvx:hscorerow name='b' score='3'/></xui>");
  // Read before the game starts, so a rewrite during loading is noticed. The path is spelled out,
  // which also fixes the folder layout below XDG_DATA_HOME.
  const std::string saved = TempFolder::Read(user_.path() + "xdg/Brimoth Games/Quorvane/highscore.qve");
  std::unique_ptr<Game> game = StartGame();
  EXPECT_EQ(Names(*game), "a;b;");
  EXPECT_EQ(TempFolder::Read(SaveFile(*game)), saved);  // a readable file is not rewritten
}

// Whole numbers that are too large stop at the limits of int, and text that is no number gives 0.
// Times behave differently: NaN, a negative value and 1e300, which is beyond float, all become 0
// and not the nearest limit.
TEST_F(HighScoreFileTest, HandEditedNumbersStayInRange) {
  WriteSave(
      "<xui><qvx:hscorerow name='a' score='99999999999' rank='-99999999999' keys='x' "
      "time='nan'/><qvx:hscorerow name='b' time='-7.5'/><qvx:hscorerow name='c' "
      "time='1e300'/></xui>");
  std::unique_ptr<Game> game = StartGame();
  ASSERT_EQ(Names(*game), "a;b;c;");
  HScoreTable* table = game->GetHighScoreTable();
  HScoreRow* a = static_cast<HScoreRow*>(table->GetChild(0));
  EXPECT_EQ(a->GetScore(), INT_MAX);
  EXPECT_EQ(a->GetRank(), INT_MIN);
  EXPECT_EQ(a->GetKeys(), 0);
  EXPECT_EQ(a->GetTime(), 0.0f);
  EXPECT_EQ(static_cast<HScoreRow*>(table->GetChild(1))->GetTime(), 0.0f);
  EXPECT_EQ(static_cast<HScoreRow*>(table->GetChild(2))->GetTime(), 0.0f);
}

TEST_F(HighScoreFileTest, ADamagedFileGivesTheDefaultAndIsKept) {
  data_.Write("highscore.qve", kDefaultTable);
  // Ends inside an attribute value, so no complete row can be taken from it.
  const std::string damaged = "<xui>\n<qvx:hscorerow name=\"cut";
  WriteSave(damaged);
  std::unique_ptr<Game> game = StartGame();
  EXPECT_EQ(Names(*game), "Default One;Default Two;");
  EXPECT_EQ(TempFolder::Read(SaveFile(*game)), kDefaultTable);
  // The unreadable bytes survive under the added .bad ending, while the default table takes the
  // usual name.
  EXPECT_EQ(TempFolder::Read(SaveFile(*game) + ".bad"), damaged);
}

TEST_F(HighScoreFileTest, AFailingSaveKeepsTheOldFile) {
  data_.Write("highscore.qve", kDefaultTable);
  std::unique_ptr<Game> game = StartGame();
  const std::string path = SaveFile(*game);
  ASSERT_EQ(TempFolder::Read(path), kDefaultTable);
  // Makes the table differ from the file. Without the extra row a save that did replace the file
  // would leave the same bytes, and the loop would prove nothing.
  HScoreRow* row = new HScoreRow;
  row->SetName("extra");
  game->GetHighScoreTable()->AddChild(row);
  const SafeFile::Step steps[] = {SafeFile::kOpenStep, SafeFile::kWriteStep, SafeFile::kFlushStep,
                                  SafeFile::kSyncStep, SafeFile::kCloseStep, SafeFile::kRenameStep};
  // The same game goes through the six failures in turn, so each save also starts from whatever
  // the failed one before it left behind.
  for (SafeFile::Step step : steps) {
    SCOPED_TRACE(step);
    SafeFile::FailStepForTest(step);
    EXPECT_FALSE(game->SaveHighScoreFile());
    EXPECT_EQ(TempFolder::Read(path), kDefaultTable);
  }
  SafeFile::FailStepForTest(SafeFile::kNoStep);
  // After six failures a normal save still works, and the row added before them reaches the file.
  EXPECT_TRUE(game->SaveHighScoreFile());
  EXPECT_NE(TempFolder::Read(path).find("name=\"extra\""), std::string::npos);
}

}  // namespace
