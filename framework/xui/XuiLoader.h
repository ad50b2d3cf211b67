// Builds the node tree of an XUI document. Each tag "prefix:name" is made
// and read by the TagHandler registered for its prefix; the loader itself
// reads only "id", "flags", the bounds and "clip".
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "framework/xui/AttributeList.h"
#include "framework/xui/IdMap.h"
#include "framework/xui/TagHandler.h"
#include "framework/xui/XmlReader.h"

class Node;

class XuiLoader : public XmlReader {
 public:
  XuiLoader();
  // Deletes every registered handler; the built trees are the callers'.
  ~XuiLoader() override;

  void OnStartElement(const char* tag, AttributeList& attributes) override;
  void OnEndElement(const char* tag) override;
  // A new node from the prefix's handler; null without a handler or a node.
  virtual Node* CreateNode(const std::string& prefix, const char* name);
  // Attaches a new node, reads the loader's attributes, runs pass 0.
  virtual void OnNodeCreated(const std::string& prefix, Node* parent, Node* node,
                             const AttributeList& attributes);
  // The prefix's handler's answer; 0 without a handler.
  virtual uint32_t TypeOfTag(const std::string& prefix, const char* name);

  // The loader owns the handler from now on. A handler registered earlier
  // under the same prefix is replaced and deleted.
  void RegisterHandler(TagHandler* handler);
  // Removes every entry naming the handler; the caller owns it again.
  void UnregisterHandler(TagHandler* handler);
  // The handler of a prefix, or null.
  TagHandler* FindHandler(const std::string& prefix) const;
  // Registered handlers in prefix order; null or "" out of range.
  int GetHandlerCount() const;
  TagHandler* GetHandlerAt(int index) const;
  std::string GetHandlerPrefixAt(int index) const;
  std::string GetHandlerBasePrefixAt(int index) const;
  // The base prefix recorded for a prefix; "" when none.
  std::string GetBasePrefixOf(const std::string& prefix) const;

  // The document of the file, owned by the caller; null for an empty name,
  // an unreadable file, an XML error, a root element that is not a closed
  // document, or elements nested more than 256 deep. Nothing built for a document that is not handed out
  // survives it.
  Node* Load(const char* fileName);
  // Load over a block of bytes holding the file's contents.
  Node* LoadBuffer(const char* data, size_t size);

  // The ids of every document this loader built.
  IdMap& GetIdMap() { return ids_; }

  // The flag word of a "flags" value: the words "traverse" (1), "update"
  // (2), "render" (4), "events" (8), each read as up to 10 non-blank bytes,
  // separated by blanks and commas; other words add nothing.
  static uint32_t ParseFlags(const char* value);
  // Splits a tag at its first colon; without one the prefix is empty.
  static void SplitTag(const char* tag, std::string* prefix, std::string* name);

 private:
  struct Pending {
    std::string tag;
    AttributeList attributes;
  };

  void BeginLoad();
  Node* Finish(bool parsed, const IdMap& before);
  void RunChain(TagHandler* handler, Node* parent, Node* node, const AttributeList& attributes,
                int pass, int depth);
  void FinishNode(Node* node);
  void PopParent();

  Node* root_ = nullptr;
  Node* documentElement_ = nullptr;  // the node of the outermost element
  int depth_ = 0;
  bool tooDeep_ = false;  // an element lay too deep: the document fails
  std::vector<Node*> parents_;
  IdMap ids_;
  std::map<std::string, TagHandler*> handlers_;
  std::map<std::string, std::string> basePrefixes_;
  std::map<Node*, Pending> pending_;
  // Nodes of the current load made without a parent (the root among them).
  std::vector<Node*> parentless_;
};
