// The tag handler of the framework's own XUI tags (the empty prefix): the
// document, containers and groups, the standard controls, textures, fonts,
// cursors, sounds and music. It makes each tag's node and reads its
// attributes; being the base of the game's handler, its readers also run
// first for every game element, on the framework class it derives from.
//
// Textures, fonts and labels are read when they are made (pass 0: only ids
// written earlier resolve); everything else in the finishing pass (pass 1:
// every id of the document resolves). A "cursor" element becomes the
// handler's current cursor, which later "cursorshape" elements join; a
// "musicplayer" the current player, which later "musictrack" elements join.
#pragma once

#include <cstdint>

#include "framework/xui/TagHandler.h"

class AttributeList;
class AudioStream;
class Control;
class Cursor;
class Font;
class IdMap;
class MusicPlayer;
class Node;
class Sfx;
class Texture;

class StdTagHandler : public TagHandler {
 public:
  StdTagHandler();
  ~StdTagHandler() override;

  // The node of one of the framework's tags (exact names); null for any
  // other name, "clock" included. Constructing a node loads nothing, so a
  // node made and deleted at once leaves nothing behind.
  Node* CreateNode(const char* name) override;
  // Runs the one reader of the node's kind for this pass; nodes of other
  // kinds, and a clock, get nothing. The parent is not used.
  void ReadAttributes(Node* parent, Node* node, const AttributeList& attributes, IdMap& ids,
                      int pass) override;
  // The type code of the tags other handlers may ask about: document,
  // container, group, clock, the controls, font, sfx, texture and use; 0 for
  // every other name (the prefix is not looked at).
  uint32_t TypeOfTag(const char* prefix, const char* name) override;

  // The element of that id when it is of the kind; null when the id is
  // absent, empty or names another kind. The nodes belong to the document.
  static Font* FindFont(const IdMap& ids, const char* id);
  static Control* FindControl(const IdMap& ids, const char* id);
  static AudioStream* FindAudioStream(const IdMap& ids, const char* id);
  static Sfx* FindSfx(const IdMap& ids, const char* id);
  static Texture* FindTexture(const IdMap& ids, const char* id);

  // True only for the exact text "true" (null is false).
  static bool ParseBool(const char* text);

  // The cursor and player later shapes and tracks join; null before the
  // first cursor or player element of the document was read.
  Cursor* GetCurrentCursor() const { return cursor_; }
  MusicPlayer* GetCurrentMusicPlayer() const { return player_; }

 private:
  void ReadFont(Font* font, const AttributeList& a, const IdMap& ids);
  void ReadButton(Node* node, const AttributeList& a, const IdMap& ids);
  void ReadCheckBox(Node* node, const AttributeList& a, const IdMap& ids);
  void ReadSlider(Node* node, const AttributeList& a, const IdMap& ids);
  void ReadImage(Node* node, const AttributeList& a, const IdMap& ids);
  void ReadCursorShape(Node* node, const AttributeList& a, const IdMap& ids);

  Cursor* cursor_ = nullptr;
  MusicPlayer* player_ = nullptr;
};
