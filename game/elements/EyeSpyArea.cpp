/*
 * Runs the hidden-object scene: turns a left click into a found picture, a picked key or a miss,
 * and keeps the records that restore progress later. FindParts picks the effect templates and the
 * playlist out of the scene tree, and the Spawn methods copy those templates into the scene on
 * each hit or miss. A find is written as a text record by AddFoundRecord, which ApplyFoundRecords
 * later reads back to hide pictures or drop whole sets. CollectAll and ReleaseScene both empty the
 * area of travelling pictures and keys, but only the first counts finished sets. Clock, score,
 * game, profile and playlist may be absent and are tested before use.
 */
#include "game/elements/EyeSpyArea.h"

#include <climits>
#include <cstdio>
#include <map>

#include "framework/core/Event.h"
#include "framework/core/EventTraverser.h"
#include "framework/core/Group.h"
#include "framework/core/TypeFinder.h"
#include "framework/render/Texture.h"
#include "game/app/Game.h"
#include "game/elements/EyeSpyImage.h"
#include "game/elements/GameRandom.h"
#include "game/elements/Key.h"
#include "game/elements/PlayerProfile.h"

#include "framework/controls/Image.h"
#include "framework/controls/Sfx.h"
#include "game/elements/Clock.h"
#include "game/elements/EyeSpyAnimation.h"
#include "game/elements/EyeSpyPlaylist.h"
#include "game/elements/EyeSpySet.h"
#include "game/elements/GameElementFactory.h"
#include "game/elements/Score.h"

namespace {

// Frame intervals of the templates.
const float kEffectInterval = 0.0675f;
const float kHintInterval = 0.1075f;
// Seconds the miss penalty adds to the clock.
const float kMissPenaltySeconds = 20.0f;

Container* AsContainer(Node* node) {
  return node && node->IsA(kTypeContainer) ? static_cast<Container*>(node) : nullptr;
}

EyeSpyAnimation* AsAnimation(Node* node) {
  return node && node->IsA(kTypeEyeSpyAnimation) ? static_cast<EyeSpyAnimation*>(node) : nullptr;
}

// Appends to a container or a group; false for anything else.
bool AppendTo(Node* host, Control* node) {
  // A false result means nobody took the node, so it still belongs to the caller; Spawn deletes
  // its clone in that case.
  if (Container* container = AsContainer(host)) {
    container->AddChild(node);
    return true;
  }
  if (host && host->IsA(kTypeGroup)) {
    static_cast<Group*>(host)->AddChild(node);
    return true;
  }
  return false;
}

// Left and top edges count, right and bottom do not: x 10 with width 5 takes 10 to 14. The sum is
// made in 64 bits so that a large position plus width cannot overflow.
bool Inside(const Rect& r, int32_t x, int32_t y) {
  return r.x <= x && x < int64_t(r.x) + r.width && r.y <= y && y < int64_t(r.y) + r.height;
}

// Leaves out the left and top edges as well, so x 10 with width 5 takes only 11 to 14.
bool StrictlyInside(const Rect& r, int32_t x, int32_t y) {
  return r.x < x && x < int64_t(r.x) + r.width && r.y < y && y < int64_t(r.y) + r.height;
}

// Fills the slot when it is still empty.
void FillEmpty(EyeSpyAnimation*& slot, EyeSpyAnimation* animation) {
  if (!slot) slot = animation;
}

}  // namespace

EyeSpyArea::EyeSpyArea() : Container(kTypeEyeSpyArea) {}

// The records' labels go with their array. Pictures and keys that stand
// here on their way belong to their home containers and go back there; the
// clones belong to their hosts.
EyeSpyArea::~EyeSpyArea() {
  // Counts down because a child that goes home leaves the area's list; the indexes still to visit
  // do not shift.
  for (int32_t i = GetChildCount() - 1; i >= 0; --i) {
    Control* child = GetChild(i);
    if (!child) continue;
    if (child->IsA(kTypeEyeSpyImage) && static_cast<EyeSpyImage*>(child)->GetHome()) {
      static_cast<EyeSpyImage*>(child)->ReturnToContainer();
    } else if (child->IsA(kTypeKey) && static_cast<Key*>(child)->GetHome()) {
      static_cast<Key*>(child)->ToggleHome();
    }
  }
}

