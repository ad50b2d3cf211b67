// Traverser: the common base of the walks over a node tree. Each walk is a
// small object made on the stack for one traversal. The walks tolerate the
// tree changing under them (see framework/core/Walk.h).
#pragma once

class Node;

class Traverser {
 public:
  virtual ~Traverser();
  // Walks the tree below root (included); empty here.
  virtual void Traverse(Node* root);
};
