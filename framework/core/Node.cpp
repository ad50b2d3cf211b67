/*
 * Keeps the bookkeeping that tree nodes share: parent link, flags, type tests and the summaries
 * that let walks skip subtrees. Below counts are pushed to the parent as soon as a node's answer
 * flips, while the motion answer is worked out on demand and cached until a change clears it up
 * the parent chain. Flag changes must go through StoreFlags and parent changes through SetParent,
 * since these carry the updates.
 */
#include "framework/core/Node.h"

#include "framework/core/Container.h"
#include "framework/core/Group.h"
#include "framework/core/Walk.h"

Node::Node(uint32_t type) : type_(type) {}

// The source's parent, counts and cached answers are not copied, since they belong to its place in
// the tree.
Node::Node(const Node& other) : type_(other.type_), flags_(other.flags_) {}

// Assignment changes nothing, so the node keeps its own type, flags and place.
Node& Node::operator=(const Node&) { return *this; }

Node::~Node() {
  WalkScope::Forget(this);
  if (!parent_) return;
  // Done while parent_ is still set, because Group::ForgetNode erases the list entry without
  // adjusting the counts.
  MoveBelowCounts(parent_, nullptr);
  // Still listed by the parent: take it out so the parent never holds a
  // dangling child.
  if (parent_->IsA(kTypeContainer)) {
    static_cast<Container*>(parent_)->ForgetNode(this);
  } else if (parent_->IsA(kTypeGroup)) {
    static_cast<Group*>(parent_)->ForgetNode(this);
  }
  parent_ = nullptr;
}

bool Node::FrameworkIsA(uint32_t type, uint32_t code) {
  switch (code) {
    case kTypeControl:
      // Control codes form a range with the dialog taken out, so a dialog answers to container but
      // not to control.
      return type >= kTypeControl && type <= kTypeCursor && type != kTypeDialog;
    case kTypeContainer:
      return type == kTypeContainer || type == kTypeDialog;
    case kTypeGroup:
      return type == kTypeGroup || type == kTypeDocument;
    case kTypeResource:
      return type >= kTypeResource && type <= kTypeTexture;
    default:
      return code >= 1 && code <= 24 && type == code;
  }
}

bool Node::IsA(uint32_t code) const { return FrameworkIsA(type_, code); }

void Node::OnParentChanged(Node*) {}

void Node::OnFlagsChanged(uint32_t) {}

// Does not touch either parent's child list; the caller edits that. The hook runs even when the
// parent stays the same.
void Node::SetParent(Node* parent) {
  if (parent != parent_) MoveBelowCounts(parent_, parent);
  parent_ = parent;
  OnParentChanged(parent);
}

void Node::MoveBelowCounts(Node* from, Node* to) {
  for (int k = 0; k < kBelowKinds; ++k) {
    const Below kind = Below(k);
    if (!HasBelow(kind)) continue;
    if (from) from->AddBelowChild(kind, -1);
    if (to) to->AddBelowChild(kind, 1);
  }
}

void Node::SetBelowSelf(Below kind, bool on) {
  if (on == belowSelf_[kind]) return;
  const bool before = HasBelow(kind);
  belowSelf_[kind] = on;
  if (parent_ && HasBelow(kind) != before) parent_->AddBelowChild(kind, before ? -1 : 1);
}

void Node::AddBelowChild(Below kind, int32_t delta) {
  const bool before = HasBelow(kind);
  belowChildren_[kind] += delta;
  // The count is of children, not of items, and the parent hears only of a flip. If two children
  // hold something, clearing one takes the count from 2 to 1 and nothing goes further up; clearing
  // the other reaches 0 and, if this node holds nothing itself, passes -1 to its parent.
  if (parent_ && HasBelow(kind) != before) parent_->AddBelowChild(kind, before ? -1 : 1);
}

void Node::SetFlag(uint32_t mask, bool on) { StoreFlags(on ? flags_ | mask : flags_ & ~mask); }

void Node::ClearFlag(uint32_t mask) { StoreFlags(flags_ & ~mask); }

void Node::SetFlags(uint32_t flags) { StoreFlags(flags); }

