// Parsers of the attribute values of the framework's XUI tags: colours,
// alignments and slider types. Each answers a fallback for any text it does
// not know, never a failure.
#pragma once

#include <cstdint>

// "rgba(r, g, b, a)" or "rgb(r, g, b)", blanks anywhere between the parts.
// r, g, b and a start at 0; each number read is stored as soon as it is
// read (so a form cut short keeps the numbers before the cut) and every
// component is then clamped to 0..255. The rgb form leaves alpha at 0.
void ParseColor(const char* text, int32_t* red, int32_t* green, int32_t* blue, int32_t* alpha);
// "left" 0, "center" 1, "right" 2; anything else (null too) 0.
int32_t ParseHAlign(const char* text);
// "top" 0, "middle" 1, "bottom" 2; anything else (null too) 0.
int32_t ParseVAlign(const char* text);
// "smooth" 0, "discrete" 1; anything else (null too) 0.
int32_t ParseSliderType(const char* text);
// low when value < low, else the smaller of value and high.
int32_t Clamp(int32_t value, int32_t low, int32_t high);
