// Paths and byte helpers shared by the file-source tests.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "driver/ResourceSource.h"
#include "driver/ResourceStream.h"

// The library packed at build time from data/.
inline std::string FixtureLibrary() { return QV_TEST_BINARY_DIR "/fixture.dll"; }
inline std::string DataFile(const std::string& name) { return QV_TEST_SOURCE_DIR "/data/" + name; }

inline std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::vector<uint8_t> bytes;
  if (FILE* file = fopen(path.c_str(), "rb")) {
    int c;
    while ((c = fgetc(file)) != EOF) bytes.push_back(static_cast<uint8_t>(c));
    fclose(file);
  }
  return bytes;
}

inline bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  FILE* file = fopen(path.c_str(), "wb");
  if (!file) return false;
  bool ok = fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return fclose(file) == 0 && ok;
}

// Everything a stream yields from its position on.
inline std::string ReadRest(ResourceStream* stream) {
  std::string text;
  char c;
  while (ResourceStream::Read(&c, 1, 1, stream) == 1) text += c;
  return text;
}

// Opens, reads whole and closes; "<null>" when OpenResource answers null.
inline std::string Slurp(const std::string& name) {
  ResourceStream* stream = OpenResource(name.c_str(), "rb");
  if (!stream) return "<null>";
  std::string text = ReadRest(stream);
  ResourceStream::Close(stream);
  return text;
}
