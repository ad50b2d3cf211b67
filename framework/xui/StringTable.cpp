#include "framework/xui/StringTable.h"

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstring>

#include "driver/ResourceSource.h"
#include "driver/ResourceStream.h"
#include "framework/xui/FileNames.h"

StringTable::StringTable() = default;

bool StringTable::Load(const char* fileName) {
  if (fileName == nullptr || fileName[0] == '\0') return false;
  // Disk names (save folder paths) are read from disk, as documents are.
  if (IsDiskFileName(fileName)) {
    FILE* file = std::fopen(fileName, "r");
    if (file == nullptr) return false;
    ResourceStream disk{1, file, 0, 0};
    LoadStream(&disk);
    std::fclose(file);
    return true;
  }
  ResourceStream* stream = OpenResource(fileName, "r");
  if (stream == nullptr) return false;
  // A missing file still gives a stream, one without a handle.
  if (stream->handle == nullptr) {
    ResourceStream::Close(stream);
    return false;
  }
  LoadStream(stream);
  ResourceStream::Close(stream);
  return true;
}

void StringTable::LoadStream(ResourceStream* stream) {
  char line[kLineBufferSize];
  while (!ResourceStream::Eof(stream)) {
    line[0] = '\0';
    if (ResourceStream::Gets(line, kLineBufferSize, stream) == nullptr) {
      // Gets answers null at the end but leaves a last unterminated line.
      if (line[0] != '\0') ParseLine(line);
      break;
    }
    ParseLine(line);
  }
}

void StringTable::LoadText(const void* data, size_t size) {
  if (data == nullptr || size == 0) return;
  if (size > static_cast<size_t>(INT32_MAX)) size = INT32_MAX;
  // The same reader as a library file: a stream over memory it does not own.
  ResourceStream stream{};
  stream.kind = 3;
  stream.handle = const_cast<void*>(data);
  stream.size = static_cast<int32_t>(size);
  stream.position = 0;
  LoadStream(&stream);
}

void StringTable::ParseLine(const char* line) {
  if (line == nullptr) return;
  const char* firstQuote = std::strchr(line, '"');
  const char* lastQuote = std::strrchr(line, '"');
  if (firstQuote == nullptr || lastQuote == firstQuote) return;
  const char* keyStart = std::strchr(line, 'I');
  const char* equals = std::strchr(line, '=');
  if (keyStart == nullptr || equals == nullptr || equals < keyStart) return;

  const char* keyEnd = equals;
  while (keyEnd > keyStart && std::isspace(static_cast<unsigned char>(keyEnd[-1]))) --keyEnd;
  Set(std::string(keyStart, keyEnd), std::string(firstQuote + 1, lastQuote));
}

void StringTable::Set(const std::string& key, const std::string& value) {
  pairs_[key] = value;
}

bool StringTable::Get(const char* key, const char** text) const {
  if (key == nullptr) return false;
  auto found = pairs_.find(key);
  if (found == pairs_.end()) return false;
  if (text != nullptr) *text = found->second.c_str();
  return true;
}
