// EyeSpySet: the game's "eyespyset" element, one entry of a scene's item
// list. It holds the item's names (name entries 0, 1, 2 ...: the names of
// "itemnamelist", then the ids of "objects") and the pictures that count
// for it (keys 0, 1, 2 ... in the order of "objects"), shows the name of the
// picture to find next and fades in and out as the list asks.
//
// Owned: the name labels. Not owned: the pictures, the fonts and the name
// effect.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "framework/controls/Label.h"
#include "framework/core/Control.h"
#include "game/elements/GameTypeCodes.h"

class Canvas;
class EyeSpyAnimation;
class EyeSpyImage;
class EyeSpyPlaylist;
class Font;

class EyeSpySet final : public Control {
 public:
  // Pointer motion changes nothing here.
  bool TakesMotion() const override { return false; }
  // States.
  enum : int32_t {
    kStateIdle = 0,
    kStateFadingOut = 1,
    kStateFadedOut = 2,
    kStateFadingIn = 3,
    kStateFadedIn = 4,
  };
  static const int32_t kFitFontCount = 10;

  EyeSpySet();
  ~EyeSpySet() override;

  bool IsA(uint32_t code) const override;
  // Fades in and out as the list and the area's state ask.
  void Update(float seconds) override;
  // Idle with no fade, at the alpha the area's state asks.
  bool CanRest() const override { return true; }
  bool UpdateIdle() const override;
  // The area's state changed, or the set or its list moved: the next
  // update looks again.
  void OnAreaChanged() { SetUpdating(true); }
  void OnParentChanged(Node* parent) override;
  // The name of the picture to find next, in the font that fits.
  void Draw(Canvas* canvas) override;

  // Append under the next key (the current number of entries); a null
  // picture is ignored.
  void AddName(const std::string& text);
  void AddPicture(EyeSpyImage* picture);
  // Every name label so far gets the font, centred (1) and middle (1).
  void SetNamesFont(Font* font);
  // Slots 0 to 9; any other index is ignored (get answers null).
  void SetFitFont(Font* font, int32_t index);
  Font* GetFitFont(int32_t index) const;

  // Number of item names (the leading name entries).
  void SetNameCount(int32_t count) { nameCount_ = count; }
  int32_t GetNameCount() const { return nameCount_; }
  // Every name entry by key.
  const std::map<int32_t, Label>& GetNames() const { return names_; }
  // Copy of item name i for 0 <= i < name count, else an empty label.
  Label GetName(int32_t index) const;
  // Copy of the entry of the number of pictures gone (empty label when
  // there is no such entry).
  Label GetCurrentName() const;
  // Copy of the entry of the number of pictures found, minus 1: the name of
  // the picture just found (empty label when there is no such entry).
  Label GetFoundName() const;
  std::map<int32_t, EyeSpyImage*> GetPictures() const { return pictures_; }
  // True for a set without pictures.
  bool AllPicturesFound() const;
  bool AllPicturesGone() const;
  int32_t CountPicturesLeft() const;

  void SetState(int32_t state) {
    state_ = state;
    SetUpdating(true);
  }
  int32_t GetState() const { return state_; }
  void SetAlpha(float alpha) {
    alpha_ = alpha;
    SetUpdating(true);
  }
  float GetAlpha() const { return alpha_; }
  // The effect clone shown over the name; not owned.
  void SetNameEffect(EyeSpyAnimation* effect) { nameEffect_ = effect; }
  EyeSpyAnimation* GetNameEffect() const { return nameEffect_; }

  // State 1 once every picture is gone.
  void OnPictureGone();
  // Pictures shown (flags 14) / frozen (update and events cleared).
  void ShowPictures();
  void FreezePictures();
  // Every picture loses its link to this set (before the set is deleted).
  void ReleasePictures();
  // The width a name is fitted into, and the set's width in the list.
  static const int32_t kFitWidth = 125;
  static const int32_t kWidth = 146;
  // Bounds become (x, y, 146, h); the name effect follows.
  void SetTop(int32_t y);
  void MoveNameEffect(int32_t cy);

 private:
  // The list the set is in, or null.
  EyeSpyPlaylist* Playlist() const;
  // The state of the area a list is in (play without a list).
  static int32_t AreaStateOf(const EyeSpyPlaylist* playlist);

  // The entry of a key, or an empty label when absent.
  Label EntryAt(int32_t key) const;
  // The first fit font in which the name of the entry is narrower than the
  // fit width, else fit font 2; measured once per entry.
  Font* FitFont(int32_t key, const std::string& name, Canvas* canvas);

  int32_t nameCount_ = 0;
  std::map<int32_t, Label> names_;
  std::map<int32_t, EyeSpyImage*> pictures_;
  Font* fitFonts_[kFitFontCount] = {};
  // The entry whose fit font was last chosen (-1: none since the fonts or
  // the names changed), and that font.
  int32_t fitKey_ = -1;
  Font* fitChoice_ = nullptr;
  float alpha_ = 1.0f;
  int32_t state_ = kStateIdle;
  EyeSpyAnimation* nameEffect_ = nullptr;
};
