/*
 * Looks up resources in a PE image held as one byte vector. Load and Parse fill the vector and run
 * ReadHeaders, which collects the sections and locates the resource root; Find then walks three
 * directory levels with FindEntry and turns the data entry it reaches into a pointer into the
 * vector. Two kinds of position are in play: directory offsets count from the resource root and
 * are checked by InRoot, while RVAs go through the section table in MapRva. ReadHeaders must
 * succeed before a lookup, since it sets the root that both the walk and its checks rely on.
 */
#include "platform/pe/ResourceLibrary.h"

#include <cstdio>
#include <cstring>

namespace {

// Header layout of the PE/COFF format.
constexpr uint64_t kDosHeaderSize = 64;
constexpr uint64_t kNewHeaderOffsetField = 0x3C;
constexpr uint64_t kCoffHeaderSize = 20;
constexpr uint16_t kMagicPe32 = 0x10B;
constexpr uint16_t kMagicPe32Plus = 0x20B;
constexpr uint64_t kSectionHeaderSize = 40;
constexpr uint32_t kResourceDirectoryIndex = 2;
constexpr uint64_t kDirectoryHeaderSize = 16;
constexpr uint64_t kDirectoryEntrySize = 8;
constexpr uint64_t kDataEntrySize = 16;
// In an entry's first field this bit marks the offset of a name instead of a numeric id; in its
// second field, a subdirectory instead of a data entry.
constexpr uint32_t kHighBit = 0x80000000u;

// Folds ASCII letters only, so accented letters match only in the same case.
uint32_t FoldUnit(uint32_t c) { return (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c; }

// Next UTF-16 code unit of a UTF-8 text. Bytes that are not valid UTF-8
// stand for themselves, so any text can be compared.
struct Utf16Reader {
  // Must point to a zero-terminated text.
  const unsigned char* at;
  // Second half of a surrogate pair still to be handed out; 0 can mean none because such halves
  // start at 0xDC00.
  uint32_t pendingLow = 0;

  bool Done() const { return pendingLow == 0 && *at == 0; }

  // Call only while Done() is false; at the end it would step past the terminating zero.
  uint32_t Next() {
    if (pendingLow) {
      uint32_t unit = pendingLow;
      pendingLow = 0;
      return unit;
    }
    unsigned char lead = *at;
    int extra = 0;
    uint32_t code = lead;
    // The lead byte gives the number of following bytes and the top bits of the code. E2 82 AC
    // starts with 2, becomes 0x82 and then 0x20AC.
    if (lead >= 0xF0 && lead <= 0xF4) { extra = 3; code = lead & 0x07; }
    else if (lead >= 0xE0 && lead <= 0xEF) { extra = 2; code = lead & 0x0F; }
    else if (lead >= 0xC2 && lead <= 0xDF) { extra = 1; code = lead & 0x1F; }
    for (int i = 1; i <= extra; ++i) {
      // The terminating zero fails this test too, so a sequence cut short by the end of the text
      // is not read beyond it.
      if ((at[i] & 0xC0) != 0x80) { extra = 0; code = lead; break; }
      code = (code << 6) | (at[i] & 0x3F);
    }
    // Codes past Unicode's range and lone surrogates are refused: F4 90 80 80 would give 0x110000,
    // so F4 is returned alone and reading resumes at 90.
    if (extra > 0 && (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))) {
      extra = 0;
      code = lead;
    }
    at += 1 + extra;
    if (code >= 0x10000) {
      // For example, U+1F600 leaves 0xF600, which gives 0xD83D now and 0xDE00 on the next call.
      code -= 0x10000;
      pendingLow = 0xDC00 + (code & 0x3FF);
      return 0xD800 + (code >> 10);
    }
    return code;
  }
};

// "#123" names the numeric id 123; anything else after '#' names nothing.
bool ParseId(const char* name, uint32_t* id) {
  if (name[0] != '#' || name[1] == 0) return false;
  uint32_t value = 0;
  for (const char* p = name + 1; *p; ++p) {
    if (*p < '0' || *p > '9') return false;
    value = value * 10 + static_cast<uint32_t>(*p - '0');
    // Ids have 16 bits, so "#65535" passes and "#65536" does not. Testing after each digit also
    // keeps value from overflowing.
    if (value > 0xFFFF) return false;
  }
  *id = value;
  return true;
}

}  // namespace

ResourceLibrary* ResourceLibrary::Load(const char* path) {
  if (!path) return nullptr;
  FILE* file = fopen(path, "rb");
  if (!file) return nullptr;
  std::vector<uint8_t> bytes;
  uint8_t chunk[65536];
  size_t got;
  while ((got = fread(chunk, 1, sizeof chunk, file)) > 0) bytes.insert(bytes.end(), chunk, chunk + got);
  // fread returns 0 at the end of the file and on an error alike; this tells them apart, so a
  // partly read file is not parsed.
  bool failed = ferror(file) != 0;
  fclose(file);
  if (failed) return nullptr;
  ResourceLibrary* library = new ResourceLibrary();
  library->bytes_.swap(bytes);
  if (!library->ReadHeaders()) {
    delete library;
    return nullptr;
  }
  return library;
}

