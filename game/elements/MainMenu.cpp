#include "game/elements/MainMenu.h"

#include "framework/controls/Image.h"
#include "framework/controls/Label.h"
#include "game/elements/AllButton.h"
#include "game/elements/GameElementFactory.h"
#include "game/elements/ImageFader.h"

namespace {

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

// Waits for the main menu's unlimited-mode buttons.
void MainMenu::ShowButton(int32_t, bool) {}

// Waits for the main menu's player icons.
void MainMenu::ShowImage(int32_t, bool) {}

// Waits for the main menu's player icons.
void MainMenu::ShowPlayerIcon(int32_t) {}

// Waits for the main menu's player name.
void MainMenu::SetPlayerName(const std::string&) {}

// Waits for the main menu's choice highlights.
void MainMenu::ShowFader(int32_t, bool) {}

void GameElementFactory::ReadMainMenuAttributes(Node*, Node* node, const AttributeList& attributes,
                                                IdMap& ids, int pass) {
  if (pass != 1) return;
  MainMenu* menu = static_cast<MainMenu*>(node);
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
