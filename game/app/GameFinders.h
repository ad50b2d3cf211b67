// The game's typed finders: each runs one type search (the node itself
// first, then container children and group members in index order, depth
// first, flags not looked at) for the type code of its class.
#pragma once

#include <cstdint>

#include "framework/core/Container.h"
#include "framework/core/DynArray.h"
#include "framework/core/Group.h"
#include "framework/core/Node.h"
#include "framework/core/TypeCodes.h"
#include "framework/core/TypeFinder.h"
#include "game/elements/GameTypeCodes.h"

class Cursor;
class MusicPlayer;
class CheckBox;
class Frame;
class Image;
class Label;
class AllButton;
class Clock;
class DialogImg;
class EditBox;
class EyeSpyAnimation;
class EyeSpyArea;
class EyeSpyHint;
class EyeSpyImage;
class EyeSpyObjects;
class EyeSpyPlaylist;
class EyeSpySet;
class FinaleClock;
class FinaleHotspot;
class FinaleLevel;
class FloatingPoints;
class HScoreRow;
class HScoreTable;
class ImageFader;
class JswGame;
class JswPiece;
class JswPuzzle;
class Key;
class LeaveDialog;
class LeaveEyeSpy;
class Level;
class Levels;
class ListBox;
class MainMenu;
class MatchBoard;
class MatchGame;
class Map;
class MissionDialog;
class PauseButton;
class Pda;
class PieceList;
class PlayerOnList;
class PlayerProfile;
class QuitButton;
class RadioButton;
class SceneButton;
class Score;
class VolumeSlider;
class ScreenFader;
class Tile;
class UnpauseHotspot;
class WinContainer;

// The type code each class is found by.
template <class T>
struct TypeCodeOf;

#define QV_GAME_TYPE_CODE(Class, code) \
  template <>                          \
  struct TypeCodeOf<Class> {         \
    static const uint32_t value = code; \
  };
QV_GAME_TYPE_CODE(Cursor, kTypeCursor)
QV_GAME_TYPE_CODE(MusicPlayer, kTypeMusicPlayer)
QV_GAME_TYPE_CODE(CheckBox, kTypeCheckBox)
QV_GAME_TYPE_CODE(Frame, kTypeFrame)
QV_GAME_TYPE_CODE(Image, kTypeImage)
QV_GAME_TYPE_CODE(Label, kTypeLabel)
QV_GAME_TYPE_CODE(AllButton, kTypeAllButton)
QV_GAME_TYPE_CODE(Clock, kTypeGameClock)
QV_GAME_TYPE_CODE(DialogImg, kTypeDialogImg)
QV_GAME_TYPE_CODE(EditBox, kTypeEditBox)
QV_GAME_TYPE_CODE(EyeSpyAnimation, kTypeEyeSpyAnimation)
QV_GAME_TYPE_CODE(EyeSpyArea, kTypeEyeSpyArea)
QV_GAME_TYPE_CODE(EyeSpyHint, kTypeEyeSpyHint)
QV_GAME_TYPE_CODE(EyeSpyImage, kTypeEyeSpyImage)
QV_GAME_TYPE_CODE(EyeSpyObjects, kTypeEyeSpyObjects)
QV_GAME_TYPE_CODE(EyeSpyPlaylist, kTypeEyeSpyPlaylist)
QV_GAME_TYPE_CODE(EyeSpySet, kTypeEyeSpySet)
QV_GAME_TYPE_CODE(FinaleClock, kTypeFinaleClock)
QV_GAME_TYPE_CODE(FinaleHotspot, kTypeFinaleHotspot)
QV_GAME_TYPE_CODE(FinaleLevel, kTypeFinaleLevel)
QV_GAME_TYPE_CODE(FloatingPoints, kTypeFloatingPoints)
QV_GAME_TYPE_CODE(HScoreRow, kTypeHScoreRow)
QV_GAME_TYPE_CODE(HScoreTable, kTypeHScoreTable)
QV_GAME_TYPE_CODE(ImageFader, kTypeImageFader)
QV_GAME_TYPE_CODE(JswGame, kTypeJswGame)
QV_GAME_TYPE_CODE(JswPiece, kTypeJswPiece)
QV_GAME_TYPE_CODE(JswPuzzle, kTypeJswPuzzle)
QV_GAME_TYPE_CODE(Key, kTypeKey)
QV_GAME_TYPE_CODE(LeaveDialog, kTypeLeaveDialog)
QV_GAME_TYPE_CODE(LeaveEyeSpy, kTypeLeaveEyeSpy)
QV_GAME_TYPE_CODE(Level, kTypeLevel)
QV_GAME_TYPE_CODE(Levels, kTypeLevels)
QV_GAME_TYPE_CODE(ListBox, kTypeListBox)
QV_GAME_TYPE_CODE(MainMenu, kTypeMainMenu)
QV_GAME_TYPE_CODE(MatchBoard, kTypeMatchBoard)
QV_GAME_TYPE_CODE(MatchGame, kTypeMatchGame)
QV_GAME_TYPE_CODE(Map, kTypeMap)
QV_GAME_TYPE_CODE(MissionDialog, kTypeMissionDialog)
QV_GAME_TYPE_CODE(PauseButton, kTypePauseButton)
QV_GAME_TYPE_CODE(Pda, kTypePda)
QV_GAME_TYPE_CODE(PieceList, kTypePieceList)
QV_GAME_TYPE_CODE(PlayerOnList, kTypePlayerOnList)
QV_GAME_TYPE_CODE(PlayerProfile, kTypePlayerProfile)
QV_GAME_TYPE_CODE(QuitButton, kTypeQuitButton)
QV_GAME_TYPE_CODE(RadioButton, kTypeRadioButton)
QV_GAME_TYPE_CODE(SceneButton, kTypeSceneButton)
QV_GAME_TYPE_CODE(Score, kTypeScore)
QV_GAME_TYPE_CODE(VolumeSlider, kTypeVolumeSlider)
QV_GAME_TYPE_CODE(ScreenFader, kTypeScreenFader)
QV_GAME_TYPE_CODE(Tile, kTypeTile)
QV_GAME_TYPE_CODE(UnpauseHotspot, kTypeUnpauseHotspot)
QV_GAME_TYPE_CODE(WinContainer, kTypeWinContainer)
#undef QV_GAME_TYPE_CODE

// The first match, or null (also for a null root).
template <class T>
T* FindFirst(Node* root) {
  TypeFinder finder;
  return static_cast<T*>(finder.FindFirst(root, TypeCodeOf<T>::value));
}

// The n-th match counting from 0, or null when there are not that many.
template <class T>
T* FindNth(Node* root, uint32_t n) {
  TypeFinder finder;
  return static_cast<T*>(finder.FindNth(root, TypeCodeOf<T>::value, n));
}

// Every match in search order; empty for a null root.
template <class T>
DynArray<T*> FindAll(Node* root) {
  TypeFinder finder;
  DynArray<Node*> nodes = finder.FindAll(root, TypeCodeOf<T>::value);
  DynArray<T*> found;
  for (int32_t i = 0; i < nodes.GetCount(); ++i) found.Append(static_cast<T*>(nodes[i]));
  return found;
}

// The first match taken out of its parent (not deleted); null when none.
template <class T>
T* DetachFirst(Node* root) {
  T* node = FindFirst<T>(root);
  if (node) node->DetachFromParent();
  return node;
}
