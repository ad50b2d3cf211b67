// The player profile file: writing, reading and applying it, releasing the
// current profile, and the reset for a new game.
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <locale.h>

#include "framework/controls/Image.h"
#include "framework/controls/Label.h"
#include "framework/core/Container.h"
#include "framework/core/TypeFinder.h"
#include "game/app/ExecutableFolder.h"
#include "game/app/Game.h"
#include "game/app/SafeFile.h"
#include "game/elements/Clock.h"
#include "game/elements/EyeSpyArea.h"
#include "game/elements/GameNumbers.h"
#include "game/elements/Level.h"
#include "game/elements/MainMenu.h"
#include "game/elements/Map.h"
#include "game/elements/Pda.h"
#include "game/elements/PlayerProfile.h"
#include "game/elements/Score.h"
#include "game/elements/WinContainer.h"

namespace {

// Written ahead of the profile element, whose font attribute names fnt_dialogdata01. The texture
// line stands first because the font line refers to it by id.
const char kFontLines[] =
    "<texture id=\"fnt_dialogdata01_tex\" uri=\"fnt_dialogdata01.png\"/>\n"
    "<font id=\"fnt_dialogdata01\" tex=\"fnt_dialogdata01_tex\" spacing=\"0.92\"/>\n";

// Joins the names with commas and puts none at either end: "a" and "b" give "a,b", an empty list
// gives an empty text.
std::string Joined(const PlayerProfile::TextList& names) {
  std::string text;
  for (int32_t i = 0; i < names.GetCount(); ++i) {
    if (i > 0) text += ',';
    text += names[i];
  }
  return text;
}

const char* TrueFalse(bool on) { return on ? "true" : "false"; }

// A level-mode scene whose container id would be one the file gives
// another container (a hand-edited file may name any scene) is not
// written: read back, it would take that container's labels.
bool IsStorableScene(const std::string& name, bool unlimited) {
  // Unlimited scenes get the prefix unlimited_ on their container id, so their names cannot meet
  // the two fixed ids.
  if (unlimited) return true;
  // The 10 is the length of "unlimited_". A level scene with that prefix would share an id with an
  // unlimited scene's container.
  return name != "bestscore" && name != "besttime" && name.compare(0, 10, "unlimited_") != 0;
}

// Both the scene lists in the profile element and the containers after it are built from this
// filter, so they name the same scenes. Change the rule in IsStorableScene, not in one of the
// callers.
PlayerProfile::TextList StorableScenes(const PlayerProfile* profile, bool unlimited) {
  PlayerProfile::TextList names = profile->GetSceneNames(unlimited);
  PlayerProfile::TextList kept;
  for (int32_t i = 0; i < names.GetCount(); ++i)
    if (IsStorableScene(names[i], unlimited)) kept.Append(names[i]);
  return kept;
}

// Numbers go to the file with a '.' whatever locale the process runs in.
class CNumbers {
 public:
  // uselocale switches the calling thread alone; other threads keep their locale. If newlocale
  // fails, c_ stays null and the numbers follow whatever locale is in force.
  CNumbers() : c_(newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(0))) {
    if (c_) old_ = uselocale(c_);
  }
  ~CNumbers() {
    if (!c_) return;
    // The old locale goes back first, because a locale still in use by a thread must not be freed.
    uselocale(old_);
    freelocale(c_);
  }
  // A copy would restore and free the same locale a second time.
  CNumbers(const CNumbers&) = delete;
  CNumbers& operator=(const CNumbers&) = delete;

 private:
  locale_t c_;
  locale_t old_ = static_cast<locale_t>(0);
};

}  // namespace

// Writes what the writer puts into a memory stream as the new version of
// the file at path; the old file stays unless every step succeeded. An
// empty text is not written. True when the file was replaced.
static bool SaveTextThroughWriter(const std::string& path, const std::function<void(std::FILE*)>& writer) {
  char* text = nullptr;
  size_t size = 0;
  std::FILE* memory = open_memstream(&text, &size);
  if (!memory) return false;
  writer(memory);
  // The buffer address and size are only dependable once the stream is flushed or closed, so
  // fclose has to be evaluated before text and size are looked at.
  bool ok = std::fclose(memory) == 0 && text && size > 0;
  if (ok) {
    SafeFile file;
    // The chain stops at the first failure, so Commit is not reached after a failed Open or a
    // failed Write.
    ok = file.Open(path.c_str()) && file.Write(text, size) && file.Commit();
  }
  // The stream's buffer belongs to the caller after fclose and comes from malloc. free also
  // accepts the null left when no buffer was made.
  std::free(text);
  return ok;
}

