// Nodes of one document by their "id" attribute (not owned).
#pragma once

#include <map>
#include <set>
#include <string>

class Node;

class IdMap {
 public:
  IdMap();
  IdMap(const IdMap& other);
  IdMap& operator=(const IdMap& other);
  virtual ~IdMap();

  // Stores the node under the id, replacing an earlier node of that id.
  // Nothing for a null or empty id.
  void Add(Node* node, const char* id);
  // The node stored under the id; null when absent.
  Node* Find(const char* id) const;
  size_t GetCount() const { return nodes_.size(); }
  // How many lookups of a non-empty id found nothing: the references a
  // document names but does not hold.
  int GetMissCount() const { return misses_; }
  // The ids of those lookups.
  const std::set<std::string>& GetMissedIds() const { return missed_; }

 private:
  std::map<std::string, Node*> nodes_;
  mutable int misses_ = 0;
  mutable std::set<std::string> missed_;
};
