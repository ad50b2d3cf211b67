/*
 * Finds the base folder for player data in the environment and creates the save folder below it,
 * one level at a time. MakeGameFolder drives this: UserDataFolder picks the base, MakeFolderPath
 * makes its missing levels, and MakeSubfolder adds the two fixed names. A path function answers an
 * empty string on failure, and every path it does answer ends with '/', so a name can be appended
 * directly.
 */
#include "game/app/SaveFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace SaveFolder {

namespace {

bool IsAbsolute(const char* path) { return path && path[0] == '/'; }

std::string WithSlash(std::string path) {
  if (path.empty() || path.back() != '/') path += '/';
  return path;
}

// Creates one folder; an existing folder is fine, anything else that is not
// a folder is a failure.
bool MakeFolder(const std::string& path, mode_t mode) {
  if (mkdir(path.c_str(), mode) == 0) return true;
  if (errno != EEXIST) return false;
  // stat follows symbolic links, so a link that leads to a folder is accepted as well.
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Creates every missing folder along an absolute path, as the base-directory
// convention asks (mode 0700).
bool MakeFolderPath(const std::string& path) {
  // Only the text before a slash is created, so the path must end with '/'. "/a/b/" makes "/a",
  // then "/a/b"; the search starts at 1 to skip the root.
  for (size_t slash = path.find('/', 1); slash != std::string::npos;
       slash = path.find('/', slash + 1)) {
    if (!MakeFolder(path.substr(0, slash), 0700)) return false;
  }
  return true;
}

}  // namespace

std::string UserDataFolder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (IsAbsolute(dataHome)) return WithSlash(dataHome);
  const char* home = std::getenv("HOME");
  if (IsAbsolute(home)) return WithSlash(home) + ".local/share/";
  return std::string();
}

std::string MakeGameFolder() {
  std::string folder = UserDataFolder();
  if (folder.empty() || !MakeFolderPath(folder)) return std::string();
  folder = MakeSubfolder(folder, "Brimoth Games");
  if (folder.empty()) return folder;
  return MakeSubfolder(folder, "Quorvane");
}

bool IsPlainFolderName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name) {
    if (c == '/' || c == '\\' || c == '\0') return false;
  }
  return true;
}

std::string MakeSubfolder(const std::string& folder, const std::string& name) {
  if (!IsPlainFolderName(name)) return std::string();
  std::string path = folder + name;
  if (!MakeFolder(path, 0777)) return std::string();
  return path + '/';
}

std::string CurrentFolder() {
  std::vector<char> buffer(256);
  while (getcwd(buffer.data(), buffer.size()) == nullptr) {
    // ERANGE means the buffer was too small; it doubles from 256 bytes up to 1 MiB before giving
    // up.
    if (errno != ERANGE || buffer.size() >= (1u << 20)) return std::string();
    buffer.resize(buffer.size() * 2);
  }
  return WithSlash(buffer.data());
}

}  // namespace SaveFolder
