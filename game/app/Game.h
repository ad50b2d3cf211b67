// Game: the one object that drives the whole game. It holds the live screen
// tree (the root document), the pointers to the elements of every screen,
// the screen mode, the transition machine, the dialog and flow state, the
// music and pointer choice, the options, the configuration and the string
// table. Made once by start-up and deleted at shutdown; no virtual
// operations. Every operation checks the element pointers it uses and skips
// what is missing; nothing reports an error to the player.
#pragma once

#include <cstdint>
#include <string>

#include "framework/core/Document.h"
#include "framework/core/DynArray.h"
#include "framework/render/Texture.h"
#include "framework/xui/StringTable.h"
#include "game/app/LinkOpener.h"

class Control;
class Event;
class Image;
class Label;
struct FramePaint;

// Elements of the game's XUI namespace the game object points to.
class Cursor;
class EditBox;
class EyeSpyArea;
class EyeSpyObjects;
class EyeSpyPlaylist;
class FinaleClock;
class FinaleLevel;
class Frame;
class HScoreTable;
class JswGame;
class JswPuzzle;
class LeaveDialog;
class LeaveEyeSpy;
class Level;
class Levels;
class ListBox;
class MainMenu;
class Map;
class MatchBoard;
class MatchGame;
class MissionDialog;
class MusicPlayer;
class PauseButton;
class Pda;
class PieceList;
class PlayerOnList;
class PlayerProfile;
class ScreenFader;
class UnpauseHotspot;
class WinContainer;

// Called once when a transition completes.
typedef void (*TransitionCallback)(void* argument);

// One dialog request held back while the dialog-busy byte is set.
struct DialogRequest {
  LeaveDialog* dialog = nullptr;
  int flags = 0;
  TransitionCallback callback = nullptr;
  void* argument = nullptr;
  int pendingAction = 0;
  uint32_t deferredMask = 0;
  bool deferredOn = false;
  bool hasFlags = false;
};

class Game {
 public:
  // Screen modes.
  enum {
    kModeNone = 0,
    kModeMainMenu = 1,
    kModeMap = 2,
    kModeEyeSpy = 3,
    kModeMatchGame = 4,
    kModeJigsaw = 5,
    kModeFinalLevel = 6,
  };
  // Transition kinds.
  enum { kTransitionNone = 0, kTransitionFade = 1, kTransitionElement = 2 };
  // Dialog states.
  enum { kDialogNone = 0, kDialogOpening = 1, kDialogOpen = 2, kDialogClosing = 3 };
  // Number of environment dialog places.
  static const int kDialogCount = 68;

  // Sets every field to its start value, makes the save folder and loads
  // "strings.txt" (a missing file leaves the table empty).
  Game();
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Start-up step after sound: mutes the log and gives the capture and
  // element-layer textures their 800 by 600 surfaces.
  void InitAudioAndBuffers();

  // One frame into the screen texture. painted (may be null) receives what
  // reached the screen texture: the whole screen for a transition frame,
  // else the repainted rectangles (none for an idle frame).
  void Frame(Texture* screen, float seconds, FramePaint* painted);
  // Hands one input event to the root document; dropped while a transition
  // runs, except while the intro waits (a press then ends the wait).
  void DispatchEvent(const Event& event);

  Document* GetRoot() { return &root_; }
  void SetQuit(bool quit) { quit_ = quit; }
  bool IsQuitting() const { return quit_; }
  int GetMode() const { return mode_; }
  void SetPendingDisplayMode(int request) { pendingDisplayMode_ = request; }
  int GetPendingDisplayMode() const { return pendingDisplayMode_; }
  // Stores the state; the windowed-mode button (once bound, with a screen
  // mode set) is drawn only in full screen.
  void SetFullScreenState(bool fullScreen);
  bool GetFullScreenState() const { return fullScreenState_; }
  // The windowed-mode button, null until bound.
  Image* GetWindowedModeButton() const { return windowedModeButton_; }
  bool IsUnlimitedMode() const { return unlimitedMode_; }
  void SetRememberedLevel(int level) { rememberedLevel_ = level; }
  int GetRememberedLevel() const { return rememberedLevel_; }
  // The bounds of the main menu's link image in screen coordinates; an
  // empty rectangle without it.
  Rect GetLinkRect();

