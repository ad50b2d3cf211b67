// An options file is outside input. The bytes are read as "options.qvo"
// by a windowless game, written, read back and written again: the volumes
// stay within 0 to 100 and the two writes agree.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/SaveFileHarness.h"
#include "game/app/Game.h"

using namespace save_file_harness;

namespace {

Game* g_game = nullptr;

void CheckRanges() {
  if (g_game->GetMusicVolume() < 0 || g_game->GetMusicVolume() > 100) std::abort();
  if (g_game->GetSoundVolume() < 0 || g_game->GetSoundVolume() > 100) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!g_game) {
    UseTemporarySaveFolder("options");
    g_game = new Game;
  }
  std::string path = g_game->GetSaveFolder() + "options.qvo";
  WriteAll(path, data, size);
  g_game->LoadOptions();
  std::remove((path + ".bad").c_str());
  CheckRanges();
  if (!g_game->WriteOptionsFile()) std::abort();
  std::string first = ReadAll(path);
  g_game->LoadOptions();
  CheckRanges();
  if (!g_game->WriteOptionsFile()) std::abort();
  if (ReadAll(path) != first) std::abort();
  return 0;
}
