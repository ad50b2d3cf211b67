// The name and value pairs of one XML element, deep-copied, in document
// order. Values beginning with "@" name texts of a string table.
#pragma once

class StringTable;

class AttributeList {
 public:
  AttributeList();
  // From Expat's array: name, value, name, value, ..., null. The table (not
  // owned, may be null) resolves "@" values.
  AttributeList(const char** pairs, const StringTable* table);
  AttributeList(const AttributeList& other);
  AttributeList& operator=(const AttributeList& other);
  ~AttributeList();

  int GetCount() const { return count_; }
  // True when a pair has exactly this name (case-sensitive).
  bool Has(const char* name) const;
  // The name or the raw value of pair index; fallback outside 0..count-1.
  const char* GetNameAt(int index, const char* fallback) const;
  const char* GetValueAt(int index, const char* fallback) const;
  // The value of the first pair with this name; an "@key" value answers the
  // table's text when the table holds the key. Absent: fallback itself. The
  // text belongs to the list or the table; copy what you keep.
  const char* GetValue(const char* name, const char* fallback) const;
  const StringTable* GetStringTable() const { return table_; }

 private:
  void CopyPairs(const char* const* pairs, int count);
  void FreePairs();

  int count_ = 0;
  char** pairs_ = nullptr;  // 2 * count strings, then null
  const StringTable* table_ = nullptr;
};
