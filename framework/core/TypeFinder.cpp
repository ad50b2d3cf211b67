/*
 * Answers three kinds of lookup with one recursive search. Each public method fills a Query, and
 * Search passes it down by reference, so the count and the results carry over from branch to
 * branch. A true return unwinds the whole recursion at once.
 */
#include "framework/core/TypeFinder.h"

#include "framework/core/Container.h"
#include "framework/core/Group.h"

TypeFinder::~TypeFinder() = default;

Node* TypeFinder::FindFirst(Node* root, uint32_t type) {
  Query query{0, type, 0, 0, nullptr, {}};
  if (root) Search(root, query);
  return query.result;
}

Node* TypeFinder::FindNth(Node* root, uint32_t type, uint32_t n) {
  Query query{1, type, n, 0, nullptr, {}};
  if (root) Search(root, query);
  return query.result;
}

DynArray<Node*> TypeFinder::FindAll(Node* root, uint32_t type) {
  Query query{2, type, 0, 0, nullptr, {}};
  if (root) Search(root, query);
  return query.list;
}

bool TypeFinder::Search(Node* node, Query& query) {
  if (!node) return false;
  if (node->IsA(query.type)) {
    if (query.mode == 0) {
      query.result = node;
      return true;
    }
    if (query.mode == 1) {
      // With n = 2, the first two matches raise count to 2, and the third finds it equal to n and
      // ends the search.
      if (query.count == query.n) {
        query.result = node;
        return true;
      }
      ++query.count;
    } else {
      query.list.Append(node);
    }
  }
  if (node->IsA(kTypeContainer)) {
    Container* container = static_cast<Container*>(node);
    for (int32_t i = 0; i < container->GetChildCount(); ++i) {
      if (Search(container->GetChild(i), query)) return true;
    }
  } else if (node->IsA(kTypeGroup)) {
    Group* group = static_cast<Group*>(node);
    for (int32_t i = 0; i < group->GetChildCount(); ++i) {
      if (Search(group->GetChild(i), query)) return true;
    }
  }
  return false;
}
