/*
 * Turns attribute text into numbers for the tag readers. Colours go through a small scanner that
 * moves one pointer along the text and stores numbers as it meets them, while alignments and
 * slider types are compared with whole words.
 */
#include "framework/xui/ValueParsers.h"

#include <cctype>
#include <climits>
#include <cstring>

namespace {

bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

void SkipBlanks(const char*& p) {
  while (*p != '\0' && IsBlank(*p)) ++p;
}

// A decimal integer as "%d" reads it: blanks, an optional sign, at least one
// digit. Values beyond the int range saturate. False when no digit follows.
bool ReadInt(const char*& p, int32_t* out) {
  SkipBlanks(p);
  const char* q = p;
  bool negative = false;
  if (*q == '+' || *q == '-') negative = *q++ == '-';
  if (!std::isdigit(static_cast<unsigned char>(*q))) return false;
  long long value = 0;
  while (std::isdigit(static_cast<unsigned char>(*q))) {
    // Once the value passes INT_MAX + 1, further digits are skipped without being added. The last
    // step taken gives at most 2147483648 * 10 + 9, which fits long long, and the clamp below does
    // the rest.
    if (value <= static_cast<long long>(INT_MAX) + 1) value = value * 10 + (*q - '0');
    ++q;
  }
  if (negative) value = -value;
  if (value > INT_MAX) value = INT_MAX;
  if (value < INT_MIN) value = INT_MIN;
  *out = static_cast<int32_t>(value);
  p = q;
  return true;
}

// Reads " word ( %d , %d ... )" into outs[0..count-1]; answers how many
// numbers were stored before the text stopped matching.
int ScanForm(const char* text, const char* word, int count, int32_t* const* outs) {
  const char* p = text;
  SkipBlanks(p);
  size_t length = std::strlen(word);
  if (std::strncmp(p, word, length) != 0) return 0;
  p += length;
  SkipBlanks(p);
  if (*p != '(') return 0;
  ++p;
  int stored = 0;
  for (int i = 0; i < count; ++i) {
    if (i > 0) {
      SkipBlanks(p);
      if (*p != ',') return stored;
      ++p;
    }
    if (!ReadInt(p, outs[i])) return stored;
    ++stored;
  }
  return stored;
}

// Case and blanks count, so "Center" or " center" gets the caller's fallback of 0.
bool Is(const char* text, const char* word) {
  return text != nullptr && std::strcmp(text, word) == 0;
}

}  // namespace

void ParseColor(const char* text, int32_t* red, int32_t* green, int32_t* blue, int32_t* alpha) {
  int32_t* outs[4] = {red, green, blue, alpha};
  for (int32_t* out : outs) *out = 0;
  // The second scan cannot spoil a short first one: "rgba(10, 20)" stores 10 and 20, then the
  // "rgb" scan meets 'a' where it needs '(' and stores nothing, leaving 10, 20, 0, 0.
  if (text != nullptr && ScanForm(text, "rgba", 4, outs) != 4) ScanForm(text, "rgb", 3, outs);
  for (int32_t* out : outs) *out = Clamp(*out, 0, 255);
}

int32_t ParseHAlign(const char* text) {
  if (Is(text, "center")) return 1;
  if (Is(text, "right")) return 2;
  return 0;
}

int32_t ParseVAlign(const char* text) {
  if (Is(text, "middle")) return 1;
  if (Is(text, "bottom")) return 2;
  return 0;
}

int32_t ParseSliderType(const char* text) { return Is(text, "discrete") ? 1 : 0; }

int32_t Clamp(int32_t value, int32_t low, int32_t high) {
  if (value < low) return low;
  return value < high ? value : high;
}