bool EyeSpyArea::IsA(uint32_t code) const { return code == Node::GetType() || code == 3 || code == 6; }

void EyeSpyArea::SetSound(int32_t index, Sfx* sfx) {
  if (index < 0 || index >= kSoundCount) return;
  sounds_[index] = sfx;
}

Sfx* EyeSpyArea::GetSound(int32_t index) const {
  if (index < 0 || index >= kSoundCount) return nullptr;
  return sounds_[index];
}

void EyeSpyArea::PlaySound(int32_t index) {
  if (Sfx* sfx = GetSound(index)) sfx->Play();
}

void EyeSpyArea::SetPlaylist(EyeSpyPlaylist* playlist) {
  // Only this slot is emptied for a new search; the other templates stay once filled. The playlist
  // is stored before FindParts runs, so a given one wins over one in the scene, while null lets
  // FindParts adopt the first it meets.
  foundEffect_ = nullptr;
  playlist_ = playlist;
  FindParts();
}

// A group written in a container is kept, not listed as a child, so the
// name effect is found one level down, in a container child.
void EyeSpyArea::FindParts() {
  Container* scene = AsContainer(GetChild(0));
  if (!scene) return;
  for (int32_t i = 0; i < scene->GetChildCount(); ++i) {
    Control* child = scene->GetChild(i);
    if (!child) continue;
    if (EyeSpyAnimation* animation = AsAnimation(child)) {
      // With empty slots, the order of the scene's direct children decides the roles: first
      // animation the hint, second the miss effect, third the spare. Reordering them in the scene
      // data swaps the effects.
      if (!hintAnimation_) {
        hintAnimation_ = animation;
      } else if (!missEffect_) {
        missEffect_ = animation;
      } else {
        FillEmpty(spareAnimation_, animation);
      }
    } else if (child->IsA(kTypeEyeSpyPlaylist)) {
      if (!playlist_) playlist_ = static_cast<EyeSpyPlaylist*>(child);
    } else if (Container* inner = AsContainer(child)) {
      for (int32_t j = 0; j < inner->GetChildCount(); ++j) {
        Control* grandchild = inner->GetChild(j);
        if (EyeSpyAnimation* animation = AsAnimation(grandchild)) {
          FillEmpty(nameEffect_, animation);
        } else if (Container* holder = AsContainer(grandchild)) {
          // The found effect sits one level deeper than the name effect: scene, inner container,
          // holder, animation. The break leaves only this holder, and FillEmpty keeps the earliest
          // match over all holders.
          for (int32_t k = 0; k < holder->GetChildCount(); ++k) {
            if (EyeSpyAnimation* animation = AsAnimation(holder->GetChild(k))) {
              FillEmpty(foundEffect_, animation);
              break;
            }
          }
        }
      }
    }
  }
  EyeSpyAnimation* templates[] = {hintAnimation_, missEffect_, spareAnimation_, nameEffect_,
                                  foundEffect_};
  for (EyeSpyAnimation* animation : templates) {
    if (!animation) continue;
    // The hint runs slower than the other effects. A slot that found no animation stays null, and
    // the code that uses it then shows nothing.
    animation->SetFrameInterval(animation == hintAnimation_ ? kHintInterval : kEffectInterval);
    animation->SetTag(1);
  }
}

Container* EyeSpyArea::GetPicturesContainer() const {
  // Follows the first child three levels down and gives null as soon as a step is not a container.
  // Within the result, HandleEvent takes child 0 as the background image.
  Container* scene = AsContainer(GetChild(0));
  Container* inner = scene ? AsContainer(scene->GetChild(0)) : nullptr;
  return inner ? AsContainer(inner->GetChild(0)) : nullptr;
}

