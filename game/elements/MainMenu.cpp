/*
 * Passes show, hide and caption requests on to linked nodes and drives one sliding picture.
 * ReadMainMenuAttributes fills the slots by id, and a slot may be empty, so the Show methods test
 * the pointer first. Update takes the picture through its states: it waits, slides in growing more
 * opaque, slides on fading out, then goes back to the start with a new wait. Only the wait depends
 * on the seconds passed; the slide moves 5 units a call.
 */
#include "game/elements/MainMenu.h"

#include "framework/controls/Image.h"
#include "framework/controls/Label.h"
#include "game/elements/AllButton.h"
#include "game/elements/GameElementFactory.h"
#include "game/elements/GameRandom.h"
#include "game/elements/ImageFader.h"

namespace {

// Positions are the image indices 0 to 5; slot 6 has no entry here and is filled through
// SetLinkImage.
const char* const kImageNames[MainMenu::kSlidingImage + 1] = {
    "generic", "male", "female", "certified", "imagelock", "mmanim",
};
const char* const kFaderNames[MainMenu::kFaderCount] = {
    "levelsstart", "levelsplayed", "unlimitedlocked", "unlimitedstart",
};

}  // namespace

MainMenu::MainMenu() : Container(kTypeMainMenu) {}

MainMenu::~MainMenu() {}

bool MainMenu::IsA(uint32_t code) const { return code == Node::GetType() || code == 3 || code == 6; }

void MainMenu::SetButton(int32_t index, AllButton* button) {
  if (index >= 0 && index < kButtonCount) buttons_[index] = button;
}

AllButton* MainMenu::GetButton(int32_t index) const {
  return index >= 0 && index < kButtonCount ? buttons_[index] : nullptr;
}

void MainMenu::SetImage(int32_t index, Image* image) {
  if (index < 0 || index >= kImageCount) return;
  images_[index] = image;
  if (index == kSlidingImage && image) image->SetAlpha(0.0f);
}

Image* MainMenu::GetImage(int32_t index) const {
  return index >= 0 && index < kImageCount ? images_[index] : nullptr;
}

void MainMenu::SetFader(int32_t index, ImageFader* fader) {
  if (index >= 0 && index < kFaderCount) faders_[index] = fader;
}

ImageFader* MainMenu::GetFader(int32_t index) const {
  return index >= 0 && index < kFaderCount ? faders_[index] : nullptr;
}

void MainMenu::ShowButton(int32_t index, bool show) {
  if (AllButton* button = GetButton(index)) button->SetFlag(kFlagsShown, show);
}

void MainMenu::ShowImage(int32_t index, bool show) {
  if (Image* image = GetImage(index)) image->SetFlag(kFlagsShown, show);
}

void MainMenu::ShowPlayerIcon(int32_t index) {
  if (index < 0 || index > 6) return;
  // An index from 0 to 3 shows that image and hides the other three. With 4 or 5 that image is
  // shown and the first four are hidden; with 6, which the loop does not reach, the four are just
  // hidden.
  for (int32_t k = 0; k <= kSlidingImage; ++k) {
    if (k == index) {
      ShowImage(k, true);
    } else if (k <= 3) {
      ShowImage(k, false);
    }
  }
}

void MainMenu::SetPlayerName(const std::string& name) {
  if (!playerNameLabel_) return;
  playerNameLabel_->SetCaption(name);
  playerNameLabel_->SetFlag(kFlagsShown, true);
}

void MainMenu::ShowFader(int32_t index, bool show) {
  ImageFader* fader = GetFader(index);
  if (!fader) return;
  fader->SetFlag(kFlagsShown, show);
  // Hiding takes the fader's labels along, but showing leaves them as they are.
  if (show) return;
  if (fader->GetLabel()) fader->GetLabel()->SetFlag(kFlagsShown, false);
  if (fader->GetLabel2()) fader->GetLabel2()->SetFlag(kFlagsShown, false);
}

void MainMenu::Update(float seconds) {
  Image* image = images_[kSlidingImage];
  if (!image) return;
  Rect b = image->GetStoredBounds();
  int32_t x = b.x;
  float alpha = 0.0f;
  switch (slideState_) {
    case kSlideWaiting:
      if (slideTimer_ > 0.0f) {
        slideTimer_ -= seconds;
      } else {
        // This state also covers the slide in: the timer stays at 0 until the restart state sets
        // it again, so later calls keep taking this branch.
        slideTimer_ = 0.0f;
        x += 5;
        if (x >= 355) slideState_ = kSlideFadingOut;
        // Opacity rises over 128 units, from 0 at x 227 to 1 at 355: at 292 it is 1 - 63/128,
        // about 0.51.
        alpha = 1.0f - float(355 - x) * 0.0078125f;
      }
      break;
    case kSlideFadingOut:
      x += 5;
      if (x >= 577) {
        x = 577;
        slideState_ = kSlideRestarting;
      }
      // Falls over the 222 units from 355 to 577, where it is 0, so the jump back to 227 in the
      // next state is not seen.
      alpha = float(577 - x) * 0.0045045046f;
      break;
    case kSlideRestarting:
      SeedGameRandom();
      // A non-negative draw gives a wait of 20 to 44 seconds.
      slideTimer_ = float(GameRandom() % 25 + 20);
      x = 227;
      slideState_ = kSlideWaiting;
      break;
    default:
      break;
  }
  // Only a change repaints: while the image waits, the menu stays still.
  if (image->GetAlpha() != alpha) image->SetAlpha(alpha);
  if (x != b.x) image->SetPosition(x, b.y);
}

void GameElementFactory::ReadMainMenuAttributes(Node*, Node* node, const AttributeList& attributes,
                                                IdMap& ids, int pass) {
  if (pass != 1) return;
  MainMenu* menu = static_cast<MainMenu*>(node);
  // The cast relies on FindByIdOfType answering only with nodes of the type code passed to it.
  menu->SetButton(0, static_cast<AllButton*>(
                         FindByIdOfType(ids, AttributeText(attributes, "disunlimitedbtn"), kTypeAllButton)));
  menu->SetButton(1, static_cast<AllButton*>(
                         FindByIdOfType(ids, AttributeText(attributes, "unlimitedbtn"), kTypeAllButton)));
  for (int32_t i = 0; i <= MainMenu::kSlidingImage; ++i)
    menu->SetImage(i, FindImage(ids, AttributeText(attributes, kImageNames[i])));
  menu->SetPlayerNameLabel(FindLabel(ids, AttributeText(attributes, "playername")));
  for (int32_t i = 0; i < MainMenu::kFaderCount; ++i) {
    menu->SetFader(i, static_cast<ImageFader*>(
                          FindByIdOfType(ids, AttributeText(attributes, kFaderNames[i]), kTypeImageFader)));
  }
  menu->SetLinkImage(FindImage(ids, AttributeText(attributes, "mmlink")));
}
