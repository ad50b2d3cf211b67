// "config.txt": three whitespace-separated tokens, taken by position as the
// distributor link, the distributor name and the full-screen setting. Each
// token's value is what remains after stripping every leading character that
// occurs anywhere in its key text.
#pragma once

#include <cstddef>
#include <string>

struct ConfigFile {
  std::string link;             // token 1 value; empty when absent
  std::string distributorName;  // token 2 value; empty when absent
  bool fullScreen = false;      // atoi of token 3 value is not 0

  // Reads the file's first three tokens (nothing after them). False when
  // it cannot be opened or read; this record is then left unchanged.
  bool Read(const char* path);
  // Takes the values from a file's bytes. Tokens missing from the text give
  // empty values (and windowed mode); no token is ever reused.
  void Parse(const char* data, size_t size);
};

// The token with every leading character found in key removed.
std::string StripKeyCharacters(const std::string& token, const char* key);
