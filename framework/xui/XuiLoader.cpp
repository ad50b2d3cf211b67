/*
 * Turns the start and end tags of one parse into a tree of nodes. A start tag makes a node, hangs
 * it under the innermost open parent in parents_ and lets the handler chain read its attributes as
 * pass 0, while a copy waits in pending_. When a document element closes, the tree is walked from
 * root_ and the copies are read as pass 1. Load and LoadBuffer wrap this between BeginLoad and
 * Finish, which hands out the root or deletes the nodes. Handlers, base prefixes and ids last from
 * load to load; the other members serve one load at a time.
 */
#include "framework/xui/XuiLoader.h"

#include <cctype>
#include <cstring>

#include "framework/core/Container.h"
#include "framework/core/Control.h"
#include "framework/core/Group.h"
#include "framework/core/Node.h"

namespace {

// Words of a flags value are read in pieces of at most this many bytes.
const size_t kFlagWordLength = 10;

// Elements nested deeper than this make the document fail: building,
// walking and deleting a tree recurse once per level, and no screen or
// save file comes near it.
const int kMaxDepth = 256;

// Where char is signed, the cast keeps bytes above 127 from reaching isspace as negative values,
// which it does not accept.
bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// A missing or non-numeric value gives 0 and trailing letters are ignored, so "12px" gives 12.
int ReadInt(const AttributeList& attributes, const char* name) {
  return std::atoi(attributes.GetValue(name, ""));
}

}  // namespace

XuiLoader::XuiLoader() = default;

XuiLoader::~XuiLoader() {
  for (auto& entry : handlers_) delete entry.second;
  handlers_.clear();
}

// Later colons stay in the name: "a:b:c" gives "a" and "b:c". A null tag gives two empty strings.
void XuiLoader::SplitTag(const char* tag, std::string* prefix, std::string* name) {
  const char* colon = tag != nullptr ? std::strchr(tag, ':') : nullptr;
  if (colon == nullptr) {
    prefix->clear();
    name->assign(tag != nullptr ? tag : "");
    return;
  }
  prefix->assign(tag, colon);
  name->assign(colon + 1);
}

// One bit is ORed in per known word, so order and repeats do not matter: "events traverse events"
// gives 8 | 1 = 9. The comparison is case-sensitive.
uint32_t XuiLoader::ParseFlags(const char* value) {
  uint32_t flags = 0;
  if (value == nullptr) return 0;
  const char* p = value;
  while (true) {
    while (*p != '\0' && IsBlank(*p)) ++p;
    if (*p == '\0') break;
    // The extra byte holds the terminator. The length test below stops at 10 bytes, so a longer
    // run cannot overrun the array; its rest is read as the next piece.
    char word[kFlagWordLength + 1];
    size_t length = 0;
    while (*p != '\0' && !IsBlank(*p) && length < kFlagWordLength) word[length++] = *p++;
    word[length] = '\0';
    if (std::strcmp(word, "traverse") == 0) flags |= 1;
    else if (std::strcmp(word, "update") == 0) flags |= 2;
    else if (std::strcmp(word, "render") == 0) flags |= 4;
    else if (std::strcmp(word, "events") == 0) flags |= 8;
    while (*p != '\0' && (IsBlank(*p) || *p == ',')) ++p;
  }
  return flags;
}

void XuiLoader::RegisterHandler(TagHandler* handler) {
  if (handler == nullptr) return;
  const std::string& prefix = handler->GetPrefix();
  auto found = handlers_.find(prefix);
  // Registering the same handler again under its prefix takes the else branch, so it is not
  // deleted while still in use.
  if (found != handlers_.end() && found->second != handler) {
    TagHandler* replaced = found->second;
    // The entry must change before the scan below, which would otherwise find the replaced handler
    // right here and keep it.
    found->second = handler;
    // The replaced handler is deleted unless it still serves another prefix.
    bool stillRegistered = false;
    for (auto& entry : handlers_) stillRegistered |= entry.second == replaced;
    if (!stillRegistered) delete replaced;
  } else {
    handlers_[prefix] = handler;
  }
  basePrefixes_[prefix] = handler->GetBasePrefix();
}

void XuiLoader::UnregisterHandler(TagHandler* handler) {
  for (auto entry = handlers_.begin(); entry != handlers_.end();) {
    if (entry->second == handler) {
      // This comes first because the key is read from the entry that the next line erases.
      basePrefixes_.erase(entry->first);
      entry = handlers_.erase(entry);
    } else {
      ++entry;
    }
  }
}

TagHandler* XuiLoader::FindHandler(const std::string& prefix) const {
  auto found = handlers_.find(prefix);
  return found == handlers_.end() ? nullptr : found->second;
}

int XuiLoader::GetHandlerCount() const { return static_cast<int>(handlers_.size()); }