  // ---- transitions --------------------------------------------------------
  // Full-screen fade of a black veil from start to target alpha. Ignored
  // while a transition runs. The step per frame is kept from before.
  void Fade(float startAlpha, float targetAlpha, TransitionCallback callback, void* argument);
  void FadeFromBlack(TransitionCallback callback, void* argument) {
    Fade(1.0f, 0.0f, callback, argument);
  }
  void FadeToBlack(TransitionCallback callback, void* argument) {
    Fade(0.0f, 1.0f, callback, argument);
  }
  // Takes the element out of its parent and blends it in or out over a
  // frozen picture of the screen; it goes back at completion. Ignored for a
  // null element or while a transition runs.
  void StartElementTransition(Node* element, float startAlpha, float targetAlpha, int flags,
                              TransitionCallback callback, void* argument, bool reposition,
                              float step);
  void FadeElementIn(Node* element, int flags, TransitionCallback callback, void* argument,
                     float step) {
    StartElementTransition(element, 0.0f, 1.0f, flags, callback, argument, false, step);
  }
  void FadeElementOut(Node* element, int flags, TransitionCallback callback, void* argument,
                      float step) {
    StartElementTransition(element, 1.0f, 0.0f, flags, callback, argument, false, step);
  }
  bool IsTransitionRunning() const { return transitionKind_ != kTransitionNone; }
  int GetTransitionKind() const { return transitionKind_; }
  float GetTransitionAlpha() const { return alpha_; }
  float GetTransitionStep() const { return step_; }
  // While above 0, a started transition waits (seconds of frames).
  void SetTransitionDelay(float seconds) { delay_ = seconds; }
  float GetTransitionDelay() const { return delay_; }
  void SetClockHeld(bool held) { clockHeld_ = held; }
  int GetDialogState() const { return dialogState_; }
  void SetDialogState(int state) { dialogState_ = state; }
  void SetIntroFlag(bool on) { introFlag_ = on; }
  bool GetIntroFlag() const { return introFlag_; }
  Texture* GetCaptureTexture() { return &capture_; }
  Texture* GetElementLayer() { return &elementLayer_; }
  Document* GetTransitionDocument() { return &transitionDocument_; }

  // ---- configuration and save folder --------------------------------------
  // The save folder from the user's data folder; when it cannot be made,
  // the working folder of this moment (fixed from then on).
  void MakeSaveFolder();
  // Reads "config.txt" beside the executable: link, distributor folder and
  // the full-screen request. A missing file changes nothing.
  void ReadConfigTxt();
  // The same from a file of this path.
  void ReadConfigFile(const std::string& path);
  bool HasLink() const { return !distributorLink_.empty(); }
  // Opens the link in the browser; a refused link or failed start beeps.
  void OpenLink();
  const std::string& GetDistributorLink() const { return distributorLink_; }
  // Absolute, ending with '/'.
  const std::string& GetSaveFolder() const { return saveFolder_; }
  bool GetFullScreenOption() const { return fullScreenOption_; }
  StringTable* GetStringTable() { return &strings_; }

 private:
  void TransitionFrame(Texture* screen, float seconds, FramePaint* painted);
  void DrawElementLayer();
  void CompleteTransition();

  // Owned trees and textures first, so they are destroyed last.
  Document root_;
  Document transitionDocument_;
  Texture capture_;
  Texture elementLayer_;
  StringTable strings_;

  // Screen state.
  int mode_ = kModeNone;
  int pendingDisplayMode_ = 0;
  bool fullScreenState_ = false;
  bool quit_ = false;
  int rememberedLevel_ = 0;
  bool unlimitedMode_ = false;

