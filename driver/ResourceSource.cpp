#include "driver/ResourceSource.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/pe/ResourceLibrary.h"

namespace {

// The registry is plain data, constant-initialised and never destroyed, so
// a source may still be added or removed by code that runs at exit in any
// order; what remains at exit is freed by the owner below.
struct Registry {
  ResourceSource** entries;
  int count;
  int capacity;
  ResourceSource* current;
};

Registry registry = {nullptr, 0, 0, nullptr};

void DeleteSource(ResourceSource* source) {
  delete source->module;
  delete source;
}

struct RegistryOwner {
  ~RegistryOwner() {
    for (int i = 0; i < registry.count; ++i) DeleteSource(registry.entries[i]);
    free(registry.entries);
    registry = Registry{nullptr, 0, 0, nullptr};
  }
};

RegistryOwner owner;

// Appends a source (room for 2 at first, then doubling); false when no
// memory could be had, and the source is then not the registry's.
bool Register(ResourceSource* source) {
  if (registry.count == registry.capacity) {
    int capacity = registry.capacity ? registry.capacity * 2 : 2;
    auto* entries = static_cast<ResourceSource**>(malloc(sizeof(ResourceSource*) * capacity));
    if (!entries) return false;
    if (registry.count) memcpy(entries, registry.entries, sizeof(ResourceSource*) * registry.count);
    free(registry.entries);
    registry.entries = entries;
    registry.capacity = capacity;
  }
  registry.entries[registry.count++] = source;
  return true;
}

ResourceSource* FindSource(const char* name, size_t length) {
  for (int i = 0; i < registry.count; ++i) {
    const std::string& own = registry.entries[i]->name;
    if (own.size() == length && memcmp(own.data(), name, length) == 0) return registry.entries[i];
  }
  return nullptr;
}

bool Exists(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0;
}

char FoldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameIgnoringCase(const char* a, const std::string& b) {
  size_t i = 0;
  for (; a[i] && i < b.size(); ++i)
    if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
  return a[i] == 0 && i == b.size();
}

// Case-insensitive matches of one path component in a folder: the exact
// name first when it exists, then the others in byte order, so the choice
// does not depend on the order the folder lists its entries.
std::vector<std::string> Candidates(const std::string& folder, const std::string& part) {
  std::vector<std::string> found;
  if (part == "." || part == "..") {
    found.push_back(part);
    return found;
  }
  bool exact = Exists(folder + part);
  if (exact) found.push_back(part);
  DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return found;
  std::vector<std::string> others;
  while (struct dirent* entry = readdir(dir)) {
    if (SameIgnoringCase(entry->d_name, part) && part != entry->d_name) others.push_back(entry->d_name);
  }
  closedir(dir);
  std::sort(others.begin(), others.end());
  found.insert(found.end(), others.begin(), others.end());
  return found;
}

// Tries the matches of parts[index] in order and descends; a folder that
// matches but lacks the rest gives way to the next match. budget bounds the
// search in a tree with many names that differ only in case.
bool Descend(const std::string& folder, const std::vector<std::string>& parts, size_t index,
             int* budget, std::string* resolved) {
  if (index == parts.size()) {
    if (!Exists(folder.empty() ? "." : folder)) return false;
    *resolved = folder;
    return true;
  }
  for (const std::string& match : Candidates(folder, parts[index])) {
    if (--*budget < 0) return false;
    std::string next = folder + match;
    if (index + 1 < parts.size()) next += "/";
    if (Descend(next, parts, index + 1, budget, resolved)) return true;
  }
  return false;
}

// Data name files as on Windows: any letter case. When the exact path is
// missing, each component is matched case-insensitively within its folder.
// False when no such path exists.
bool ResolveIgnoringCase(const std::string& path, std::string* resolved) {
  if (Exists(path)) {
    *resolved = path;
    return true;
  }
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    if (end > start) parts.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  if (parts.empty()) return false;
  int budget = 256;
  if (!Descend((path[0] == '/') ? "/" : "", parts, 0, &budget, resolved)) return false;
  if (path.back() == '/') *resolved += "/";  // still names a folder, as given
  return true;
}

FILE* OpenLooseFile(const char* fileName, const char* mode) {
  if (!mode) return nullptr;
  std::string path = fileName;
  for (char& c : path)
    if (c == '\\') c = '/';
  // Reading may find the file in another letter case; writing creates it
  // under the name as given.
  if (mode[0] == 'r') {
    std::string found;
    if (ResolveIgnoringCase(path, &found)) path = found;
  }
  return fopen(path.c_str(), mode);
}

}  // namespace

int AddDirectorySource(const char* name) {
  auto* source = new ResourceSource();
  source->kind = 1;
  source->name = name ? name : "";
  if (!Register(source)) DeleteSource(source);
  return 0;
}

int AddLibrarySource(const char* name, const char* libraryFile) {
  ResourceLibrary* library = ResourceLibrary::Load(libraryFile);
  if (!library) return 0;
  auto* source = new ResourceSource();
  source->kind = 3;
  source->name = name ? name : "";
  source->libraryFile = libraryFile;
  source->module = library;
  if (!Register(source)) {
    DeleteSource(source);
    return 0;
  }
  return 1;
}

void RemoveSource(const char* name) {
  if (!name) return;
  if (registry.current && registry.current->name == name) registry.current = nullptr;
  int kept = 0;
  for (int i = 0; i < registry.count; ++i) {
    ResourceSource* source = registry.entries[i];
    if (source->name == name) DeleteSource(source);
    else registry.entries[kept++] = source;
  }
  registry.count = kept;
}

void SetCurrentSource(const char* name) {
  if (!name) return;
  if (ResourceSource* source = FindSource(name, strlen(name))) registry.current = source;
}

ResourceStream* OpenResource(const char* name, const char* mode) {
  if (!name) return nullptr;
  const char* colon = strchr(name, ':');
  const char* fileName = colon ? colon + 1 : name;
  if (!*fileName) return nullptr;
  ResourceSource* source = nullptr;
  if (colon && colon != name) source = FindSource(name, static_cast<size_t>(colon - name));
  if (!source) source = registry.current;
  if (!source) return nullptr;

  auto* stream = new ResourceStream{source->kind, nullptr, 0, 0};
  if (source->kind == 1) {
    stream->handle = OpenLooseFile(fileName, mode);
  } else if (source->kind == 3 && source->module) {
    const uint8_t* data = nullptr;
    uint32_t size = 0;
    if (source->module->Find("RAWDATA", fileName, &data, &size) && data && size > 0 &&
        size <= INT32_MAX) {
      stream->handle = const_cast<uint8_t*>(data);
      stream->size = static_cast<int32_t>(size);
    }
  }
  return stream;
}