void EyeSpyArea::SetState(int32_t state) {
  // Stored before the lists are told, since their sets read it from here; the game hears of the
  // play state last, when the lists are already up to date.
  state_ = state;
  // The lists whose sets read this state (two levels down).
  for (int32_t i = 0; i < GetChildCount(); ++i) {
    Container* inner = AsContainer(GetChild(i));
    for (int32_t j = 0; inner && j < inner->GetChildCount(); ++j) {
      Control* child = inner->GetChild(j);
      if (child && child->IsA(kTypeEyeSpyPlaylist))
        static_cast<EyeSpyPlaylist*>(child)->OnAreaChanged();
    }
  }
  if (state == kStatePlay && game_) game_->OnSceneReady();
}

void EyeSpyArea::ResetIdleTimer(bool fired) {
  // Passing true restarts the countdown but keeps Update from reporting idleness when it runs out;
  // false arms the report.
  idleSeconds_ = kIdleSeconds;
  idleFired_ = fired ? 1 : 0;
}

void EyeSpyArea::Reset() {
  ResetIdleTimer(false);
  Container* pictures = GetPicturesContainer();
  if (!pictures) return;
  for (int32_t i = 0; i < pictures->GetChildCount(); ++i) {
    Control* child = pictures->GetChild(i);
    if (child && child->IsA(kTypeEyeSpyImage)) static_cast<EyeSpyImage*>(child)->Restore();
  }
}

bool EyeSpyArea::HandleEvent(const Event& event) {
  // Answers false for a click outside the scene and also for a found picture; a picked key or a
  // miss answers true.
  if (event.type != Event::kMouseButtonDown || event.button.button != Event::kButtonLeft) return false;
  int32_t x = event.button.x, y = event.button.y;

  Rect area;
  GetBounds(area, false);
  Container* pictures = GetPicturesContainer();
  if (pictures) {
    Control* background = pictures->GetChild(0);
    // The background's bounds replace the area's own when there is one, so a click beside the
    // scene picture is neither a find nor a penalized miss.
    if (background && background->IsA(kTypeImage)) background->GetBounds(area, false);
  }
  if (!Inside(area, x, y)) return false;
  // A click in the scene cancels the pending idle report; it stays off until
  // ResetIdleTimer(false).
  idleFired_ = 1;

  // The first unfound picture of the listed sets painted under the point.
  EyeSpyImage* hit = nullptr;
  EyeSpySet* hitSet = nullptr;
  Rect hitBounds;
  // Sets are searched in list order and pictures in key order, and the first match wins, so where
  // two pictures overlap this order decides and not which one is drawn on top.
  for (int32_t i = 0; playlist_ && !hit && i < playlist_->GetVisibleCount(); ++i) {
    EyeSpySet* set = playlist_->GetVisibleSet(i);
    for (const auto& entry : set->GetPictures()) {
      EyeSpyImage* picture = entry.second;
      if (picture->IsFound()) continue;
      Rect b;
      picture->GetBounds(b, false);
      if (!Inside(b, x, y)) continue;
      Texture* texture = picture->GetTexture();
      // The click's offset from the bounds is used unscaled as the texture position: a click at
      // 120,80 on a picture at 100,50 reads pixel 20,30. A zero there lets the click pass on to
      // the next picture.
      if (!texture || texture->GetPixelComponent(x - b.x, y - b.y, 3) == 0) continue;
      hit = picture;
      hitSet = set;
      hitBounds = b;
      break;
    }
  }

  if (hit) {
    int32_t width = 0, height = 0;
    hit->GetFrameSize(&width, &height);
    hit->StartFoundAnimation();
    // The record keeps the click point, not the picture's position; ApplyFoundRecords later finds
    // the picture again by testing which bounds contain that point.
    AddFoundRecord(hitSet->GetFoundName(), x, y);
    if (score_) score_->AddFoundPoints(x, y);
    if (game_) {
      // The scene counts as finished either when the sole listed set has one picture left or when
      // all listed sets report their pictures found. Input is then blocked so that no further
      // click counts as a miss while the last find plays out.
      bool last = playlist_->GetVisibleCount() == 1 && hitSet->CountPicturesLeft() == 1;
      if (!last) {
        last = true;
        for (int32_t i = 0; last && i < playlist_->GetVisibleCount(); ++i) {
          last = playlist_->GetVisibleSet(i)->AllPicturesFound();
        }
      }
      if (last) {
        ClearFlag(kFlagEvents);
        game_->SetHudInputBlocked(true);
      }
    }
    SpawnFoundEffect(hitBounds.x, hitBounds.y, width, height);
    Rect s;
    hitSet->GetBounds(s, false);
    SpawnNameEffect(s.x + s.width / 2, s.y + s.height / 2, hitSet);
    return false;
  }

  Container* scene = AsContainer(GetChild(0));
  TypeFinder finder;
  // Keys come after pictures, so a picture lying over a key takes the click. The key handles the
  // event itself, and its state afterwards tells whether it was picked. The effect is centred on
  // the key, the bonus goes to the click point.
  Node* found = scene ? finder.FindFirst(scene, kTypeKey) : nullptr;
  if (found && found->IsA(kTypeKey)) {
    Key* key = static_cast<Key*>(found);
    EventTraverser walk(event);
    walk.Traverse(key);
    if (key->GetState() == Key::kStatePicked) {
      Rect k;
      key->GetBounds(k, false);
      SpawnKeyEffect(k.x + k.width / 2, k.y + k.height / 2);
      if (score_) score_->AddBonus(x, y);
      return true;
    }
  }

  // RegisterMissClick decides whether this miss is punished; without a score there is no time
  // penalty. With 95 seconds elapsed, a punished miss sets the clock to 115. The miss effect is
  // tried either way.
  if (score_ && score_->RegisterMissClick(x, y) && clock_) {
    clock_->SetElapsed(clock_->GetElapsed() + kMissPenaltySeconds);
  }
  SpawnMissEffect(x, y);
  return true;
}

