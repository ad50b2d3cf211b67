// The one check of a name the game turns into a file name (a scene, a
// match board): names come from documents and from the profile file.
#pragma once

#include <string>

// False for an empty name, one longer than 200 bytes, one holding '/',
// '\\', ':' (a source prefix), ".." or a control character.
bool IsSafeDataName(const std::string& name);
