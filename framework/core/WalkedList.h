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

// Asks for the head of each child at these places (its parent, flags and
// bounds), which a walk reads next: a level out of the cache then waits
// for memory once instead of once per child. Always inlined: otherwise GCC
// finds that a function which only prefetches has no effect, and drops its
// calls.
template <typename T>
__attribute__((always_inline)) inline void PrefetchHeads(const DynArray<T*>& children,
                                                         const DynArray<int32_t>& places) {
  for (int32_t place : places) {
    // Its first 64 bytes, wherever they start in a cache line; reckoned as
    // a number, as a small node ends before them.
    const uintptr_t head = reinterpret_cast<uintptr_t>(children[place]);
    __builtin_prefetch(reinterpret_cast<const void*>(head));
    __builtin_prefetch(reinterpret_cast<const void*>(head + 63));
  }
}