// The index counts along the sorted prefixes, so registering or removing a handler can shift it.
TagHandler* XuiLoader::GetHandlerAt(int index) const {
  if (index < 0 || index >= GetHandlerCount()) return nullptr;
  auto entry = handlers_.begin();
  std::advance(entry, index);
  return entry->second;
}

std::string XuiLoader::GetHandlerPrefixAt(int index) const {
  if (index < 0 || index >= GetHandlerCount()) return std::string();
  auto entry = handlers_.begin();
  std::advance(entry, index);
  return entry->first;
}

std::string XuiLoader::GetHandlerBasePrefixAt(int index) const {
  TagHandler* handler = GetHandlerAt(index);
  return handler != nullptr ? handler->GetBasePrefix() : std::string();
}

// Answers with the value recorded at registration, while GetHandlerBasePrefixAt asks the handler
// at the time of the call.
std::string XuiLoader::GetBasePrefixOf(const std::string& prefix) const {
  auto found = basePrefixes_.find(prefix);
  return found == basePrefixes_.end() ? std::string() : found->second;
}

Node* XuiLoader::CreateNode(const std::string& prefix, const char* name) {
  TagHandler* handler = FindHandler(prefix);
  return handler != nullptr ? handler->CreateNode(name) : nullptr;
}

uint32_t XuiLoader::TypeOfTag(const std::string& prefix, const char* name) {
  TagHandler* handler = FindHandler(prefix);
  return handler != nullptr ? handler->TypeOfTag(prefix.c_str(), name) : 0;
}

// The recursion reaches the base handler before this one reads, so with "a" based on "b", b reads
// first and a can override what it set. A base prefix without a handler ends the chain. If two
// handlers are registered and name each other, depths 0, 1 and 2 run and depth 3 returns.
void XuiLoader::RunChain(TagHandler* handler, Node* parent, Node* node,
                         const AttributeList& attributes, int pass, int depth) {
  if (handler == nullptr) return;
  // Chains are short; a registration that loops stops here instead.
  if (depth > GetHandlerCount()) return;
  // A handler with both prefixes empty is the end of a chain; looking up its base would find the
  // handler of the empty prefix again.
  if (!handler->GetPrefix().empty() || !handler->GetBasePrefix().empty()) {
    RunChain(FindHandler(handler->GetBasePrefix()), parent, node, attributes, pass, depth + 1);
  }
  handler->ReadAttributes(parent, node, attributes, ids_, pass);
}

void XuiLoader::OnStartElement(const char* tag, AttributeList& attributes) {
  // Counted before any return, so that the decrement in OnEndElement stays in step even for tags
  // that make no node. Level 256 is still built; level 257 fails the document.
  if (++depth_ > kMaxDepth) {
    tooDeep_ = true;
    return;
  }
  Node* parent = parents_.empty() ? nullptr : parents_.back();
  std::string prefix;
  std::string name;
  SplitTag(tag, &prefix, &name);
  Node* node = CreateNode(prefix, name.c_str());
  // Nothing was pushed on parents_, so the children of such a tag attach to the nearest open
  // ancestor.
  if (node == nullptr) return;
  if (depth_ == 1) documentElement_ = node;
  // Pass 1 runs long after this call, when the caller's list is gone, so tag and attributes are
  // copied.
  pending_[node] = Pending{tag, attributes};
  OnNodeCreated(prefix, parent, node, attributes);
}

void XuiLoader::OnNodeCreated(const std::string& prefix, Node* parent, Node* node,
                              const AttributeList& attributes) {
  if (parent != nullptr) {
    node->SetParent(parent);
    if (parent->IsA(kTypeContainer) && node->IsA(kTypeControl)) {
      static_cast<Container*>(parent)->AddChild(static_cast<Control*>(node));
    } else if (parent->IsA(kTypeGroup)) {
      static_cast<Group*>(parent)->AddChild(node);
    } else if (parent->IsA(kTypeContainer)) {
      // In no child list, so never walked; the container keeps it only to
      // delete it with itself.
      static_cast<Container*>(parent)->AdoptNode(node);
    }
  } else {
    // Finish starts its deletions from this list, so a node left out of it here would leak after a
    // failed load.
    parentless_.push_back(node);
  }

  ids_.Add(node, attributes.GetValue("id", ""));
  if (attributes.Has("flags")) node->SetFlags(ParseFlags(attributes.GetValue("flags", "")));

  if (node->IsA(kTypeContainer)) {
    static const char* const sides[] = {"x", "y", "w", "h"};
    Container* container = static_cast<Container*>(node);
    for (int side = 0; side < 4; ++side) {
      const char* value = attributes.GetValue(sides[side], nullptr);
      // A written "0" counts as fixed; a missing or empty value makes the side automatic.
      bool fixed = value != nullptr && value[0] != '\0';
      container->SetAutoSide(side, fixed ? 0 : 1);
    }
    parents_.push_back(node);
  }
  if (node->IsA(kTypeControl)) {
    Control* control = static_cast<Control*>(node);
    control->SetBounds(ReadInt(attributes, "x"), ReadInt(attributes, "y"),
                       ReadInt(attributes, "w"), ReadInt(attributes, "h"), true);
    if (attributes.Has("clip")) {
      control->SetClip(std::strcmp(attributes.GetValue("clip", ""), "true") == 0);
    }
  }
  // A node that is both group and container was pushed above; a second push would outlast the
  // single pop in OnEndElement.
  if (node->IsA(kTypeGroup) && !node->IsA(kTypeContainer)) parents_.push_back(node);

  // Runs last, so the handlers find the node attached, with its id, flags and bounds set. Its
  // children do not exist yet.
  RunChain(FindHandler(prefix), parent, node, attributes, 0, 0);
}