ResourceLibrary* ResourceLibrary::Parse(const void* bytes, size_t size) {
  // Null with size 0 is let through and then refused by ReadHeaders as too short.
  if (!bytes && size) return nullptr;
  ResourceLibrary* library = new ResourceLibrary();
  const uint8_t* from = static_cast<const uint8_t*>(bytes);
  library->bytes_.assign(from, from + size);
  if (!library->ReadHeaders()) {
    delete library;
    return nullptr;
  }
  return library;
}

uint16_t ResourceLibrary::U16(uint64_t at) const {
  // Comparing at first keeps the subtraction from wrapping. A position out of range reads as 0, so
  // callers that must tell the two apart check the range themselves.
  if (at > bytes_.size() || bytes_.size() - at < 2) return 0;
  return static_cast<uint16_t>(bytes_[at] | (bytes_[at + 1] << 8));
}

uint32_t ResourceLibrary::U32(uint64_t at) const {
  if (at > bytes_.size() || bytes_.size() - at < 4) return 0;
  return static_cast<uint32_t>(bytes_[at]) | (static_cast<uint32_t>(bytes_[at + 1]) << 8) |
         (static_cast<uint32_t>(bytes_[at + 2]) << 16) | (static_cast<uint32_t>(bytes_[at + 3]) << 24);
}

// The first section that holds the start of the range decides. With address 0x1000, virtual size
// 0x300 and 0x200 raw bytes at file offset 0x400, RVA 0x1100 maps to 0x500, while 0x20 bytes from
// 0x11F0 fail because only 0x10 are backed.
bool ResourceLibrary::MapRva(uint64_t rva, uint64_t length, uint64_t* offset) const {
  for (const Section& s : sections_) {
    if (rva < s.virtualAddress) continue;
    uint64_t span = s.virtualSize ? s.virtualSize : s.rawSize;
    uint64_t backed = s.rawSize < span ? s.rawSize : span;
    uint64_t rel = rva - s.virtualAddress;
    if (rel >= span) continue;
    // Bytes past the raw data exist only in memory (zero-filled); a
    // resource there is treated as damaged rather than invented.
    if (rel > backed || length > backed - rel) return false;
    uint64_t at = static_cast<uint64_t>(s.rawOffset) + rel;
    // The section header may claim raw data that lies beyond the end of the file.
    if (at > bytes_.size() || length > bytes_.size() - at) return false;
    *offset = at;
    return true;
  }
  return false;
}

bool ResourceLibrary::ReadHeaders() {
  const uint64_t size = bytes_.size();
  if (size < kDosHeaderSize || bytes_[0] != 'M' || bytes_[1] != 'Z') return false;
  uint64_t pe = U32(kNewHeaderOffsetField);
  if (pe > size || size - pe < 4 + kCoffHeaderSize) return false;
  if (memcmp(&bytes_[pe], "PE\0\0", 4) != 0) return false;
  uint64_t coff = pe + 4;
  uint32_t sectionCount = U16(coff + 2);
  uint64_t optionalSize = U16(coff + 16);
  uint64_t optional = coff + kCoffHeaderSize;
  // The check above guarantees that optional is at most size, so this subtraction cannot wrap.
  if (optionalSize < 2 || size - optional < optionalSize) return false;

  // The directory table starts 16 bytes later in PE32+, whose header has wider fields.
  uint64_t countField, directories;
  switch (U16(optional)) {
    case kMagicPe32: countField = 92; directories = 96; break;
    case kMagicPe32Plus: countField = 108; directories = 112; break;
    default: return false;
  }
  if (optionalSize < countField + 4) return false;
  uint32_t directoryCount = U32(optional + countField);
  uint32_t resourceRva = 0;
  uint64_t resourceField = directories + kResourceDirectoryIndex * 8;
  // A header too short for this entry, or a count that leaves it out, keeps the RVA at 0 and so
  // means no resources rather than damage.
  if (directoryCount > kResourceDirectoryIndex && optionalSize >= resourceField + 8)
    resourceRva = U32(optional + resourceField);

  uint64_t table = optional + optionalSize;
  if (size - table < sectionCount * kSectionHeaderSize) return false;
  sections_.clear();
  sections_.reserve(sectionCount);
  for (uint32_t i = 0; i < sectionCount; ++i) {
    uint64_t at = table + i * kSectionHeaderSize;
    // Follows the member order of Section; in the file the virtual size comes before the address.
    sections_.push_back(Section{U32(at + 12), U32(at + 8), U32(at + 16), U32(at + 20)});
  }

  hasResources_ = false;
  if (resourceRva == 0) return true;  // a library without resources finds nothing

  if (!MapRva(resourceRva, kDirectoryHeaderSize, &rootOffset_)) return false;
  // Everything the directory tree refers to must lie in the part of the
  // section that the file backs, from the root on.
  rootLength_ = 0;
  for (const Section& s : sections_) {
    if (resourceRva < s.virtualAddress) continue;
    uint64_t span = s.virtualSize ? s.virtualSize : s.rawSize;
    uint64_t backed = s.rawSize < span ? s.rawSize : span;
    uint64_t rel = resourceRva - s.virtualAddress;
    if (rel >= span) continue;
    // MapRva has already accepted 16 bytes at this address in the same section, so rel cannot
    // exceed backed.
    rootLength_ = backed - rel;
    break;
  }
  if (rootLength_ > size - rootOffset_) rootLength_ = size - rootOffset_;
  // Named entries and id entries are counted separately but lie in one array: 3 and 2 of them need
  // 16 + 5 * 8 = 56 bytes.
  uint64_t entries = static_cast<uint64_t>(U16(rootOffset_ + 12)) + U16(rootOffset_ + 14);
  if (!InRoot(0, kDirectoryHeaderSize + entries * kDirectoryEntrySize)) return false;
  hasResources_ = true;
  return true;
}