void Node::StoreFlags(uint32_t flags) {
  const bool changed = flags != flags_;
  // Must be read before flags_ is overwritten, or a change from unwalked to walked could not be
  // seen.
  const bool wasWalked = changed && IsWalked();
  flags_ = flags;
  if (changed && !wasWalked && IsWalked()) ChildSnapshot::NoteNodeWalked();
  if (changed && parent_) {
    // The parent's list of walked places depends on its members' flags, so it has to be renewed.
    if (parent_->IsA(kTypeContainer)) {
      static_cast<Container*>(parent_)->ChildrenChanged();
    } else if (parent_->IsA(kTypeGroup)) {
      static_cast<Group*>(parent_)->ChildrenChanged();
    }
  }
  OnFlagsChanged(flags_);
}

Node::WalkKind Node::FindWalkKind() const {
  // Document is tested before group because a document also answers to group.
  WalkKind kind = IsA(kTypeContainer)  ? kWalkContainer
                  : IsA(kTypeControl)  ? kWalkControl
                  : IsA(kTypeDocument) ? kWalkDocument
                  : IsA(kTypeGroup)    ? kWalkGroup
                                       : kWalkOther;
  walkKind_ = kind;
  return kind;
}

namespace {

// Whether the node takes pointer motion itself or has a walked node below
// it that does.
bool MotionAtOrBelow(Node* node) {
  switch (node->GetWalkKind()) {
    case Node::kWalkContainer:
      return !static_cast<Control*>(node)->IgnoresMotion() || node->HasMotionBelow();
    case Node::kWalkControl:
      return !static_cast<Control*>(node)->IgnoresMotion();
    case Node::kWalkDocument:
    case Node::kWalkGroup:
      return node->HasMotionBelow();
    case Node::kWalkOther:
      break;
  }
  return false;
}

template <typename Owner>
bool AnyWalkedChildTakesMotion(Owner* owner) {
  for (int32_t place : owner->WalkedPlaces()) {
    if (MotionAtOrBelow(owner->GetChild(place))) return true;
  }
  return false;
}

}  // namespace

bool Node::HasMotionBelow() {
  // The cache holds -1 for unknown, 0 for no and 1 for yes. Working it out asks the children in
  // turn, which fills their caches too, and stops at the first yes.
  if (motionBelow_ < 0) {
    bool found = false;
    switch (GetWalkKind()) {
      case kWalkContainer:
        found = AnyWalkedChildTakesMotion(static_cast<Container*>(this));
        break;
      case kWalkDocument:
      case kWalkGroup:
        found = AnyWalkedChildTakesMotion(static_cast<Group*>(this));
        break;
      case kWalkControl:
      case kWalkOther:
        break;
    }
    motionBelow_ = found ? 1 : 0;
  }
  return motionBelow_ != 0;
}

void Node::ForgetMotionBelow() {
  // Goes on to the root even past a node already at -1. A parent may have found its yes in an
  // earlier child and never asked this one, so an unknown answer here does not mean the ones above
  // are unknown.
  for (Node* node = this; node; node = node->parent_) node->motionBelow_ = -1;
}

bool Node::IsWalked() const {
  if (outsideWalks_ || !HasFlags(kFlagTraverse)) return false;
  if (IsA(kTypeContainer) || IsA(kTypeControl)) return (flags_ & kFlagsShown) != 0;
  // A document needs just the traverse flag; other groups also need at least one of the shown
  // flags.
  if (IsA(kTypeGroup)) return (flags_ & kFlagsShown) != 0 || IsA(kTypeDocument);
  return false;
}

void Node::DetachFromParent() {
  if (!parent_) return;
  if (parent_->IsA(kTypeContainer)) {
    Container* container = static_cast<Container*>(parent_);
    int index = container->FindChildNode(this);
    if (index >= 0) {
      container->RemoveChildAt(index);
      return;
    }
    container->ForgetNode(this);
  } else if (parent_->IsA(kTypeGroup)) {
    Group* group = static_cast<Group*>(parent_);
    if (group->GetChildIndex(this) >= 0) {
      group->RemoveChild(this);
      return;
    }
  }
  // Reached when the parent does not list this node or is neither container nor group, which
  // leaves the link and the counts to undo.
  SetParent(nullptr);
}

void Node::DeleteLater() {
  // Detached first, so that the parent's destructor cannot delete the node as well while it waits.
  DetachFromParent();
  WalkScope::DeferDelete(this);
}

bool Node::MarkVisited(uint32_t walkId) {
  // A second meeting within one walk answers false. Marks need no clearing between walks, as a
  // different id makes the old one stale.
  if (walkMark_ == walkId) return false;
  walkMark_ = walkId;
  return true;
}
