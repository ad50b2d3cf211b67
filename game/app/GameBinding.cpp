// Loading the game's documents, and binding the environment document: the
// game finds the elements it drives by type code and keeps pointers to them.
#include <cstdlib>
#include <cstring>

#include "framework/controls/Dialog.h"
#include "framework/controls/Frame.h"
#include "framework/controls/Image.h"
#include "framework/controls/MusicPlayer.h"
#include "framework/core/Container.h"
#include "framework/core/Group.h"
#include "framework/render/Cursor.h"
#include "framework/xui/FileNames.h"
#include "framework/xui/StdTagHandler.h"
#include "framework/xui/XuiLoader.h"
#include "game/app/ExecutableFolder.h"
#include "game/app/Game.h"

#include <cstdio>

#include "framework/core/Log.h"
#include "game/app/GameFinders.h"
#include "game/elements/AllButton.h"
#include "game/elements/Clock.h"
#include "game/elements/DialogImg.h"
#include "game/elements/EditBox.h"
#include "game/elements/EyeSpyArea.h"
#include "game/elements/EyeSpyObjects.h"
#include "game/elements/EyeSpyPlaylist.h"
#include "game/elements/FinaleClock.h"
#include "game/elements/FinaleLevel.h"
#include "game/elements/GameElementFactory.h"
#include "game/elements/HScoreTable.h"
#include "game/elements/JswGame.h"
#include "game/elements/JswPuzzle.h"
#include "game/elements/JswTray.h"
#include "game/elements/LeaveDialog.h"
#include "game/elements/LeaveEyeSpy.h"
#include "game/elements/ListBox.h"
#include "game/elements/MainMenu.h"
#include "game/elements/Map.h"
#include "game/elements/MatchBoard.h"
#include "game/elements/MatchGame.h"
#include "game/elements/MissionDialog.h"
#include "game/elements/PauseButton.h"
#include "game/elements/Pda.h"
#include "game/elements/QuitButton.h"
#include "game/elements/SceneButton.h"
#include "game/elements/Score.h"
#include "game/elements/ScreenFader.h"
#include "game/elements/UnpauseHotspot.h"
#include "game/elements/WinContainer.h"

namespace {

// How the overlay of environment dialog n is centred.
enum Centring { kNotKept, kNotMoved, kScreen536, kScreen600, kScreen537, kPanelFit, kPanel, kWhole };

// Dialogs fall into three kinds here: those to be placed in some area, kNotMoved ones, whose
// pointer BindUi stores while the overlay stays where the document put it, and kNotKept ones,
// whose entry in dialogs_ stays null. Numbers 4 and 14, for example, reach the default and are not
// kept, so a new dialog number needs a case here before a command can open it through dialogs_.
Centring CentringOf(int n) {
  switch (n) {
    case 0: case 5: case 6: case 7: case 8: case 33: case 34: case 35:
      return kScreen536;
    case 1: case 2: case 3: case 9: case 10: case 11: case 12: case 13:
      return kScreen600;
    case 15:
      return kScreen537;
    case 22: case 23: case 24: case 25: case 28: case 52: case 63: case 64: case 65: case 66:
      return kPanelFit;
    case 20: case 32: case 40: case 41: case 42: case 43: case 46: case 47: case 50: case 51:
    case 53: case 54: case 55: case 56: case 57: case 60: case 62:
      return kPanel;
    case 48: case 49:
      return kWhole;
    case 38: case 39: case 44: case 45: case 58: case 59: case 61: case 67:
      return kNotMoved;
    default:
      return kNotKept;
  }
}

// Null for a missing dialog, a missing overlay or one that is not a control. CentreDialogIn
// accepts null, so BindUi passes the result on unchecked.
Control* OverlayOf(Dialog* dialog) {
  if (!dialog) return nullptr;
  Node* overlay = dialog->GetOverlay();
  return overlay && overlay->IsA(kTypeControl) ? static_cast<Control*>(overlay) : nullptr;
}

}  // namespace

