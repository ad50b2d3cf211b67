// Game: the one object that drives the whole game. It holds the live screen
// tree (the root document), the pointers to the elements of every screen,
// the screen mode, the transition machine, the dialog and flow state, the
// music and pointer choice, the options, the configuration and the string
// table. Made once by start-up and deleted at shutdown; no virtual
// operations. Every operation checks the element pointers it uses and skips
// what is missing; nothing reports an error to the player.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "framework/core/Document.h"
#include "framework/core/DynArray.h"
#include "framework/render/Texture.h"
#include "framework/xui/StringTable.h"
#include "game/app/LinkOpener.h"
#include "game/app/ProgramVersion.h"

class CheckBox;
class Control;
class Dialog;
class Event;
class Image;
class Label;
class Node;
class Slider;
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
  Dialog* dialog = nullptr;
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

  // ---- UI binding -----------------------------------------------------------
  // Loads one XUI document of the game with a fresh pair of tag handlers and
  // the game's string table; a name with a backslash makes its folder the
  // working folder. The caller owns the tree; null when it does not load.
  Node* LoadXui(const std::string& name);
  // Binds the stored environment document, or "envs.qve" when none is stored.
  void LoadEnvironment();
  // Unbinds, loads the document, keeps pointers to its elements, then loads
  // the high scores and the players list.
  void BindUi(const std::string& name);
  // Releases the scene, deletes the environment root and clears every bound
  // pointer.
  void UnbindUi();
  // Centres a dialog's overlay in the screen area width by height (or in the
  // area at x, y); fit makes dialog backgrounds 4:3 first.
  void CentreDialog(Control* overlay, int width, int height, bool fit);
  void CentreDialogIn(Control* overlay, int x, int y, int width, int height, bool fit);

  // The bound environment: its root (null when unbound), its file name, the
  // n-th environment dialog (null outside 0..67 or when not kept), the
  // leave-scene dialog, the cursor element (owned once bound) and the
  // music player.
  Node* GetEnvironmentRoot() const { return environmentRoot_; }
  const std::string& GetEnvironmentFile() const { return environmentFile_; }
  LeaveDialog* GetDialog(int n) const { return n >= 0 && n < kDialogCount ? dialogs_[n] : nullptr; }
  LeaveEyeSpy* GetLeaveSceneDialog() const { return leaveSceneDialog_; }
  Cursor* GetCursorElement() const { return cursor_; }
  MusicPlayer* GetMusicPlayer() const { return musicPlayer_; }

  // ---- flow and modes -------------------------------------------------------
  // Switches the screen: hides the old root, saves, chooses the music, runs
  // the enter handler and shows the new root. The current mode does nothing.
  void SetMode(int mode);
  // Enter handlers, run only by SetMode.
  void EnterMainMenu();
  void EnterMap();
  void EnterEyeSpy();
  void EnterMatchGame();
  void EnterJigsaw();
  void EnterFinale();
  // The player's name in the main menu (empty without a profile).
  void ShowMainMenuPlayer();
  // The main menu's four image faders, from the profile.
  void UpdateMainMenuFaders();

  // ---- dialogs, music and pointer -----------------------------------------
  // Opens the dialog and fades its overlay in (step 0.2); queued while the
  // rank-up display holds dialogs back. A null dialog does nothing.
  void ShowDialog(Dialog* dialog, int flags, TransitionCallback callback = nullptr,
                  void* argument = nullptr);
  // Closes the dialog and fades its overlay out (step 0.2).
  void HideDialog(Dialog* dialog, int flags, TransitionCallback callback = nullptr,
                  void* argument = nullptr);
  // The scene-complete dialog, or only a note that it is pending while it
  // may not open.
  void ShowSceneCompleteDialog();
  // Music for a kind of screen: 1 main menu, 2 eye spy, 3 bonus game.
  void PlayMusicFor(int kind);
  int GetMusicKind() const { return musicKind_; }
  // Plays a track of the music player; while paused, only remembers a
  // restart.
  void PlayTrack(const std::string& name);
  void FadeOutMusic();
  // Plays the current kind's music again (nothing while paused).
  void OnMusicEnded();
  // The pointer shape from what lies under it; run first in every frame.
  void UpdateCursor();
  // The hover highlight of the map's scene buttons; run first in every frame.
  void UpdateHover();
  // The same from a pointer event's point in the coordinates of a scene
  // button's parent; nothing unless that parent is the map.
  void UpdateHoverAt(const Node* parent, Point local);
  // Hover states of a container's buttons from the pointer position.
  void UpdateButtonHover(Node* container);
  // True when check is false or node is null; otherwise whether the node and
  // every ancestor carry all four flags.
  static bool IsNodeChainActive(Node* node, bool check);

  // ---- pending actions ------------------------------------------------------
  // The completion callback of every fade the game starts; the argument is
  // the game. Runs the entry of the pending action code.
  static void OnTransitionDone(void* argument);
  // Sets or clears the mask on the current mode's root (and the open side
  // panel); while a dialog request is queued, stored in the last record.
  void SetActiveScreenFlags(uint32_t mask, bool on);
  // Sets the buttons of the current mode's root back to normal.
  void ResetActiveScreenButtons();
  // Sets every direct button child of a container back to normal; other
  // nodes are left alone.
  static void ResetContainerButtons(Node* node);
  // Disables (or enables again) the buttons of the scene's button panel.
  void DisableSceneButtons(bool disabled);
  // Shows the first queued dialog request and drops the others.
  void PopDialogQueue();

  // ---- commands -------------------------------------------------------------
  // The command of a game button (or 1 for Return in the name box).
  void OnCommand(int id);
  // The command a screen fader hands over when its fade to black ends.
  void OnConfirmedCommand(int id);

  // ---- scenes, boards and puzzle ------------------------------------------
  // Loads a match-board document into the bound match board.
  void LoadMatchBoard(const std::string& name);
  // Deletes the bound board's tiles and the loaded board document.
  void UnloadMatchBoard();
  // Deletes the loaded board document alone.
  void ReleaseMatchBoardDocument();
  // The current level's board, reset, with the clue of the profile.
  void LoadLevelMatchBoard();
  // Loads a puzzle document into the jigsaw's piece list.
  void LoadPuzzle(const std::string& name);
  void UnloadPuzzle();
  // Loads a scene document with its own string table into the eye-spy area.
  void LoadScene(const std::string& documentName, const std::string& sceneName);
  void UnloadScene();
  // Releases the current scene and, for a non-empty name, loads
  // "scene_" + name + ".qvl".
  void LoadSceneByName(const std::string& name);
  // Remembers the scene and fades to black; the fade's end loads it.
  void StartScene(const std::string& name);
  // The objects collected when a scene is left.
  void OnObjectsFound(int count);

  // ---- levels ---------------------------------------------------------------
  // Loads the level set of the current mode; in levels mode starts the
  // profile's level. Nothing without a profile.
  void LoadLevels(bool resume);
  // Deletes the loaded level-set document.
  void ReleaseLevels();
  // Makes the profile's current level active, fresh or resumed.
  void StartLevel(bool resume);
  // Starts the next level, or records that the set is finished.
  void AdvanceLevel();
  // The side panel's clock: 900-second limit, elapsed 0.
  void SetFinaleClock();
  // The finale stage's time ran out: 300 seconds more on the total, puzzle
  // undone, finale clock again.
  void RestartFinaleStage();
  // Writes the unlimited-mode scene counts into the profile.
  void StoreSetsInScene();

  // ---- score, ranks and the scene's notices ---------------------------------
  // The rank (0 to 15) of a score with a key count; 0 outside the table.
  static int RankForScore(int score, int keys);
  // Raises the profile's rank from the running score and shows the rank-up.
  void UpdateRank();
  // Opens (true) or closes (false) the rank-up panel; while open, dialog
  // requests are queued.
  void ShowRankUp(bool show);
  // An object of the scene was found.
  void OnItemFound();
  // The time bonus and level completion at the end of a level's match game.
  void AwardTimeBonus();
  // The final level's last hotspot was found.
  void OnFinaleSolved();
  // The final level shows the player's name.
  void ShowFinalePlayerName();
  // The jigsaw tray is empty.
  void OnPuzzleCompleted();
  void ShowKeyHint();
  // The side panel's key bar reached the profile's key count.
  void OnKeyCollected(int count);
  // True clears, false sets the side panel's events flag.
  void SetHudInputBlocked(bool blocked);
  // True clears, false sets the side panel's update and events flags.
  void SetHudFrozen(bool frozen);
  // The scene's item list is complete.
  void OnSceneReady();
  // The scene's idle timer ran out.
  void OnSceneIdle();
  // Whether a miss penalty may be taken; false for a profile's first miss,
  // which shows the notice instead.
  bool AllowMissPenalty();
  // The mission briefing was clicked away.
  void OnMissionDialogClosed();
  // The final level's closing animation ended.
  void ShowFinaleResults();

  // ---- pause and clock warnings ---------------------------------------------
  // Window deactivated, pause button, or a pause deferred past a transition.
  void Pause();
  // The unpause hotspot was clicked.
  void Resume();
  // Window activated again.
  void OnAppActivated();
  // The clock's warning: 3 at 180 seconds left, 2 at 120, 1 at 60, 4 at 10.
  void OnTimeWarning(int code);
  void StopTimeWarningSound();
  // The clock's elapsed time reached its limit.
  void OnTimeUp();
  // Pauses or runs the side panel's clock.
  void SetClockPaused(bool paused);
  bool IsIntroRunning() const { return introFlag_; }

  // ---- players and profile --------------------------------------------------
  // Reads "players.qve", fills the list box and loads the default player.
  void LoadPlayers();
  // Writes "players.qve"; a file that cannot be opened is skipped.
  bool SavePlayers();
  // The players dialog's select and delete commands.
  void SelectPlayer();
  void DeletePlayer();
  // Opens the name dialog over the players dialog (fromList) or over the
  // screen behind it.
  void ShowNewPlayerDialog(bool fromList);
  // Makes the accepted name the current player and saves; true when the
  // profile file was written.
  bool CreatePlayer();
  // False when a listed player has the name (blanks at both ends ignored).
  bool IsPlayerNameFree(const std::string& name);
  // True for an empty text or one of blanks only.
  static bool IsBlankName(const std::string& text);
  // With a current profile, writes its file and then the high-score file.
  bool SaveAll();
  // Pieces of the profile file; nothing without a current profile.
  void WriteProfileElement(std::FILE* file);
  void WriteBestScores(std::FILE* file);
  void WriteProfileContainers(std::FILE* file);
  // Reads a profile file (user name + ".qve") and makes it current; no
  // profile is current when it does not load.
  void LoadProfile(const std::string& fileName);
  // Gives the loaded profile's found-object records to the eye-spy area.
  void LoadFoundRecords();
  // Detaches the current profile from the map and deletes its document.
  void ReleaseProfile();
  // Resets the profile element for a new game of the current mode.
  void ResetProfileForNewGame();

  // ---- high scores ----------------------------------------------------------
  // Fills the table from "highscore.qve", or from the game's default table
  // (then copied into the save folder).
  void LoadHighScores();
  // Writes the whole high-score document from the table; the caller closes
  // the file.
  void WriteHighScores(std::FILE* file);
  // Adds the finished game to the table and rewrites the file.
  void SaveHighScores();

  // ---- options --------------------------------------------------------------
  // Reads "options.qvo"; a missing file keeps the start values.
  void LoadOptions();
  // Writes "options.qvo"; a file that cannot be opened is skipped.
  void SaveOptions();
  // Fills an options dialog's controls from the options.
  void ShowOptionsDialog(Dialog* dialog);
  // Takes the options from the dialog's controls, applies and saves them.
  void ReadOptionsDialog(Dialog* dialog);
  // Pass the stored volume to the mixer.
  void ApplyMusicVolume();
  void ApplySoundVolume();
  // Pass a volume (0 to 100) to the mixer without storing it.
  void SetMusicVolume(int volume);
  void SetSoundVolume(int volume);
  // Stores the full-screen option and saves the options.
  void SetFullScreenOption(bool on);
  // 0 none, 1 on, 2 off.
  void SetPendingAcceleration(int request) { pendingAcceleration_ = request; }
  int GetPendingAcceleration() const { return pendingAcceleration_; }

  // ---- intro ----------------------------------------------------------------
  // Loads "gamestart.xui" from the executable's folder and finds its logos
  // and version label.
  void LoadGameStart();
  // Begins the logo chain with a fade to black.
  void StartIntro();
  // Steps of the logo chain, run by the pending actions.
  void ShowLogo1();
  void EndLogo1();
  void ShowLogo2();
  void EndLogo2();
  // Writes the version into logo 0 and fades it in.
  void ShowVersion();
  void EndLogo0();
  void ShowLogo3();
  void EndLogo3();
  // Hides the logos, enters the main menu and deletes the start-up document.
  void EndIntro();
  // A press during the last logo's wait ends the wait.
  void SkipIntroWait();

 private:
  void TransitionFrame(Texture* screen, float seconds, FramePaint* painted);
  // One step of the eye-spy arrow's swing.
  void BobArrow();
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

  // Loaded documents (owned) and the scene's lists, which stand in the
  // eye-spy area in place of the bound placeholders while a scene is loaded.
  Node* matchBoardDocument_ = nullptr;
  Node* puzzleDocument_ = nullptr;
  Node* sceneDocument_ = nullptr;
  EyeSpyObjects* sceneObjects_ = nullptr;
  EyeSpyPlaylist* scenePlaylist_ = nullptr;
  Node* profileDocument_ = nullptr;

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
  // Copies of the profile's flags.
  bool firstTimeEyeSpy_ = false;
  bool gameReplayed_ = false;
  // The side panel's label templates were stored once this run.
  bool labelTemplatesStored_ = false;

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
  int pendingAcceleration_ = 0;
  // Controls of the options dialog in use (not owned).
  CheckBox* fullScreenBox_ = nullptr;
  CheckBox* accelerationBox_ = nullptr;
  Slider* musicSlider_ = nullptr;
  Slider* soundSlider_ = nullptr;

  // Players.
  DynArray<PlayerOnList*> players_;

  // ---- private additions, one place per concern ----
  // Flow, dialogs, music and pointer:
  friend class FlowTestAccess;
  // The root of a screen mode; null for mode 0 or a missing screen.
  Node* ModeRoot(int mode) const;
  // The enter handlers' fade from black after 0.9 s, with a follow-up
  // command for the screen fader when withCommand is set.
  void FadeInStep(bool withCommand, int command);
  // The entry of one pending action code.
  void RunPendingAction(int code);
  // Pending action 51: the time-up dialog was closed.
  void OnTimeUpClosed();
  // The unlimited mode is open to the profile.
  bool IsUnlimitedUnlocked() const;
  // The side panel's unlimited-mode labels 7 and 8 from the profile.
  void ShowUnlockLabels();
  // Leaving a scene: the area collects its finds and the profile keeps
  // the scene's unfound items.
  void StoreSceneItems();
  // A mode change's save: the profile and the unlimited-mode scene counts.
  void SaveProgress();
  // Saves asked for by mode changes since start-up.
  int saveRequests_ = 0;
  // After the time ran out: the level's scenes and found records are
  // forgotten.
  void RestartLevelAfterTimeUp();
  // Marks the top-most map scene button at a point in the map's
  // coordinates as hovered and every other one not.
  void HoverSceneButtonAt(Point inMap);

  // Commands:
 public:
  // Stands in for the operations of the game's other parts that the
  // commands call (for tests). Each call is offered as one line of text,
  // such as "ShowDialog 3 0 done" or "LoadSceneByName cafe"; when Take
  // answers true the game does not run the call itself, and a question
  // answers what Take wrote into answer (false unless written).
  class CommandProbe {
   public:
    virtual ~CommandProbe() {}
    virtual bool Take(const std::string& call, bool* answer) = 0;
  };
  // Not owned; null (the default) runs every call.
  void SetCommandProbe(CommandProbe* probe) { commandProbe_ = probe; }
  // The state the commands read and write, for tests.
  struct CommandState {
    int mode = 0;
    int pendingAction = 0;
    PlayerProfile* profile = nullptr;
    bool nameDialogFromList = true;
    bool firstMapVisit = true;
    bool gameCompleted = false;
    bool unlimitedFinished = false;
    bool finaleStage = false;
    bool sidePanelOpen = false;
    bool sceneCompletePending = false;
    bool sceneCompleteAllowed = true;
    bool clockHeld = false;
    bool arrowBobbing = false;
    bool matchGameNext = false;
  };
  CommandState GetCommandState() const;
  void SetCommandState(const CommandState& state);
  // The game buttons' calls into the game, offered to the probe first
  // (Pause, Resume, the briefing's close, the two volumes).
  void OnPauseClicked();
  void OnUnpauseClicked();
  void OnBriefingClicked();
  void OnVolumeMoved(bool music, int volume);

 private:
  // True when the probe took the call (printf-style text); false without
  // a probe.
  bool OfferedToProbe(bool* answer, const char* format, ...);
  // Show or hide environment dialog n (-1: the leave-scene dialog), with
  // the pending actions as callback when done is set.
  void ShowCommandDialog(int n, int flags, bool done);
  void HideCommandDialog(int n, int flags, bool done);
  // Fade of the whole screen, with the pending actions as callback.
  void CommandFade(float startAlpha, float targetAlpha);
  // Sends the command through the screen fader (fade to black, then the
  // confirmed command); nothing without a fader.
  void ConfirmCommand(int id);
  // Sets the fader's command to 0 when there is a fader.
  void ClearFaderCommand();
  // The screen mode switch, offered to the probe.
  void CommandSetMode(int mode);
  // Button states and caption alpha of dialog 2's overlay; its hint
  // children 5 and 10 hidden.
  void CommandResetPlayers(int state, float alpha, bool hideHints);
  // Shows (on) or hides overlay child index of dialog n.
  void ShowCommandOverlayChild(int n, int index, bool on);
  // Flags set (on) or cleared on a node, repainted when it is a control.
  static void SetCommandFlags(Node* node, uint32_t mask, bool on);
  // The groups of the dispatcher.
  bool OnPlayerCommand(int id);
  bool OnPageCommand(int id);
  bool OnMenuCommand(int id);
  bool OnHelpCommand(int id);
  bool OnPlayCommand(int id);
  bool OnLevelCommand(int id);
  void CommandAcceptName();
  // Side-panel steps, each skipped without the side panel.
  void CommandPanelButton(int index, bool shown);
  void CommandPanelEnable(int index, bool enabled);
  void CommandPanelLabel(int index, bool shown);
  void CommandPanelText(int index);
  CommandProbe* commandProbe_ = nullptr;

  // Eye-spy scenes:
 public:
  // "scene_" + name + ".qvl", the document of a scene.
  static std::string SceneDocumentName(const std::string& name);

 private:

  // Score, clock, side panel and pause:
  // Set while a pause with the overlay holds the clock it found running.
  bool pauseStoppedClock_ = false;
  // The HUD tests set the profile, level set and mode the later screens set.
  friend class HudGameProbe;

  // Match game and jigsaw:
  // The bound board's own tile textures, put back when a loaded board is
  // taken away, and the loaded board's copies (null where it has none).
  Texture* boardOwnTextures_[3] = {nullptr, nullptr, nullptr};
  Texture* boardLoadedTextures_[3] = {nullptr, nullptr, nullptr};
  // What was taken out of the loaded puzzle and is not a piece; owned, freed
  // by UnloadPuzzle after the pieces and before the document.
  DynArray<Node*> puzzleLeftovers_;
  void RestoreBoardTextures();

 public:
  // The level and profile the level's match board is read from; set by the
  // level and profile loading (tests set them directly). Not owned.
  void SetBoardSources(Level* level, PlayerProfile* profile) {
    currentLevel_ = level;
    profile_ = profile;
  }

 private:

  // Levels, map, final level and menu:
  // The level-set document loaded last (owned), whatever depth its levels
  // element has.
  Node* levelsDocument_ = nullptr;
  // Reads and sets the level state from the level tests.
  friend class LevelsTestAccess;

  // Text entry, lists and high scores:
 public:
  // Rewrites save folder + "highscore.qve" from the table through the safe
  // save (the old file stays when any step fails); the one writer of the
  // file. False when nothing was written.
  bool SaveHighScoreFile();
  // The bytes of the high-score file for the table as it is now.
  std::string HighScoreText();
  // Save folder + "highscore.qve".
  std::string HighScoreFilePath() const;
  HScoreTable* GetHighScoreTable() const { return highScoreTable_; }
 private:

  // Players, profile and options:
 public:
  // The profile file name of a player: the name with '/', '\\', ':', '~',
  // control bytes and 0x7F written as '~' and two upper-case hex digits,
  // and the first letter of an exact "players" or "highscore" so written;
  // then ".qve". Every other name maps to itself plus ".qve".
  static std::string ProfileFileName(const std::string& userName);
  // A text for a save file's attribute value: '&', '<', '>', '"', tab,
  // line feed and carriage return as character references.
  static std::string EscapedAttribute(const std::string& text);
  // Writes "options.qvo"; true when it was written.
  bool WriteOptionsFile();
  PlayerProfile* GetCurrentProfile() const { return profile_; }
  int GetPlayerCount() const { return players_.GetCount(); }
  // Null outside 0 to count - 1.
  PlayerOnList* GetPlayer(int index) const;
  int GetMusicVolume() const { return musicVolume_; }
  int GetSoundVolume() const { return soundVolume_; }
  bool GetAutoHints() const { return autoHints_; }
  bool GetHardwareAcceleration() const { return hardwareAcceleration_; }
  // Flags the loaded profile sets.
  bool GetUnlimitedFinishedFlag() const { return unlimitedFinished_; }
  bool GetGameCompletedFlag() const { return gameCompleted_; }

 private:
  // The save folder (the executable's folder when it is empty) + name.
  std::string SavePath(const std::string& name) const;
  static bool FileExists(const std::string& path);
  // Renames a file that exists but could not be read to path + ".bad".
  static void KeepDamagedFile(const std::string& path);
  // The options dialog's two check boxes and two sliders; takeSliders
  // gives the volume sliders the game.
  void FindOptionControls(Dialog* dialog, bool takeSliders);
  // Takes the first player profile child out of the map; one that is not
  // the current profile is deleted.
  void RemoveShownProfile();
  // Clears the links of the bound elements to the profile.
  void UnlinkProfile(PlayerProfile* profile);

  // Intro:
  friend class IntroTestAccess;
  friend class DemoGameAccess;

 public:
  // The version the intro writes into the first logo.
  void SetVersionParts(const VersionParts& parts) { versionParts_ = parts; }
  // 1 when the program must end with a failure (its environment is missing).
  int GetExitStatus() const { return exitStatus_; }

 private:
  void CentreLogo(Image* logo);
  void FadeLogoIn(Image* logo);
  VersionParts versionParts_ = ProgramVersion();
  int exitStatus_ = 0;

  // Frames rendered, for the log line.
  int renderCount_ = 0;
};
