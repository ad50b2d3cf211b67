/*
 * Supplies the build's four version numbers, all zero unless the build defines them, and formats
 * such numbers.
 */
#include "game/app/ProgramVersion.h"

#include <cstdio>

#ifndef QV_VERSION_PARTS
#define QV_VERSION_PARTS 0, 0, 0, 0
#endif

VersionParts ProgramVersion() { return VersionParts{QV_VERSION_PARTS}; }

std::string FormatVersion(const VersionParts& parts) {
  // Four parts of 65535 need 25 bytes with the terminator.
  char text[32];
  std::snprintf(text, sizeof text, "V%d.%d.%d.%d", parts[0], parts[1], parts[2], parts[3]);
  return text;
}
