// The steps the update, invalidation and render walks share: one traversal
// in its own scope, the first document it meets, the dispatch of a node to
// the visit of its kind, and the flag switches of the update and
// invalidation walks. Each walk keeps its own visits; these only call them.
#pragma once

#include "framework/core/Container.h"
#include "framework/core/Document.h"
#include "framework/core/Group.h"
#include "framework/core/Walk.h"

// The document a walk object met during its running traversal.
class WalkDocument {
 public:
  // One traversal: a fresh scope that has met no document yet. The walk's
  // earlier scope (an outer traversal by the same object) comes back when
  // it ends, then the scope's deferred deletions run if it was outermost.
  class Run {
   public:
    explicit Run(WalkDocument& met) : met_(met), outer_(met.scope_) { met_.scope_ = &scope_; }
    ~Run() { met_.scope_ = outer_; }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

   private:
    WalkDocument& met_;
    WalkScope* outer_;
    WalkScope scope_;
  };

  // Null outside a traversal, before a document is met, or once the
  // document is deleted.
  Document* Get() const { return scope_ ? static_cast<Document*>(scope_->Watched()) : nullptr; }
  // The first document met wins; nothing outside a traversal.
  void Remember(Document* document) {
    if (scope_ && !scope_->Watched()) scope_->Watch(document);
  }
  // False for a null node and for one this traversal has reached already.
  bool Enter(Node* node) const { return node && (!scope_ || scope_->Visit(node)); }

 private:
  WalkScope* scope_ = nullptr;
};

// Calls the walk's visit for the node's kind, tested in the order
// container, control, document, group (a document is also a group);
// other nodes (resources) are skipped.
template <typename Walk>
void VisitByKind(Walk& walk, Node* node) {
  switch (node->GetWalkKind()) {
    case Node::kWalkContainer:
      walk.VisitContainer(static_cast<Container*>(node));
      break;
    case Node::kWalkControl:
      walk.VisitControl(static_cast<Control*>(node));
      break;
    case Node::kWalkDocument:
      walk.VisitDocument(static_cast<Document*>(node));
      break;
    case Node::kWalkGroup:
      walk.VisitGroup(static_cast<Group*>(node));
      break;
    case Node::kWalkOther:
      break;
  }
}

// Dispatches the children of a snapshot that are still listed, in index
// order, while their owner lives.
template <typename Walk>
void DispatchInOrder(Walk& walk, const ChildSnapshot& children) {
  for (int i = children.Next(-1); i < children.Count() && children.OwnerAlive();
       i = children.Next(i)) {
    if (Node* child = children.At(i)) walk.Dispatch(child);
  }
}

// A group's visit: every member in index order. Answers true.
template <typename Walk>
bool VisitMembersInOrder(Walk& walk, Group* group) {
  ChildSnapshot children(group);
  DispatchInOrder(walk, children);
  return true;
}

// A container's visit in the update and invalidation walks: the container
// as a control, then its children in index order. Answers true.
template <typename Walk>
bool VisitSelfThenChildren(Walk& walk, Container* container) {
  ChildSnapshot children(container);
  walk.VisitControl(container);
  DispatchInOrder(walk, children);
  return true;
}

// The update and render switches of the update and invalidation walks: a
// node without the update (render) flag switches update (render) off for
// its whole subtree.
class WalkSwitches {
 public:
  // Both on, as at the start of a traversal.
  void Reset() { update_ = render_ = true; }
  bool Update() const { return update_; }
  bool Render() const { return render_; }

  // Switches off what the node lacks, visits it when it has the traverse
  // flag, then restores the switches.
  // A walk that acts only while one switch is on names that switch's flag
  // as `needed`: a subtree below a node that turns it off is left out, as
  // nothing in it would act (a document is still entered, so that the
  // first one met stays the walk's document).
  template <typename Walk>
  void Dispatch(Walk& walk, Node* node, uint32_t needed = 0) {
    const bool update = update_, render = render_;
    if (!node->HasFlags(kFlagUpdate)) update_ = false;
    if (!node->HasFlags(kFlagRender)) render_ = false;
    const bool idle = ((needed & kFlagUpdate) && !update_) || ((needed & kFlagRender) && !render_);
    if (node->HasFlags(kFlagTraverse) && (!idle || node->GetWalkKind() == Node::kWalkDocument))
      VisitByKind(walk, node);
    update_ = update;
    render_ = render;
  }

 private:
  bool update_ = true;
  bool render_ = true;
};
