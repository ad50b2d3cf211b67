// The PE resource reader against libraries packed by the resource compiler,
// their PE32 form, and damaged copies of them.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>

#include "Fixture.h"
#include "platform/pe/ResourceLibrary.h"

namespace {

// Runs the PE resource reader on the fixture library as PE32+ and, rebuilt by ToPe32, as PE32, so
// both header layouts meet the same expectations. The little-endian helpers read and patch bytes
// in place, Locate turns headers into file offsets, and Walk follows the resource tree from those
// offsets down to one name's language entry. The tests damage a copy at these offsets and pass it
// through Parse, and Lookup turns a search into a string that can be compared. Locate and Walk
// follow offsets without bounds checks, so they need the undamaged bytes and must run before the
// damage.
uint32_t Get32(const std::vector<uint8_t>& b, size_t at) {
  // The top byte is widened to unsigned first: as a promoted int, a value of 0x80 or more would be
  // shifted into the sign bit.
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
uint16_t Get16(const std::vector<uint8_t>& b, size_t at) { return static_cast<uint16_t>(b[at] | (b[at + 1] << 8)); }
void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}
void Put16(std::vector<uint8_t>& b, size_t at, uint16_t v) {
  b[at] = static_cast<uint8_t>(v);
  b[at + 1] = static_cast<uint8_t>(v >> 8);
}

// Where the fixture keeps its headers and resource tree (the fixture is
// trusted here; the reader under test trusts nothing).
struct Layout {
  size_t coff, optional, optionalSize, sections, sectionCount;
  size_t directories;  // offset of the data directories
  size_t root;         // file offset of the resource root
  size_t rootEnd;      // end of the resource section's raw data
};

// Leaves root and rootEnd at 0 when no section's raw data holds the resource address, which the
// truncation test checks before relying on them.
Layout Locate(const std::vector<uint8_t>& b) {
  Layout l{};
  // The DOS header keeps the offset of the PE signature at 0x3C. The COFF header follows the four
  // signature bytes and is 20 bytes long.
  size_t pe = Get32(b, 0x3C);
  l.coff = pe + 4;
  l.sectionCount = Get16(b, l.coff + 2);
  l.optionalSize = Get16(b, l.coff + 16);
  l.optional = l.coff + 20;
  // PE32+ has 112 bytes before its data directories and PE32 has 96, so the magic has to be read
  // first.
  l.directories = l.optional + (Get16(b, l.optional) == 0x20B ? 112 : 96);
  l.sections = l.optional + l.optionalSize;
  // The resource directory is index 2 of a table of 8-byte entries, hence 16 bytes in.
  uint32_t rva = Get32(b, l.directories + 16);
  for (size_t i = 0; i < l.sectionCount; ++i) {
    size_t s = l.sections + 40 * i;
    uint32_t va = Get32(b, s + 12), raw = Get32(b, s + 16), offset = Get32(b, s + 20);
    // Turns an address into a file offset through the section that covers it. With va 0x5000, raw
    // 0x600 and offset 0x1200, an rva of 0x5010 gives root 0x1210 and rootEnd 0x1800.
    if (rva >= va && rva < va + raw) {
      l.root = offset + (rva - va);
      l.rootEnd = offset + raw;
    }
  }
  return l;
}

// The same library with PE32 headers: the optional header loses its 64-bit
// fields and the section table moves up; section data stay where they are.
std::vector<uint8_t> ToPe32(const std::vector<uint8_t>& plus) {
  Layout l = Locate(plus);
  std::vector<uint8_t> b = plus;
  size_t o = l.optional;
  uint32_t count = Get32(plus, o + 108);
  // Clears from the optional header to the end of the section table, so fields not written below
  // read as zero and no stale entry stays behind the shorter table. The copies that follow
  // therefore read from plus, not from b.
  std::fill(b.begin() + o, b.begin() + l.sections + 40 * l.sectionCount, 0);
  // The first 24 bytes have the same layout in both formats. PE32 then has an extra 32-bit field,
  // left zero here, and a 32-bit image base at 28 where PE32+ has a 64-bit one at 24.
  std::copy(plus.begin() + o, plus.begin() + o + 24, b.begin() + o);
  Put16(b, o, 0x10B);
  Put32(b, o + 28, 0x10000000);  // image base
  std::copy(plus.begin() + o + 32, plus.begin() + o + 72, b.begin() + o + 32);
  // These four sizes are 64 bits wide in PE32+, at 72, 80, 88 and 96. Their low halves are packed
  // into consecutive 32-bit fields.
  Put32(b, o + 72, Get32(plus, o + 72));  // stack and heap sizes
  Put32(b, o + 76, Get32(plus, o + 80));
  Put32(b, o + 80, Get32(plus, o + 88));
  Put32(b, o + 84, Get32(plus, o + 96));
  Put32(b, o + 92, count);
  std::copy(plus.begin() + o + 112, plus.begin() + o + 112 + 8 * count, b.begin() + o + 96);
  // Sixteen directories give 96 + 128 = 224 bytes, against 240 in PE32+. The size stored in the
  // COFF header must agree, because Locate finds the section table by adding it to the start of
  // the optional header.
  size_t optionalSize = 96 + 8 * count;
  Put16(b, l.coff + 16, static_cast<uint16_t>(optionalSize));
  Put16(b, l.coff, 0x14C);  // i386
  std::copy(plus.begin() + l.sections, plus.begin() + l.sections + 40 * l.sectionCount,
            b.begin() + o + optionalSize);
  return b;
}

// The caller owns the result, which is null when the reader refuses the bytes. Callers here keep
// the vector alive for as long as they use the library.
std::unique_ptr<ResourceLibrary> Parse(const std::vector<uint8_t>& b) {
  return std::unique_ptr<ResourceLibrary>(ResourceLibrary::Parse(b.data(), b.size()));
}

// What a lookup finds, "<none>" when nothing; touching every byte lets the
// sanitizer see a reach past the library.
std::string Lookup(const ResourceLibrary& library, const char* type, const char* name) {
  const uint8_t* data = nullptr;
  uint32_t size = 0;
  if (!library.Find(type, name, &data, &size)) return "<none>";
  return std::string(reinterpret_cast<const char*>(data), size);
}

const char* const kProbeNames[] = {"hello.txt", "#123", "empty.bin", "Two Words.txt", "stream.txt"};

// Every lookup a damaged library may be asked; none may crash or read out.
void ProbeAll(const std::vector<uint8_t>& bytes) {
  auto library = Parse(bytes);
  // Refusing to load is an accepted outcome for damaged bytes, so callers that demand one result
  // check it themselves.
  if (!library) return;
  for (const char* name : kProbeNames) Lookup(*library, "RAWDATA", name);
  Lookup(*library, "MYTYPE", "other.txt");
  Lookup(*library, "#10", "other.txt");
}

// The parameter chooses the format: false keeps the PE32+ fixture as read, true converts it to
// PE32.
class Library : public testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    bytes_ = ReadBytes(FixtureLibrary());
    ASSERT_GT(bytes_.size(), 512u);
    if (GetParam()) bytes_ = ToPe32(bytes_);
    // Confirms that the conversion took effect; otherwise the PE32 run could silently repeat the
    // PE32+ one.
    ASSERT_EQ(Get16(bytes_, Locate(bytes_).optional), GetParam() ? 0x10B : 0x20B);
  }
  std::vector<uint8_t> bytes_;
};

