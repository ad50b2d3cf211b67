// Where a file name is read from, and the folder a document name enters.
#pragma once

// True for a name read straight from disk: an absolute path ("/...") or a
// drive path (a letter, a colon and a '\' or '/'). Every other name, "std:"
// and "res:" names included, goes through the file sources (OpenResource).
bool IsDiskFileName(const char* name);

// For a game-data name holding a backslash ("scenes\a.qvl"), makes the part
// before its last backslash the working folder ('\' read as '/'); it is not
// changed back. Names holding a '/' and names without a backslash leave the
// working folder alone. True when the working folder was changed.
bool EnterFolderOfName(const char* name);
