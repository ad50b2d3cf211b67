/*
 * Keeps node pointers under their ids, and makes even the const lookup record failed ids, so a
 * document's unresolved references can be counted after it is read.
 */
#include "framework/xui/IdMap.h"

IdMap::IdMap() = default;
IdMap::IdMap(const IdMap& other) = default;
IdMap& IdMap::operator=(const IdMap& other) = default;
IdMap::~IdMap() = default;

void IdMap::Add(Node* node, const char* id) {
  if (id == nullptr || id[0] == '\0') return;
  nodes_[id] = node;
}

Node* IdMap::Find(const char* id) const {
  if (id == nullptr) return nullptr;
  auto found = nodes_.find(id);
  if (found != nodes_.end()) return found->second;
  if (id[0] != '\0') {
    ++misses_;
    missed_.insert(id);
  }
  return nullptr;
}
