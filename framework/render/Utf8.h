// UTF-8 to UTF-16 conversion shared by the canvas and the fonts.
#pragma once

#include <cstddef>
#include <string>

// Decodes UTF-8 up to the first 0 byte or the end of the bytes, whichever
// comes first. Each ill-formed sequence (maximal invalid subpart: stray
// continuation, overlong form, surrogate, value above U+10FFFF, truncated
// sequence) gives one U+FFFD; characters above U+FFFF give surrogate pairs.
// A null text gives an empty result.
std::u16string Utf8ToUtf16(const char* text, size_t length);
// The same into `out`, which is cleared first and keeps its storage.
void Utf8ToUtf16(const char* text, size_t length, std::u16string* out);
std::u16string Utf8ToUtf16(const char* text);
inline std::u16string Utf8ToUtf16(const std::string& text) {
  return Utf8ToUtf16(text.data(), text.size());
}
