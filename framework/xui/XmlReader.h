// Event-driven reader of one XML file: the whole file is read into memory
// and parsed by Expat in one call; its callbacks become the three virtual
// operations below.
#pragma once

#include <cstddef>
#include <string>

#include "framework/xui/AttributeList.h"

class StringTable;

class XmlReader {
 public:
  // Flag bit for Parse: collect character data and CDATA into OnText.
  static const int kCollectText = 1;

  XmlReader();
  virtual ~XmlReader();

  // Called for each start tag; the list lives only for the call.
  virtual void OnStartElement(const char* tag, AttributeList& attributes);
  virtual void OnEndElement(const char* tag);
  // With kCollectText: the text of a CDATA section that is not only blanks.
  virtual void OnText(const char* text, int length);

  // The table (not owned) given to every AttributeList of a parse.
  void SetStringTable(StringTable* table) { table_ = table; }
  StringTable* GetStringTable() const { return table_; }

  // Reads the file (see LoadFile) and parses it. False for an empty name,
  // an unreadable or empty file and any XML error; what the callbacks did
  // before an error stays done.
  bool Parse(const char* fileName, int flags);
  // Parses a block of bytes as Parse parses a file's contents.
  bool ParseBuffer(const char* data, size_t size, int flags);

  // Reads a whole file into a new malloc'ed block (the caller frees it with
  // free). Disk names (IsDiskFileName) are read with stdio, every other name
  // through the file sources. False, with a null block and size 0, when the
  // file cannot be opened or read whole.
  static bool LoadFile(const char* fileName, char** data, long* size);
  static bool LoadDiskFile(const char* fileName, char** data, long* size);
  static bool LoadResourceFile(const char* fileName, char** data, long* size);

  void ClearText() { text_.clear(); }
  void AppendText(const char* text, int length);
  // Hands the buffer to OnText unless it is only blanks, tabs and line ends.
  void FlushText();

 private:
  static void StartElementCallback(void* user, const char* tag, const char** attributes);
  static void EndElementCallback(void* user, const char* tag);
  static void CharacterDataCallback(void* user, const char* text, int length);
  static void CdataStartCallback(void* user);
  static void CdataEndCallback(void* user);

  std::string text_;
  StringTable* table_ = nullptr;
};
