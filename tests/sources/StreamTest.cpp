// One table of stream cases run against a loose file and a library resource
// holding the same 100 bytes (data/stream.txt).
#include <gtest/gtest.h>

#include <climits>
#include <cstring>

#include "Fixture.h"

namespace {

// Replays tables of stream calls against the same content, once as a loose file and once as a
// library resource, and compares the answers. Each step names an operation, its arguments and the
// expected answer, with a second answer where the library differs from the C library. StreamCases
// registers both sources and opens the one its parameter selects, and the Table test carries out
// the steps in order on one stream, so a step depends on the position left by those before it. The
// later tests cover calls without room, direct access to the bytes, streams with nothing behind
// them, and writing.
enum Op { kSeek, kTell, kRead, kGets, kEof };

// The two extremes of long serve as markers because no step expects them as a real answer.
constexpr long kSame = LONG_MIN;     // the library answers as the file does
constexpr long kUnchecked = LONG_MAX;  // the C library decides; only safety counts

// The meaning of a and b depends on the operation. A null text means that the bytes are not
// compared.
struct Step {
  Op op;
  long a, b;         // seek: offset, whence; read: item size, count; gets: n
  long file, library;  // answers; read: items, gets: 1 buffer / 0 null, eof: 1 / 0
  const char* text;  // read: the bytes of the items read; gets: the buffer
};

struct Case {
  const char* name;
  std::vector<Step> steps;
};

// Positions can be followed by adding lengths: the first case reads 3, 7 and 4 bytes and so ends
// at 14. The library differs in three ways: it clamps a seek to 0..100 and reports success, it
// takes no bytes of an incomplete item (from 94, one item of 4 leaves 98, while the file goes to
// 100), and it reports the end on reaching it, without a failed read first.
const Case cases[] = {
    {"gets splits at new-lines and at n - 1 bytes",
     {{kGets, 8, 0, 1, kSame, "ab\n"},
      {kGets, 8, 0, 1, kSame, "abcdefg"},
      {kGets, 8, 0, 1, kSame, "hij\n"},
      {kTell, 0, 0, 14, kSame, nullptr}}},
    {"gets of a last line without a new-line answers null and keeps its text",
     {{kSeek, 98, 0, 0, kSame, nullptr},
      {kGets, 8, 0, 0, kSame, "xy"},
      {kEof, 0, 0, 1, kSame, nullptr},
      {kGets, 8, 0, 0, kSame, ""}}},
    {"gets with room for one byte reads one at a time",
     {{kGets, 2, 0, 1, kSame, "a"}, {kGets, 2, 0, 1, kSame, "b"}, {kGets, 2, 0, 1, kSame, "\n"}}},
    {"seek past the end",
     {{kSeek, 150, 0, 0, kSame, nullptr},
      {kTell, 0, 0, 150, 100, nullptr},
      {kRead, 1, 1, 0, kSame, ""},
      {kEof, 0, 0, 1, kSame, nullptr}}},
    {"seek before the start",
     {{kSeek, 10, 0, 0, kSame, nullptr},
      {kSeek, -5, 0, 1, 0, nullptr},
      {kTell, 0, 0, 10, 0, nullptr}}},
    {"seek with an unknown whence is refused and keeps the position",
     {{kSeek, 3, 0, 0, kSame, nullptr}, {kSeek, 0, 7, 1, kSame, nullptr}, {kTell, 0, 0, 3, kSame, nullptr}}},
    {"seek from the end and from the current position",
     {{kSeek, -2, 2, 0, kSame, nullptr},
      {kTell, 0, 0, 98, kSame, nullptr},
      {kSeek, -10, 1, 0, kSame, nullptr},
      {kTell, 0, 0, 88, kSame, nullptr},
      {kRead, 1, 3, 3, kSame, "456"},
      {kSeek, 0, 2, 0, kSame, nullptr},
      {kTell, 0, 0, 100, kSame, nullptr}}},
    {"read copies whole items only",
     {{kSeek, 94, 0, 0, kSame, nullptr},
      {kRead, 4, 10, 1, kSame, "012\n"},
      {kTell, 0, 0, 100, 98, nullptr}}},
    {"reading everything reaches the end",
     {{kRead, 100, 1, 1, kSame, nullptr},
      {kEof, 0, 0, 0, 1, nullptr},
      {kRead, 1, 1, 0, kSame, ""},
      {kEof, 0, 0, 1, kSame, nullptr},
      {kSeek, 0, 0, 0, kSame, nullptr},
      {kEof, 0, 0, 0, kSame, nullptr},
      {kGets, 4, 0, 1, kSame, "ab\n"}}},
    {"reads of nothing",
     {{kRead, 0, 5, 0, kSame, ""}, {kRead, 5, 0, 0, kSame, ""}, {kTell, 0, 0, 0, kSame, nullptr}}},
    {"huge offsets clamp instead of wrapping",
     {{kSeek, 50, 0, 0, kSame, nullptr},
      {kSeek, LONG_MAX, 1, kUnchecked, 0, nullptr},
      {kTell, 0, 0, kUnchecked, 100, nullptr},
      {kSeek, LONG_MIN, 2, 1, 0, nullptr},
      {kTell, 0, 0, kUnchecked, 0, nullptr},
      {kSeek, LONG_MAX, 2, kUnchecked, 0, nullptr},
      {kTell, 0, 0, kUnchecked, 100, nullptr}}},
};

class StreamCases : public testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    // Both sources are registered whichever one the parameter selects, and TearDown removes both,
    // so the names are free again for the next test.
    ASSERT_EQ(AddLibrarySource("streamlib", FixtureLibrary().c_str()), 1);
    AddDirectorySource("streamdir");
  }
  void TearDown() override {
    RemoveSource("streamlib");
    RemoveSource("streamdir");
  }
  ResourceStream* Open() {
    // The part before the colon selects the source. The library name is spelt in mixed case, so
    // opening it also depends on lookups ignoring case.
    std::string name = GetParam() ? "streamlib:Stream.TXT" : "streamdir:" + DataFile("stream.txt");
    return OpenResource(name.c_str(), "rb");
  }
};

