// Text another program hands over for a paste: the first byte picks whether
// its type is a text type and its item size, the second whether more is
// left on the server; the rest are the items.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/clipboard/Clipboard.h"
#include "platform/clipboard/PastedText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  bool textType = data[0] & 1;
  static const int kFormats[] = {8, 16, 32, 8};
  int format = kFormats[(data[0] >> 1) & 3];
  unsigned long after = data[1] & 1 ? data[1] : 0;
  // An exact-size copy, so that any read past the items is caught.
  std::vector<unsigned char> items(data + 2, data + size);
  unsigned long count = items.size() / (format / 8);
  std::string out;
  bool ok = TakePastedText(textType, format, items.empty() ? nullptr : items.data(), count,
                           after, &out);
  if (ok && (out.empty() || out.size() > Clipboard::kMaxText ||
             std::memchr(out.data(), 0, out.size()) || out.size() > items.size())) {
    std::abort();
  }
  if (!ok && !out.empty()) std::abort();
  return 0;
}
