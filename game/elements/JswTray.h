// The jigsaw's tray and the pieces it holds.
//
// PieceList: the jigsaw tray ("piecelist"). Its children are the waiting
// pieces in tray order, three of them shown at a time from the first shown
// index, wrapping around. Its puzzle and owner are not owned.
//
// JswPiece: one jigsaw piece ("jswpiece"). It waits in a tray as its small
// picture, is lifted onto the jigsaw screen as its large picture, turned by
// quarter turns and dropped; a drop inside its target rectangle at the
// target angle places it on the board for good. Its textures and tray are
// not owned; the rotated image is.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/core/Container.h"
#include "framework/core/Control.h"
#include "framework/render/Texture.h"
#include "game/elements/GameTypeCodes.h"

class Game;
class JswPuzzle;

class PieceList final : public Container {
 public:
  // Its children draw and take events; it does neither itself.
  bool DrawsNothing() const override { return true; }
  bool TakesMotion() const override { return false; }
  PieceList();
  ~PieceList() override;

  bool IsA(uint32_t code) const override;

  // The board placed pieces go to.
  void SetPuzzle(JswPuzzle* puzzle) { puzzle_ = puzzle; }
  JswPuzzle* GetPuzzle() const { return puzzle_; }
  void SetOwner(Game* owner) { owner_ = owner; }
  Game* GetOwner() const { return owner_; }
  int32_t GetFirstShown() const { return first_; }

  // Moves the first shown index by delta (wrapping) and lays out the three
  // shown pieces; 0 only lays out.
  void Scroll(int32_t delta);
  // Completes the puzzle when the tray is empty.
  void CheckEmpty();
  // How often the empty tray was reported to the game.
  int32_t GetCompletionsReported() const { return completionsReported_; }

 private:
  int32_t first_ = 0;
  JswPuzzle* puzzle_ = nullptr;
  Game* owner_ = nullptr;
  int32_t completionsReported_ = 0;
};

class JswPiece : public Control {
 public:
  enum { kStateInTray = 0, kStateHeld = 1, kStateReturning = 2, kStatePlaced = 3 };

  JswPiece();
  ~JswPiece() override;

  bool IsA(uint32_t code) const override;

  void SetTarget(int32_t x, int32_t y, int32_t w, int32_t h);
  void SetTargetX(int32_t x) { targetX_ = x; }
  void SetTargetY(int32_t y) { targetY_ = y; }
  int32_t GetTargetX() const { return targetX_; }
  int32_t GetTargetY() const { return targetY_; }
  int32_t GetTargetW() const { return targetW_; }
  int32_t GetTargetH() const { return targetH_; }
  // Degrees; met only by an equal angle.
  void SetTargetAngle(float degrees) { targetAngle_ = degrees; }
  float GetTargetAngle() const { return targetAngle_; }
  // The tray picture and the board picture.
  void SetSmallPiece(Texture* texture) { smallPiece_ = texture; }
  Texture* GetSmallPiece() const { return smallPiece_; }
  void SetLargePiece(Texture* texture) { largePiece_ = texture; }
  Texture* GetLargePiece() const { return largePiece_; }
  // Whole degrees, kept as a float.
  void SetAngle(int32_t degrees) { angle_ = static_cast<float>(degrees); }
  float GetAngle() const { return angle_; }
  int32_t GetState() const { return state_; }
  // The tray the piece was last taken from (null while in a tray) and its
  // index there.
  PieceList* GetTray() const { return tray_; }
  int32_t GetTrayIndex() const { return trayIndex_; }

  // Places the piece when the point (in the parent's coordinates) lies
  // strictly inside the target at the target angle; else it glides back.
  void Drop(int32_t x, int32_t y);
  // From the tray onto the tray's parent, or from the board back into the
  // remembered tray slot.
  void MoveBetweenTrayAndBoard();
  // Rebuilds the rotated image from the current picture and angle.
  void RenderRotated();
  // The small picture in the tray, else the large one.
  Texture* GetCurrentPicture() const;
  // The image the last draw showed; null before the first draw.
  Texture* GetRotatedImage() const { return rotated_.get(); }
  void GetReturnBounds(Rect& out) const { out = Rect(returnX_, returnY_, returnW_, returnH_); }
  int32_t GetGlideStep() const { return glideStep_; }

  // The glide back after a failed drop.
  void Update(float seconds) override;
  // The rotated image whole, centred on the bounds; nothing without the
  // current picture.
  void Draw(Canvas* canvas) override;
  // Pick-up, drag, drop and turns; true when the event was used.
  bool HandleEvent(const Event& event) override;
  void OnBoundsChanged(int32_t x, int32_t y, int32_t width, int32_t height) override;

 private:
  // Lifts the piece from the tray at a press inside it (parent
  // coordinates); false on a transparent pixel.
  bool PickUp(int32_t x, int32_t y);
  // A quarter turn of the held piece about the pointer.
  void Turn(bool back, int32_t px, int32_t py);
  // The top-left of the drawn rotated image.
  void RotatedOrigin(int32_t* x, int32_t* y);

  int32_t state_ = kStateInTray;
  int32_t targetX_ = 0;
  int32_t targetY_ = 0;
  int32_t targetW_ = 0;
  int32_t targetH_ = 0;
  float targetAngle_ = 0.0f;
  // Where and how large the piece returns to after a failed drop.
  int32_t returnX_ = 0;
  int32_t returnY_ = 0;
  int32_t returnW_ = 0;
  int32_t returnH_ = 0;
  // The pointer while held, and where the piece was lifted.
  int32_t lastPointerX_ = 0;
  int32_t lastPointerY_ = 0;
  int32_t pressX_ = 0;
  int32_t pressY_ = 0;
  // Glide back: step 0 to 5 and the offset from the return position.
  int32_t glideStep_ = 0;
  int32_t glideDx_ = 0;
  int32_t glideDy_ = 0;
  float angle_ = 0.0f;
  Texture* smallPiece_ = nullptr;
  Texture* largePiece_ = nullptr;
  PieceList* tray_ = nullptr;
  int32_t trayIndex_ = 0;
  // Made when first drawn.
  std::unique_ptr<Texture> rotated_;
};