// Makes a text fit for an attribute in double quotes; a single quote may therefore stay as it is.
// The input is walked once, so the '&' of a reference just added is not escaped again: a<"b"
// becomes a&lt;&quot;b&quot;.
std::string Game::EscapedAttribute(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      // The reader turns these into blanks unless they are references.
      case '\t': out += "&#9;"; break;
      case '\n': out += "&#10;"; break;
      case '\r': out += "&#13;"; break;
      default: out += c; break;
    }
  }
  return out;
}

// Turns a player name into a file name by writing unsuitable bytes as '~' and two hex digits:
// "A/B" gives "A~2FB.qve". The '~' itself is mapped too, so two different names cannot end in the
// same text.
std::string Game::ProfileFileName(const std::string& userName) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string name;
  // Four more characters for the ".qve" added at the end.
  name.reserve(userName.size() + 4);
  // The other save files of the folder are never a player's file.
  bool reserved = userName == "players" || userName == "highscore";
  for (size_t i = 0; i < userName.size(); ++i) {
    // Through unsigned char, bytes from 0x80 up are not taken for control characters and give
    // valid kHex indexes. They pass unchanged, so UTF-8 names survive.
    unsigned char c = static_cast<unsigned char>(userName[i]);
    // For a reserved name, mapping the first letter is enough to keep it apart: "players" becomes
    // "~70layers.qve".
    bool mapped = c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == ':' || c == '~' ||
                  (reserved && i == 0);
    if (mapped) {
      name += '~';
      name += kHex[c >> 4];
      name += kHex[c & 15];
    } else {
      name += static_cast<char>(c);
    }
  }
  return name + ".qve";
}

std::string Game::SavePath(const std::string& name) const {
  // Folder and name are joined as they are, so the folder text has to end with its separator.
  return (saveFolder_.empty() ? ExecutableFolder() : saveFolder_) + name;
}

// Writes the profile and then the high scores. The result speaks for the profile file only; a
// failed high score file does not change it. Without a profile neither file is written.
bool Game::SaveAll() {
  if (!profile_) return false;
  // Has to live until both files are written, since the "%f" values take their decimal sign from
  // the thread's locale.
  CNumbers numbers;
  bool wrote = SaveTextThroughWriter(SavePath(ProfileFileName(profile_->GetUserName())),
                                     [this](std::FILE* file) {
                                       std::fputs("<xui>\n", file);
                                       std::fputs(kFontLines, file);
                                       // Must run before WriteProfileContainers: it first brings
                                       // the profile up to date with the running game, and it
                                       // writes the two best-value containers that come ahead of
                                       // the unnamed one.
                                       WriteProfileElement(file);
                                       WriteProfileContainers(file);
                                       std::fputs("</xui>\n", file);
                                     });
  SaveTextThroughWriter(SavePath("highscore.qve"),
                        [this](std::FILE* file) { WriteHighScores(file); });
  return wrote;
}

