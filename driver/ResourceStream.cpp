/*
 * Gives loose files and library memory one set of stdio-like calls, with the stream's kind
 * choosing the path in each. Kind 1 is passed to the C library, which keeps the file position;
 * kind 3 is copied straight out of memory and uses the stream's own position and size. Gets is
 * built on Read, so it serves both kinds. Close deletes the stream, so no call may follow it.
 */
#include "driver/ResourceStream.h"

#include <cstdio>
#include <cstring>

namespace {

FILE* FileOf(ResourceStream* stream) {
  if (!stream || stream->kind != 1) return nullptr;
  return static_cast<FILE*>(stream->handle);
}

// Library memory with something in it; the only state in which a kind-3
// stream moves or reads.
bool HasData(const ResourceStream* stream) {
  return stream && stream->kind == 3 && stream->handle && stream->size > 0;
}

}  // namespace

bool ResourceStream::Eof(ResourceStream* stream) {
  if (!stream) return true;
  if (stream->kind == 3) return !(HasData(stream) && stream->position < stream->size);
  if (stream->kind == 1) {
    FILE* file = FileOf(stream);
    // feof turns true only after a read has run into the end, while a kind-3 stream reports it as
    // soon as position reaches size.
    return !(file && !feof(file));
  }
  return true;
}

int ResourceStream::Seek(ResourceStream* stream, long offset, int whence) {
  if (!stream) return 1;
  if (stream->kind == 1) {
    FILE* file = FileOf(stream);
    if (!file) return 1;
    return fseek(file, offset, whence) == 0 ? 0 : 1;
  }
  if (!HasData(stream)) return 1;
  long long base;
  switch (whence) {
    case 0: base = 0; break;
    case 1: base = stream->position; break;
    case 2: base = stream->size; break;
    default: return 1;
  }
  // Clamped by comparison, so no offset (even LONG_MIN or LONG_MAX) can
  // overflow on the way.
  long long target;
  // With size 100 and position 30, whence 1 and offset -50 stops at 0, since -50 <= -30; offset 80
  // stops at 100, since 80 >= 70.
  if (offset <= -base) target = 0;
  else if (offset >= static_cast<long long>(stream->size) - base) target = stream->size;
  else target = base + offset;
  stream->position = static_cast<int32_t>(target);
  return 0;
}

long ResourceStream::Tell(ResourceStream* stream) {
  if (!stream) return -1;
  if (stream->kind == 1) {
    FILE* file = FileOf(stream);
    return file ? ftell(file) : -1;
  }
  if (stream->kind == 3) return stream->position;
  return -1;
}

size_t ResourceStream::Read(void* buffer, size_t size, size_t count, ResourceStream* stream) {
  if (!stream || !buffer) return 0;
  if (stream->kind == 1) {
    FILE* file = FileOf(stream);
    return file ? fread(buffer, size, count, file) : 0;
  }
  if (size == 0 || count == 0 || !HasData(stream)) return 0;
  if (stream->position < 0 || stream->position > stream->size) return 0;
  size_t left = static_cast<size_t>(stream->size - stream->position);
  // Dividing avoids the product size * count, which could overflow. With 10 bytes left and items
  // of 4, two are copied and the last 2 bytes stay unread.
  size_t items = left / size;
  if (items > count) items = count;
  if (items == 0) return 0;
  const char* from = static_cast<const char*>(stream->handle) + stream->position;
  memcpy(buffer, from, items * size);
  stream->position += static_cast<int32_t>(items * size);
  return items;
}

size_t ResourceStream::Write(const void* buffer, size_t size, size_t count, ResourceStream* stream) {
  FILE* file = FileOf(stream);
  if (!file || !buffer) return 0;
  return fwrite(buffer, size, count, file);
}

int ResourceStream::Close(ResourceStream* stream) {
  if (!stream) return 0;
  int result = 0;
  if (stream->kind == 1) {
    FILE* file = FileOf(stream);
    // fclose writes out what is still buffered, so a failed write may show only in this result.
    if (file) result = fclose(file);
  }
  stream->handle = nullptr;
  stream->size = 0;
  stream->position = 0;
  delete stream;
  return result;
}

char* ResourceStream::Gets(char* buffer, int n, ResourceStream* stream) {
  // Room for at least one byte and its terminator, or nothing is touched.
  if (!buffer || n < 2) return nullptr;
  int length = 0;
  while (length < n - 1) {
    char c;
    if (Read(&c, 1, 1, stream) != 1) {
      // Bytes read before the end stay in the buffer, terminated, even though the answer is null.
      buffer[length] = '\0';
      return nullptr;
    }
    buffer[length++] = c;
    if (c == '\n') break;
  }
  buffer[length] = '\0';
  return buffer;
}

const void* ResourceStream::GetData(ResourceStream* stream) {
  return (stream && stream->kind == 3) ? stream->handle : nullptr;
}

int32_t ResourceStream::GetSize(ResourceStream* stream) {
  return (stream && stream->kind == 3) ? stream->size : 0;
}
