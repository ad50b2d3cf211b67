// SceneButton: a button on the scene map for one scene location, with a
// pulsing glow, a name label, an item-count label and the scene name it
// starts. None of its pointers is owned; the name is.
#pragma once

#include <cstdint>
#include <string>

#include "game/elements/DialogParts.h"
#include "game/elements/GameTypeCodes.h"

class Cursor;
class Font;
class Game;
class Image;
class Label;

class SceneButton : public LinkButton {
 public:
  enum : int32_t { kGlowDown = 0, kGlowUp = 1, kGlowSteady = 2 };
  static const int32_t kImageCount = 3;
  static const int32_t kLabelCount = 2;
  static const int32_t kFontCount = 4;

  SceneButton();
  ~SceneButton() override;

  bool IsA(uint32_t code) const override;
  // The glow pulse (or the hover look), the labels, then the button's own
  // update.
  void Update(float seconds) override;
  // Only the hovered button takes events.
  bool HandleEvent(const Event& event) override;
  // The hand shape unless the button is disabled (then the caller
  // chooses).
  bool UpdateCursor(Cursor* cursor) override;
  // Opens the overlays and asks the game to start the scene.
  void OnClick() override;

  // 0 glow, 1 second glow, 2 label back; other indices ignored (null).
  void SetImage(int32_t index, Image* image);
  Image* GetImage(int32_t index) const;
  // 0 name, 1 item count; other indices ignored (null).
  void SetLabel(int32_t index, Label* label);
  Label* GetLabel(int32_t index) const;
  // 0 small and 1 large count font, 2 hovered and 3 idle name font; other
  // indices ignored (null). The button's own font stays reachable.
  using Button::GetFont;
  using Button::SetFont;
  void SetFont(int32_t index, Font* font);
  Font* GetFont(int32_t index) const;
  void SetName(const std::string& name) { name_ = name; }
  const std::string& GetName() const { return name_; }
  void SetItemCount(int32_t count) { itemCount_ = count; }
  int32_t GetItemCount() const { return itemCount_; }
  void SetHovered(bool hovered) { hovered_ = hovered; }
  bool IsHovered() const { return hovered_; }
  int32_t GetGlowMode() const { return glowMode_; }

  void SetGlow(bool on, bool steady);
  // x becomes half the parent's width minus half the own width; y stays.
  void CentreInParent();

 private:
  Image* images_[kImageCount] = {};
  Label* labels_[kLabelCount] = {};
  Font* fonts_[kFontCount] = {};
  std::string name_;
  int32_t itemCount_ = 10;
  int32_t glowMode_ = kGlowDown;
  bool hovered_ = false;
};
