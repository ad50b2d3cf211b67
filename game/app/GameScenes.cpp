// Loading and unloading of the hidden-object scenes, and the objects
// collected when a scene is left.
#include <cstdio>
#include <cstdlib>

#include "framework/core/Log.h"
#include "framework/xui/StdTagHandler.h"
#include "framework/xui/StringTable.h"
#include "framework/xui/XmlReader.h"
#include "framework/xui/XuiLoader.h"
#include "game/app/Game.h"
#include "game/app/GameFinders.h"
#include "game/app/GameNames.h"
#include "game/elements/EyeSpyArea.h"
#include "game/elements/EyeSpyObjects.h"
#include "game/elements/EyeSpyPlaylist.h"
#include "game/elements/GameElementFactory.h"
#include "game/elements/Key.h"
#include "game/elements/Level.h"
#include "game/elements/Map.h"
#include "game/elements/Pda.h"
#include "game/elements/PlayerProfile.h"
#include "game/elements/SceneButton.h"
#include "game/elements/Score.h"

namespace {

// Puts the taken element where the placeholder stands; false when the
// placeholder stands in no container.
bool ReplacePlaceholder(Control* placeholder, Control* taken) {
  // The type is checked before the cast, since a parent node need not be a container.
  Node* parent = placeholder->GetParent();
  if (!parent || !parent->IsA(kTypeContainer)) return false;
  static_cast<Container*>(parent)->ReplaceChild(placeholder, taken);
  return true;
}

// The placeholder back in the place of the scene's element, which is then
// freed (at once, or after the walk running now).
void RestorePlaceholder(Control* placeholder, Control* taken) {
  Node* parent = taken->GetParent();
  if (parent && parent->IsA(kTypeContainer)) {
    static_cast<Container*>(parent)->ReplaceChild(taken, placeholder);
  }
  // Runs even when the element stands in no container. It comes after the swap, so the container
  // no longer holds the element by then.
  taken->DeleteLater();
}

}  // namespace

std::string Game::SceneDocumentName(const std::string& name) { return "scene_" + name + ".qvl"; }

// Puts a scene's objects and playlist in the place of the two placeholders. Unloading first brings
// the placeholders back, which ReplacePlaceholder relies on. If the document does not load, the
// area still gets the scene name and the placeholder playlist.
void Game::LoadScene(const std::string& documentName, const std::string& sceneName) {
  UnloadScene();
  if (!eyeSpyArea_ || !eyeSpyObjects_ || !eyeSpyPlaylist_) return;

  // The scene's keys resolve through its own table only.
  StringTable table;
  if (!sceneName.empty()) table.Load(("scene_" + sceneName + ".txt").c_str());
  char* data = nullptr;
  long size = 0;
  Node* root = nullptr;
  if (!documentName.empty() && XmlReader::LoadFile(documentName.c_str(), &data, &size) && data &&
      size > 0) {
    XuiLoader loader;
    loader.SetStringTable(&table);
    loader.RegisterHandler(new StdTagHandler);
    loader.RegisterHandler(new GameElementFactory);
    root = loader.LoadBuffer(data, static_cast<size_t>(size));
  }
  // Covers both outcomes; with an empty document name data is still null, which free accepts.
  std::free(data);

  if (root) {
    // The root itself is not taken out: it is kept as sceneDocument_ and deleted as such when the
    // scene is unloaded.
    EyeSpyObjects* objects = root->IsA(kTypeEyeSpyObjects) ? nullptr : DetachFirst<EyeSpyObjects>(root);
    if (objects) {
      ReplacePlaceholder(eyeSpyObjects_, objects);
      sceneObjects_ = objects;
    }
    EyeSpyPlaylist* playlist =
        root->IsA(kTypeEyeSpyPlaylist) ? nullptr : DetachFirst<EyeSpyPlaylist>(root);
    if (playlist) {
      ReplacePlaceholder(eyeSpyPlaylist_, playlist);
      scenePlaylist_ = playlist;
    }
    // What remains of the tree after the two elements were detached stays alive until UnloadScene.
    sceneDocument_ = root;
  } else {
    LogFormat("Scene document %s did not load", documentName.c_str());
  }

  Key* key = FindFirst<Key>(eyeSpyArea_);
  if (key) key->SetPda(sidePanel_);
  keyPicture_ = true;
  // The key is hidden if this profile already picked it in this scene, and in unlimited mode.
  // Without a profile it stays shown.
  if (profile_ && key && (profile_->IsKeyPicked(sceneName) || unlimitedMode_)) {
    key->ClearFlag(kFlagsShown);
    keyPicture_ = false;
  }

  if (map_) {
    // The title is the caption of the first map button with the scene's name; if none matches, the
    // area's title is not touched.
    for (SceneButton* button : FindAll<SceneButton>(map_)) {
      if (button->GetName() == sceneName) {
        eyeSpyArea_->SetSceneTitle(button->GetCaption());
        break;
      }
    }
  }

  eyeSpyArea_->SetPlaylist(scenePlaylist_ ? scenePlaylist_ : eyeSpyPlaylist_);
  eyeSpyArea_->SetSceneName(sceneName);
  root_.InvalidateAll();
}

