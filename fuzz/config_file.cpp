// "config.txt" is outside input: any bytes must give three values without
// reading past the text.
#include <cstddef>
#include <cstdint>

#include "game/app/ConfigFile.h"
#include "game/app/LinkOpener.h"
#include "game/app/SaveFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ConfigFile config;
  config.Parse(reinterpret_cast<const char*>(data), size);
  LinkOpener::IsWebLink(config.link);
  SaveFolder::IsPlainFolderName(config.distributorName);
  return 0;
}
