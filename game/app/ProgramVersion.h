// The program's four version parts, set by the build, and their text.
#pragma once

#include <array>
#include <cstdint>
#include <string>

using VersionParts = std::array<uint16_t, 4>;

// The build's version (the project version of CMake), most significant
// part first.
VersionParts ProgramVersion();
// "V%d.%d.%d.%d".
std::string FormatVersion(const VersionParts& parts);