void EyeSpyArea::Update(float seconds) {
  Container::Update(seconds);
  // The report comes one update after the timer runs out: 0.01 left minus a step of 0.016 gives
  // -0.006, and the next call notifies the game. The flag then holds back further reports.
  if (idleSeconds_ > 0.0f) {
    idleSeconds_ -= seconds;
  } else if (!idleFired_) {
    if (game_) game_->OnSceneIdle();
    idleFired_ = 1;
  }
}

void EyeSpyArea::ShowHint() {
  if (score_) score_->SubtractPenalty();
  if (!playlist_) return;
  int32_t count = playlist_->GetVisibleCount();
  bool any = false;
  // This test must come before the random picks: with no listed set the remainder below would
  // divide by zero, and with all sets finished the loop would never end.
  for (int32_t i = 0; i < count && !any; ++i) any = !playlist_->GetVisibleSet(i)->AllPicturesFound();
  if (!any) return;

  SeedGameRandom();
  EyeSpySet* set = nullptr;
  do {
    set = playlist_->GetVisibleSet(GameRandom() % count);
  } while (set->AllPicturesFound());
  std::map<int32_t, EyeSpyImage*> pictures = set->GetPictures();
  int32_t pictureCount = static_cast<int32_t>(pictures.size());
  EyeSpyImage* picture = nullptr;
  do {
    // The random number is used as a map key, not a position, so a set's picture keys have to run
    // from 0 to its size minus 1.
    picture = pictures[GameRandom() % pictureCount];
  } while (picture->IsFound());

  if (!hintAnimation_) return;
  Rect p, h;
  picture->GetBounds(p, false);
  hintAnimation_->GetBounds(h, false);
  hintAnimation_->SetDone(false);
  // Centres the hint on the picture: a picture at x 100, 40 wide, with a hint 60 wide gives 100 +
  // 20 - 30 = 90. The shared hint element itself is moved, so a new hint replaces the one before.
  hintAnimation_->SetPosition(p.x + p.width / 2 - h.width / 2, p.y + p.height / 2 - h.height / 2);
  hintAnimation_->SetFrame(hintAnimation_->GetFrameCount());
  // Shown last, once place and frame are set. OnCycleEnd hides it again when the cycle is over, so
  // each hint has to set these flags anew.
  hintAnimation_->SetFlag(kFlagsShown, true);
}