void XuiLoader::PopParent() {
  if (!parents_.empty()) parents_.pop_back();
}

void XuiLoader::OnEndElement(const char* tag) {
  // The level is compared before it is lowered: 257 returns here, 256 goes on.
  if (depth_-- > kMaxDepth) return;  // made no node
  std::string prefix;
  std::string name;
  SplitTag(tag, &prefix, &name);
  // The kind of the element is asked of a node made just for the question.
  Node* probe = CreateNode(prefix, name.c_str());
  // The start tag pushed nothing either, so there is nothing to pop.
  if (probe == nullptr) return;
  bool finished = false;
  if (probe->IsA(kTypeDocument)) {
    root_ = parents_.empty() ? nullptr : parents_.back();
    PopParent();
    finished = true;
  } else if (probe->IsA(kTypeGroup) || probe->IsA(kTypeContainer)) {
    PopParent();
  }
  delete probe;
  if (!finished) return;
  // The walk reads pending_, so it has to come before the clear.
  if (root_ != nullptr) FinishNode(root_);
  pending_.clear();
}

// Handles a node before its children, with the whole tree built, so a handler in pass 1 can refer
// to nodes that come later in the file. The parent comes from the node because parents_ has
// already been popped.
void XuiLoader::FinishNode(Node* node) {
  if (node == nullptr) return;
  auto found = pending_.find(node);
  if (found != pending_.end()) {
    std::string prefix;
    std::string name;
    SplitTag(found->second.tag.c_str(), &prefix, &name);
    RunChain(FindHandler(prefix), node->GetParent(), node, found->second.attributes, 1, 0);
  }
  if (node->IsA(kTypeContainer)) {
    Container* container = static_cast<Container*>(node);
    for (int i = 0; i < container->GetChildCount(); ++i) FinishNode(container->GetChild(i));
  } else if (node->IsA(kTypeGroup)) {
    Group* group = static_cast<Group*>(node);
    for (int i = 0; i < group->GetChildCount(); ++i) FinishNode(group->GetChild(i));
  }
}

void XuiLoader::BeginLoad() {
  root_ = nullptr;
  documentElement_ = nullptr;
  depth_ = 0;
  tooDeep_ = false;
  parents_.clear();
  pending_.clear();
  parentless_.clear();
}

Node* XuiLoader::Load(const char* fileName) {
  if (fileName == nullptr || fileName[0] == '\0') return nullptr;
  // A failed load leaves ids of nodes that get deleted; Finish puts this copy back in their place.
  IdMap before = ids_;
  BeginLoad();
  bool parsed = Parse(fileName, 0);
  return Finish(parsed, before);
}

Node* XuiLoader::LoadBuffer(const char* data, size_t size) {
  IdMap before = ids_;
  BeginLoad();
  bool parsed = ParseBuffer(data, size, 0);
  return Finish(parsed, before);
}

Node* XuiLoader::Finish(bool parsed, const IdMap& before) {
  // Kept in a local because BeginLoad below clears root_ before the return.
  Node* root = root_;
  // Only the document element itself, closed, makes a document.
  bool handOut = parsed && !tooDeep_ && root != nullptr && root == documentElement_ &&
                 root->IsA(kTypeDocument);
  // Every node made is owned by its parent's child list (or the parent
  // container's adopted nodes) or is parentless; deleting the parentless
  // ones other than the handed-out root frees everything else.
  for (auto node = parentless_.rbegin(); node != parentless_.rend(); ++node) {
    if (!handOut || *node != root) delete *node;
  }
  if (!handOut) ids_ = before;
  // Drops the remaining pointers to nodes that are now deleted or belong to the caller.
  BeginLoad();
  return handOut ? root : nullptr;
}
