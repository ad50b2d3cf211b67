// The resource-library reader over arbitrary bytes: parsing and a few
// lookups of the kinds the file sources make.
#include <cstddef>
#include <cstdint>

#include "platform/pe/ResourceLibrary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ResourceLibrary* library = ResourceLibrary::Parse(data, size);
  if (!library) return 0;
  static const char* const kLookups[][2] = {
      {"RAWDATA", "hello.txt"}, {"RAWDATA", "HELLO.TXT"}, {"rawdata", "Stream.txt"},
      {"RAWDATA", "#123"},      {"RAWDATA", "empty.bin"}, {"RAWDATA", "two words.txt"},
      {"MYTYPE", "other.txt"},  {"#10", "other.txt"},     {"#10", "#1"},
  };
  volatile uint8_t sink = 0;
  for (const auto& lookup : kLookups) {
    const uint8_t* found = nullptr;
    uint32_t length = 0;
    if (!library->Find(lookup[0], lookup[1], &found, &length)) continue;
    // Touch every byte so a reach past the input shows.
    for (uint32_t i = 0; i < length; ++i) sink = sink + found[i];
  }
  (void)sink;
  delete library;
  return 0;
}