void EyeSpyArea::StartItemList() {
  if (playlist_) playlist_->StartList();
}

void EyeSpyArea::RefillItemList() {
  if (playlist_) playlist_->RefillList();
}

void EyeSpyArea::ShowArrow(bool show, int32_t x, int32_t y) {
  if (!arrow_) return;
  if (show) {
    arrow_->SetPosition(x, y);
    arrow_->SetFlag(kFlagsShown, true);
  } else {
    // Only drawing is switched off; the arrow keeps its last position.
    arrow_->ClearFlag(kFlagRender);
  }
}

void EyeSpyArea::AddFoundRecord(const Label& name, int32_t x, int32_t y) {
  // Builds captions such as "Lamp (Attic) [3]", the number being the profile's clues, or 0 in
  // unlimited mode. Without a profile or game the number is missing, and ParseFoundRecord then
  // refuses the record. The format has to stay in step with that method and with the suffix in
  // ApplyFoundRecords.
  std::string caption = name.GetCaption() + " (" + sceneName_ + ") ";
  if (profile_ && game_) {
    char number[16];
    std::snprintf(number, sizeof number, "[%d]",
                  game_->IsUnlimitedMode() ? 0 : static_cast<int>(profile_->GetClues()));
    caption += number;
  }
  Label record;
  record.SetCaption(caption);
  // ApplyFoundRecords reads back only the position; the size plays no part in the match.
  record.SetBounds(x, y, 100, 10, false);
  foundRecords_.Append(record);
}

bool EyeSpyArea::ParseFoundRecord(const std::string& caption, std::string* name, int32_t* number) {
  if (number) *number = -1;
  if (name) name->clear();
  // The last bracket is taken, so a name may contain one itself. In "Lamp (Attic) [3]" it stands
  // at 13, the blank at 12 is required, and the name returned is the first 12 characters, "Lamp
  // (Attic)". On failure the outputs stay at -1 and empty.
  size_t open = caption.rfind('[');
  if (open == std::string::npos || open < 2 || caption[open - 1] != ' ') return false;
  size_t i = open + 1;
  bool negative = i < caption.size() && caption[i] == '-';
  if (negative) ++i;
  int64_t value = 0;
  size_t digits = 0;
  for (; i < caption.size() && caption[i] >= '0' && caption[i] <= '9'; ++i, ++digits) {
    value = value * 10 + (caption[i] - '0');
    // Stops before the 64-bit value can overflow. One more than INT32_MAX is let through because
    // it is valid with a minus sign; the range test below refuses it without one.
    if (value > int64_t(INT32_MAX) + 1) return false;
  }
  if (digits == 0 || i >= caption.size() || caption[i] != ']') return false;
  if (negative) value = -value;
  if (value > INT32_MAX || value < INT32_MIN) return false;
  if (number) *number = static_cast<int32_t>(value);
  if (name) *name = caption.substr(0, open - 1);
  return true;
}

