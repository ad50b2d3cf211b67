// Files of the tests that install and run the real program: a fresh
// folder, a whole-file copy (kept executable) and whole-file reads.
#pragma once

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <string>

// A new folder from a mkdtemp pattern, with a trailing '/'; empty on failure.
inline std::string MakeFolder(const std::string& pattern) {
  std::string path = pattern;
  char* made = mkdtemp(&path[0]);
  return made ? std::string(made) + "/" : std::string();
}

// Copies a whole file and makes the copy executable.
inline bool CopyFile(const std::string& from, const std::string& to) {
  FILE* in = std::fopen(from.c_str(), "rb");
  if (!in) return false;
  FILE* out = std::fopen(to.c_str(), "wb");
  if (!out) {
    std::fclose(in);
    return false;
  }
  char block[65536];
  size_t got;
  bool ok = true;
  while ((got = std::fread(block, 1, sizeof block, in)) > 0) {
    ok = ok && std::fwrite(block, 1, got, out) == got;
  }
  std::fclose(in);
  ok = std::fclose(out) == 0 && ok;
  return ok && chmod(to.c_str(), 0755) == 0;
}

// Installs the program as "quorvane" in the folder with the demo game's
// files beside it, as a player installs them. The name of the first file
// that could not be copied; empty when all were.
inline std::string InstallDemoProgram(const std::string& program, const std::string& gameDir,
                                      const std::string& folder) {
  if (!CopyFile(program, folder + "quorvane")) return program;
  for (const char* name : {"Resources.dll", "distributor.jpg", "distributormm.png", "config.txt"}) {
    if (!CopyFile(gameDir + "/" + name, folder + name)) return name;
  }
  return std::string();
}

// A whole file's bytes; empty when it cannot be read.
inline std::string ReadText(const std::string& path) {
  FILE* in = std::fopen(path.c_str(), "rb");
  if (!in) return std::string();
  std::string text;
  char block[4096];
  size_t got;
  while ((got = std::fread(block, 1, sizeof block, in)) > 0) text.append(block, got);
  std::fclose(in);
  return text;
}