  // Bound elements (they belong to the environment document, except the
  // cursor element, which the game owns once bound).
  Node* environmentRoot_ = nullptr;
  Image* windowedModeButton_ = nullptr;
  Cursor* cursor_ = nullptr;
  MusicPlayer* musicPlayer_ = nullptr;
  MatchBoard* matchBoard_ = nullptr;
  MatchGame* matchGame_ = nullptr;
  PieceList* pieceList_ = nullptr;
  JswGame* jswGame_ = nullptr;
  JswPuzzle* jswPuzzle_ = nullptr;
  FinaleLevel* finaleLevel_ = nullptr;
  EyeSpyObjects* eyeSpyObjects_ = nullptr;
  EyeSpyPlaylist* eyeSpyPlaylist_ = nullptr;
  MainMenu* mainMenu_ = nullptr;
  Map* map_ = nullptr;
  EyeSpyArea* eyeSpyArea_ = nullptr;
  ListBox* playersListBox_ = nullptr;
  EditBox* nameEditBox_ = nullptr;
  ScreenFader* screenFader_ = nullptr;
  ::Frame* backdrops_[3] = {nullptr, nullptr, nullptr};
  LeaveDialog* dialogs_[kDialogCount] = {};
  LeaveEyeSpy* leaveSceneDialog_ = nullptr;
  MissionDialog* missionDialog_ = nullptr;
  HScoreTable* highScoreTable_ = nullptr;
  FinaleClock* finalClock_ = nullptr;
  PauseButton* pauseButton_ = nullptr;
  UnpauseHotspot* unpauseHotspot_ = nullptr;
  Image* linkImage_ = nullptr;
  Pda* sidePanel_ = nullptr;
  WinContainer* winContainer_ = nullptr;
  PlayerProfile* profile_ = nullptr;
  Level* currentLevel_ = nullptr;
  Levels* levels_ = nullptr;
  std::string environmentFile_;

  // Transition state.
  int transitionKind_ = kTransitionNone;
  int transitionFlags_ = 0;
  float alpha_ = 1.0f;
  float startAlpha_ = 0.0f;
  float targetAlpha_ = 0.0f;
  float step_ = 0.2f;
  float delay_ = 0.0f;
  bool capturePending_ = false;
  bool completionPending_ = false;
  TransitionCallback callback_ = nullptr;
  void* callbackArgument_ = nullptr;
  Node* element_ = nullptr;
  uint32_t savedFlags_ = 0;
  Node* elementParent_ = nullptr;
  int elementIndex_ = -1;
  bool reposition_ = false;
  bool clockHeld_ = false;

  // Dialogs and flow.
  int pendingAction_ = 0;
  int dialogState_ = kDialogNone;
  bool dialogBusy_ = false;
  DynArray<DialogRequest> dialogQueue_;
  std::string sceneName_;

  // Flow flags.
  bool firstMapVisit_ = true;
  bool nameDialogFromList_ = true;
  bool sceneCompleteAllowed_ = true;
  bool keyPicture_ = true;
  bool sceneCompletePending_ = false;
  bool sidePanelOpen_ = false;
  bool finaleStage_ = false;
  bool levelSetFinished_ = false;
  bool allObjectsFound_ = false;
  bool matchGameNext_ = false;
  bool cameFromMatchGame_ = false;
  bool levelAdvanced_ = false;
  bool unlimitedFinished_ = false;
  bool gameCompleted_ = false;
  bool newPlayerInProgress_ = false;
  bool deferredPause_ = false;
  bool pauseBeforeMode_ = false;
  bool pauseOverlayShown_ = false;
  bool timeUpShown_ = false;
  bool introFlag_ = false;
  bool arrowBobbing_ = false;

  // Music and pointer.
  int musicKind_ = 0;
  bool eyeSpyToggle_ = false;
  bool musicPaused_ = false;
  bool musicRestart_ = false;
  bool cursorEnabled_ = true;
  bool bobbingRight_ = false;

  // Start-up documents.
  Node* startupRoot_ = nullptr;
  Image* logos_[4] = {nullptr, nullptr, nullptr, nullptr};
  Label* versionLabel_ = nullptr;

  // Configuration.
  std::string distributorLink_;
  std::string saveFolder_;
  LinkOpener linkOpener_;

  // Options.
  bool fullScreenOption_ = false;
  bool autoHints_ = true;
  bool hardwareAcceleration_ = true;
  int musicVolume_ = 75;
  int soundVolume_ = 85;

  // Players.
  DynArray<PlayerOnList*> players_;

  // Frames rendered, for the log line.
  int renderCount_ = 0;
};
