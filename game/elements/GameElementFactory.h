// GameElementFactory: the tag handler of the game's "qvx" namespace. It
// makes the 46 game element classes and plain containers, and reads their
// attributes after the framework handler has read those of their base
// class. Every reader except the eye-spy set's works in the finishing pass
// (pass 1), when every id of the document is known; the set's works only at
// creation (pass 0). Each reader is defined beside its element class.
//
// Rules of every reader: a value is the attribute's text (after the string
// table's "@" lookup), the empty text when absent; numbers go through
// ParseInteger and ParseFraction (game/elements/GameNumbers.h); references
// resolve through the lookups below and a wrong kind reads as null; each
// known attribute reaches its setter whether present or not.
#pragma once

#include <cstdint>
#include <string>

#include "framework/xui/TagHandler.h"

class AttributeList;
class Font;
class IdMap;
class Image;
class Label;
class Node;
class PauseButton;
class Sfx;
class Texture;
class EyeSpyImage;

class GameElementFactory : public TagHandler {
 public:
  GameElementFactory();
  ~GameElementFactory() override;

  // A new element for one of the 47 names (exact, case-sensitive); null for
  // any other name. Constructing an element has no effect outside it.
  Node* CreateNode(const char* name) override;
  // The reader of the node's game class, or the container reader for a
  // plain container; nothing for any other node.
  void ReadAttributes(Node* parent, Node* node, const AttributeList& attributes, IdMap& ids,
                      int pass) override;
  // 118 for "imagefader" (the prefix is not looked at), else 0.
  uint32_t TypeOfTag(const char* prefix, const char* name) override;

  // 1 only for the exact text "true" (null too gives 0).
  static int ParseBool(const char* text);
  // The image fader's hotspot kind of a text.
  static int ParseHotspotKind(const char* text);

  // The pause button read last in this document's finishing pass; null at
  // first. Not owned.
  PauseButton* GetLastPauseButton() const { return lastPauseButton_; }
  void SetLastPauseButton(PauseButton* button) { lastPauseButton_ = button; }

