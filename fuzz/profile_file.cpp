// A profile file is outside input: a player may edit it. The bytes are
// read as the current player's profile in a windowless game whose
// environment has a map and a scene, written, read back and written
// again: the numbers stay in their ranges and the two writes agree.
#include <sys/stat.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/SaveFileHarness.h"
#include "game/app/Game.h"
#include "game/elements/PlayerProfile.h"

using namespace save_file_harness;

namespace {

Game* g_game = nullptr;

void StartGame() {
  UseTemporarySaveFolder("profile");
  g_game = new Game;
  std::string environment = g_game->GetSaveFolder() + "envs.qve";
  WriteAll(environment,
           "<xui><qvx:map id='map' w='800' h='600'/><qvx:eyespyarea id='area'/></xui>\n");
  g_game->BindUi(environment);
}

void CheckRanges(const PlayerProfile* p) {
  if (p->GetKeys() < 0 || p->GetKeys() > 20) std::abort();
  if (p->GetRank() > 15 || p->GetObjKeyHint() > 6) std::abort();
  for (int i = 0; i < PlayerProfile::kBestTimeCount; ++i) {
    float t = p->GetBestTime(i);
    if (!std::isfinite(t)) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!g_game) StartGame();
  WriteAll(g_game->GetSaveFolder() + "input.qve", data, size);
  g_game->LoadProfile("input.qve");
  PlayerProfile* profile = g_game->GetCurrentProfile();
  if (!profile) return 0;
  CheckRanges(profile);
  std::string file = Game::ProfileFileName(profile->GetUserName());
  std::string path = g_game->GetSaveFolder() + file;
  if (file == "input.qve" || !g_game->SaveAll()) {
    g_game->ReleaseProfile();
    return 0;
  }
  std::string first = ReadAll(path);
  g_game->LoadProfile(file);
  if (!g_game->GetCurrentProfile()) std::abort();
  CheckRanges(g_game->GetCurrentProfile());
  if (!g_game->SaveAll()) std::abort();
  if (ReadAll(path) != first) std::abort();
  g_game->ReleaseProfile();
  std::remove(path.c_str());
  return 0;
}
