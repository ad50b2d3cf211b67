/*
 * Turns the tags of a document into game elements and hands each element to the code that reads
 * its attributes. Two constant tables drive it: one maps a tag name to a function that makes the
 * object, the other maps a type code to a reader method. CreateNode uses the first, ReadAttributes
 * the second, so a new element class needs a row in both. The lookups at the end resolve ids to
 * nodes for the readers, giving null for a wrong kind. The state carried between nodes is the last
 * pause button, which makes the order in which nodes are read matter for pause overlays.
 */
#include "game/elements/GameElementFactory.h"

#include <cstring>
#include <new>

#include "framework/controls/Image.h"
#include "framework/controls/Label.h"
#include "framework/controls/Sfx.h"
#include "framework/core/Container.h"
#include "framework/core/TypeCodes.h"
#include "framework/render/Font.h"
#include "framework/render/Texture.h"
#include "framework/xui/AttributeList.h"
#include "framework/xui/IdMap.h"
#include "game/elements/GameNumbers.h"
#include "game/elements/AllButton.h"
#include "game/elements/Clock.h"
#include "game/elements/DialogImg.h"
#include "game/elements/EditBox.h"
#include "game/elements/EyeSpyAnimation.h"
#include "game/elements/EyeSpyArea.h"
#include "game/elements/EyeSpyHint.h"
#include "game/elements/EyeSpyImage.h"
#include "game/elements/EyeSpyObjects.h"
#include "game/elements/EyeSpyPlaylist.h"
#include "game/elements/EyeSpySet.h"
#include "game/elements/FinaleClock.h"
#include "game/elements/FinaleHotspot.h"
#include "game/elements/FinaleLevel.h"
#include "game/elements/FloatingPoints.h"
#include "game/elements/HScoreRow.h"
#include "game/elements/HScoreTable.h"
#include "game/elements/ImageFader.h"
#include "game/elements/JswGame.h"
#include "game/elements/JswPuzzle.h"
#include "game/elements/JswTray.h"
#include "game/elements/Key.h"
#include "game/elements/LeaveDialog.h"
#include "game/elements/LeaveEyeSpy.h"
#include "game/elements/Level.h"
#include "game/elements/Levels.h"
#include "game/elements/ListBox.h"
#include "game/elements/MainMenu.h"
#include "game/elements/Map.h"
#include "game/elements/MatchBoard.h"
#include "game/elements/MatchGame.h"
#include "game/elements/MissionDialog.h"
#include "game/elements/PauseButton.h"
#include "game/elements/Pda.h"
#include "game/elements/PlayerOnList.h"
#include "game/elements/PlayerProfile.h"
#include "game/elements/QuitButton.h"
#include "game/elements/RadioButton.h"
#include "game/elements/SceneButton.h"
#include "game/elements/Score.h"
#include "game/elements/ScreenFader.h"
#include "game/elements/Tile.h"
#include "game/elements/UnpauseHotspot.h"
#include "game/elements/VolumeSlider.h"
#include "game/elements/WinContainer.h"