// Does more than write: the running scene, score, time and object count are copied into the
// profile first, so saving changes the profile in memory as well.
void Game::WriteProfileElement(std::FILE* file) {
  if (!profile_ || !file) return;
  PlayerProfile* p = profile_;
  bool unlimited = IsUnlimitedMode();
  // Has to precede the scene lists below, which are read back from the profile. While a new player
  // is being set up, the items of the scene in the area are not stored.
  if (!newPlayerInProgress_ && eyeSpyArea_) {
    p->SetSceneItems(eyeSpyArea_->GetSceneName(), eyeSpyArea_->GetUnfoundItemNames(), unlimited);
  }
  std::string unlimitedScenes = EscapedAttribute(Joined(StorableScenes(p, true)));
  std::string levelScenes = EscapedAttribute(Joined(StorableScenes(p, false)));
  // In the main menu the scores and times already in the profile are kept; elsewhere the side
  // panel's values replace those of the mode being played.
  if (mode_ != kModeMainMenu && sidePanel_) {
    if (Score* score = sidePanel_->GetScore()) {
      if (unlimited) {
        p->SetUnlimitedScore(score->GetTotal());
      } else {
        p->SetLevelScore(score->GetTotal());
      }
    }
    if (Clock* clock = sidePanel_->GetClock()) {
      if (unlimited) {
        p->SetUnlimitedTime(clock->GetElapsed());
      } else {
        p->SetLevelTime(clock->GetElapsed());
      }
    }
  }
  // The shared counter goes to the current mode's own counter; that of the other mode keeps its
  // value.
  if (unlimited) {
    p->SetPickedObjectsUnlimited(p->GetPickedObjects());
  } else {
    p->SetPickedObjectsLevels(p->GetPickedObjects());
  }

  // The escaped name is a temporary that lives until the end of the whole call, so its c_str()
  // remains valid while fprintf reads it.
  std::fprintf(file,
               "<qvx:playerprofile x=\"%d\" y=\"%d\" w=\"%d\" h=\"%d\" clues=\"%d\" level=\"%d\" "
               "score=\"%d\" username=\"%s\" ",
               550, 26, 250, 150, p->GetClues(), p->GetLevel(), p->GetScore(),
               EscapedAttribute(p->GetUserName()).c_str());
  std::fprintf(file, " levelscore=\"%d\" time=\"%f\"  leveltime=\"%f\" ", p->GetLevelScore(),
               static_cast<double>(p->GetTime()), static_cast<double>(p->GetLevelTime()));
  std::fputs(" font=\"fnt_dialogdata01\" string1=\"@ID_PLAYER_DT\" string2=\"@ID_PLAYER_CLUES\" "
             "string3=\"@ID_PLAYER_SCORE\" string4=\"@ID_PLAYER_BEST\" "
             "string5=\"@ID_PLAYER_DTRANK\" string6=\"@ID_PLAYER_TICKETRECOVERED\" "
             "string7=\"@ID_PLAYER_BESTTIME\"",
             file);
  std::fprintf(file, " keys=\"%d\" rank=\"%d\" levelslist=\"%d\"", p->GetKeys(), p->GetRank(),
               p->GetLevelsList());
  std::fprintf(file,
               " scenes=\"%s\" pickedobjects=\"%d\" pickedobjectslevels=\"%d\" "
               "pickedobjectsunlimited=\"%d\" ",
               levelScenes.c_str(), p->GetPickedObjects(), p->GetPickedObjectsLevels(),
               p->GetPickedObjectsUnlimited());
  // The values of bestscore and besttime are not numbers but the ids of the two containers
  // WriteBestScores adds after this element.
  std::fprintf(file,
               " bestscore=\"bestscore\" besttime=\"besttime\" objkeyhint=\"%d\" "
               "countallobjects=\"%d\" keysperlevel=\"%d\" besttotalscore=\"%d\"",
               p->GetObjKeyHint(), p->GetCountAllObjects(), p->GetKeysPerLevel(),
               p->GetBestTotalScore());
  std::fprintf(file, " unlimitedscore=\"%d\" unlimitedtime=\"%f\" unlimitedscenes=\"%s\" ",
               p->GetUnlimitedScore(), static_cast<double>(p->GetUnlimitedTime()),
               unlimitedScenes.c_str());
  // In level mode the stored text is written back unchanged. In unlimited mode the counts come
  // fresh from the level, as a list such as "3,0,5" with 21 entries; with no current level the
  // attribute is left out.
  if (!unlimited) {
    std::fprintf(file, " setsinscene=\"%s\"", EscapedAttribute(p->GetSetsInScene()).c_str());
  } else if (currentLevel_) {
    std::fputs(" setsinscene=\"", file);
    for (int32_t i = 0; i < 21; ++i)
      std::fprintf(file, i == 0 ? "%d" : ",%d", currentLevel_->GetSetsLeft(i));
    std::fputc('"', file);
  }
  std::fprintf(file, " keyspicked=\"%s\" ", EscapedAttribute(Joined(p->GetPickedKeys())).c_str());
  const struct {
    const char* name;
    bool on;
  } flags[] = {
      {"firsttimemap", p->IsFirstTimeMap()},
      {"firsttimeeyespy", p->IsFirstTimeEyeSpy()},
      {"isgamereplayed", p->IsGameReplayed()},
      {"isbonussceneunlocked", p->IsBonusSceneUnlocked()},
      {"ispuzzlecompleted", p->IsPuzzleCompleted()},
      {"isunlimitedstarted", p->IsUnlimitedStarted()},
      {"shownmissedpenalty", p->GetShownMissedPenalty()},
      {"asktoleave", p->GetAskToLeave()},
      {"seenhint", p->GetSeenHint()},
  };
  for (const auto& flag : flags) std::fprintf(file, " %s=\"%s\"", flag.name, TrueFalse(flag.on));
  static const char* const kGenders[] = {"generic", "male", "female"};
  int32_t gender = p->GetGender();
  // The range check also guards the array index. A gender outside 0 to 2 leaves the attribute out.
  if (gender >= 0 && gender <= 2) std::fprintf(file, " gender=\"%s\"", kGenders[gender]);
  std::fputs("/>\n", file);
  WriteBestScores(file);
}

