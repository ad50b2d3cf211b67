/*
 * Keeps its own copies of an element's names and values in one flat array, the name of pair i at 2
 * * i and its value right after it, and finds names by linear search. Constructors and assignment
 * fill the array through CopyPairs, and FreePairs releases it. The string table is only pointed
 * to, so it must outlive the lookups.
 */
#include "framework/xui/AttributeList.h"

#include <cstdlib>
#include <cstring>

#include "framework/xui/StringTable.h"

namespace {

char* CopyText(const char* text) {
  // Null input becomes an empty string, so a null result means only that memory ran out, which
  // CopyPairs relies on.
  if (text == nullptr) text = "";
  size_t length = std::strlen(text);
  char* copy = static_cast<char*>(std::malloc(length + 1));
  if (copy != nullptr) std::memcpy(copy, text, length + 1);
  return copy;
}

}  // namespace

AttributeList::AttributeList() = default;

AttributeList::AttributeList(const char** pairs, const StringTable* table) : table_(table) {
  int count = 0;
  if (pairs != nullptr) {
    while (pairs[2 * count] != nullptr && pairs[2 * count + 1] != nullptr) ++count;
  }
  CopyPairs(pairs, count);
}

AttributeList::AttributeList(const AttributeList& other) : table_(other.table_) {
  CopyPairs(other.pairs_, other.count_);
}

AttributeList& AttributeList::operator=(const AttributeList& other) {
  if (this != &other) {
    FreePairs();
    CopyPairs(other.pairs_, other.count_);
    table_ = other.table_;
  }
  return *this;
}

AttributeList::~AttributeList() { FreePairs(); }

void AttributeList::CopyPairs(const char* const* pairs, int count) {
  // The fields are overwritten without being freed, so a list that already holds pairs must call
  // FreePairs first.
  count_ = 0;
  pairs_ = nullptr;
  if (pairs == nullptr || count <= 0) return;
  pairs_ = static_cast<char**>(std::calloc(2 * static_cast<size_t>(count) + 1, sizeof(char*)));
  if (pairs_ == nullptr) return;
  for (int i = 0; i < 2 * count; ++i) {
    pairs_[i] = CopyText(pairs[i]);
    if (pairs_[i] == nullptr) {
      // Out of memory: keep the whole pairs copied so far.
      std::free(pairs_[i - i % 2]);
      pairs_[i - i % 2] = nullptr;
      // A failure at i = 5 gives up the name in slot 4 and keeps 2 pairs; at i = 4 that slot is
      // null already, and 2 pairs remain as well.
      count = i / 2;
      break;
    }
  }
  count_ = count;
}

void AttributeList::FreePairs() {
  if (pairs_ != nullptr) {
    for (int i = 0; i < 2 * count_; ++i) std::free(pairs_[i]);
    std::free(pairs_);
  }
  pairs_ = nullptr;
  count_ = 0;
}

bool AttributeList::Has(const char* name) const {
  if (name == nullptr) return false;
  for (int i = 0; i < count_; ++i) {
    if (std::strcmp(pairs_[2 * i], name) == 0) return true;
  }
  return false;
}

const char* AttributeList::GetNameAt(int index, const char* fallback) const {
  if (index < 0 || index >= count_) return fallback;
  return pairs_[2 * index];
}

const char* AttributeList::GetValueAt(int index, const char* fallback) const {
  if (index < 0 || index >= count_) return fallback;
  return pairs_[2 * index + 1];
}

const char* AttributeList::GetValue(const char* name, const char* fallback) const {
  if (name == nullptr) return fallback;
  for (int i = 0; i < count_; ++i) {
    if (std::strcmp(pairs_[2 * i], name) != 0) continue;
    const char* value = pairs_[2 * i + 1];
    // "@title" looks up "title"; if the table lacks that key, the raw "@title" is returned, not
    // the fallback.
    if (value[0] == '@' && table_ != nullptr) {
      const char* text = nullptr;
      if (table_->Get(value + 1, &text)) return text;
    }
    return value;
  }
  return fallback;
}
