// An open file of a source: a loose file (kind 1) or a block of library
// memory (kind 3). Every operation accepts a stream whose handle is null and
// answers its empty result (0, -1, null, or true for Eof).
#pragma once

#include <cstddef>
#include <cstdint>

struct ResourceStream {
  uint32_t kind;    // 1 loose file, 3 library memory
  void* handle;     // kind 1: FILE*; kind 3: the resource's data
  int32_t size;     // kind 3: resource size in bytes
  int32_t position; // kind 3: read position, 0 to size

  static bool Eof(ResourceStream* stream);
  // whence 0 start, 1 current, 2 end; answers 0 done, 1 refused.
  static int Seek(ResourceStream* stream, long offset, int whence);
  // Position; -1 for a loose-file stream without a file or another kind.
  static long Tell(ResourceStream* stream);
  // Number of whole items read.
  static size_t Read(void* buffer, size_t size, size_t count, ResourceStream* stream);
  // Number of items written (loose files only).
  static size_t Write(const void* buffer, size_t size, size_t count, ResourceStream* stream);
  // Deletes the stream; answers 0 or fclose's nonzero result.
  static int Close(ResourceStream* stream);
  // Reads a line of at most n - 1 bytes; the buffer, or null at the end.
  static char* Gets(char* buffer, int n, ResourceStream* stream);
  // Kind 3: the library memory (owned by the source) and its size.
  static const void* GetData(ResourceStream* stream);
  static int32_t GetSize(ResourceStream* stream);
};