// The area gives back what it holds of the scene before the scene's
// elements go: nothing is counted, recorded or reported here.
void Game::UnloadScene() {
  if (!eyeSpyArea_ || !eyeSpyObjects_ || !eyeSpyPlaylist_) return;
  // Has to come first, while the scene's elements are still in place. The pointers are set to null
  // as each part goes, so a second call frees nothing twice.
  eyeSpyArea_->ReleaseScene();
  if (sceneObjects_) {
    RestorePlaceholder(eyeSpyObjects_, sceneObjects_);
    sceneObjects_ = nullptr;
  }
  if (scenePlaylist_) {
    RestorePlaceholder(eyeSpyPlaylist_, scenePlaylist_);
    scenePlaylist_ = nullptr;
  }
  if (sceneDocument_) {
    sceneDocument_->DeleteLater();
    sceneDocument_ = nullptr;
  }
  eyeSpyArea_->SetPlaylist(eyeSpyPlaylist_);
  root_.InvalidateAll();
}

// The running scene is unloaded before the name is looked at, so an empty or refused name leaves
// the area without a scene.
void Game::LoadSceneByName(const std::string& name) {
  UnloadScene();
  if (name.empty()) return;
  // The name becomes part of two file names, so it is checked before either is built.
  if (!IsSafeDataName(name)) {
    LogLine("Scene name refused");
    return;
  }
  LoadScene(SceneDocumentName(name), name);
}

// Books several objects at once. Level mode raises the overall count and lowers the number still
// to find; unlimited mode takes the count off the scene's sets. Unlike OnItemFound, no completion
// check follows.
void Game::OnObjectsFound(int count) {
  if (!profile_) return;
  if (!unlimitedMode_) {
    profile_->SetCountAllObjects(profile_->GetCountAllObjects() + count);
    profile_->SetPickedObjects(profile_->GetPickedObjects() - count);
    if (sidePanel_) sidePanel_->RefreshTexts(1, false);
    return;
  }
  std::string scene;
  if (eyeSpyArea_ && map_) {
    eyeSpyArea_->RefillItemList();
    scene = eyeSpyArea_->GetSceneName();
    if (currentLevel_) currentLevel_->SubtractSetsLeft(scene, count);
  }
  profile_->SetPickedObjects(profile_->GetPickedObjects() - count);
  if (sidePanel_) {
    // Sixteen bytes hold the longest 32-bit value, eleven characters with its sign, and the ending
    // zero.
    char text[16];
    std::snprintf(text, sizeof text, "%d",
                  currentLevel_ ? static_cast<int>(currentLevel_->GetSetsLeftByName(scene)) : 0);
    sidePanel_->SetLabelText(11, text, true);
    sidePanel_->RefreshTexts(10, false);
    if (sidePanel_->GetScore()) profile_->SetUnlimitedScore(sidePanel_->GetScore()->GetTotal());
  }
}