TEST_P(Library, FindsByTypeAndName) {
  auto library = Parse(bytes_);
  ASSERT_NE(library, nullptr);
  const std::string hello = "Hello, library.\nSecond line\n";
  // Names match without regard to case and in full, so one character more or less finds nothing. A
  // leading # asks for a decimal id, where leading zeros are allowed but an empty number or a
  // stray letter is not.
  struct Case {
    const char* type;
    const char* name;
    std::string found;
  } cases[] = {
      {"RAWDATA", "hello.txt", hello},
      {"RAWDATA", "HELLO.TXT", hello},
      {"rawdata", "HeLLo.TxT", hello},
      {"RAWDATA", "two words.txt", hello},
      {"RAWDATA", "#123", "numbered resource\n"},
      {"RAWDATA", "#0123", "numbered resource\n"},
      {"RAWDATA", "empty.bin", ""},
      {"RAWDATA", "#124", "<none>"},
      {"RAWDATA", "#", "<none>"},
      {"RAWDATA", "#12a", "<none>"},
      {"RAWDATA", "#65659", "<none>"},  // 123 + 65536 must not wrap onto 123
      {"RAWDATA", "123", "<none>"},     // a string name, not the id
      {"RAWDATA", "missing.txt", "<none>"},
      {"RAWDATA", "hello.tx", "<none>"},
      {"RAWDATA", "hello.txtx", "<none>"},
      {"RAWDATA", "", "<none>"},
      {"RAWDATA", "other.txt", "<none>"},   // only of other types
      {"RAWDATA", "hidden.txt", "<none>"},
      {"#10", "other.txt", "not raw data\n"},  // RCDATA
      {"MyType", "OTHER.TXT", "not raw data\n"},
      {"MYTYPE", "hidden.txt", "not raw data\n"},
      {"RAWDATAX", "hello.txt", "<none>"},
      {"RAWDAT", "hello.txt", "<none>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + "/" + c.name);
    EXPECT_EQ(Lookup(*library, c.type, c.name), c.found);
  }
  // Left unset on purpose to match a caller that has no result yet; a refused lookup gives no
  // reason to read them.
  const uint8_t* data;
  uint32_t size;
  EXPECT_FALSE(library->Find(nullptr, "hello.txt", &data, &size));
  EXPECT_FALSE(library->Find("RAWDATA", nullptr, &data, &size));
}

TEST_P(Library, EveryTruncationFailsCleanly) {
  Layout l = Locate(bytes_);
  ASSERT_GT(l.root, 0u);
  // The bound is inclusive, so the last round uses the whole library and must succeed.
  for (size_t length = 0; length <= bytes_.size(); ++length) {
    SCOPED_TRACE(length);
    std::vector<uint8_t> cut(bytes_.begin(), bytes_.begin() + length);
    auto library = Parse(cut);
    // The root directory header is 16 bytes long. Until it is fully present the library must not
    // load; between there and rootEnd either answer is accepted.
    if (length < l.root + 16) {
      EXPECT_EQ(library, nullptr);
      continue;
    }
    ProbeAll(cut);
    // From here the resource section is whole and the cut falls behind it, so lookups must work as
    // in the full file.
    if (length >= l.rootEnd) {
      ASSERT_NE(library, nullptr);
      EXPECT_EQ(Lookup(*library, "RAWDATA", "#123"), "numbered resource\n");
    }
  }
}

TEST_P(Library, FlippedFieldsFailCleanly) {
  Layout l = Locate(bytes_);
  // The top bit marks a subdirectory or a string name, so values come with and without it.
  // 0xFFFFFFF0 wraps once 16 is added, and 0x80000010 points a subdirectory at the root's first
  // entry.
  const uint32_t words[] = {0, 1, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, 0xFFFFFFF0, 0x80000010};
  for (size_t at = 0; at + 4 <= l.rootEnd; at += 4) {
    if (at >= 0x200 && at < l.root) continue;  // code and import data
    for (uint32_t word : words) {
      std::vector<uint8_t> damaged = bytes_;
      Put32(damaged, at, word);
      ProbeAll(damaged);
      // Flips just the top bit of the original value, turning a subdirectory offset into a data
      // entry offset or the reverse while the offset itself stays valid.
      Put32(damaged, at, Get32(bytes_, at) ^ 0x80000000);
      ProbeAll(damaged);
    }
  }
  // A second pass in 16-bit steps damages one count at a time; a 32-bit write over a directory's
  // counts replaces the named and the numbered count together.
  for (size_t at = 0; at + 2 <= l.rootEnd; at += 2) {
    if (at >= 0x200 && at < l.root) continue;
    for (uint16_t half : {0, 1, 0x7FFF, 0xFFFF}) {
      std::vector<uint8_t> damaged = bytes_;
      Put16(damaged, at, half);
      ProbeAll(damaged);
    }
  }
}

// Offsets of the root's RAWDATA entry, the entry of "HELLO.TXT" below it
// and that name's language entry.
struct Tree {
  size_t typeEntry, nameDir, nameEntry, languageDir, languageEntry;
};

Tree Walk(const std::vector<uint8_t>& b, const Layout& l) {
  // Returns the file offset of the entry, or 0 when there is none, as no entry can lie at the
  // start of the file. The wanted text must be in the case stored in the library, which is upper
  // case for the names used here.
  auto entryNamed = [&](size_t dir, const std::string& want) -> size_t {
    // Named and numbered entries share one array of 8-byte records behind the 16-byte header, so
    // the two counts are added.
    size_t count = Get16(b, dir + 12) + Get16(b, dir + 14);
    for (size_t i = 0; i < count; ++i) {
      size_t e = dir + 16 + 8 * i;
      uint32_t name = Get32(b, e);
      if (!(name & 0x80000000)) continue;
      // String offsets count from the resource root, not from the directory that uses them. The
      // string is a 16-bit length followed by 16-bit characters.
      size_t s = l.root + (name & 0x7FFFFFFF);
      std::string text;
      for (size_t k = 0; k < Get16(b, s); ++k) text += static_cast<char>(Get16(b, s + 2 + 2 * k));
      if (text == want) return e;
    }
    return 0;
  };
  Tree t{};
  t.typeEntry = entryNamed(l.root, "RAWDATA");
  t.nameDir = l.root + (Get32(b, t.typeEntry + 4) & 0x7FFFFFFF);
  t.nameEntry = entryNamed(t.nameDir, "HELLO.TXT");
  t.languageDir = l.root + (Get32(b, t.nameEntry + 4) & 0x7FFFFFFF);
  // Takes the first language entry, whatever its language is.
  t.languageEntry = t.languageDir + 16;
  return t;
}

TEST_P(Library, DamagedTreesAnswerNotFound) {
  Layout l = Locate(bytes_);
  Tree t = Walk(bytes_, l);
  ASSERT_NE(t.typeEntry, 0u);
  ASSERT_NE(t.nameEntry, 0u);
  const uint32_t rootOffset = 0x80000000;
  // A language entry's offset has no top bit: it leads to a data entry, whose first two fields are
  // the address and size of the bytes.
  uint32_t dataEntry = Get32(bytes_, t.languageEntry + 4);
  uint32_t dataRva = Get32(bytes_, l.root + dataEntry);
  // These cases damage levels below the root, so loading must still succeed and the lookup must
  // fail. For the entry that runs past the section, a 16-byte data entry is placed 8 bytes before
  // the end, so only half of it fits.
  struct Case {
    const char* what;
    std::function<void(std::vector<uint8_t>&)> damage;
  } cases[] = {
      {"type points at the root", [&](auto& b) { Put32(b, t.typeEntry + 4, rootOffset); }},
      {"name points at its own directory",
       [&](auto& b) { Put32(b, t.nameEntry + 4, 0x80000000u | static_cast<uint32_t>(t.nameDir - l.root)); }},
      {"language points at its own directory",
       [&](auto& b) { Put32(b, t.languageEntry + 4, 0x80000000u | static_cast<uint32_t>(t.languageDir - l.root)); }},
      {"language points at the root", [&](auto& b) { Put32(b, t.languageEntry + 4, rootOffset); }},
      {"type names a data entry", [&](auto& b) { Put32(b, t.typeEntry + 4, dataEntry); }},
      {"no languages", [&](auto& b) { Put16(b, t.languageDir + 12, 0); Put16(b, t.languageDir + 14, 0); }},
      {"name string past the section",
       [&](auto& b) { Put32(b, t.nameEntry, 0x80000000u | static_cast<uint32_t>(l.rootEnd - l.root - 1)); }},
      {"name string longer than the section", [&](auto& b) {
         Put16(b, l.root + (Get32(b, t.nameEntry) & 0x7FFFFFFF), 0xFFFF);
       }},
      {"data size past the section", [&](auto& b) { Put32(b, l.root + dataEntry + 4, 0x10000); }},
      {"data size of 4 GiB", [&](auto& b) { Put32(b, l.root + dataEntry + 4, 0xFFFFFFFF); }},
      {"data address unmapped", [&](auto& b) { Put32(b, l.root + dataEntry, 0x7FFF0000); }},
      {"data address wraps", [&](auto& b) {
         Put32(b, l.root + dataEntry, dataRva);
         // Makes address plus size wrap around to 1. An address of 0x5000 gives a size of
         // 0xFFFFB001, and the sum 0x100000001 loses its top bit in 32-bit arithmetic, so a plain
         // end check would pass.
         Put32(b, l.root + dataEntry + 4, 0xFFFFFFFF - dataRva + 2);
       }},
      {"data entry past the section",
       [&](auto& b) { Put32(b, t.languageEntry + 4, static_cast<uint32_t>(l.rootEnd - l.root - 8)); }},
      {"name directory counts past the section", [&](auto& b) { Put16(b, t.nameDir + 14, 0xFFFF); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<uint8_t> damaged = bytes_;
    c.damage(damaged);
    auto library = Parse(damaged);
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(Lookup(*library, "RAWDATA", "hello.txt"), "<none>");
    // When the type entry points back at the root, the root's own RAWDATA entry would match as a
    // name, so this catches a reader that follows the loop.
    EXPECT_EQ(Lookup(*library, "RAWDATA", "RAWDATA"), "<none>");
    ProbeAll(damaged);
  }
}

TEST_P(Library, DamagedHeadersFailToLoad) {
  Layout l = Locate(bytes_);
  // Offset of the section's header, not of its data: the cases below patch its raw size at 16 and
  // raw offset at 20.
  size_t rsrcSection = 0;
  for (size_t i = 0; i < l.sectionCount; ++i)
    if (memcmp(&bytes_[l.sections + 40 * i], ".rsrc", 5) == 0) rsrcSection = l.sections + 40 * i;
  ASSERT_NE(rsrcSection, 0u);
  // Damage to the headers or to the root directory must be noticed while loading. A new header 8
  // bytes before the end, for instance, has room for the signature but not for the 20-byte COFF
  // header.
  struct Case {
    const char* what;
    std::function<void(std::vector<uint8_t>&)> damage;
  } cases[] = {
      {"no MZ", [](auto& b) { b[0] = 'Z'; }},
      {"new header past the end", [](auto& b) { Put32(b, 0x3C, static_cast<uint32_t>(b.size()) - 8); }},
      {"new header far out", [](auto& b) { Put32(b, 0x3C, 0xFFFFFFF0); }},
      {"no PE signature", [&](auto& b) { b[l.coff - 2] = 'X'; }},
      {"unknown optional magic", [&](auto& b) { Put16(b, l.optional, 0x107); }},
      {"optional header past the end", [&](auto& b) { Put16(b, l.coff + 16, 0xFFFF); }},
      {"optional header too short", [&](auto& b) { Put16(b, l.coff + 16, 40); }},
      {"section table past the end", [&](auto& b) { Put16(b, l.coff + 2, 0xFFFF); }},
      {"resource directory unmapped", [&](auto& b) { Put32(b, l.directories + 16, 0x7FFF0000); }},
      {"resource section data past the end", [&](auto& b) { Put32(b, rsrcSection + 20, 0x7FFFFFF0); }},
      {"resource section without raw data", [&](auto& b) { Put32(b, rsrcSection + 16, 0); }},
      {"root counts past the section", [&](auto& b) { Put16(b, l.root + 12, 0xFFFF); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<uint8_t> damaged = bytes_;
    c.damage(damaged);
    EXPECT_EQ(Parse(damaged), nullptr);
  }
  // Without a resource directory the library loads and finds nothing.
  std::vector<uint8_t> bare = bytes_;
  // An address of 0 means that there are no resources, which is valid, unlike the unmapped address
  // above.
  Put32(bare, l.directories + 16, 0);
  auto library = Parse(bare);
  ASSERT_NE(library, nullptr);
  EXPECT_EQ(Lookup(*library, "RAWDATA", "hello.txt"), "<none>");
  Put32(bare, l.optional + (GetParam() ? 92 : 108), 2);  // two data directories only
  // With the address restored, the count alone must hide the directory: a table of two holds
  // indexes 0 and 1, and resources are index 2.
  Put32(bare, l.directories + 16, Get32(bytes_, l.directories + 16));
  library = Parse(bare);
  ASSERT_NE(library, nullptr);
  EXPECT_EQ(Lookup(*library, "RAWDATA", "hello.txt"), "<none>");
}

INSTANTIATE_TEST_SUITE_P(Formats, Library, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "Pe32" : "Pe32Plus";
                         });

TEST(LibraryFile, LoadsFromDiskOnly) {
  // Goes through the file on disk, where the tests above hand bytes to Parse; failed loads below
  // answer null.
  std::unique_ptr<ResourceLibrary> library(ResourceLibrary::Load(FixtureLibrary().c_str()));
  ASSERT_NE(library, nullptr);
  EXPECT_EQ(Lookup(*library, "RAWDATA", "Hello.txt"), "Hello, library.\nSecond line\n");
  EXPECT_EQ(ResourceLibrary::Load(nullptr), nullptr);
  EXPECT_EQ(ResourceLibrary::Load(QV_TEST_SOURCE_DIR), nullptr);
  EXPECT_EQ(ResourceLibrary::Load(QV_TEST_BINARY_DIR "/no-such.dll"), nullptr);
  EXPECT_EQ(ResourceLibrary::Parse(nullptr, 0), nullptr);
}

}  // namespace
