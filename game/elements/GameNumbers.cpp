/*
 * Turns text into numbers that stay in range, and numbers into grouped text. ParseFraction narrows
 * the result of ParseFractionDouble, so both share its handling of null and non-finite input.
 */
#include "game/elements/GameNumbers.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdlib>

int32_t ParseInteger(const char* text) {
  if (!text) return 0;
  // isspace is undefined for negative char values, hence the unsigned bytes.
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
  while (std::isspace(*p)) ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  // Accumulate the magnitude, stopping once it is past the int range.
  const int64_t limit = negative ? -int64_t(INT_MIN) : int64_t(INT_MAX);
  int64_t value = 0;
  for (; *p >= '0' && *p <= '9'; ++p) {
    // Testing before multiplying keeps value within int64. "2147483648" passes at 214748364,
    // becomes 2147483648, and is then cut to 2147483647.
    if (value <= limit) value = value * 10 + (*p - '0');
  }
  if (value > limit) value = limit;
  return static_cast<int32_t>(negative ? -value : value);
}

double ParseFractionDouble(const char* text) {
  if (!text) return 0.0;
  double value = std::strtod(text, nullptr);
  return std::isfinite(value) ? value : 0.0;
}

float ParseFraction(const char* text) {
  double value = ParseFractionDouble(text);
  // Checked before the cast, as converting a double beyond the float range is undefined.
  if (!(std::fabs(value) <= double(3.402823466e38f))) return 0.0f;
  return static_cast<float>(value);
}

std::string GroupDigits(int64_t value) {
  // The magnitude in unsigned arithmetic, so INT64_MIN has one too.
  uint64_t magnitude = value < 0 ? uint64_t(0) - uint64_t(value) : uint64_t(value);
  std::string digits = std::to_string(magnitude);
  std::string out;
  if (value < 0) out += '-';
  for (size_t i = 0; i < digits.size(); ++i) {
    // For "1234567" the commas go before indices 1 and 4, where 6 and 3 digits remain.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}