// Writes one label for each entry, in index order. The labels carry no index, so their position
// alone tells which entry a value belongs to.
void Game::WriteBestScores(std::FILE* file) {
  if (!profile_ || !file) return;
  std::fputs("<qvx:container id=\"bestscore\">\n", file);
  for (int32_t i = 0; i < PlayerProfile::kBestScoreCount; ++i)
    std::fprintf(file, "<label caption=\"%d\"/>\n", profile_->GetBestScore(i));
  std::fputs("</qvx:container>\n", file);
  std::fputs("<qvx:container id=\"besttime\">\n", file);
  for (int32_t i = 0; i < PlayerProfile::kBestTimeCount; ++i)
    std::fprintf(file, "<label caption=\"%f\"/>\n", static_cast<double>(profile_->GetBestTime(i)));
  std::fputs("</qvx:container>\n", file);
}

// Writes the found records, then one container per stored scene with its item names. The records
// container comes out even without a profile, the scene containers do not.
void Game::WriteProfileContainers(std::FILE* file) {
  if (!file) return;
  // The unnamed container is written even when empty: the reader finds it
  // as the third container.
  std::fputs("<qvx:container>\n", file);
  if (eyeSpyArea_) {
    DynArray<Label> records = eyeSpyArea_->GetFoundRecords();
    for (int32_t i = 0; i < records.GetCount(); ++i) {
      const Rect& at = records[i].GetStoredBounds();
      std::fprintf(file, "<label caption=\"%s\" x=\"%d\" y=\"%d\"/>\n",
                   EscapedAttribute(records[i].GetCaption()).c_str(), at.x, at.y);
    }
  }
  std::fputs("</qvx:container>\n", file);
  if (!profile_) return;
  // The first pass writes level scenes under their plain names, the second unlimited ones under
  // the prefix. A scene "attic" stored in both modes gives the ids "attic" and "unlimited_attic".
  for (int pass = 0; pass < 2; ++pass) {
    bool unlimited = pass == 1;
    PlayerProfile::TextList scenes = StorableScenes(profile_, unlimited);
    for (int32_t i = 0; i < scenes.GetCount(); ++i) {
      std::fprintf(file, unlimited ? "<qvx:container id=\"unlimited_%s\">\n" : "<qvx:container id=\"%s\">\n",
                   EscapedAttribute(scenes[i]).c_str());
      PlayerProfile::TextList items = profile_->GetSceneItems(scenes[i], unlimited);
      for (int32_t j = 0; j < items.GetCount(); ++j)
        std::fprintf(file, "<label caption=\"%s\"/>\n", EscapedAttribute(items[j]).c_str());
      std::fputs("</qvx:container>\n", file);
    }
  }
}

// Takes the first profile element out of the map's children and stops there. The return right
// after the removal also means the loop does not go on over a changed list.
void Game::RemoveShownProfile() {
  if (!map_) return;
  for (int32_t i = 0; i < map_->GetChildCount(); ++i) {
    Control* child = map_->GetChild(i);
    if (child && child->IsA(kTypePlayerProfile)) {
      // Not the current profile (that one was released): nobody else owns it.
      map_->RemoveChild(child);
      if (child != profile_) delete child;
      return;
    }
  }
}