// Takes an offset from the resource root, not from the start of the file, and adds nothing that
// could overflow.
bool ResourceLibrary::InRoot(uint64_t offset, uint64_t length) const {
  return offset <= rootLength_ && length <= rootLength_ - offset;
}

// The stored name is a 16-bit count followed by that many UTF-16 units, with no terminator.
bool ResourceLibrary::NameMatches(uint32_t nameOffset, const char* name) const {
  if (!InRoot(nameOffset, 2)) return false;
  uint32_t length = U16(rootOffset_ + nameOffset);
  if (!InRoot(nameOffset + 2ull, 2ull * length)) return false;
  Utf16Reader query{reinterpret_cast<const unsigned char*>(name)};
  uint64_t at = rootOffset_ + nameOffset + 2;
  for (uint32_t i = 0; i < length; ++i) {
    if (query.Done()) return false;
    if (FoldUnit(U16(at + 2ull * i)) != FoldUnit(query.Next())) return false;
  }
  // Both texts must end together, so a stored "MENU" does not match a query for "MENUBAR".
  return query.Done();
}

// Scans the entries in file order without relying on them being sorted. With firstOnly the first
// entry is taken whatever its id or name, and an empty directory fails.
bool ResourceLibrary::FindEntry(uint32_t dirOffset, const char* name, bool firstOnly,
                                uint32_t* target) const {
  if (!InRoot(dirOffset, kDirectoryHeaderSize)) return false;
  uint64_t dir = rootOffset_ + dirOffset;
  uint64_t count = static_cast<uint64_t>(U16(dir + 12)) + U16(dir + 14);
  if (!InRoot(dirOffset + kDirectoryHeaderSize, count * kDirectoryEntrySize)) return false;
  uint32_t id = 0;
  bool byId = !firstOnly && ParseId(name, &id);
  // A malformed id is refused here rather than compared as a text name.
  if (!firstOnly && !byId && name[0] == '#') return false;
  for (uint64_t i = 0; i < count; ++i) {
    uint64_t entry = dir + kDirectoryHeaderSize + i * kDirectoryEntrySize;
    uint32_t nameField = U32(entry);
    bool match;
    if (firstOnly) match = true;
    else if (byId) match = !(nameField & kHighBit) && nameField == id;
    else match = (nameField & kHighBit) && NameMatches(nameField & ~kHighBit, name);
    if (match) {
      *target = U32(entry + 4);
      return true;
    }
  }
  return false;
}

bool ResourceLibrary::Find(const char* type, const char* name, const uint8_t** data,
                           uint32_t* size) const {
  if (!hasResources_ || !type || !name || !data || !size) return false;
  // Fixed depth: type, name, language, then a data entry. A directory that
  // points back at itself is simply read once more at the next level.
  uint32_t typeTarget, nameTarget, languageTarget;
  // The type and name levels must lead to subdirectories, the language level to a data entry; a
  // target of the wrong kind counts as not found.
  if (!FindEntry(0, type, false, &typeTarget) || !(typeTarget & kHighBit)) return false;
  if (!FindEntry(typeTarget & ~kHighBit, name, false, &nameTarget) || !(nameTarget & kHighBit))
    return false;
  if (!FindEntry(nameTarget & ~kHighBit, "", true, &languageTarget) || (languageTarget & kHighBit))
    return false;
  if (!InRoot(languageTarget, kDataEntrySize)) return false;
  uint64_t entry = rootOffset_ + languageTarget;
  // Unlike the directory offsets, the data's position is an RVA, so it needs MapRva and may lie in
  // another section than the directories. The outputs are written only once it maps.
  uint32_t rva = U32(entry);
  uint32_t length = U32(entry + 4);
  uint64_t offset;
  if (!MapRva(rva, length, &offset)) return false;
  *data = bytes_.data() + offset;
  *size = length;
  return true;
}
