// What the save-file fuzz targets share: a private temporary folder, and
// whole files written and read back. A step that cannot be done aborts, so
// the fuzzer reports it.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace save_file_harness {

// The folders MakeTempFolder made, removed with what is in them when the
// run ends normally (a crash keeps them, with the files that caused it).
inline std::vector<std::string>& MadeFolders() {
  static std::vector<std::string>* folders = new std::vector<std::string>;
  return *folders;
}

inline void RemoveMadeFolders() {
  for (const std::string& folder : MadeFolders()) {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
}

// Makes a new folder /tmp/qv-fuzz-<name>-XXXXXX and gives its path
// (without a closing slash).
inline std::string MakeTempFolder(const char* name) {
  std::string pattern = std::string("/tmp/qv-fuzz-") + name + "-XXXXXX";
  if (!mkdtemp(&pattern[0])) std::abort();
  if (MadeFolders().empty()) std::atexit(RemoveMadeFolders);
  MadeFolders().push_back(pattern);
  return pattern;
}

// Makes a new temporary folder the game's saves go into, never the
// user's own.
inline void UseTemporarySaveFolder(const char* name) {
  setenv("XDG_DATA_HOME", MakeTempFolder(name).c_str(), 1);
}

// The whole file, empty when it cannot be read.
inline std::string ReadAll(const std::string& path) {
  std::string text;
  FILE* in = std::fopen(path.c_str(), "rb");
  if (!in) return text;
  char chunk[4096];
  size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, in)) > 0) text.append(chunk, got);
  std::fclose(in);
  return text;
}

inline void WriteAll(const std::string& path, const uint8_t* data, size_t size) {
  FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) std::abort();
  if (size) std::fwrite(data, 1, size, out);
  std::fclose(out);
}

inline void WriteAll(const std::string& path, const std::string& text) {
  WriteAll(path, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

}  // namespace save_file_harness