// Returns null for an empty name, a failed read or an empty file. The caller owns the returned
// tree: BindUi hangs it under root_ and UnbindUi deletes it. Apart from the tree, the call can
// change the working folder, which affects the next relative name.
Node* Game::LoadXui(const std::string& name) {
  // The document is read by its whole name from where the working folder
  // stands; the folder it names then holds the files the document names.
  char* data = nullptr;
  long size = 0;
  bool read = !name.empty() && XmlReader::LoadFile(name.c_str(), &data, &size) && data &&
              size > 0;
  // Comes after the read, because the name is relative to the folder that was current until then,
  // and before the parse, which needs the new folder for the files it names. It also happens when
  // the read failed. A name without a backslash leaves the folder alone.
  if (name.find('\\') != std::string::npos) EnterFolderOfName(name.c_str());
  Node* root = nullptr;
  if (read) {
    XuiLoader loader;
    loader.SetStringTable(&strings_);
    loader.RegisterHandler(new StdTagHandler);
    loader.RegisterHandler(new GameElementFactory);
    root = loader.LoadBuffer(data, static_cast<size_t>(size));
  }
  // Reached on both paths; freeing null is harmless when nothing was read.
  std::free(data);
  return root;
}

void Game::LoadEnvironment() {
  if (ExecutablePath().empty()) return;
  // A copy, not a reference: BindUi starts with UnbindUi, which clears environmentFile_, so a
  // reference to the member would be empty by the time LoadXui used it.
  const std::string name = environmentFile_.empty() ? std::string("envs.qve") : environmentFile_;
  BindUi(name);
  // BindUi returns no result. UnbindUi has set this pointer to null, so it is set again only if
  // the new document loaded.
  if (!environmentRoot_) {
    // Without its screens the game could only show black: end with a failure.
    LogFormat("Cannot load the environment document %s", name.c_str());
    std::fprintf(stderr, "Cannot load the environment document %s\n", name.c_str());
    exitStatus_ = 1;
    quit_ = true;
  }
}

void Game::CentreDialog(Control* overlay, int width, int height, bool fit) {
  CentreDialogIn(overlay, 0, 0, width, height, fit);
}

// Centres the overlay in the area that starts at x, y. With fit, the dialog images of a container
// are first enlarged to 4:3, which changes the size that is then centred; without it the children
// keep their places.
void Game::CentreDialogIn(Control* overlay, int x, int y, int width, int height, bool fit) {
  if (!overlay) return;
  if (fit && overlay->IsA(kTypeContainer)) {
    Container* container = static_cast<Container*>(overlay);
    // These carry over from one child to the next, so the order of children matters: a child
    // before the image is shifted by 0, one after it by half of what the image gained.
    int dx = 0, dy = 0;
    const float kRatio = 1.3333334f;
    for (int32_t i = 0; i < container->GetChildCount(); ++i) {
      Control* child = container->GetChild(i);
      if (!child) continue;
      Rect b = child->GetStoredBounds();
      if (child->IsA(kTypeDialogImg)) {
        float w = float(b.width), h = float(b.height);
        float r = w / h;
        int newWidth = b.width, newHeight = b.height;
        // Too narrow, so the height stays and the width grows. A 400 by 400 image becomes 533 by
        // 400, and dx is int(133.3 * 0.5) = 66, which keeps the later children centred on it.
        if (r < kRatio) {
          dx = int((h * kRatio - w) * 0.5f);
          newWidth = int(h * kRatio);
        } else if (r > kRatio) {
          // Too wide, so the height grows instead: 800 by 400 becomes 800 by 600, with dy = 100.
          dy = int((w * 0.75f - h) * 0.5f);
          newHeight = int(w * 0.75f);
        }
        child->SetBounds(b.x, b.y, newWidth, newHeight, true);
      } else {
        child->SetPosition(b.x + dx, b.y + dy);
      }
    }
  }
  // The size after the children moved; a centred container keeps its place
  // when it lays out again.
  Rect bounds;
  overlay->GetBounds(bounds, false);
  if (overlay->IsA(kTypeContainer)) {
    Container* container = static_cast<Container*>(overlay);
    container->SetAutoSide(0, 0);
    container->SetAutoSide(1, 0);
  }
  // Each half is rounded down by itself. In the area 150, 0, 650, 600 an overlay of 400 by 300
  // lands at 150 + 325 - 200 = 275 and 300 - 150 = 150. One wider than the area sticks out on both
  // sides: 700 wide starts at 125.
  overlay->SetPosition(x + width / 2 - bounds.width / 2, y + height / 2 - bounds.height / 2);
}

