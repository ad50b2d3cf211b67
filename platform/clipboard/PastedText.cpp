/*
 * Copies pasted bytes out of the caller's buffer only after type, item size, completeness and
 * length all pass; a text that starts with a zero byte ends up empty and fails.
 */
#include "platform/clipboard/PastedText.h"

#include <cstring>

#include "platform/clipboard/Clipboard.h"

bool TakePastedText(bool textType, int format, const unsigned char* data, unsigned long count,
                    unsigned long bytesAfter, std::string* out) {
  out->clear();
  if (!textType || format != 8 || !data || bytesAfter != 0 || count > Clipboard::kMaxText) {
    return false;
  }
  const void* zero = std::memchr(data, 0, count);
  size_t size = zero ? static_cast<const unsigned char*>(zero) - data : count;
  out->assign(reinterpret_cast<const char*>(data), size);
  return !out->empty();
}