namespace {

// A lambda without captures converts to this plain function pointer only if its return type
// matches exactly. That is why each row casts its new object to Node*; without the cast the lambda
// would return the element's own pointer type and the row would not compile.
typedef Node* (*MakeElement)();

// One tag name and its maker. The makers use the non-throwing new, so a failed allocation of the
// element comes back as null instead of an exception.
struct TagEntry {
  const char* name;
  MakeElement make;
};

// The 46 game tags; "container" is made apart.
const TagEntry kTags[] = {
    {"allbutton", [] { return static_cast<Node*>(new (std::nothrow) AllButton()); }},
    {"clock", [] { return static_cast<Node*>(new (std::nothrow) Clock()); }},
    {"dialogimg", [] { return static_cast<Node*>(new (std::nothrow) DialogImg()); }},
    {"editbox", [] { return static_cast<Node*>(new (std::nothrow) EditBox()); }},
    {"eyespyanimation", [] { return static_cast<Node*>(new (std::nothrow) EyeSpyAnimation()); }},
    {"eyespyarea", [] { return static_cast<Node*>(new (std::nothrow) EyeSpyArea()); }},
    {"eyespyhint", [] { return static_cast<Node*>(new (std::nothrow) EyeSpyHint()); }},
    {"eyespyimage", [] { return static_cast<Node*>(new (std::nothrow) EyeSpyImage()); }},
    {"eyespyobjects", [] { return static_cast<Node*>(new (std::nothrow) EyeSpyObjects()); }},
    {"eyespyplaylist", [] { return static_cast<Node*>(new (std::nothrow) EyeSpyPlaylist()); }},
    {"eyespyset", [] { return static_cast<Node*>(new (std::nothrow) EyeSpySet()); }},
    {"finaleclock", [] { return static_cast<Node*>(new (std::nothrow) FinaleClock()); }},
    {"finalehotspot", [] { return static_cast<Node*>(new (std::nothrow) FinaleHotspot()); }},
    {"finalelevel", [] { return static_cast<Node*>(new (std::nothrow) FinaleLevel()); }},
    {"floatingpoints", [] { return static_cast<Node*>(new (std::nothrow) FloatingPoints()); }},
    {"hscorerow", [] { return static_cast<Node*>(new (std::nothrow) HScoreRow()); }},
    {"hscoretable", [] { return static_cast<Node*>(new (std::nothrow) HScoreTable()); }},
    {"imagefader", [] { return static_cast<Node*>(new (std::nothrow) ImageFader()); }},
    {"jswgame", [] { return static_cast<Node*>(new (std::nothrow) JswGame()); }},
    {"jswpiece", [] { return static_cast<Node*>(new (std::nothrow) JswPiece()); }},
    {"jswpuzzle", [] { return static_cast<Node*>(new (std::nothrow) JswPuzzle()); }},
    {"key", [] { return static_cast<Node*>(new (std::nothrow) Key()); }},
    {"leavedialog", [] { return static_cast<Node*>(new (std::nothrow) LeaveDialog()); }},
    {"leaveeyespy", [] { return static_cast<Node*>(new (std::nothrow) LeaveEyeSpy()); }},
    {"level", [] { return static_cast<Node*>(new (std::nothrow) Level()); }},
    {"levels", [] { return static_cast<Node*>(new (std::nothrow) Levels()); }},
    {"listbox", [] { return static_cast<Node*>(new (std::nothrow) ListBox()); }},
    {"mainmenu", [] { return static_cast<Node*>(new (std::nothrow) MainMenu()); }},
    {"matchboard", [] { return static_cast<Node*>(new (std::nothrow) MatchBoard()); }},
    {"matchgame", [] { return static_cast<Node*>(new (std::nothrow) MatchGame()); }},
    {"map", [] { return static_cast<Node*>(new (std::nothrow) Map()); }},
    {"missiondialog", [] { return static_cast<Node*>(new (std::nothrow) MissionDialog()); }},
    {"pausebutton", [] { return static_cast<Node*>(new (std::nothrow) PauseButton()); }},
    {"pda", [] { return static_cast<Node*>(new (std::nothrow) Pda()); }},
    {"piecelist", [] { return static_cast<Node*>(new (std::nothrow) PieceList()); }},
    {"playeronlist", [] { return static_cast<Node*>(new (std::nothrow) PlayerOnList()); }},
    {"playerprofile", [] { return static_cast<Node*>(new (std::nothrow) PlayerProfile()); }},
    {"quitbutton", [] { return static_cast<Node*>(new (std::nothrow) QuitButton()); }},
    {"radiobutton", [] { return static_cast<Node*>(new (std::nothrow) RadioButton()); }},
    {"scenebutton", [] { return static_cast<Node*>(new (std::nothrow) SceneButton()); }},
    {"score", [] { return static_cast<Node*>(new (std::nothrow) Score()); }},
    {"slider", [] { return static_cast<Node*>(new (std::nothrow) VolumeSlider()); }},
    {"screenfader", [] { return static_cast<Node*>(new (std::nothrow) ScreenFader()); }},
    {"tile", [] { return static_cast<Node*>(new (std::nothrow) Tile()); }},
    {"unpausehotspot", [] { return static_cast<Node*>(new (std::nothrow) UnpauseHotspot()); }},
    {"wincontainer", [] { return static_cast<Node*>(new (std::nothrow) WinContainer()); }},
};

// A pointer to a member function, so a reader runs on the factory itself and can reach
// lastPauseButton_. The table lies outside the class, which is why the readers have to be public.
typedef void (GameElementFactory::*Reader)(Node*, Node*, const AttributeList&, IdMap&, int);

// Pairs a type code with its reader. A reader may downcast the node without a further test, as
// ReadFloatingPointsAttributes does, so a code set beside the wrong reader would make it treat the
// object as another class.
struct ReaderEntry {
  uint32_t code;
  Reader read;
};

// Searched from the top, and the first code the node answers to wins. A FloatingPoints answers to
// its own code and to 3; since 3 has no row here, only its own row can match. Rows with
// ReadNoAttributes still matter: they end the search, so such an element cannot go on to the
// container test in ReadAttributes.
const ReaderEntry kReaders[] = {
    {101, &GameElementFactory::ReadAllButtonAttributes},
    {102, &GameElementFactory::ReadClockAttributes},
    {103, &GameElementFactory::ReadDialogImgAttributes},
    {104, &GameElementFactory::ReadEditBoxAttributes},
    {105, &GameElementFactory::ReadNoAttributes},
    {106, &GameElementFactory::ReadEyeSpyAreaAttributes},
    {107, &GameElementFactory::ReadEyeSpyHintAttributes},
    {108, &GameElementFactory::ReadNoAttributes},
    {109, &GameElementFactory::ReadNoAttributes},
    {110, &GameElementFactory::ReadNoAttributes},
    {111, &GameElementFactory::ReadEyeSpySetAttributes},
    {112, &GameElementFactory::ReadFinaleClockAttributes},
    {113, &GameElementFactory::ReadFinaleHotspotAttributes},
    {114, &GameElementFactory::ReadFinaleLevelAttributes},
    {115, &GameElementFactory::ReadFloatingPointsAttributes},
    {116, &GameElementFactory::ReadHScoreRowAttributes},
    {117, &GameElementFactory::ReadHScoreTableAttributes},
    {118, &GameElementFactory::ReadImageFaderAttributes},
    {119, &GameElementFactory::ReadNoAttributes},
    {120, &GameElementFactory::ReadJswPieceAttributes},
    {121, &GameElementFactory::ReadJswPuzzleAttributes},
    {122, &GameElementFactory::ReadKeyAttributes},
    {123, &GameElementFactory::ReadLeaveDialogAttributes},
    {124, &GameElementFactory::ReadLeaveEyeSpyAttributes},
    {125, &GameElementFactory::ReadLevelAttributes},
    {126, &GameElementFactory::ReadLevelsAttributes},
    {127, &GameElementFactory::ReadListBoxAttributes},
    {128, &GameElementFactory::ReadMainMenuAttributes},
    {129, &GameElementFactory::ReadMatchBoardAttributes},
    {130, &GameElementFactory::ReadMatchGameAttributes},
    {131, &GameElementFactory::ReadMapAttributes},
    {132, &GameElementFactory::ReadHotspotAttributes},
    {133, &GameElementFactory::ReadPauseButtonAttributes},
    {134, &GameElementFactory::ReadPdaAttributes},
    {135, &GameElementFactory::ReadPieceListAttributes},
    {136, &GameElementFactory::ReadPlayerOnListAttributes},
    {137, &GameElementFactory::ReadPlayerProfileAttributes},
    {138, &GameElementFactory::ReadNoAttributes},
    {139, &GameElementFactory::ReadRadioButtonAttributes},
    {140, &GameElementFactory::ReadSceneButtonAttributes},
    {141, &GameElementFactory::ReadScoreAttributes},
    {142, &GameElementFactory::ReadVolumeSliderAttributes},
    {143, &GameElementFactory::ReadScreenFaderAttributes},
    {144, &GameElementFactory::ReadTileAttributes},
    {145, &GameElementFactory::ReadHotspotAttributes},
    {146, &GameElementFactory::ReadWinContainerAttributes},
};

}  // namespace

