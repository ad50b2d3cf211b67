// TypeFinder: finds nodes by type code (IsA), depth first from the root,
// parent before children, siblings by index, regardless of flags (hidden
// subtrees are searched too). The answers are not owned by the caller.
#pragma once

#include <cstdint>

#include "framework/core/DynArray.h"

class Node;

class TypeFinder {
 public:
  TypeFinder() = default;
  virtual ~TypeFinder();

  // The first match, or null (also for a null root).
  Node* FindFirst(Node* root, uint32_t type);
  // The n-th match counting from 0, or null when there are not that many.
  Node* FindNth(Node* root, uint32_t type, uint32_t n);
  // Every match in search order (empty for a null root).
  DynArray<Node*> FindAll(Node* root, uint32_t type);

 private:
  struct Query {
    uint32_t mode;  // 0 first, 1 n-th, 2 all
    uint32_t type;
    uint32_t n;
    uint32_t count;
    Node* result;
    DynArray<Node*> list;
  };

  // True when the search is over.
  bool Search(Node* node, Query& query);
};