TEST_P(StreamCases, Table) {
  const bool library = GetParam();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh stream for each case starts at position 0 with no end-of-file state from the case
    // before.
    ResourceStream* stream = Open();
    ASSERT_NE(stream, nullptr);
    // Makes sure that the intended source answered: kind 3 is a library resource and kind 1 a
    // loose file.
    ASSERT_EQ(stream->kind, library ? 3u : 1u);
    int index = 0;
    for (const Step& step : c.steps) {
      SCOPED_TRACE("step " + std::to_string(index++));
      // The library column counts only in the library run and only where it holds a real value;
      // otherwise both kinds must give the file's answer.
      long expected = library && step.library != kSame ? step.library : step.file;
      long answer = 0;
      char buffer[128];
      // The filler shows a missing terminator: without one, the string comparison after gets would
      // run on into # characters.
      memset(buffer, '#', sizeof buffer);
      switch (step.op) {
        case kSeek: answer = ResourceStream::Seek(stream, step.a, static_cast<int>(step.b)); break;
        case kTell: answer = ResourceStream::Tell(stream); break;
        case kEof: answer = ResourceStream::Eof(stream) ? 1 : 0; break;
        case kRead: {
          answer = static_cast<long>(ResourceStream::Read(buffer, step.a, step.b, stream));
          if (step.text && expected != kUnchecked) {
            // Read adds no terminator, so the length comes from the answer: one item of 4 bytes
            // compares 4 bytes. An answer of 0 compares an empty string.
            EXPECT_EQ(std::string(buffer, answer * step.a), step.text);
          }
          break;
        }
        case kGets: {
          char* got = ResourceStream::Gets(buffer, static_cast<int>(step.a), stream);
          EXPECT_TRUE(got == nullptr || got == buffer);
          answer = got ? 1 : 0;
          // Checked even when gets answered null, because a last line without a new-line still
          // leaves its text in the buffer.
          if (step.text) {
            EXPECT_STREQ(buffer, step.text);
          }
          break;
        }
      }
      if (expected != kUnchecked) {
        EXPECT_EQ(answer, expected);
      }
    }
    EXPECT_EQ(ResourceStream::Close(stream), 0);
  }
}

TEST_P(StreamCases, GetsWithoutRoomTouchesNothing) {
  ResourceStream* stream = Open();
  ASSERT_NE(stream, nullptr);
  // One byte would hold just the terminator, so n = 1 is refused like zero and the negative
  // values.
  for (int n : {1, 0, -1, INT_MIN}) {
    SCOPED_TRACE(n);
    char buffer[4] = {'#', '#', '#', '#'};
    EXPECT_EQ(ResourceStream::Gets(buffer, n, stream), nullptr);
    EXPECT_EQ(std::string(buffer, 4), "####");
  }
  // The refused calls must not have consumed anything.
  EXPECT_EQ(ResourceStream::Tell(stream), 0);
  EXPECT_EQ(ResourceStream::Gets(nullptr, 8, stream), nullptr);
  ResourceStream::Close(stream);
}

