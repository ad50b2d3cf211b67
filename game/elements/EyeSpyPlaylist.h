// EyeSpyPlaylist: the game's "eyespyplaylist" element. Its children are
// every item set of the scene; at most 10 of them are listed at a time (the
// visible list), laid out from y = 131 downward and faded in one after
// another.
//
// The sets are children and die with the container; the visible list only
// points to them.
#pragma once

#include <cstdint>
#include <string>

#include "framework/core/Container.h"
#include "framework/core/DynArray.h"
#include "game/elements/GameTypeCodes.h"

class EyeSpySet;

class EyeSpyPlaylist final : public Container {
 public:
  // Its children draw, update and take events; it does none of that itself.
  bool DrawsNothing() const override { return true; }
  bool TakesMotion() const override { return false; }
  bool CanRest() const override { return true; }
  // The area's state changed or the list moved: every set looks again.
  void OnAreaChanged();
  void OnParentChanged(Node* parent) override;
  // Sets listed at a time, and the top of the list.
  static const int32_t kVisibleSets = 10;
  static const int32_t kListTop = 131;

  EyeSpyPlaylist();
  ~EyeSpyPlaylist() override;

  bool IsA(uint32_t code) const override;

  // The child index from which the next sets are taken.
  int32_t GetCursor() const { return cursor_; }
  // The next visible entry to fade in.
  int32_t GetFadeIndex() const { return fadeIndex_; }

  // A first visit: a fresh list of up to 10 sets from the cursor on.
  void StartList();
  // The unlimited mode: the list filled up again from the cursor.
  void RefillList();
  // A later visit: the list rebuilt from the saved names.
  void RestoreList(const DynArray<std::string>& names);
  // Fades in the next listed set, or puts the area in play once all are in.
  void NextSet();

  // State of the grandparent when it is an eye-spy area; get answers 0
  // without one, set then does nothing.
  int32_t GetAreaState() const;
  void SetAreaState(int32_t state);

  DynArray<EyeSpySet*> GetVisibleSets() const { return visible_; }
  int32_t GetVisibleCount() const { return visible_.GetCount(); }
  // Entry i for 0 <= i < visible count, else null.
  EyeSpySet* GetVisibleSet(int32_t index) const;
  // Takes the set off the visible list; nothing when it is not listed.
  void RemoveFromList(EyeSpySet* set);
  // A set that faded out leaves the list; the rest are laid out again.
  void OnSetFaded(EyeSpySet* set);
  void Shuffle();
  // Shuffles the children that are not listed; the listed ones move to the
  // front in list order.
  void ShuffleKeepingVisible();

 private:
  // Lays the listed sets out from the top; the pictures of the sets from
  // index firstShown on are shown.
  void Layout(int32_t firstShown);

  int32_t cursor_ = 0;
  DynArray<EyeSpySet*> visible_;
  int32_t fadeIndex_ = 0;
};