void EyeSpyArea::ApplyFoundRecords() {
  if (!playlist_) return;
  int32_t current = -1;
  // Records with this number are progress to replay. With current 3, a record [3] hides the
  // picture at its point, [2] removes the whole set, and [0] is ignored because unlimited and
  // numbered play do not affect each other.
  if (profile_ && game_) current = game_->IsUnlimitedMode() ? 0 : profile_->GetClues();
  const std::string suffix = " (" + sceneName_ + ")";
  int32_t index = 0;
  while (index < playlist_->GetChildCount()) {
    Control* child = playlist_->GetChild(index);
    if (!child || !child->IsA(kTypeEyeSpySet)) {
      ++index;
      continue;
    }
    EyeSpySet* set = static_cast<EyeSpySet*>(child);
    bool removed = false;
    for (int32_t r = 0; r < foundRecords_.GetCount() && !removed; ++r) {
      std::string name;
      int32_t number = -1;
      if (!ParseFoundRecord(foundRecords_[r].GetCaption(), &name, &number)) continue;
      if (name != set->GetCurrentName().GetCaption() + suffix) continue;
      Rect point;
      foundRecords_[r].GetBounds(point, false);
      if (number == current) {
        // Counted afresh for each record, so several finds in one set are replayed one after
        // another until the last one takes the set away.
        int32_t remaining = set->CountPicturesLeft();
        std::map<int32_t, EyeSpyImage*> pictures = set->GetPictures();
        if (remaining > 1) {
          for (auto& entry : pictures) {
            EyeSpyImage* picture = entry.second;
            Rect b;
            picture->GetBounds(b, false);
            if (picture->IsGone() || !StrictlyInside(b, point.x, point.y)) continue;
            picture->SetFound();
            // Puts the picture just above the top edge: one 40 high gets y -40 and ends at row -1.
            picture->SetPosition(b.x, -b.height);
            picture->ClearFlag(kFlagsShown);
          }
        } else {
          if (remaining == 1) {
            EyeSpyImage* hide = nullptr;
            for (auto& entry : pictures) {
              Rect b;
              entry.second->GetBounds(b, false);
              if (!entry.second->IsGone() && StrictlyInside(b, point.x, point.y)) {
                hide = entry.second;
                break;
              }
            }
            // When no remaining picture contains the point, the set's first picture is hidden
            // instead; the set is removed in either case.
            if (!hide && !pictures.empty()) hide = pictures.begin()->second;
            if (hide) hide->ClearFlag(kFlagsShown);
          }
          removed = true;
        }
      } else if (number != 0 && current != 0) {
        removed = true;
      }
    }
    if (removed) {
      // The index is not advanced here, since the next child moves into the freed place. The set
      // leaves the list and lets go of its pictures before its deletion is queued.
      playlist_->RemoveFromList(set);
      set->ReleasePictures();
      set->DeleteLater();
    } else {
      ++index;
    }
  }
}

void EyeSpyArea::RemoveFoundRecordsOfLevel(int32_t number) {
  for (int32_t i = 0; i < foundRecords_.GetCount();) {
    int32_t n = -1;
    // An unreadable caption leaves n at -1, so calling this with -1 also clears such records.
    // After an erase the index stays, as the next record has moved into it.
    ParseFoundRecord(foundRecords_[i].GetCaption(), nullptr, &n);
    if (n == number) {
      foundRecords_.Erase(i);
    } else {
      ++i;
    }
  }
}

void EyeSpyArea::RemoveFoundRecordsOfMode(bool unlimited) {
  for (int32_t i = 0; i < foundRecords_.GetCount();) {
    int32_t n = -1;
    ParseFoundRecord(foundRecords_[i].GetCaption(), nullptr, &n);
    // True erases the records numbered 0; false erases all others, including unreadable ones,
    // whose n is -1.
    if ((n == 0) == unlimited) {
      foundRecords_.Erase(i);
    } else {
      ++i;
    }
  }
}

DynArray<std::string> EyeSpyArea::GetUnfoundItemNames() const {
  DynArray<std::string> names;
  if (!playlist_) return names;
  for (int32_t i = 0; i < playlist_->GetVisibleCount(); ++i) {
    EyeSpySet* set = playlist_->GetVisibleSet(i);
    // Tests for gone, not found: a set whose pictures are found but not yet gone is still listed.
    if (!set->AllPicturesGone()) names.Append(set->GetCurrentName().GetCaption());
  }
  return names;
}

