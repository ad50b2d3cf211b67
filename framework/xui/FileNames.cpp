#include "framework/xui/FileNames.h"

#include <unistd.h>

#include <cctype>
#include <cstring>
#include <string>

bool IsDiskFileName(const char* name) {
  if (name == nullptr || name[0] == '\0') return false;
  if (name[0] == '/') return true;
  return std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':' &&
         (name[2] == '\\' || name[2] == '/');
}

bool EnterFolderOfName(const char* name) {
  if (name == nullptr) return false;
  // Save paths use '/'; entering their folder would move every later loose
  // file read, so only game-data names with backslashes qualify.
  if (std::strchr(name, '/') != nullptr) return false;
  const char* last = std::strrchr(name, '\\');
  if (last == nullptr || last == name) return false;
  std::string folder(name, last);
  for (char& c : folder) {
    if (c == '\\') c = '/';
  }
  return chdir(folder.c_str()) == 0;
}
