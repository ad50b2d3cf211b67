#include "game/app/ConfigFile.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char kLinkKey[] = "distributorlink=";
const char kNameKey[] = "distributorname=";
const char kFullScreenKey[] = "fullscreen=";

// The whitespace of scanf's "%s".
bool IsSpace(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The next token from a byte source (Next() answers a byte or EOF), empty
// when none is left. Tokens grow as long as the file makes them; nothing
// after the token's end is read.
template <typename Source>
std::string NextToken(Source& source) {
  int c = source.Next();
  while (c != EOF && IsSpace(c)) c = source.Next();
  std::string token;
  while (c != EOF && !IsSpace(c)) {
    token += char(c);
    c = source.Next();
  }
  return token;
}

struct MemorySource {
  const char* data;
  size_t size;
  size_t pos;
  int Next() { return pos < size ? static_cast<unsigned char>(data[pos++]) : EOF; }
};

struct FileSource {
  FILE* file;
  int Next() { return std::getc(file); }
};

template <typename Source>
void TakeValues(Source& source, ConfigFile* config) {
  std::string first = NextToken(source);
  std::string second = NextToken(source);
  std::string third = NextToken(source);
  config->link = StripKeyCharacters(first, kLinkKey);
  config->distributorName = StripKeyCharacters(second, kNameKey);
  // atoi stops at the first byte that is no part of a number, a zero byte
  // included, so the value's C string reads the same.
  std::string value = StripKeyCharacters(third, kFullScreenKey);
  config->fullScreen = std::atoi(value.c_str()) != 0;
}

}  // namespace

std::string StripKeyCharacters(const std::string& token, const char* key) {
  size_t keyLength = std::strlen(key);
  size_t i = 0;
  while (i < token.size() && std::memchr(key, token[i], keyLength) != nullptr) ++i;
  return token.substr(i);
}

void ConfigFile::Parse(const char* data, size_t size) {
  MemorySource source{data, size, 0};
  TakeValues(source, this);
}

bool ConfigFile::Read(const char* path) {
  FILE* file = std::fopen(path, "r");
  if (!file) return false;
  // A folder of that name opens but cannot be read: it counts as missing.
  int first = std::getc(file);
  if (first == EOF && std::ferror(file)) {
    std::fclose(file);
    return false;
  }
  if (first != EOF) std::ungetc(first, file);
  FileSource source{file};
  TakeValues(source, this);
  std::fclose(file);
  return true;
}
