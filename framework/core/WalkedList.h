// The children of a container or group that the walks reach
// (Node::IsWalked), in list order, each with its place in the child list.
// Renewed lazily after the list or a child's flags changed.
#pragma once

#include <cstdint>

#include "framework/core/DynArray.h"
#include "framework/core/Node.h"

template <typename T>
class WalkedList {
 public:
  void MarkStale() { stale_ = true; }
  // Empty and current (the owner is going away).
  void Clear() {
    nodes_.Clear();
    places_.Clear();
    stale_ = false;
  }

  const DynArray<T*>& Nodes(const DynArray<T*>& children) {
    Renew(children);
    return nodes_;
  }
  const DynArray<int32_t>& Places(const DynArray<T*>& children) {
    Renew(children);
    return places_;
  }

 private:
  void Renew(const DynArray<T*>& children) {
    if (!stale_) return;
    stale_ = false;
    nodes_.Clear();
    places_.Clear();
    nodes_.Reserve(children.GetCount());
    places_.Reserve(children.GetCount());
    for (int32_t i = 0; i < children.GetCount(); ++i) {
      T* child = children[i];
      if (child && child->IsWalked()) {
        nodes_.Append(child);
        places_.Append(i);
      }
    }
  }

  DynArray<T*> nodes_;
  DynArray<int32_t> places_;
  bool stale_ = false;
};