// Passes the "qvx" name to the base handler. The tables above are shared constants and need no
// setting up here.
GameElementFactory::GameElementFactory() : TagHandler("qvx", "") {}

// Nothing to release: the factory keeps no pointer to the elements it makes, and the pause button
// it remembers is not its own.
GameElementFactory::~GameElementFactory() {}

// The new node belongs to the caller. Null has two meanings here, an unknown name or a failed
// allocation, and the caller cannot tell them apart.
Node* GameElementFactory::CreateNode(const char* name) {
  if (!name) return nullptr;
  // Container is a framework class with no reader row of its own, so it is handled outside the
  // table, just as ReadAttributes handles it after its loop.
  if (std::strcmp(name, "container") == 0) return new (std::nothrow) Container();
  // Whole names are compared, so "level" and "levels" do not get in each other's way and the order
  // of the rows does not affect the result.
  for (const TagEntry& tag : kTags) {
    if (std::strcmp(name, tag.name) == 0) return tag.make();
  }
  return nullptr;
}

// Runs at most one reader for a node and passes the pass number on unchanged; each reader decides
// for itself in which pass it works.
void GameElementFactory::ReadAttributes(Node* parent, Node* node, const AttributeList& attributes,
                                        IdMap& ids, int pass) {
  // CreateNode can answer null, and the type tests below need an object.
  if (!node) return;
  for (const ReaderEntry& entry : kReaders) {
    if (node->IsA(entry.code)) {
      (this->*entry.read)(parent, node, attributes, ids, pass);
      // Stops at the first match. Without this return, a node answering to several codes would be
      // read more than once, and a game element that is also a container would go on to the
      // container reader.
      return;
    }
  }
  // Tested last because game classes such as FinaleLevel derive from Container and must reach
  // their own reader first.
  if (node->IsA(kTypeContainer)) ReadContainerAttributes(parent, node, attributes, ids, pass);
}

