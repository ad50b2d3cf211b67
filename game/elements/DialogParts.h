// What the game's dialogs, command buttons and click areas share: the
// hover look given to a panel's buttons, a sound played when there is one,
// and the invisible click area that closes a panel.
#pragma once

#include <cstdint>

#include "framework/controls/Button.h"
#include "framework/controls/Dialog.h"
#include "framework/core/Control.h"

class Event;
class Game;
class Sfx;

// Each button child of a container node gets state 1 (hover) when the
// pointer lies within its bounds moved by the node's position, edges
// included, else 0; disabled buttons only with withDisabled. Nothing for
// a node that is not a container.
void RefreshButtonHover(Node* node, bool withDisabled);

// What a button's click does to its links: the underlay is hidden, or
// only frozen for the values 30 and 200 (the screen behind stays drawn
// under the options and help dialogs); the overlay is shown and its
// button under the pointer gets its hover look at once, without waiting
// for a motion; the second overlay is shown. Null links are skipped.
void OpenClickLinks(Node* underlay, Node* overlay, Node* overlay2, int32_t value);

// Plays the sound; nothing for null.
void PlaySound(Sfx* sound);

// True for a left press inside the control's bounds (relative to its
// parent), the right and bottom edges excluded.
bool IsHotspotPress(Control* hotspot, const Event& event);

// A button whose click opens its links (see OpenClickLinks) before doing
// its own work. None of the links is owned; the owner is set by the game
// after loading.
class LinkButton : public Button {
 public:
  void SetOwner(Game* owner) { owner_ = owner; }
  Game* GetOwner() const { return owner_; }
  void SetUnderlay(Node* node) { underlay_ = node; }
  Node* GetUnderlay() const { return underlay_; }
  void SetOverlay(Node* node) { overlay_ = node; }
  Node* GetOverlay() const { return overlay_; }
  void SetOverlay2(Node* node) { overlay2_ = node; }
  Node* GetOverlay2() const { return overlay2_; }
  // 30 and 200 keep the underlay drawn when the button is clicked.
  void SetValue(int32_t value) { value_ = value; }
  int32_t GetValue() const { return value_; }

 protected:
  explicit LinkButton(uint32_t type) : Button(type) {}
  void OpenLinks() { OpenClickLinks(underlay_, overlay_, overlay2_, value_); }

  Game* owner_ = nullptr;
  Node* underlay_ = nullptr;
  Node* overlay_ = nullptr;
  Node* overlay2_ = nullptr;
  int32_t value_ = 0;
};

// A dialog that works only through its links: the underlay (the screen
// behind), the overlay (the panel), an animated node paused while it is
// open and a few sound slots. The walks never reach it: it has no update,
// drawing, events or hits of its own, and elements written inside it are
// never visited through it. No link is owned.
class LinkedDialog : public Dialog {
 public:
  // Does nothing.
  void Reserved(int32_t value) override;
  // Does nothing: the dialog works only through its links.
  void Update(float seconds) override;

  Node* GetOverlay() override { return overlay_; }
  Node* GetUnderlay() override { return underlay_; }

  void SetUnderlay(Node* node) { underlay_ = node; }
  void SetOverlay(Node* node) { overlay_ = node; }
  void SetAnimNode(Node* node) { animNode_ = node; }
  Node* GetAnimNode() const { return animNode_; }
  // Slots from 0 up to the dialog's count; others are ignored (GetSound
  // answers null).
  void SetSound(int32_t index, Sfx* sound);
  Sfx* GetSound(int32_t index) const;

 protected:
  static const int32_t kMostSounds = 6;
  // soundCount is at most kMostSounds.
  LinkedDialog(uint32_t type, int32_t soundCount) : Dialog(type), soundCount_(soundCount) {
    KeepOutOfWalks();
  }

  Node* underlay_ = nullptr;
  Node* overlay_ = nullptr;
  Node* animNode_ = nullptr;
  Sfx* sounds_[kMostSounds] = {};

 private:
  int32_t soundCount_;
};

// An invisible click area over a panel. None of its links is owned; the
// owner is set by the game after loading.
class PanelHotspot : public Control {
 public:
  // A left press inside the bounds (right and bottom edges outside)
  // resumes the underlay, hides the overlay, tells the game and is
  // handled; anything else is not.
  bool HandleEvent(const Event& event) override;

  void SetOwner(Game* owner) { owner_ = owner; }
  Game* GetOwner() const { return owner_; }
  void SetUnderlay(Node* underlay) { underlay_ = underlay; }
  Node* GetUnderlay() const { return underlay_; }
  void SetOverlay(Node* overlay) { overlay_ = overlay; }
  Node* GetOverlay() const { return overlay_; }

 protected:
  explicit PanelHotspot(uint32_t type) : Control(type) {}
  // Tells the game the panel was closed by a click.
  virtual void TellOwner(Game* owner) = 0;

 private:
  Game* owner_ = nullptr;
  Node* underlay_ = nullptr;
  Node* overlay_ = nullptr;
};
