/*
 * Checks the path from a file name to parser callbacks: telling disk names from source names,
 * loading the bytes, and reporting elements, attributes and text. Parse loads a file and reports
 * its content through the virtual methods, while ParseBuffer takes text already in memory.
 * RecordingReader turns each callback into one string, so a test compares whole sequences.
 * Callbacks run while parsing goes on, so those made before an error stay in the record although
 * the call answers false. Tests that load by plain name need the current source set by their
 * fixture.
 */
#include "framework/xui/XmlReader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "driver/ResourceSource.h"
#include "framework/xui/FileNames.h"
#include "framework/xui/StringTable.h"

namespace {

// Writes a file in the working folder and removes it afterwards.
class TempFile {
 public:
  // Takes the text as a std::string with its own length, so content with a zero byte inside is
  // written whole.
  TempFile(const std::string& name, const std::string& text) : name_(name) {
    FILE* file = std::fopen(name.c_str(), "wb");
    if (file != nullptr) {
      std::fwrite(text.data(), 1, text.size(), file);
      std::fclose(file);
    }
  }
  // Runs on every way out of the test, a failed ASSERT included, so the file does not stay for the
  // next test.
  ~TempFile() { std::remove(name_.c_str()); }
  // Joins the folder that is current at the time of the call, so the working folder must still be
  // the one the file was written in.
  std::string AbsolutePath() const {
    char folder[4096];
    return std::string(getcwd(folder, sizeof folder)) + "/" + name_;
  }

