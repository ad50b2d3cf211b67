// Where the running program lives.
#pragma once

#include <string>

// The executable's full path, whatever its length; empty when the system
// does not tell.
std::string ExecutablePath();

// The executable's folder with its trailing '/'; empty when unknown.
std::string ExecutableFolder();