// Replaces the bound document. The old one goes first, so a failed load leaves the element
// pointers null rather than the old screens in place. The name must not be a reference to
// environmentFile_, which UnbindUi clears before the load.
void Game::BindUi(const std::string& name) {
  UnbindUi();
  Node* root = LoadXui(name);
  if (root) {
    environmentRoot_ = root;
    root_.AddChild(root);
    root_.SendToBack(root);

    // The windowed-mode button: the root's last direct image.
    if (root->IsA(kTypeGroup)) {
      Group* group = static_cast<Group*>(root);
      // Searched from the end, and by exact type instead of IsA, so an element merely derived from
      // Image is passed over.
      for (int32_t i = group->GetChildCount() - 1; i >= 0; --i) {
        Node* child = group->GetChild(i);
        if (child && child->GetType() == kTypeImage) {
          windowedModeButton_ = static_cast<Image*>(child);
          break;
        }
      }
    }

    // From here on the pointers refer into the tree and do not own what they point to. An element
    // the document lacks is skipped, which is why the calls on them are guarded.
    musicPlayer_ = FindFirst<MusicPlayer>(root);
    matchBoard_ = FindFirst<MatchBoard>(root);
    if (matchBoard_) matchBoard_->SetOwner(this);
    matchGame_ = FindFirst<MatchGame>(root);
    if (matchGame_) matchGame_->SetOwner(this);
    pieceList_ = FindFirst<PieceList>(root);
    if (pieceList_) pieceList_->SetOwner(this);
    jswGame_ = FindFirst<JswGame>(root);
    jswPuzzle_ = FindFirst<JswPuzzle>(root);
    finaleLevel_ = FindFirst<FinaleLevel>(root);
    if (finaleLevel_) finaleLevel_->SetOwner(this);
    eyeSpyObjects_ = FindFirst<EyeSpyObjects>(root);
    eyeSpyPlaylist_ = FindFirst<EyeSpyPlaylist>(root);

    // Taken out of the tree, so the game owns the cursor and UnbindUi has to delete it separately.
    cursor_ = DetachFirst<Cursor>(root);

    mainMenu_ = FindFirst<MainMenu>(root);
    map_ = FindFirst<Map>(root);
    eyeSpyArea_ = FindFirst<EyeSpyArea>(root);
    if (eyeSpyArea_) {
      eyeSpyArea_->SetOwner(this);
      eyeSpyArea_->FindParts();
    }
    if (QuitButton* quit = FindFirst<QuitButton>(root)) quit->SetOwner(this);
    playersListBox_ = FindFirst<ListBox>(root);
    if (playersListBox_) playersListBox_->SetOwner(this);
    nameEditBox_ = FindFirst<EditBox>(root);
    if (nameEditBox_) nameEditBox_->SetOwner(this);
    screenFader_ = FindFirst<ScreenFader>(root);
    if (screenFader_) screenFader_->SetOwner(this);
    for (uint32_t i = 0; i < 3; ++i) backdrops_[i] = FindNth<::Frame>(root, i);

    // Dialog n is the n-th leave dialog; leave-scene dialogs do not count.
    DynArray<LeaveDialog*> dialogs = FindAll<LeaveDialog>(root);
    // The position in the document is the dialog's number, the same one CentringOf and the
    // commands use. Inserting a leave dialog in the middle of the document would shift the numbers
    // after it. If the document has fewer, the remaining entries stay null.
    for (int n = 0; n < kDialogCount && n < dialogs.GetCount(); ++n) {
      Centring centring = CentringOf(n);
      if (centring == kNotKept) continue;
      dialogs_[n] = dialogs[n];
      Control* overlay = OverlayOf(dialogs_[n]);
      switch (centring) {
        case kScreen536: CentreDialog(overlay, 800, 536, true); break;
        case kScreen600: CentreDialog(overlay, 800, 600, true); break;
        case kScreen537: CentreDialog(overlay, 800, 537, true); break;
        case kPanelFit: CentreDialogIn(overlay, 150, 0, 650, 600, true); break;
        case kPanel: CentreDialogIn(overlay, 150, 0, 650, 600, false); break;
        case kWhole: CentreDialogIn(overlay, 0, 0, 800, 600, false); break;
        default: break;
      }
    }
    // Kept outside the numbering; the command code reaches it with a negative dialog number.
    leaveSceneDialog_ = FindFirst<LeaveEyeSpy>(root);
    CentreDialogIn(OverlayOf(leaveSceneDialog_), 150, 0, 650, 600, false);

    missionDialog_ = FindNth<MissionDialog>(root, 0);
    if (missionDialog_) missionDialog_->SetOwner(this);
    highScoreTable_ = FindFirst<HScoreTable>(root);
    finalClock_ = FindFirst<FinaleClock>(root);
    if (Clock* clock = FindNth<Clock>(root, 0)) clock->SetOwner(this);
    pauseButton_ = FindNth<PauseButton>(root, 0);
    if (pauseButton_) pauseButton_->SetOwner(this);
    unpauseHotspot_ = FindNth<UnpauseHotspot>(root, 0);
    if (unpauseHotspot_) unpauseHotspot_->SetOwner(this);

    if (mainMenu_) linkImage_ = mainMenu_->GetLinkImage();

    DynArray<AllButton*> buttons = FindAll<AllButton>(root);
    for (int32_t i = 0; i < buttons.GetCount(); ++i) buttons[i]->SetOwner(this);
    DynArray<SceneButton*> sceneButtons = FindAll<SceneButton>(root);
    for (int32_t i = 0; i < sceneButtons.GetCount(); ++i) sceneButtons[i]->SetOwner(this);

    sidePanel_ = FindFirst<Pda>(root);
    if (sidePanel_) sidePanel_->SetEyeSpyArea(eyeSpyArea_);
    if (Score* score = FindNth<Score>(root, 0)) score->SetGame(this);
    winContainer_ = FindFirst<WinContainer>(root);
    if (winContainer_ && sidePanel_) winContainer_->SetPda(sidePanel_);

    // Recorded only after a successful load. After a failed one it stays empty, and
    // LoadEnvironment falls back to its default name.
    environmentFile_ = name;
    SetFullScreenState(fullScreenState_);
    LoadHighScores();
  }
  // Runs even when no document was loaded, so it has to cope with unbound elements.
  LoadPlayers();
  root_.InvalidateAll();
}

