/*
 * Refuses a name at the first failed test: length, then "..", then each byte.
 */
#include "game/app/GameNames.h"

bool IsSafeDataName(const std::string& name) {
  if (name.empty() || name.size() > 200) return false;
  if (name.find("..") != std::string::npos) return false;
  // Unsigned, so bytes above 0x7F do not turn negative and fail as control characters.
  for (unsigned char c : name) {
    if (c == '/' || c == '\\' || c == ':' || c < 0x20 || c == 0x7F) return false;
  }
  return true;
}