TEST_P(StreamCases, DataAndSizeOnlyForLibraryMemory) {
  ResourceStream* stream = Open();
  ASSERT_NE(stream, nullptr);
  std::vector<uint8_t> bytes = ReadBytes(DataFile("stream.txt"));
  ASSERT_EQ(bytes.size(), 100u);
  if (GetParam()) {
    ASSERT_EQ(ResourceStream::GetSize(stream), 100);
    ASSERT_NE(ResourceStream::GetData(stream), nullptr);
    EXPECT_EQ(memcmp(ResourceStream::GetData(stream), bytes.data(), 100), 0);
    // Library memory is read-only through a stream, so a write reports 0 items.
    EXPECT_EQ(ResourceStream::Write("x", 1, 1, stream), 0u);
  } else {
    EXPECT_EQ(ResourceStream::GetSize(stream), 0);
    EXPECT_EQ(ResourceStream::GetData(stream), nullptr);
  }
  // Expects the full 100 bytes, so the queries above must have left the position at the start.
  EXPECT_EQ(ReadRest(stream), std::string(bytes.begin(), bytes.end()));
  ResourceStream::Close(stream);
}

INSTANTIATE_TEST_SUITE_P(BothKinds, StreamCases, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "Library" : "LooseFile";
                         });

TEST(EmptyStreams, AnswerTheirEmptyResults) {
  ASSERT_EQ(AddLibrarySource("emptylib", FixtureLibrary().c_str()), 1);
  AddDirectorySource("emptydir");
  // Lives on the stack and belongs to no source, which is why the loop does not close it.
  ResourceStream detached{7, nullptr, 0, 0};  // a kind no source has
  struct Named {
    const char* what;
    ResourceStream* stream;
    // Streams of a library source stand at 0 even with no bytes behind them; the others have no
    // position and answer -1.
    long tell;
  } streams[] = {
      {"null stream", nullptr, -1},
      {"missing loose file", OpenResource("emptydir:no/such/file.txt", "rb"), -1},
      {"missing resource", OpenResource("emptylib:nothing.txt", "rb"), 0},
      {"zero-size resource", OpenResource("emptylib:empty.bin", "rb"), 0},
      {"unknown kind", &detached, -1},
  };
  for (const Named& s : streams) {
    SCOPED_TRACE(s.what);
    char buffer[8] = "#######";
    EXPECT_TRUE(ResourceStream::Eof(s.stream));
    EXPECT_EQ(ResourceStream::Seek(s.stream, 0, 0), 1);
    EXPECT_EQ(ResourceStream::Tell(s.stream), s.tell);
    EXPECT_EQ(ResourceStream::Read(buffer, 1, 4, s.stream), 0u);
    EXPECT_EQ(ResourceStream::Write("abc", 1, 3, s.stream), 0u);
    EXPECT_EQ(ResourceStream::Gets(buffer, 8, s.stream), nullptr);
    // Gets had room, so it leaves an empty string although it answers null. This differs from a
    // call without room, which leaves the buffer alone.
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(ResourceStream::GetData(s.stream), nullptr);
    EXPECT_EQ(ResourceStream::GetSize(s.stream), 0);
    if (s.stream != &detached) {
      EXPECT_EQ(ResourceStream::Close(s.stream), 0);
    }
  }
  RemoveSource("emptylib");
  RemoveSource("emptydir");
}

TEST(LooseFiles, WriteThenReadBack) {
  AddDirectorySource("writedir");
  std::string path = std::string("writedir:") + QV_TEST_BINARY_DIR "/written.txt";
  ResourceStream* out = OpenResource(path.c_str(), "wb");
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(ResourceStream::Write("line one\nline", 1, 13, out), 13u);
  // Closing comes before reading back, since written bytes may still sit in the C library's buffer
  // until then.
  EXPECT_EQ(ResourceStream::Close(out), 0);
  // The path still carries the source prefix, so the source has to stay registered until this read
  // is done.
  EXPECT_EQ(Slurp(path), "line one\nline");
  RemoveSource("writedir");
}

}  // namespace