// Each holder is cleared only if it points at this very profile, so a link to another one
// survives. Has to run before the profile is deleted, or the holders would keep a dangling
// pointer.
void Game::UnlinkProfile(PlayerProfile* profile) {
  if (!profile) return;
  if (map_ && map_->GetProfile() == profile) map_->SetProfile(nullptr);
  if (sidePanel_ && sidePanel_->GetProfile() == profile) sidePanel_->SetProfile(nullptr);
  if (eyeSpyArea_ && eyeSpyArea_->GetProfile() == profile) eyeSpyArea_->SetProfile(nullptr);
  if (winContainer_ && winContainer_->GetProfile() == profile) winContainer_->SetProfile(nullptr);
}

void Game::ReleaseProfile() {
  PlayerProfile* profile = profile_;
  // Cleared before the teardown, so code reached from it finds no current profile instead of one
  // half taken apart.
  profile_ = nullptr;
  if (profile) {
    UnlinkProfile(profile);
    // Shown on the map, the element belongs to the map's child list, no
    // longer to its document: take it out of whichever holds it and delete
    // it here, so neither deletes it twice.
    profile->DetachFromParent();
    delete profile;
  }
  // Deleted last: the profile was created as part of this document and must be detached from it
  // first. Deleting a null document does nothing.
  delete profileDocument_;
  profileDocument_ = nullptr;
}

// Replaces the current profile by the one in the file and spreads it to the elements that show it.
// The old profile is released before the new file is read, so a file that fails to load leaves the
// game without a profile.
void Game::LoadProfile(const std::string& fileName) {
  std::string path = SavePath(fileName);
  ReleaseProfile();
  Node* document = LoadXui(path);
  if (!document) return;
  // Kept as long as the profile is: LoadFoundRecords reads from it below, and without a map the
  // profile stays inside it.
  profileDocument_ = document;
  TypeFinder finder;
  Node* found = finder.FindFirst(document, kTypePlayerProfile);
  if (!found) return;
  profile_ = static_cast<PlayerProfile*>(found);
  profile_->SetOwner(this);
  if (!map_) return;

  RemoveShownProfile();
  if (sidePanel_) {
    sidePanel_->SetProfile(profile_);
    // Done a single time per game object, ahead of the first RefreshTexts call here.
    if (!labelTemplatesStored_) {
      sidePanel_->StoreLabelTemplates();
      labelTemplatesStored_ = true;
    }
    sidePanel_->RefreshTexts(Pda::kAllLabels, false);
    sidePanel_->AddKey(true, false);
  }
  map_->AddChild(profile_);
  map_->SetProfile(profile_);
  if (eyeSpyArea_) eyeSpyArea_->SetProfile(profile_);
  map_->SetPlayerFont(profile_->GetFont());
  map_->SetMissionPlayerName(profile_->GetUserName());

  // The game keeps its own copies of these profile values, so they are taken anew with each
  // profile; otherwise the former player's would stay in force.
  sceneCompletePending_ = false;
  rememberedLevel_ = profile_->GetLevel();
  firstTimeEyeSpy_ = profile_->IsFirstTimeEyeSpy();
  firstMapVisit_ = profile_->IsFirstTimeMap();
  gameReplayed_ = profile_->IsGameReplayed();

  LoadFoundRecords();
  if (winContainer_) {
    winContainer_->SetProfile(profile_);
    winContainer_->SetMap(map_);
  }
  if (mainMenu_) {
    int32_t gender = profile_->GetGender();
    if (gender >= 0 && gender <= 2) mainMenu_->ShowPlayerIcon(gender);
    mainMenu_->ShowImage(3, true);
    mainMenu_->SetPlayerName(profile_->GetUserName());
    UpdateMainMenuFaders();
    // Open for a replayed game or once the full number of keys is held. Button 1 takes the place
    // of button 0 and image 4 then, so exactly one of the two buttons is asked to show.
    bool open = profile_->IsGameReplayed() || profile_->GetKeys() == PlayerProfile::kMaxKeys;
    mainMenu_->ShowImage(4, !open);
    mainMenu_->ShowButton(1, open);
    mainMenu_->ShowButton(0, !open);
    mainMenu_->Invalidate();
  }
  // Both flags together are the state ResetProfileForNewGame leaves behind in level mode, so a
  // game finished and saved by ShowFinaleResults is recognised when loaded again.
  gameCompleted_ = profile_->IsGameReplayed() && profile_->IsFirstTimeMap();
  finaleStage_ = false;
  unlimitedFinished_ = false;
  if (profile_->IsUnlimitedStarted()) {
    // Finished when no scene has a set left.
    const std::string& sets = profile_->GetSetsInScene();
    int64_t sum = 0;
    size_t start = 0;
    // Stops at the first positive sum, as one set left already settles it: "0,0,3,1" ends at the
    // 3, while "0,0,0" runs through and sums to 0.
    while (start < sets.size() && sum <= 0) {
      size_t end = sets.find(',', start);
      if (end == std::string::npos) end = sets.size();
      // Empty fields between two commas are passed over.
      if (end > start) sum += ParseInteger(sets.substr(start, end - start).c_str());
      start = end + 1;
    }
    if (sum == 0) unlimitedFinished_ = true;
  }
}

