// The one reader of numbers the game takes from outside: document
// attributes and the save files a player can edit. Both read a decimal
// number from the start of the text (leading blanks and a sign allowed,
// reading stops at the first character that does not fit), so a missing,
// empty or non-numeric text gives 0, as atoi and atof do.
#pragma once

#include <cstdint>

// An integer beyond the int range saturates at INT_MIN or INT_MAX; null
// gives 0.
int32_t ParseInteger(const char* text);
// A fraction that is not finite (nan, inf, or beyond the float range) gives
// 0; null gives 0.
float ParseFraction(const char* text);
// The same for a double.
double ParseFractionDouble(const char* text);

#include <string>

// The number grouped by three with commas from the right ("1,234,567");
// a sign is never followed by a comma ("-500", "-1,000").
std::string GroupDigits(int64_t value);
