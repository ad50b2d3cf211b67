// The players list file, player selection and deletion, the new-player
// dialog and player creation.
#include <cstdio>

#include "framework/controls/Button.h"
#include "framework/controls/Frame.h"
#include "framework/controls/Label.h"
#include "framework/core/Container.h"
#include "framework/core/TypeFinder.h"
#include "game/app/Game.h"
#include "game/app/SafeFile.h"
#include "game/elements/EditBox.h"
#include "game/elements/EyeSpyArea.h"
#include "game/elements/LeaveDialog.h"
#include "game/elements/ListBox.h"
#include "game/elements/Map.h"
#include "game/elements/Pda.h"
#include "game/elements/PlayerOnList.h"
#include "game/elements/PlayerProfile.h"
#include "game/elements/RadioButton.h"

namespace {

const char kPlayersFile[] = "players.qve";

// The players dialog's new-player caption and its two hints.
enum { kHintChild = 5, kNewPlayerHintChild = 10, kNewPlayerCaptionChild = 11 };

// Null when the dialog, its overlay or a container overlay is absent, so callers need only one
// test before they use the children.
Container* OverlayPanel(LeaveDialog* dialog) {
  Node* overlay = dialog ? dialog->GetOverlay() : nullptr;
  return overlay && overlay->IsA(kTypeContainer) ? static_cast<Container*>(overlay) : nullptr;
}

// The first player row (row 0 is the new-player row) with the text, or row
// 0 when there is none.
int32_t PlayerRowOf(const ListBox* list, const std::string& name) {
  for (int32_t i = 1; i < list->GetRowCount(); ++i) {
    if (list->GetRow(i)->text == name) return i;
  }
  return 0;
}

// Only blanks count; a name of blanks only stays whole.
std::string Trimmed(const std::string& text) {
  // "  Ann Lee " has its first letter at 2 and its last at 8, so 7 characters are kept and the
  // blank inside stays.
  size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return text;
  size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

}  // namespace

// Gives null for an index outside the list; the game keeps ownership of the entry.
PlayerOnList* Game::GetPlayer(int index) const {
  return index >= 0 && index < players_.GetCount() ? players_[index] : nullptr;
}

// Rebuilds the players from the file, fills the list box beside them and loads the profile of the
// default player. Without a default, row 0 is selected and no profile is loaded.
void Game::LoadPlayers() {
  for (int32_t i = 0; i < players_.GetCount(); ++i) delete players_[i];
  players_.Clear();
  std::string path = SavePath(kPlayersFile);
  Node* document = LoadXui(path);
  // The next save would replace every player of a file that exists but
  // does not read.
  if (!document) KeepDamagedFile(path);
  TypeFinder finder;
  DynArray<Node*> entries = finder.FindAll(document, kTypePlayerOnList);

  ListBox* list = playersListBox_;
  Container* panel = OverlayPanel(GetDialog(2));
  Control* caption = panel ? panel->GetChild(kNewPlayerCaptionChild) : nullptr;
  // The new-player row goes in ahead of the players, so that list row n stands for players_[n -
  // 1]. Selecting and deleting depend on this.
  if (list && caption && caption->IsA(kTypeLabel))
    list->AddRow(static_cast<Label*>(caption)->GetCaption().c_str(), 0, 0);

  std::string defaultName;
  for (int32_t i = 0; i < entries.GetCount(); ++i) {
    PlayerOnList* entry = static_cast<PlayerOnList*>(entries[i]);
    if (!list) continue;
    list->AddRow(entry->GetName().c_str(), i + 1, entry->GetGender());
    // The game keeps its own copy, because the entry read from the file is destroyed with the
    // document below.
    players_.Append(new PlayerOnList(*entry));
    // If several entries are marked as default, the last one wins.
    if (entry->IsDefault()) defaultName = entry->GetName();
  }
  if (list) list->SelectRow(PlayerRowOf(list, defaultName));
  ReleaseProfile();
  if (!defaultName.empty()) LoadProfile(ProfileFileName(defaultName));
  // The entries are nodes of this document, so it must outlive the loop above.
  delete document;
}

// Writes the entries in list order, which gives them the same rows at the next load. Returns false
// when the file cannot be opened or committed; DeletePlayer relies on that result.
bool Game::SavePlayers() {
  SafeFile file;
  if (!file.Open(SavePath(kPlayersFile).c_str())) return false;
  file.Printf("<xui>\n");
  for (int32_t i = 0; i < players_.GetCount(); ++i) {
    const PlayerOnList* entry = players_[i];
    // The name is typed by the player, so it is escaped to keep a quote or bracket in it from
    // breaking the attribute.
    file.Printf("<qvx:playeronlist name=\"%s\" gender=\"%d\"", EscapedAttribute(entry->GetName()).c_str(),
                entry->GetGender());
    file.Printf(entry->IsDefault() ? " default=\"true\"" : " default=\"false\"");
    file.Printf("/>\n");
  }
  file.Printf("</xui>\n");
  return file.Commit();
}

// Acts on the selected row: row 0 changes the hints and leaves the dialog open, while a player row
// loads that profile, makes the player the default, saves the list and closes the dialog.
void Game::SelectPlayer() {
  if (!playersListBox_) return;
  int32_t row = playersListBox_->GetSelectedIndex();
  if (row == 0) {
    // The new-player row only switches the dialog's hints.
    if (Container* panel = OverlayPanel(GetDialog(2))) {
      if (Control* hint = panel->GetChild(kHintChild)) hint->SetFlag(kFlagRender, false);
      if (Control* hint = panel->GetChild(kNewPlayerHintChild)) hint->SetFlag(kFlagRender, true);
    }
    return;
  }
  // With 3 players, rows 1 to 3 are valid. No selection or a row past the entries is ignored.
  if (row < 1 || row > players_.GetCount()) return;
  LoadProfile(ProfileFileName(playersListBox_->GetSelectedText()));
  for (int32_t i = 0; i < players_.GetCount(); ++i) players_[i]->SetDefault(i == row - 1);
  SavePlayers();
  if (backdrops_[0]) backdrops_[0]->SetFlag(kFlagRender, false);
  HideDialog(GetDialog(2), 0);
  ShowMainMenuPlayer();
}

// Removes the selected player from the list, the file and the list box. The new-player row cannot
// be deleted.
void Game::DeletePlayer() {
  if (!playersListBox_) return;
  int32_t row = playersListBox_->GetSelectedIndex();
  if (row < 1 || row > players_.GetCount()) return;
  // A copy of the name is taken now, since it is still needed after the entry is gone.
  std::string name = playersListBox_->GetSelectedText();
  if (profile_ && profile_->GetUserName() == name) ReleaseProfile();
  // The array holds plain pointers, so the entry is deleted first and its slot is erased after.
  delete players_[row - 1];
  players_.Erase(row - 1);
  // The profile goes only with its entry: a list that was not written
  // still names the player, and another entry of that name keeps it.
  bool sameNameLeft = false;
  for (int32_t i = 0; i < players_.GetCount(); ++i) sameNameLeft |= players_[i]->GetName() == name;
  // The list is written first, and the && keeps the profile file when that write fails.
  if (SavePlayers() && !sameNameLeft) std::remove(SavePath(ProfileFileName(name)).c_str());
  playersListBox_->RemoveRow(row);
}

// Opens the name dialog with an empty edit box. When called from the players list, it lies over
// that dialog's overlay and the backdrop is shown; otherwise it takes over the players dialog's
// own underlay.
void Game::ShowNewPlayerDialog(bool fromList) {
  if (nameEditBox_) nameEditBox_->SetText(std::string());
  LeaveDialog* players = GetDialog(2);
  if (Container* panel = OverlayPanel(players)) {
    for (int32_t i = 0; i < panel->GetChildCount(); ++i) {
      Control* child = panel->GetChild(i);
      if (!child || !child->IsA(kTypeButton)) continue;
      Button* button = static_cast<Button*>(child);
      // The buttons of the players dialog are disabled and dimmed, so they cannot be used behind
      // the name dialog.
      button->SetState(Button::kDisabled);
      button->SetTextAlpha(0.6f);
    }
  }
  LeaveDialog* nameDialog = GetDialog(1);
  if (!nameDialog) return;
  if (!fromList) {
    nameDialog->SetUnderlay(players ? players->GetUnderlay() : nullptr);
    ShowDialog(nameDialog, 1);
    return;
  }
  if (backdrops_[0]) backdrops_[0]->SetFlag(kFlagRender, true);
  nameDialog->SetUnderlay(players ? players->GetOverlay() : nullptr);
  ShowDialog(nameDialog, 0);
}

// Builds a new profile from the name dialog, shows it on the map, adds the player to the list as
// the default and saves both. The result is that of SaveAll.
bool Game::CreatePlayer() {
  // Stays set until SaveAll has returned, so code called on the way can tell that a player is
  // being created.
  newPlayerInProgress_ = true;
  std::string name = Trimmed(nameEditBox_ ? nameEditBox_->GetText() : std::string());
  ReleaseProfile();
  profile_ = new PlayerProfile;
  profile_->SetUserName(name);
  profile_->SetOwner(this);
  if (map_) {
    // The profile shown before is taken off the map ahead of the new one being added.
    RemoveShownProfile();
    profile_->SetBounds(550, 26, 250, 150, true);
    map_->AddChild(profile_);
    map_->SetProfile(profile_);
    map_->SetPlayerFont(profile_->GetFont());
    map_->SetMissionPlayerName(name);
    // The game keeps its own copies of these profile values, so they are refreshed here, or the
    // previous player's would remain.
    SetRememberedLevel(profile_->GetLevel());
    firstTimeEyeSpy_ = profile_->IsFirstTimeEyeSpy();
    firstMapVisit_ = profile_->IsFirstTimeMap();
    gameReplayed_ = profile_->IsGameReplayed();
    if (sidePanel_) {
      sidePanel_->SetProfile(profile_);
      // The label templates are stored once, before the refresh below; labelTemplatesStored_ stops
      // a later player from storing them again.
      if (!labelTemplatesStored_) {
        sidePanel_->StoreLabelTemplates();
        labelTemplatesStored_ = true;
      }
      sidePanel_->RefreshTexts(Pda::kAllLabels, false);
    }
  }
  // The gender and the cleared records do not depend on the map.
  if (LeaveDialog* nameDialog = GetDialog(1)) {
    TypeFinder finder;
    if (Node* radio = finder.FindFirst(nameDialog->GetOverlay(), kTypeRadioButton))
      profile_->SetGender(static_cast<RadioButton*>(radio)->GetSelected());
  }
  if (eyeSpyArea_) eyeSpyArea_->ClearFoundRecords();

  // Every other entry loses the mark first, so the new player is the only default at the next
  // load.
  for (int32_t i = 0; i < players_.GetCount(); ++i) players_[i]->SetDefault(false);
  if (playersListBox_) {
    PlayerOnList* entry = new PlayerOnList;
    entry->SetDefault(true);
    entry->SetName(name);
    int32_t gender = profile_->GetGender();
    // Only 1 and 2 are kept as they are; a value such as 3 or -1 is listed as 0.
    entry->SetGender(gender == 1 || gender == 2 ? gender : 0);
    // Counted before the append: with 2 players the new row gets 3, the same number LoadPlayers
    // would give it.
    playersListBox_->AddRow(name.c_str(), players_.GetCount() + 1, entry->GetGender());
    playersListBox_->SelectRow(PlayerRowOf(playersListBox_, name));
    players_.Append(entry);
  }
  SavePlayers();
  bool wrote = SaveAll();
  newPlayerInProgress_ = false;
  return wrote;
}
