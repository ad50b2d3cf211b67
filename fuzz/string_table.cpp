// String-table files: every line rule over arbitrary bytes, through the
// same line reader that loads files.
#include <cstddef>
#include <cstdint>

#include "framework/xui/StringTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  StringTable table;
  table.LoadText(data, size);
  const char* text = nullptr;
  table.Get("IDS_TITLE", &text);
  StringTable copy(table);
  return 0;
}
