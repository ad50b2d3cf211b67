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

#include "game/app/Game.h"
#include "game/elements/PlayerProfile.h"

namespace {

std::string ReadAll(const std::string& path) {
  std::string text;
  FILE* in = std::fopen(path.c_str(), "rb");
  if (!in) return text;
  char chunk[4096];
  size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, in)) > 0) text.append(chunk, got);
  std::fclose(in);
  return text;
}

void WriteAll(const std::string& path, const uint8_t* data, size_t size) {
  FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) std::abort();
  if (size) std::fwrite(data, 1, size, out);
  std::fclose(out);
}

Game* g_game = nullptr;

void StartGame() {
  static char folder[] = "/tmp/qv-fuzz-profile-XXXXXX";
  if (!mkdtemp(folder)) std::abort();
  setenv("XDG_DATA_HOME", folder, 1);
  g_game = new Game;
  std::string environment = g_game->GetSaveFolder() + "envs.qve";
  FILE* out = std::fopen(environment.c_str(), "wb");
  if (!out) std::abort();
  std::fputs("<xui><qvx:map id='map' w='800' h='600'/><qvx:eyespyarea id='area'/></xui>\n", out);
  std::fclose(out);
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
