// An options file is outside input. The bytes are read as "options.qvo"
// by a windowless game, written, read back and written again: the volumes
// stay within 0 to 100 and the two writes agree.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/app/Game.h"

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

Game* g_game = nullptr;

void CheckRanges() {
  if (g_game->GetMusicVolume() < 0 || g_game->GetMusicVolume() > 100) std::abort();
  if (g_game->GetSoundVolume() < 0 || g_game->GetSoundVolume() > 100) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!g_game) {
    static char folder[] = "/tmp/qv-fuzz-options-XXXXXX";
    if (!mkdtemp(folder)) std::abort();
    setenv("XDG_DATA_HOME", folder, 1);
    g_game = new Game;
  }
  std::string path = g_game->GetSaveFolder() + "options.qvo";
  FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) std::abort();
  if (size) std::fwrite(data, 1, size, out);
  std::fclose(out);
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
