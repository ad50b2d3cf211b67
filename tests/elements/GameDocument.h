// Loads an XUI document from text through the real loader with both tag
// handlers (the framework's and the game's), as the game loads its screens.
#pragma once

#include <cstring>
#include <memory>

#include "framework/core/Node.h"
#include "framework/xui/StdTagHandler.h"
#include "framework/xui/StringTable.h"
#include "framework/xui/XuiLoader.h"
#include "game/elements/GameElementFactory.h"

// The document's root, owned by the caller; null when it does not load.
// The table (may be null) resolves "@" values.
inline Node* LoadGameDocument(const char* text, StringTable* table = nullptr) {
  XuiLoader loader;
  loader.SetStringTable(table);
  loader.RegisterHandler(new StdTagHandler);
  loader.RegisterHandler(new GameElementFactory);
  return loader.LoadBuffer(text, std::strlen(text));
}
