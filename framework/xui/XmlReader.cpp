/*
 * Loads a whole file into one heap block, from disk or through the resource sources, and runs
 * Expat over it in a single call. The static callbacks get the reader back from Expat's user
 * pointer and pass events to the virtual OnStartElement, OnEndElement and OnText, which do nothing
 * here. Character data is gathered in text_ and reported only when a CDATA section ends.
 */
#include "framework/xui/XmlReader.h"

#include <expat.h>

#include <climits>
#include <cstdio>
#include <cstdlib>

#include "driver/ResourceSource.h"
#include "driver/ResourceStream.h"
#include "framework/xui/FileNames.h"

XmlReader::XmlReader() = default;

XmlReader::~XmlReader() = default;

void XmlReader::OnStartElement(const char*, AttributeList&) {}

void XmlReader::OnEndElement(const char*) {}

void XmlReader::OnText(const char*, int) {}

bool XmlReader::Parse(const char* fileName, int flags) {
  if (fileName == nullptr || fileName[0] == '\0') return false;
  char* data = nullptr;
  long size = 0;
  // An empty file can load successfully as a block of size 0, so this branch has to free it; after
  // a failed load the pointer is null and free does nothing.
  if (!LoadFile(fileName, &data, &size) || data == nullptr || size <= 0) {
    std::free(data);
    return false;
  }
  bool parsed = ParseBuffer(data, static_cast<size_t>(size), flags);
  std::free(data);
  return parsed;
}

bool XmlReader::ParseBuffer(const char* data, size_t size, int flags) {
  // Expat takes one int length; a block too big for it is refused whole.
  if (data == nullptr || size == 0 || size > static_cast<size_t>(INT_MAX)) return false;
  XML_Parser parser = XML_ParserCreate(nullptr);
  if (parser == nullptr) return false;
  XML_SetUserData(parser, this);
  XML_SetElementHandler(parser, StartElementCallback, EndElementCallback);
  // Without this flag no character handler is installed, so OnText is not called during the parse.
  if (flags & kCollectText) {
    XML_SetCdataSectionHandler(parser, CdataStartCallback, CdataEndCallback);
    XML_SetCharacterDataHandler(parser, CharacterDataCallback);
  }
  // The final 1 marks this as the whole input, so a document cut short is an error. Elements
  // before an error have already been reported, so false does not mean that no callback ran.
  bool parsed = XML_Parse(parser, data, static_cast<int>(size), 1) == XML_STATUS_OK;
  XML_ParserFree(parser);
  return parsed;
}

bool XmlReader::LoadFile(const char* fileName, char** data, long* size) {
  if (IsDiskFileName(fileName)) return LoadDiskFile(fileName, data, size);
  return LoadResourceFile(fileName, data, size);
}

bool XmlReader::LoadDiskFile(const char* fileName, char** data, long* size) {
  *data = nullptr;
  *size = 0;
  if (fileName == nullptr) return false;
  FILE* file = std::fopen(fileName, "rb");
  if (file == nullptr) return false;
  // Stays -1 when the seek fails, which skips the read and leaves the block null for the shared
  // clean-up below.
  long length = -1;
  if (std::fseek(file, 0, SEEK_END) == 0) length = std::ftell(file);
  char* block = nullptr;
  bool read = false;
  if (length >= 0 && std::fseek(file, 0, SEEK_SET) == 0) {
    // One extra byte so an empty file still gives a block to free.
    block = static_cast<char*>(std::malloc(static_cast<size_t>(length) + 1));
    read = block != nullptr &&
           std::fread(block, 1, static_cast<size_t>(length), file) == static_cast<size_t>(length);
  }
  std::fclose(file);
  if (!read) {
    std::free(block);
    return false;
  }
  *data = block;
  *size = length;
  return true;
}

bool XmlReader::LoadResourceFile(const char* fileName, char** data, long* size) {
  *data = nullptr;
  *size = 0;
  if (fileName == nullptr || fileName[0] == '\0') return false;
  ResourceStream* stream = OpenResource(fileName, "r");
  if (stream == nullptr) return false;
  long length = -1;
  // The length is found as for a disk file: seek to the end, ask for the position, then go back to
  // the start before reading.
  if (ResourceStream::Seek(stream, 0, 2) == 0) length = ResourceStream::Tell(stream);
  char* block = nullptr;
  bool read = false;
  if (length >= 0 && ResourceStream::Seek(stream, 0, 0) == 0) {
    block = static_cast<char*>(std::malloc(static_cast<size_t>(length) + 1));
    read = block != nullptr &&
           ResourceStream::Read(block, 1, static_cast<size_t>(length), stream) ==
               static_cast<size_t>(length);
  }
  ResourceStream::Close(stream);
  if (!read) {
    std::free(block);
    return false;
  }
  *data = block;
  *size = length;
  return true;
}

void XmlReader::AppendText(const char* text, int length) {
  if (text != nullptr && length > 0) text_.append(text, static_cast<size_t>(length));
}

void XmlReader::FlushText() {
  // One character that is not blank is enough to report the whole text, outer blanks included: " a
  // " arrives as three characters, while blanks and new-lines alone are not reported.
  for (char c : text_) {
    if (c != '\n' && c != '\r' && c != ' ' && c != '\t') {
      OnText(text_.data(), static_cast<int>(text_.size()));
      return;
    }
  }
}

void XmlReader::StartElementCallback(void* user, const char* tag, const char** attributes) {
  XmlReader* reader = static_cast<XmlReader*>(user);
  if (reader == nullptr) return;
  // The list lives only for this call, so an override must not keep a reference to it.
  AttributeList list(attributes, reader->table_);
  reader->OnStartElement(tag, list);
}

void XmlReader::EndElementCallback(void* user, const char* tag) {
  XmlReader* reader = static_cast<XmlReader*>(user);
  if (reader == nullptr) return;
  reader->OnEndElement(tag);
}

void XmlReader::CharacterDataCallback(void* user, const char* text, int length) {
  XmlReader* reader = static_cast<XmlReader*>(user);
  if (reader == nullptr) return;
  reader->AppendText(text, length);
}

void XmlReader::CdataStartCallback(void* user) {
  XmlReader* reader = static_cast<XmlReader*>(user);
  if (reader == nullptr) return;
  // Needed before the section's own text arrives, since CharacterDataCallback also appends text
  // from outside CDATA sections.
  reader->ClearText();
}

void XmlReader::CdataEndCallback(void* user) {
  XmlReader* reader = static_cast<XmlReader*>(user);
  if (reader == nullptr) return;
  reader->FlushText();
}
