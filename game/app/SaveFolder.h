// The folder player data are saved in: the user's data folder of the XDG
// base-directory convention, then "Brimoth Games", then "Quorvane", then the
// distributor's own folder when one is configured. Every folder answered here
// is absolute and ends with '/'.
#pragma once

#include <string>

namespace SaveFolder {

// $XDG_DATA_HOME when it is set and absolute, else $HOME/.local/share when
// $HOME is absolute; empty when neither gives a folder. Not created.
std::string UserDataFolder();

// Makes the user data folder (when missing), "Brimoth Games" and "Quorvane"
// inside it; answers the last one, or empty when any level cannot be made.
std::string MakeGameFolder();

// True when name can be one folder inside another: not empty, not "." or
// "..", and free of '/', '\\' and zero bytes.
bool IsPlainFolderName(const std::string& name);

// Makes folder + name; answers it, or empty when the name is not a plain
// folder name or the folder cannot be made. folder must end with '/'.
std::string MakeSubfolder(const std::string& folder, const std::string& name);

// The current working folder, absolute and with '/'; empty when unknown.
std::string CurrentFolder();

}  // namespace SaveFolder
