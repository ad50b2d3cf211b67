// What the demo-data checks share: the packed and loose file lists, the
// raw elements of a document, and a fixture that opens the data as the
// program does.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "driver/ResourceSource.h"
#include "framework/xui/AttributeList.h"
#include "framework/xui/StringTable.h"
#include "framework/xui/XmlReader.h"
#include "tests/support/DemoSources.h"

// A path that does not open gives an empty list, the same as an empty file, so a caller that needs
// content must check for it, as SetUp does with library. Blank lines are dropped.
inline std::vector<std::string> ReadLines(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);
  return lines;
}

// Binary mode keeps line endings as they are stored. A path that does not open gives an empty
// string.
inline std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The size test comes first because the subtraction is unsigned and would wrap for a text shorter
// than the tail. For "a.xui" and ".xui" the comparison starts at 5 - 4 = 1. Case matters, so
// "A.PNG" is not a picture.
inline bool EndsWith(const std::string& text, const char* tail) {
  std::string t(tail);
  return text.size() >= t.size() && text.compare(text.size() - t.size(), t.size(), t) == 0;
}

inline bool IsDocument(const std::string& name) {
  return EndsWith(name, ".xui") || EndsWith(name, ".qve") || EndsWith(name, ".qvl");
}
inline bool IsPicture(const std::string& name) { return EndsWith(name, ".png") || EndsWith(name, ".jpg"); }
inline bool IsSound(const std::string& name) { return EndsWith(name, ".wav") || EndsWith(name, ".ogg"); }

// One element of a document with its raw attribute values.
struct Element {
  std::string tag;
  std::map<std::string, std::string> attributes;
  // A missing attribute and an empty one both give the empty string; Has tells them apart.
  // std::stoi throws on that empty string, so a number read from a missing attribute ends the test
  // as a failure.
  std::string Get(const char* name) const {
    auto it = attributes.find(name);
    return it == attributes.end() ? std::string() : it->second;
  }
  bool Has(const char* name) const { return attributes.count(name) != 0; }
};

// Every element of a document in document order.
class ElementLister : public XmlReader {
 public:
  void OnStartElement(const char* tag, AttributeList& attributes) override {
    // Tag and values are copied into strings, so the list stays usable after the parse. If a name
    // came twice, the later value would replace the earlier.
    Element element;
    element.tag = tag;
    for (int i = 0; i < attributes.GetCount(); ++i)
      element.attributes[attributes.GetNameAt(i, "")] = attributes.GetValueAt(i, "");
    elements.push_back(element);
  }
  std::vector<Element> elements;
};

class DemoDataTest : public testing::Test {
 protected:
  void SetUp() override {
    // The demo opens first, since strings.txt is then loaded by its bare name. The two lists are
    // read straight from disk.
    ASSERT_NO_FATAL_FAILURE(demo_.Open());
    library = ReadLines(QV_DEMO_LIBRARY_LIST);
    loose = ReadLines(QV_DEMO_LOOSE_LIST);
    ASSERT_FALSE(library.empty());
    ASSERT_TRUE(strings.Load("strings.txt"));
  }
  void TearDown() override {
    demo_.Close();
  }

  // A failed parse is recorded but does not stop the test; the elements read up to that point are
  // still returned.
  std::vector<Element> Elements(const std::string& document) {
    ElementLister lister;
    EXPECT_TRUE(lister.Parse(document.c_str(), 0)) << document;
    return lister.elements;
  }
  // Every element of every packed document, with the document's name.
  std::vector<std::pair<std::string, Element>> AllElements() {
    std::vector<std::pair<std::string, Element>> all;
    for (const std::string& name : library)
      if (IsDocument(name))
        for (const Element& e : Elements(name)) all.push_back({name, e});
    return all;
  }

  std::vector<std::string> library, loose;
  StringTable strings;

 private:
  DemoSources demo_;
};

