// Named file sources: folders of loose files and resource libraries whose
// data resources of type "RAWDATA" serve as files. A name "src:file" names a
// source; a plain name is looked up in the current source.
#pragma once

#include <cstdint>
#include <string>

#include "driver/ResourceStream.h"

class ResourceLibrary;

struct ResourceSource {
  uint32_t kind = 0;            // 1 folder, 3 resource library
  std::string name;
  std::string libraryFile;      // kind 3
  ResourceLibrary* module = nullptr;  // kind 3, owned
};

// Registers a folder source (appended last); answers 0. Its file names are
// relative to the current folder; '\\' separates folders as '/' does, and a
// file opened for reading is also found in another letter case.
int AddDirectorySource(const char* name);
// Reads a PE library file whole; answers 1, or 0 (nothing registered) when
// it cannot be read or is damaged. Its data stay valid until it is removed.
int AddLibrarySource(const char* name, const char* libraryFile);
// Unregisters and deletes every source of this name; clears the current
// source when it has the name.
void RemoveSource(const char* name);
// The first source of this name becomes current; unchanged when none has it.
void SetCurrentSource(const char* name);
// Opens a file; null only for an empty file name or when no source can be
// chosen. A missing file answers an empty stream. The caller closes it with
// ResourceStream::Close. mode is an fopen mode, used by folder sources only.
ResourceStream* OpenResource(const char* name, const char* mode);