 private:
  std::string name_;
};

class RecordingReader : public XmlReader {
 public:
  // Takes each name by index but its value by name, because only the lookup by name resolves @
  // keys through the string table.
  void OnStartElement(const char* tag, AttributeList& attributes) override {
    std::string entry = std::string("<") + tag;
    for (int i = 0; i < attributes.GetCount(); ++i) {
      entry += std::string(" ") + attributes.GetNameAt(i, "") + "=" +
               attributes.GetValue(attributes.GetNameAt(i, ""), "");
    }
    events.push_back(entry);
  }
  void OnEndElement(const char* tag) override { events.push_back(std::string("/") + tag); }
  // Builds the string from pointer and length, so the text needs no closing zero.
  void OnText(const char* text, int length) override {
    events.push_back("text:" + std::string(text, static_cast<size_t>(length)));
  }
  std::vector<std::string> events;
};

class XmlReaderFile : public ::testing::Test {
 protected:
  void SetUp() override {
    AddDirectorySource("xmltest");
    SetCurrentSource("xmltest");
  }
  void TearDown() override { RemoveSource("xmltest"); }
};

// A disk name starts with a slash, or with one letter, a colon and a slash of either kind. C:
// alone lacks the slash, CC:\x has two letters and 1:\x a digit. A longer word before the colon,
// as in std:gamestart.xui, names a source instead.
TEST(FileNamesDisk, AbsoluteAndDrivePathsGoToDisk) {
  struct Case {
    const char* name;
    bool disk;
  } cases[] = {
      {"/var/save/players.qve", true}, {"C:\\save\\players.qve", true},
      {"c:/save/players.qve", true},   {"std:gamestart.xui", false},
      {"res:envs.qve", false},         {"envs.qve", false},
      {"C:", false},                   {"CC:\\x", false},
      {"1:\\x", false},                {"", false},
      {nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name ? c.name : "(null)");
    EXPECT_EQ(IsDiskFileName(c.name), c.disk);
  }
}

// The backslash is what makes a name enter its folder: fn_outer/fn_inner/save.qve leaves the
// working folder alone although that folder exists. When the folder is missing, the answer is
// false and the working folder stays as it was.
TEST(FileNamesFolder, OnlyBackslashNamesEnterTheirFolder) {
  char start[4096];
  ASSERT_NE(getcwd(start, sizeof start), nullptr);
  ASSERT_EQ(system("mkdir -p fn_outer/fn_inner"), 0);
  struct Case {
    const char* name;
    const char* folder;  // relative to the start; null: unchanged
  } cases[] = {
      {"fn_outer\\fn_inner\\scene.qvl", "/fn_outer/fn_inner"},
      {"fn_outer\\scene.qvl", "/fn_outer"},
      {"fn_outer/fn_inner/save.qve", nullptr},
      {"plain.xui", nullptr},
      {"no_such_folder\\scene.qvl", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The working folder belongs to the whole process, so each case starts again from the same
    // place, and the last line of the test restores it for the tests that follow.
    ASSERT_EQ(chdir(start), 0);
    EXPECT_EQ(EnterFolderOfName(c.name), c.folder != nullptr);
    char now[4096];
    ASSERT_NE(getcwd(now, sizeof now), nullptr);
    EXPECT_EQ(std::string(now), std::string(start) + (c.folder ? c.folder : ""));
  }
  ASSERT_EQ(chdir(start), 0);
}

TEST_F(XmlReaderFile, ReadsTheSameFileFromDiskAndFromTheSource) {
  TempFile file("xr_doc.xml", "<a x=\"1\"><b/></a>");
  const std::vector<std::string> expected = {"<a x=1", "<b", "/b", "/a"};
  RecordingReader fromSource;
  ASSERT_TRUE(fromSource.Parse("xr_doc.xml", 0));
  EXPECT_EQ(fromSource.events, expected);
  RecordingReader fromDisk;
  ASSERT_TRUE(fromDisk.Parse(file.AbsolutePath().c_str(), 0));
  EXPECT_EQ(fromDisk.events, expected);
}

// An empty file counts as unreadable here, just like a missing one, and no callback may run for
// it.
TEST_F(XmlReaderFile, UnreadableInputFailsBeforeAnyCallback) {
  TempFile empty("xr_empty.xml", "");
  const char* names[] = {"xr_empty.xml", "xr_missing.xml", "/no/such/folder/x.xml", ""};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    RecordingReader reader;
    EXPECT_FALSE(reader.Parse(name, 0));
    EXPECT_TRUE(reader.events.empty());
  }
  RecordingReader reader;
  EXPECT_FALSE(reader.Parse(nullptr, 0));
}

TEST_F(XmlReaderFile, LoadFileAnswersTheWholeBlock) {
  TempFile file("xr_block.bin", std::string("ab\0cd", 5));
  char* data = nullptr;
  long size = 0;
  ASSERT_TRUE(XmlReader::LoadFile("xr_block.bin", &data, &size));
  ASSERT_EQ(size, 5);
  EXPECT_EQ(std::string(data, 5), std::string("ab\0cd", 5));
  // The block belongs to the caller and is released with free.
  std::free(data);
  // On failure both outputs are reset, so the pointer freed just above does not linger in data.
  EXPECT_FALSE(XmlReader::LoadFile("xr_absent.bin", &data, &size));
  EXPECT_EQ(data, nullptr);
  EXPECT_EQ(size, 0);
}

// The callbacks made before the error stay. In the first case a and b have started when the wrong
// end tag arrives, so no end is reported. An error inside a start tag, such as a repeated
// attribute or a broken UTF-8 byte, comes before that element's callback, so nothing is recorded.
TEST(XmlReaderBuffer, ErrorsFailAfterTheCallbacksBeforeThem) {
  struct Case {
    const char* text;
    std::vector<std::string> events;
  } cases[] = {
      {"<a><b></a>", {"<a", "<b"}},
      {"<a></a><b/>", {"<a", "/a"}},
      {"<a \xff=\"1\"/>", {}},
      {"<a x=\"\xc3\"/>", {}},
      {"<a x=\"1\" x=\"2\"/>", {}},
      {"not xml", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    RecordingReader reader;
    std::string text = c.text;
    EXPECT_FALSE(reader.ParseBuffer(text.data(), text.size(), 0));
    EXPECT_EQ(reader.events, c.events);
  }
}

TEST(XmlReaderBuffer, AttributesResolveThroughTheReadersTable) {
  StringTable table;
  table.Set("IDS_T", "Title");
  RecordingReader reader;
  reader.SetStringTable(&table);
  std::string text = "<a caption=\"@IDS_T\" raw=\"@IDS_NONE\"/>";
  ASSERT_TRUE(reader.ParseBuffer(text.data(), text.size(), 0));
  ASSERT_FALSE(reader.events.empty());
  EXPECT_EQ(reader.events[0], "<a caption=Title raw=@IDS_NONE");
}

// Only CDATA sections count as text: the word outside and the new-line between sections are not
// reported even when collecting. A section that is blank or empty is dropped, while kept <text>
// arrives as written. Without the flag no text is reported at all.
TEST(XmlReaderBuffer, CollectedTextSkipsBlankSections) {
  std::string text =
      "<a>outside<![CDATA[ \t\r\n ]]><b/><![CDATA[kept <text>]]>\n<![CDATA[]]></a>";
  RecordingReader collecting;
  ASSERT_TRUE(collecting.ParseBuffer(text.data(), text.size(), XmlReader::kCollectText));
  const std::vector<std::string> expected = {"<a", "<b", "/b", "text:kept <text>", "/a"};
  EXPECT_EQ(collecting.events, expected);
  RecordingReader plain;
  ASSERT_TRUE(plain.ParseBuffer(text.data(), text.size(), 0));
  EXPECT_EQ(plain.events, (std::vector<std::string>{"<a", "<b", "/b", "/a"}));
}

}  // namespace
