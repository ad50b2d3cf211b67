// A resource library: a PE file (PE32 or PE32+) read whole into memory whose
// resources are found by type and name the way the Windows loader finds them.
// The file is outside input: every offset, size and count in it is checked,
// so a damaged file fails to load or answers "not found", never reads past
// its bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class ResourceLibrary {
 public:
  // Reads and checks a library file; null when it cannot be read or its
  // headers are damaged. The caller owns the result.
  static ResourceLibrary* Load(const char* path);
  // Same over bytes in memory, which are copied. Null when damaged.
  static ResourceLibrary* Parse(const void* bytes, size_t size);

  // Finds the first language of the resource of this type and name. A name
  // "#123" is the numeric id 123; other names compare case-insensitively.
  // On success *data points into the library (valid while it lives) and
  // *size is the byte count (possibly 0); false when not found or damaged.
  bool Find(const char* type, const char* name, const uint8_t** data, uint32_t* size) const;

 private:
  ResourceLibrary() = default;
  bool ReadHeaders();
  // Maps an RVA range to a file offset; false when any byte of it lies
  // outside the file-backed part of a section.
  bool MapRva(uint64_t rva, uint64_t length, uint64_t* offset) const;
  // Offset of the directory entry matching name in the directory at dirOffset
  // (relative to the resource root); false when none.
  bool FindEntry(uint32_t dirOffset, const char* name, bool firstOnly, uint32_t* target) const;
  bool NameMatches(uint32_t nameOffset, const char* name) const;
  bool InRoot(uint64_t offset, uint64_t length) const;
  uint16_t U16(uint64_t at) const;
  uint32_t U32(uint64_t at) const;

  struct Section {
    uint32_t virtualAddress, virtualSize, rawSize, rawOffset;
  };

  std::vector<uint8_t> bytes_;
  std::vector<Section> sections_;
  bool hasResources_ = false;
  uint64_t rootOffset_ = 0;  // file offset of the resource root directory
  uint64_t rootLength_ = 0;  // bytes available from the root on
};