// The counterpart of BindUi, also run at its start. The profile and the scene are released while
// the tree they may use is still alive; only then is the tree deleted and the pointers into it
// dropped. A pointer newly bound in BindUi needs its reset here, or it would dangle after the next
// unbind.
void Game::UnbindUi() {
  // The profile shown on the map goes before the map does.
  ReleaseProfile();
  UnloadScene();
  if (environmentRoot_) {
    // Detached before it is deleted, so that root_ does not keep a pointer to freed memory.
    root_.RemoveChild(environmentRoot_);
    delete environmentRoot_;
    environmentRoot_ = nullptr;
  }
  windowedModeButton_ = nullptr;
  musicPlayer_ = nullptr;
  matchBoard_ = nullptr;
  matchGame_ = nullptr;
  pieceList_ = nullptr;
  jswGame_ = nullptr;
  jswPuzzle_ = nullptr;
  finaleLevel_ = nullptr;
  eyeSpyObjects_ = nullptr;
  eyeSpyPlaylist_ = nullptr;
  mainMenu_ = nullptr;
  map_ = nullptr;
  eyeSpyArea_ = nullptr;
  playersListBox_ = nullptr;
  nameEditBox_ = nullptr;
  screenFader_ = nullptr;
  for (::Frame*& backdrop : backdrops_) backdrop = nullptr;
  for (LeaveDialog*& dialog : dialogs_) dialog = nullptr;
  leaveSceneDialog_ = nullptr;
  missionDialog_ = nullptr;
  highScoreTable_ = nullptr;
  finalClock_ = nullptr;
  pauseButton_ = nullptr;
  unpauseHotspot_ = nullptr;
  linkImage_ = nullptr;
  sidePanel_ = nullptr;
  winContainer_ = nullptr;
  profile_ = nullptr;
  currentLevel_ = nullptr;
  levels_ = nullptr;
  fullScreenBox_ = nullptr;
  accelerationBox_ = nullptr;
  musicSlider_ = nullptr;
  soundSlider_ = nullptr;
  for (int i = 0; i < 3; ++i) logos_[i] = nullptr;
  // Deleting the tree did not free the cursor, since BindUi had detached it. Null is fine here if
  // no document was bound.
  delete cursor_;
  cursor_ = nullptr;
  environmentFile_.clear();
  root_.InvalidateAll();
}
