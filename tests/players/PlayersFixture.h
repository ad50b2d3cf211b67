// A game bound to a small environment holding what the players, profile
// and options code reaches: the name dialog (1) with its edit box and
// radio button, the players dialog (2) with its list box, the options
// dialog (13), a map, an eye-spy area and a backdrop frame. The save
// folder lies in a fresh temporary folder.
#pragma once

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <memory>
#include <sstream>
#include <string>

#include "framework/core/TypeFinder.h"
#include "game/app/Game.h"
#include "game/app/SafeFile.h"
#include "game/elements/EditBox.h"
#include "game/elements/EyeSpyArea.h"
#include "game/elements/ListBox.h"
#include "game/elements/Map.h"
#include "game/elements/PlayerOnList.h"
#include "game/elements/PlayerProfile.h"
#include "tests/app/ScopedEnv.h"
#include "tests/app/TempFolder.h"

inline std::string PlayersEnvironment(bool withMap = true, bool withArea = true) {
  std::ostringstream out;
  out << "<xui>\n"
      // Dialog 1: the name dialog; children 6 and 7 are the error labels.
      << "<container id='namepanel' w='400' h='300'>\n"
      << "  <label caption='Your name'/>\n"
      << "  <qvx:editbox id='namebox' x='10' y='40' w='200' h='24'/>\n"
      << "  <qvx:radiobutton id='gender' x='10' y='80' w='200' h='30'>\n"
      << "    <checkbox x='0' w='20' h='20'/><checkbox x='30' w='20' h='20'/>"
      << "<checkbox x='60' w='20' h='20'/>\n"
      << "  </qvx:radiobutton>\n"
      << "  <label/><label/><label/><label id='taken'/><label id='blank'/>\n"
      << "</container>\n"
      // Dialog 2: the players dialog; child 11 is the new-player caption.
      << "<container id='playerspanel' w='400' h='300'>\n"
      << "  <label caption='Players'/>\n"
      << "  <button id='b1' w='50' h='20' caption='Select'/>\n"
      << "  <button id='b2' w='50' h='20' caption='Delete'/>\n"
      << "  <button id='b3' w='50' h='20' caption='Close'/>\n"
      << "  <qvx:listbox id='list' x='10' y='40' w='200' h='200'/>\n"
      << "  <label id='hint'/><label/><label/><label/><label/>\n"
      << "  <label id='newhint'/>\n"
      << "  <label id='newcaption' caption='New player'/>\n"
      << "</container>\n"
      // Dialog 13: the options.
      << "<container id='optionspanel' w='400' h='300'>\n"
      << "  <label caption='Options'/>\n"
      << "  <checkbox id='full' w='20' h='20'/>\n"
      << "  <qvx:slider id='music' w='100' h='20' min='0' max='100' typevalue='1'/>\n"
      << "  <checkbox id='accel' w='20' h='20'/>\n"
      << "  <qvx:slider id='sound' w='100' h='20' min='0' max='100'/>\n"
      << "</container>\n";
  if (withMap) out << "<qvx:map id='map' w='800' h='600'/>\n";
  if (withArea) out << "<qvx:eyespyarea id='area' w='800' h='600'/>\n";
  out << "<frame id='backdrop' w='800' h='600'/>\n";
  for (int n = 0; n < 14; ++n) {
    if (n == 1) {
      out << "<qvx:leavedialog id='d1' overlay='namepanel'/>\n";
    } else if (n == 2) {
      out << "<qvx:leavedialog id='d2' overlay='playerspanel' underlay='backdrop'/>\n";
    } else if (n == 13) {
      out << "<qvx:leavedialog id='d13' overlay='optionspanel'/>\n";
    } else {
      out << "<qvx:leavedialog/>\n";
    }
  }
  out << "</xui>\n";
  return out.str();
}

class PlayersTest : public testing::Test {
 protected:
  PlayersTest() : data_("XDG_DATA_HOME", folder_.path().c_str()) {}
  ~PlayersTest() override { SafeFile::FailStepForTest(SafeFile::kNoStep); }

  // A new game bound to the environment (which loads the players list).
  Game* Start(bool withMap = true, bool withArea = true) {
    game_.reset();
    game_.reset(new Game);
    folder_.Write("envs.qve", PlayersEnvironment(withMap, withArea));
    game_->BindUi(folder_.path() + "envs.qve");
    return game_.get();
  }

  std::string SaveFolder() const { return folder_.path() + "Brimoth Games/Quorvane/"; }
  std::string Saved(const std::string& name) const { return TempFolder::Read(SaveFolder() + name); }
  void WriteSave(const std::string& name, const std::string& text) const {
    mkdir((folder_.path() + "Brimoth Games").c_str(), 0700);
    mkdir(SaveFolder().c_str(), 0700);
    folder_.Write("Brimoth Games/Quorvane/" + name, text);
  }

  template <class T>
  T* Find(uint32_t type) {
    TypeFinder finder;
    return static_cast<T*>(finder.FindFirst(game_->GetEnvironmentRoot(), type));
  }
  ListBox* List() { return Find<ListBox>(kTypeListBox); }
  EditBox* NameBox() { return Find<EditBox>(kTypeEditBox); }
  EyeSpyArea* Area() { return Find<EyeSpyArea>(kTypeEyeSpyArea); }
  Map* TheMap() { return Find<Map>(kTypeMap); }

  // Creates a player as the name dialog's OK does.
  bool Create(const std::string& typed) {
    NameBox()->SetText(typed);
    return game_->CreatePlayer();
  }

  // Selects a row of the players list; false while the list box cannot
  // select rows yet.
  bool Select(int32_t row) {
    List()->SelectRow(row);
    return List()->GetSelectedIndex() == row;
  }

  TempFolder folder_;
  ScopedEnv data_;
  std::unique_ptr<Game> game_;
};
