// A players list file is outside input. The bytes are read as
// "players.qve" by a windowless game whose environment has the players
// dialog and its list box, written, read back and written again: the two
// writes agree, and the rows follow the entries.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "framework/core/TypeFinder.h"
#include "fuzz/SaveFileHarness.h"
#include "game/app/Game.h"
#include "game/elements/ListBox.h"
#include "game/elements/PlayerOnList.h"

using namespace save_file_harness;

namespace {

Game* g_game = nullptr;
std::string g_environment;

void StartGame() {
  UseTemporarySaveFolder("players");
  g_game = new Game;
  g_environment = g_game->GetSaveFolder() + "envs.qve";
  WriteAll(g_environment,
           "<xui><qvx:map id='map'/><container id='panel'><label/><label/><label/><label/>"
           "<qvx:listbox id='list'/><label/><label/><label/><label/><label/><label/>"
           "<label caption='New player'/></container>"
           "<qvx:leavedialog/><qvx:leavedialog/><qvx:leavedialog overlay='panel'/></xui>\n");
}

ListBox* List() {
  TypeFinder finder;
  return static_cast<ListBox*>(finder.FindFirst(g_game->GetEnvironmentRoot(), kTypeListBox));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!g_game) StartGame();
  std::string path = g_game->GetSaveFolder() + "players.qve";
  WriteAll(path, data, size);
  // Binding reads the list (a fresh list box each time).
  g_game->BindUi(g_environment);
  std::remove((path + ".bad").c_str());
  ListBox* list = List();
  if (!list || list->GetRowCount() != g_game->GetPlayerCount() + 1) std::abort();
  if (!g_game->SavePlayers()) std::abort();
  std::string first = ReadAll(path);
  g_game->BindUi(g_environment);
  if (List()->GetRowCount() != g_game->GetPlayerCount() + 1) std::abort();
  if (!g_game->SavePlayers()) std::abort();
  if (ReadAll(path) != first) std::abort();
  return 0;
}