  // Readers, one per element class (the arguments of ReadAttributes).
  void ReadNoAttributes(Node* parent, Node* node, const AttributeList& attributes, IdMap& ids,
                        int pass);
  // "missiondialog" and "unpausehotspot".
  void ReadHotspotAttributes(Node* parent, Node* node, const AttributeList& attributes,
                             IdMap& ids, int pass);
  // Plain containers: a pause overlay joins the last pause button.
  void ReadContainerAttributes(Node* parent, Node* node, const AttributeList& attributes,
                               IdMap& ids, int pass);
  void ReadAllButtonAttributes(Node* parent, Node* node, const AttributeList& attributes,
                          IdMap& ids, int pass);
  void ReadClockAttributes(Node* parent, Node* node, const AttributeList& attributes,
                          IdMap& ids, int pass);
  void ReadDialogImgAttributes(Node* parent, Node* node, const AttributeList& attributes,
                          IdMap& ids, int pass);
  void ReadEditBoxAttributes(Node* parent, Node* node, const AttributeList& attributes,
                          IdMap& ids, int pass);
  void ReadEyeSpyAreaAttributes(Node* parent, Node* node, const AttributeList& attributes,
                          IdMap& ids, int pass);
  void ReadEyeSpyHintAttributes(Node* parent, Node* node, const AttributeList& attributes,
                          IdMap& ids, int pass);
  void ReadEyeSpySetAttributes(Node* parent, Node* node, const AttributeList& attributes,
                          IdMap& ids, int pass);
  void ReadFinaleClockAttributes(Node* parent, Node* node, const AttributeList& attributes,
                          IdMap& ids, int pass);
  void ReadFinaleHotspotAttributes(Node* parent, Node* node, const AttributeList& attributes,
                          IdMap& ids, int pass);
  void ReadFinaleLevelAttributes(Node* parent, Node* node, const AttributeList& attributes,
                          IdMap& ids, int pass);
  void ReadFloatingPointsAttributes(Node* parent, Node* node, const AttributeList& attributes,
                          IdMap& ids, int pass);
  void ReadHScoreRowAttributes(Node* parent, Node* node, const AttributeList& attributes,
                          IdMap& ids, int pass);
  void ReadHScoreTableAttributes(Node* parent, Node* node, const AttributeList& attributes,
                          IdMap& ids, int pass);
  void ReadImageFaderAttributes(Node* parent, Node* node, const AttributeList& attributes,
                          IdMap& ids, int pass);
  void ReadJswPieceAttributes(Node* parent, Node* node, const AttributeList& attributes,
                          IdMap& ids, int pass);
  void ReadJswPuzzleAttributes(Node* parent, Node* node, const AttributeList& attributes,
                          IdMap& ids, int pass);
  void ReadKeyAttributes(Node* parent, Node* node, const AttributeList& attributes,
                          IdMap& ids, int pass);
  void ReadLeaveDialogAttributes(Node* parent, Node* node, const AttributeList& attributes,
                          IdMap& ids, int pass);
  void ReadLeaveEyeSpyAttributes(Node* parent, Node* node, const AttributeList& attributes,
                          IdMap& ids, int pass);
  void ReadLevelAttributes(Node* parent, Node* node, const AttributeList& attributes,
                          IdMap& ids, int pass);
  void ReadLevelsAttributes(Node* parent, Node* node, const AttributeList& attributes,
                          IdMap& ids, int pass);
  void ReadListBoxAttributes(Node* parent, Node* node, const AttributeList& attributes,
                          IdMap& ids, int pass);
  void ReadMainMenuAttributes(Node* parent, Node* node, const AttributeList& attributes,
                          IdMap& ids, int pass);
  void ReadMatchBoardAttributes(Node* parent, Node* node, const AttributeList& attributes,
                          IdMap& ids, int pass);
  void ReadMatchGameAttributes(Node* parent, Node* node, const AttributeList& attributes,
                          IdMap& ids, int pass);
  void ReadMapAttributes(Node* parent, Node* node, const AttributeList& attributes,
                          IdMap& ids, int pass);
  void ReadPauseButtonAttributes(Node* parent, Node* node, const AttributeList& attributes,
                          IdMap& ids, int pass);
  void ReadPdaAttributes(Node* parent, Node* node, const AttributeList& attributes,
                          IdMap& ids, int pass);
  void ReadPieceListAttributes(Node* parent, Node* node, const AttributeList& attributes,
                          IdMap& ids, int pass);
  void ReadPlayerOnListAttributes(Node* parent, Node* node, const AttributeList& attributes,
                          IdMap& ids, int pass);
  void ReadPlayerProfileAttributes(Node* parent, Node* node, const AttributeList& attributes,
                          IdMap& ids, int pass);
  void ReadRadioButtonAttributes(Node* parent, Node* node, const AttributeList& attributes,
                          IdMap& ids, int pass);
  void ReadSceneButtonAttributes(Node* parent, Node* node, const AttributeList& attributes,
                          IdMap& ids, int pass);
  void ReadScoreAttributes(Node* parent, Node* node, const AttributeList& attributes,
                          IdMap& ids, int pass);
  void ReadVolumeSliderAttributes(Node* parent, Node* node, const AttributeList& attributes,
                          IdMap& ids, int pass);
  void ReadScreenFaderAttributes(Node* parent, Node* node, const AttributeList& attributes,
                          IdMap& ids, int pass);
  void ReadTileAttributes(Node* parent, Node* node, const AttributeList& attributes,
                          IdMap& ids, int pass);
  void ReadWinContainerAttributes(Node* parent, Node* node, const AttributeList& attributes,
                          IdMap& ids, int pass);

 private:
  PauseButton* lastPauseButton_ = nullptr;
};

// Attribute values by the readers' rules: the text (empty when absent),
// an integer, a fraction.
const char* AttributeText(const AttributeList& attributes, const char* name);
int32_t AttributeInt(const AttributeList& attributes, const char* name);
float AttributeFloat(const AttributeList& attributes, const char* name);

// Shared lookups: the node of the id when it passes the type test, else
// null (also for an absent id or a null text). The nodes belong to the
// document.
Node* FindById(const IdMap& ids, const char* id);
Node* FindByIdOfType(const IdMap& ids, const char* id, uint32_t code);
Font* FindFont(const IdMap& ids, const char* id);
Label* FindLabel(const IdMap& ids, const char* id);
Sfx* FindSfx(const IdMap& ids, const char* id);
Texture* FindTexture(const IdMap& ids, const char* id);
Image* FindImage(const IdMap& ids, const char* id);
EyeSpyImage* FindEyeSpyImage(const IdMap& ids, const char* id);
