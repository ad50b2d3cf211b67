// MainMenu: the main menu screen's container. It holds the player's name,
// the player icons and the "certified" image, the lock image and the two
// unlimited-mode buttons, four image faders for the menu's choices, and a
// picture that slides across the menu from time to time. None of its
// pointers is owned.
#pragma once

#include <cstdint>
#include <string>

#include "framework/core/Container.h"
#include "game/elements/GameTypeCodes.h"

class AllButton;
class Image;
class ImageFader;
class Label;

class MainMenu final : public Container {
 public:
  // Its children draw and take events; it does neither itself.
  bool DrawsNothing() const override { return true; }
  bool TakesMotion() const override { return false; }
  // Images: 0 generic, 1 male, 2 female (player icons), 3 certified,
  // 4 lock, 5 the sliding picture, 6 the link picture.
  static const int32_t kImageCount = 7;
  static const int32_t kSlidingImage = 5;
  static const int32_t kLinkImage = 6;
  // Buttons: 0 unlimited mode disabled, 1 enabled.
  static const int32_t kButtonCount = 2;
  // Faders: 0 levels start, 1 levels played, 2 unlimited locked,
  // 3 unlimited start.
  static const int32_t kFaderCount = 4;
  // Slide states: waiting, sliding and fading out, restarting.
  enum : int32_t { kSlideWaiting = 0, kSlideFadingOut = 1, kSlideRestarting = 2 };
  // Seconds before the first slide.
  static constexpr float kFirstSlideWait = 13.0f;

  MainMenu();
  ~MainMenu() override;

  bool IsA(uint32_t code) const override;
  // The sliding picture's step.
  void Update(float seconds) override;

  // Indexed setters ignore other indices (getters answer null).
  void SetButton(int32_t index, AllButton* button);
  AllButton* GetButton(int32_t index) const;
  // The sliding picture starts invisible: its alpha becomes 0 here.
  void SetImage(int32_t index, Image* image);
  Image* GetImage(int32_t index) const;
  void SetFader(int32_t index, ImageFader* fader);
  ImageFader* GetFader(int32_t index) const;
  void SetPlayerNameLabel(Label* label) { playerNameLabel_ = label; }
  Label* GetPlayerNameLabel() const { return playerNameLabel_; }
  void SetLinkImage(Image* image) { SetImage(kLinkImage, image); }
  Image* GetLinkImage() const { return images_[kLinkImage]; }
  int32_t GetSlideState() const { return slideState_; }
  float GetSlideTimer() const { return slideTimer_; }

  void ShowButton(int32_t index, bool show);
  void ShowImage(int32_t index, bool show);
  void ShowPlayerIcon(int32_t index);
  void SetPlayerName(const std::string& name);
  void ShowFader(int32_t index, bool show);

 private:
  Image* images_[kImageCount] = {};
  AllButton* buttons_[kButtonCount] = {};
  Label* playerNameLabel_ = nullptr;
  ImageFader* faders_[kFaderCount] = {};
  int32_t slideState_ = 0;
  float slideTimer_ = kFirstSlideWait;
};
