// The high-score file as a player may leave it: the bytes are the save
// folder's "highscore.qve", read into the table of a bound environment,
// written back, and read and written twice more. A damaged file must give
// the default (here none: an empty table); after one rewrite the file must
// read back to the same bytes.
#include <ftw.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "fuzz/SaveFileHarness.h"
#include "game/app/Game.h"
#include "game/elements/HScoreTable.h"

using namespace save_file_harness;

namespace {

std::string g_folder;

int RemoveOne(const char* path, const struct stat*, int, struct FTW*) { return std::remove(path); }

void RemoveFolder() {
  if (!g_folder.empty()) nftw(g_folder.c_str(), RemoveOne, 16, FTW_DEPTH | FTW_PHYS);
}

// A game bound to the one-table environment; the table loads the file.
std::unique_ptr<Game> Bind() {
  std::unique_ptr<Game> game(new Game);
  game->BindUi(g_folder + "envs.qve");
  if (!game->GetHighScoreTable()) std::abort();
  return game;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_folder = MakeTempFolder("highscore") + "/";
  // The saves go into the temporary folder, never the user's own.
  setenv("XDG_DATA_HOME", (g_folder + "data").c_str(), 1);
  WriteAll(g_folder + "envs.qve", "<xui><qvx:hscoretable id='t' x='0' y='0'/></xui>");
  std::atexit(RemoveFolder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string path;
  {
    Game probe;
    path = probe.GetSaveFolder() + "highscore.qve";
  }
  WriteAll(path, data, size);
  std::remove((path + ".bad").c_str());

  std::string first;
  {
    std::unique_ptr<Game> game = Bind();
    game->SaveHighScoreFile();
    first = game->HighScoreText();
  }
  std::string second;
  int rows = 0;
  {
    std::unique_ptr<Game> game = Bind();
    second = game->HighScoreText();
    rows = game->GetHighScoreTable()->GetChildCount();
    game->SaveHighScoreFile();
  }
  // What the game writes always reads back as a document with every row.
  if (first.compare(0, 6, "<xui>\n") != 0) std::abort();
  std::unique_ptr<Game> game = Bind();
  if (game->GetHighScoreTable()->GetChildCount() != rows) std::abort();
  if (game->HighScoreText() != second) std::abort();
  return 0;
}
