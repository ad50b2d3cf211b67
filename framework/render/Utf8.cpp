#include "framework/render/Utf8.h"

#include <cstdint>
#include <cstring>

namespace {

const char16_t kReplacement = 0xFFFD;

// The allowed range of the second byte after a lead byte; the bytes after it
// are always 0x80..0xBF.
struct LeadRule {
  int length;  // bytes in the sequence, 0 for a byte that cannot lead
  unsigned char low, high;
};

LeadRule RuleFor(unsigned char lead) {
  if (lead < 0x80) return {1, 0, 0};
  if (lead >= 0xC2 && lead <= 0xDF) return {2, 0x80, 0xBF};
  if (lead == 0xE0) return {3, 0xA0, 0xBF};        // no overlong forms
  if (lead == 0xED) return {3, 0x80, 0x9F};        // no surrogates
  if (lead >= 0xE1 && lead <= 0xEF) return {3, 0x80, 0xBF};
  if (lead == 0xF0) return {4, 0x90, 0xBF};        // no overlong forms
  if (lead >= 0xF1 && lead <= 0xF3) return {4, 0x80, 0xBF};
  if (lead == 0xF4) return {4, 0x80, 0x8F};        // nothing above U+10FFFF
  return {0, 0, 0};
}

}  // namespace

std::u16string Utf8ToUtf16(const char* text, size_t length) {
  std::u16string out;
  Utf8ToUtf16(text, length, &out);
  return out;
}

void Utf8ToUtf16(const char* text, size_t length, std::u16string* result) {
  std::u16string& out = *result;
  out.clear();
  if (!text) return;
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(text);
  const void* zero = std::memchr(text, 0, length);
  if (zero) length = static_cast<size_t>(static_cast<const char*>(zero) - text);
  out.reserve(length);
  size_t i = 0;
  while (i < length) {
    unsigned char lead = bytes[i];
    LeadRule rule = RuleFor(lead);
    if (rule.length == 1) {
      out.push_back(lead);
      ++i;
      continue;
    }
    if (rule.length == 0) {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    uint32_t value = lead & (0xFF >> (rule.length + 1));
    int taken = 1;
    bool complete = true;
    for (; taken < rule.length; ++taken) {
      if (i + taken >= length) {
        complete = false;
        break;
      }
      unsigned char next = bytes[i + taken];
      unsigned char low = taken == 1 ? rule.low : 0x80;
      unsigned char high = taken == 1 ? rule.high : 0xBF;
      if (next < low || next > high) {
        complete = false;
        break;
      }
      value = (value << 6) | (next & 0x3F);
    }
    i += taken;  // a broken sequence consumes only the bytes that fitted
    if (!complete) {
      out.push_back(kReplacement);
    } else if (value > 0xFFFF) {
      value -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (value >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (value & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(value));
    }
  }
}

std::u16string Utf8ToUtf16(const char* text) {
  return text ? Utf8ToUtf16(text, std::strlen(text)) : std::u16string();
}
