// Display texts by key, read from text files of KEY = "text" lines.
#pragma once

#include <cstddef>
#include <map>
#include <string>

struct ResourceStream;

class StringTable {
 public:
  StringTable();

  // Adds the pairs of a file: a disk name (IsDiskFileName) from disk, any
  // other name through the file sources (it may carry a source prefix). False, with the table unchanged, when the file
  // cannot be opened: a missing loose file, or a library resource that is
  // missing or empty (the library cannot tell those apart). An existing
  // empty loose file answers true and adds nothing.
  bool Load(const char* fileName);
  // Adds the pairs of every line of an open stream, read to its end; the
  // stream stays open. A last line without a new-line is parsed too.
  void LoadStream(ResourceStream* stream);
  // Adds the pairs of a block of bytes read as a file; Load's line rules.
  void LoadText(const void* data, size_t size);

  // Applies the line rules to one line (a C string, new-line included or not).
  void ParseLine(const char* line);
  // Stores the value under the key, replacing an earlier one.
  void Set(const std::string& key, const std::string& value);
  // True and *text set to the stored text (valid while the pair is unchanged)
  // when the key is present; false and *text untouched otherwise.
  bool Get(const char* key, const char** text) const;
  size_t GetCount() const { return pairs_.size(); }

  // Bytes Load takes of a line at once; longer lines are split.
  static const int kLineBufferSize = 512;

 private:
  std::map<std::string, std::string> pairs_;
};