void EyeSpyArea::SetItemOrder(const DynArray<std::string>& names) {
  if (playlist_) playlist_->RestoreList(DynArray<std::string>(names));
}

void EyeSpyArea::DeleteEffects() {
  DynArray<EyeSpyAnimation*> effects;
  // Empties the member list before the clones are queued for deletion, so it no longer refers to
  // them.
  effects.Swap(effects_);
  for (EyeSpyAnimation* effect : effects) effect->DeleteLater();
  if (!playlist_) return;
  for (int32_t i = 0; i < playlist_->GetChildCount(); ++i) {
    Control* child = playlist_->GetChild(i);
    // Sets may still point to a name effect just queued for deletion. All children of the playlist
    // are cleared, not only the visible sets.
    if (child && child->IsA(kTypeEyeSpySet)) static_cast<EyeSpySet*>(child)->SetNameEffect(nullptr);
  }
}

void EyeSpyArea::CollectAll() {
  // Finishes pending finds at once: first the pictures and keys travelling through the area, then
  // the listed sets that are fading out with nothing left. A set counted in the first pass is
  // taken off the list there, so the second does not count it again. The game gets one total,
  // which may be 0.
  int32_t found = 0;
  for (int32_t i = 0; i < GetChildCount();) {
    Control* child = GetChild(i);
    if (child && child->IsA(kTypeEyeSpyImage)) {
      EyeSpyImage* picture = static_cast<EyeSpyImage*>(child);
      picture->Collect();
      EyeSpySet* set = picture->GetSet();
      if (set && set->CountPicturesLeft() == 0) {
        ++found;
        if (playlist_) playlist_->RemoveFromList(set);
      }
    } else if (child && child->IsA(kTypeKey)) {
      static_cast<Key*>(child)->Collect();
    }
    // A child that left the area leaves its index to the next one.
    if (GetChild(i) == child) ++i;
  }
  DeleteEffects();
  if (playlist_) {
    for (int32_t i = 0; i < playlist_->GetVisibleCount();) {
      EyeSpySet* set = playlist_->GetVisibleSet(i);
      int32_t state = set->GetState();
      if ((state == EyeSpySet::kStateFadingOut || state == EyeSpySet::kStateFadedOut) &&
          set->CountPicturesLeft() == 0) {
        ++found;
        playlist_->RemoveFromList(set);
      } else {
        ++i;
      }
    }
  }
  if (game_) game_->OnObjectsFound(found);
}

void EyeSpyArea::ReleaseScene() {
  // Sends travelling pictures and keys home without collecting them, so unlike CollectAll nothing
  // is counted or reported to the game. They are hidden first so that they do not reappear in
  // their home containers.
  for (int32_t i = 0; i < GetChildCount();) {
    Control* child = GetChild(i);
    if (child && child->IsA(kTypeEyeSpyImage) && static_cast<EyeSpyImage*>(child)->GetHome()) {
      child->ClearFlag(kFlagsShown);
      static_cast<EyeSpyImage*>(child)->ReturnToContainer();
    } else if (child && child->IsA(kTypeKey) && static_cast<Key*>(child)->GetHome()) {
      child->ClearFlag(kFlagsShown);
      static_cast<Key*>(child)->ToggleHome();
    }
    if (GetChild(i) == child) ++i;
  }
  DeleteEffects();
}

void EyeSpyArea::OnSetFinished() {
  if (!game_) return;
  game_->OnItemFound();
  // The finished set must already be off the visible list when this is called, or the last one
  // does not bring up the dialog.
  if (playlist_ && playlist_->GetVisibleCount() == 0) game_->ShowSceneCompleteDialog();
}

void EyeSpyArea::ReportKeyCollected(int32_t count) {
  if (game_) game_->OnKeyCollected(count);
}