void Game::LoadFoundRecords() {
  if (!profileDocument_) return;
  TypeFinder finder;
  // The index counts from 0: bestscore is 0, besttime 1 and the unnamed container 2. Another
  // container written ahead of it would shift this.
  Node* node = finder.FindNth(profileDocument_, kTypeContainer, 2);
  DynArray<Label> records;
  if (node) {
    Container* container = static_cast<Container*>(node);
    for (int32_t i = 0; i < container->GetChildCount(); ++i) {
      Control* child = container->GetChild(i);
      if (!child || !child->IsA(kTypeLabel)) continue;
      const Rect& at = child->GetStoredBounds();
      // Caption and bounds are copied into a new label, so the record does not refer to the
      // document's own label.
      Label record;
      record.SetCaption(static_cast<Label*>(child)->GetCaption());
      record.SetBounds(at.x, at.y, at.width, at.height, false);
      records.Append(record);
    }
  }
  // Runs even if no container was found; the empty list then replaces the records of the player
  // before.
  if (eyeSpyArea_) {
    eyeSpyArea_->ClearFoundRecords();
    eyeSpyArea_->SetFoundRecords(records);
  }
}

// Sets the profile back for the mode being played. The values up to the mode check are shared by
// both modes; after it, unlimited mode clears its own data and leaves the level game's keys, flags
// and scenes alone.
void Game::ResetProfileForNewGame() {
  if (!profile_) return;
  PlayerProfile* p = profile_;
  p->SetLevel(1);
  p->SetClues(1);
  p->SetScore(0);
  p->SetLevelScore(0);
  p->SetTime(0.0f);
  p->SetLevelTime(0.0f);
  p->SetPickedObjects(0);
  if (unlimitedMode_) {
    p->SetPickedObjectsUnlimited(0);
    p->SetUnlimitedStarted(false);
    p->ClearScenes(true);
    if (eyeSpyArea_) {
      eyeSpyArea_->RemoveFoundRecordsOfMode(true);
      // With the name gone, the next save does not file the unfound items under the old scene
      // again.
      eyeSpyArea_->SetSceneName(std::string());
    }
    return;
  }
  p->SetPickedObjectsLevels(0);
  p->SetFirstTimeMap(true);
  p->SetFirstTimeEyeSpy(true);
  // A level-mode reset marks the profile as replayed, which LoadProfile takes as reason enough to
  // show button 1.
  p->SetGameReplayed(true);
  p->SetPuzzleCompleted(false);
  firstTimeEyeSpy_ = p->IsFirstTimeEyeSpy();
  firstMapVisit_ = p->IsFirstTimeMap();
  gameReplayed_ = p->IsGameReplayed();
  p->ClearPickedKeys();
  p->SetKeys(0);
  if (eyeSpyArea_) {
    eyeSpyArea_->RemoveFoundRecordsOfMode(false);
    eyeSpyArea_->SetSceneName(std::string());
  }
  // Switches between the lists 0 and 1 for the next game; a value other than 0 goes to 0.
  p->SetLevelsList(p->GetLevelsList() == 0 ? 1 : 0);
  finaleStage_ = false;
  p->ClearScenes(false);
}
