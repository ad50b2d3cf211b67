#include "game/app/ConfigFile.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char kLinkKey[] = "distributorlink=";
const char kNameKey[] = "distributorname=";
const char kFullScreenKey[] = "fullscreen=";

// The whitespace of scanf's "%s".
bool IsSpace(unsigned char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The next token from data at *pos, empty when none is left. Tokens grow as
// long as the file makes them.
std::string NextToken(const char* data, size_t size, size_t* pos) {
  size_t i = *pos;
  while (i < size && IsSpace(static_cast<unsigned char>(data[i]))) ++i;
  size_t begin = i;
  while (i < size && !IsSpace(static_cast<unsigned char>(data[i]))) ++i;
  *pos = i;
  return std::string(data + begin, i - begin);
}

}  // namespace

std::string StripKeyCharacters(const std::string& token, const char* key) {
  size_t keyLength = std::strlen(key);
  size_t i = 0;
  while (i < token.size() && std::memchr(key, token[i], keyLength) != nullptr) ++i;
  return token.substr(i);
}

void ConfigFile::Parse(const char* data, size_t size) {
  size_t pos = 0;
  std::string first = NextToken(data, size, &pos);
  std::string second = NextToken(data, size, &pos);
  std::string third = NextToken(data, size, &pos);
  link = StripKeyCharacters(first, kLinkKey);
  distributorName = StripKeyCharacters(second, kNameKey);
  // atoi stops at the first byte that is not part of a number, an embedded
  // zero byte included, so the std::string is read the same way.
  std::string value = StripKeyCharacters(third, kFullScreenKey);
  fullScreen = std::atoi(value.c_str()) != 0;
}

bool ConfigFile::Read(const char* path) {
  FILE* file = std::fopen(path, "r");
  if (!file) return false;
  std::string text;
  char chunk[4096];
  size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) text.append(chunk, got);
  // A file that opens but cannot be read (a folder of that name) counts as
  // missing.
  bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) return false;
  Parse(text.data(), text.size());
  return true;
}
