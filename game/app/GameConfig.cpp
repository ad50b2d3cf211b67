// Configuration file, distributor link and save folder of the game object.
#include "game/app/ConfigFile.h"
#include "game/app/ExecutableFolder.h"
#include "game/app/Game.h"
#include "game/app/SaveFolder.h"

void Game::MakeSaveFolder() {
  saveFolder_ = SaveFolder::MakeGameFolder();
  // Without a data folder the saves stay in one place for the whole run,
  // whatever folder later document loads enter.
  if (saveFolder_.empty()) saveFolder_ = SaveFolder::CurrentFolder();
}

void Game::ReadConfigTxt() { ReadConfigFile(ExecutableFolder() + "config.txt"); }

void Game::ReadConfigFile(const std::string& path) {
  ConfigFile config;
  if (!config.Read(path.c_str())) return;
  distributorLink_ = config.link;
  if (!config.distributorName.empty() && !saveFolder_.empty()) {
    std::string folder = SaveFolder::MakeSubfolder(saveFolder_, config.distributorName);
    // A name that is no plain folder name, or a folder that cannot be
    // made, leaves the saves where they are.
    if (!folder.empty()) saveFolder_ = folder;
  }
  fullScreenOption_ = config.fullScreen;
  pendingDisplayMode_ = config.fullScreen ? 1 : 2;
}

void Game::OpenLink() {
  if (!HasLink()) return;
  linkOpener_.Open(distributorLink_);
}
