// The places in a container's or group's child list of the children that
// the walks reach (Node::IsWalked), ascending. Renewed lazily after the
// list or a child's flags changed.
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
    places_.Clear();
    stale_ = false;
  }

  const DynArray<int32_t>& Places(const DynArray<T*>& children) {
    Renew(children);
    return places_;
  }

 private:
  void Renew(const DynArray<T*>& children) {
    if (!stale_) return;
    stale_ = false;
    places_.Clear();
    places_.Reserve(children.GetCount());
    for (int32_t i = 0; i < children.GetCount(); ++i) {
      T* child = children[i];
      if (child && child->IsWalked()) places_.Append(i);
    }
  }

  DynArray<int32_t> places_;
  bool stale_ = false;
};
