// Maker and attribute reader of the XUI tags of one prefix. A handler
// names a base prefix whose handler's readers run before its own.
#pragma once

#include <cstdint>
#include <string>

class AttributeList;
class IdMap;
class Node;

class TagHandler {
 public:
  TagHandler(const std::string& prefix, const std::string& basePrefix);
  virtual ~TagHandler();

  // A new node for the tag name (without prefix), owned by the caller; null
  // for a tag this handler does not serve.
  virtual Node* CreateNode(const char* name);
  // Reads the node's attributes; pass 0 when the node is made (only earlier
  // ids are known), pass 1 in the finishing pass (every id is known).
  virtual void ReadAttributes(Node* parent, Node* node, const AttributeList& attributes,
                              IdMap& ids, int pass);
  // The type code of the node the tag makes; 0 for a tag not served.
  virtual uint32_t TypeOfTag(const char* prefix, const char* name);

  const std::string& GetPrefix() const { return prefix_; }
  const std::string& GetBasePrefix() const { return basePrefix_; }

 private:
  std::string prefix_;
  std::string basePrefix_;
};