uint32_t GameElementFactory::TypeOfTag(const char* prefix, const char* name) {
  // The name is tested for null before strcmp, which may not be given a null pointer. A null name
  // goes on to the base handler.
  if (name && std::strcmp(name, "imagefader") == 0) return kTypeImageFader;
  return TagHandler::TypeOfTag(prefix, name);
}

int GameElementFactory::ParseBool(const char* text) {
  // The whole && expression is the condition of the ?:, so null never reaches strcmp. "true" gives
  // 1, while "TRUE", "1" and the empty text all give 0.
  return text && std::strcmp(text, "true") == 0 ? 1 : 0;
}

void GameElementFactory::ReadNoAttributes(Node*, Node*, const AttributeList&, IdMap&, int) {}

// Joins an overlay to the pause button remembered at that moment, so the button has to be read
// before its overlay. With two buttons, an overlay goes to whichever was read more recently before
// it.
void GameElementFactory::ReadContainerAttributes(Node*, Node* node, const AttributeList& attributes,
                                                 IdMap&, int pass) {
  if (pass != 1) return;
  const char* id = AttributeText(attributes, "id");
  // Comparing is possible even for a container without an id, since AttributeText then gives an
  // empty text and not null.
  bool overlay = std::strcmp(id, "pauseoverlay") == 0 || std::strcmp(id, "eyespypauseoverlay") == 0;
  // With no pause button remembered yet, the overlay is passed over and nothing joins it later.
  if (overlay && lastPauseButton_) lastPauseButton_->SetOverlay(node);
}

const char* AttributeText(const AttributeList& attributes, const char* name) {
  return attributes.GetValue(name, "");
}

int32_t AttributeInt(const AttributeList& attributes, const char* name) {
  // An absent attribute is parsed as the empty text, so the result is then whatever ParseInteger
  // makes of that; a reader cannot tell the two cases apart.
  return ParseInteger(AttributeText(attributes, name));
}

float AttributeFloat(const AttributeList& attributes, const char* name) {
  return ParseFraction(AttributeText(attributes, name));
}

// Keeps a null text away from the map's own search. An empty text is not filtered and is looked up
// like any other id.
Node* FindById(const IdMap& ids, const char* id) { return id ? ids.Find(id) : nullptr; }

// The base of the typed lookups below. Their static_cast checks nothing at run time, so the IsA
// test here is what keeps a node of another kind from being used as the wanted class.
Node* FindByIdOfType(const IdMap& ids, const char* id, uint32_t code) {
  Node* node = FindById(ids, id);
  return node && node->IsA(code) ? node : nullptr;
}

// If a "font" attribute names a label's id, the node is found but fails the kTypeFont test, and
// the reader passes null to SetFont. Casting a null result leaves it null.
Font* FindFont(const IdMap& ids, const char* id) {
  return static_cast<Font*>(FindByIdOfType(ids, id, kTypeFont));
}

Label* FindLabel(const IdMap& ids, const char* id) {
  return static_cast<Label*>(FindByIdOfType(ids, id, kTypeLabel));
}

Sfx* FindSfx(const IdMap& ids, const char* id) {
  return static_cast<Sfx*>(FindByIdOfType(ids, id, kTypeSfx));
}

Texture* FindTexture(const IdMap& ids, const char* id) {
  return static_cast<Texture*>(FindByIdOfType(ids, id, kTypeTexture));
}

Image* FindImage(const IdMap& ids, const char* id) {
  return static_cast<Image*>(FindByIdOfType(ids, id, kTypeImage));
}

// The code tested and the class cast to must change together, here and in the lookups above.
// Testing for kTypeImage here would let other images through to be used as an EyeSpyImage.
EyeSpyImage* FindEyeSpyImage(const IdMap& ids, const char* id) {
  return static_cast<EyeSpyImage*>(FindByIdOfType(ids, id, kTypeEyeSpyImage));
}