EyeSpyAnimation* EyeSpyArea::Spawn(EyeSpyAnimation* effect, Node* host, int32_t x, int32_t y) {
  if (!effect || !host) return nullptr;
  effect->SetDone(false);
  // The template is moved first because the clone copies its position. The host owns the clone;
  // effects_ only remembers it for DeleteEffects. A null result tells the callers to play no
  // sound.
  effect->SetPosition(x, y);
  EyeSpyAnimation* clone = new EyeSpyAnimation(*effect);
  if (!AppendTo(host, clone)) {
    delete clone;
    return nullptr;
  }
  effects_.Append(clone);
  clone->SetFlag(kFlagsShown, true);
  return clone;
}

void EyeSpyArea::SpawnFoundEffect(int32_t x, int32_t y, int32_t width, int32_t height) {
  if (!foundEffect_ || !missEffect_) return;
  Rect t;
  foundEffect_->GetBounds(t, false);
  // The clone goes beside the miss effect, which is why that template is needed too. It is centred
  // on the picture: x 100, width 40 and an effect 64 wide give 100 + 20 - 32 = 88.
  if (Spawn(foundEffect_, missEffect_->GetParent(), x + width / 2 - t.width / 2,
            y + height / 2 - t.height / 2)) {
    PlaySound(kSoundFound);
  }
}

void EyeSpyArea::SpawnKeyEffect(int32_t cx, int32_t cy) {
  if (!foundEffect_ || !missEffect_) return;
  Rect t;
  foundEffect_->GetBounds(t, false);
  if (Spawn(foundEffect_, missEffect_->GetParent(), cx - t.width / 2, cy - t.height / 2)) {
    PlaySound(kSoundFound);
  }
}

void EyeSpyArea::SpawnMissEffect(int32_t x, int32_t y) {
  if (!missEffect_) return;
  Rect t;
  missEffect_->GetBounds(t, false);
  // Centred on the click, then shifted 3 left and 5 down: a 40 by 40 effect for a click at 200,150
  // is placed at 177,135.
  if (Spawn(missEffect_, missEffect_->GetParent(), x - t.width / 2 - 3, y - t.height / 2 + 5)) {
    PlaySound(kSoundNotFound);
  }
}

void EyeSpyArea::SpawnNameEffect(int32_t cx, int32_t cy, EyeSpySet* set) {
  if (!nameEffect_) return;
  Rect t;
  nameEffect_->GetBounds(t, false);
  EyeSpyAnimation* clone =
      Spawn(nameEffect_, nameEffect_->GetParent(), cx - t.width / 2, cy - t.height / 2);
  // The set remembers its clone, and DeleteEffects has to clear that pointer before the clone goes
  // away.
  if (clone && set) set->SetNameEffect(clone);
}

void GameElementFactory::ReadEyeSpyAreaAttributes(Node*, Node* node, const AttributeList& attributes,
                                                  IdMap& ids, int pass) {
  if (pass != 1) return;
  EyeSpyArea* area = static_cast<EyeSpyArea*>(node);
  // A name's place in this table is its sound index, so the order has to match the area's sound
  // constants used by PlaySound.
  static const char* const kSounds[EyeSpyArea::kSoundCount] = {
      "foundsfx", "notfoundsfx", "cluerevealsfx", "itemfillsfx", "keypickedsfx"};
  for (int32_t i = 0; i < EyeSpyArea::kSoundCount; ++i)
    area->SetSound(i, FindSfx(ids, AttributeText(attributes, kSounds[i])));
  // The cast relies on the type code given to the lookup, so code and cast must be changed
  // together.
  area->SetClock(
      static_cast<Clock*>(FindByIdOfType(ids, AttributeText(attributes, "clockeyespy"), kTypeGameClock)));
  area->SetScore(
      static_cast<Score*>(FindByIdOfType(ids, AttributeText(attributes, "scorekeeper"), kTypeScore)));
  area->SetArrow(FindImage(ids, AttributeText(attributes, "arrow")));
}
