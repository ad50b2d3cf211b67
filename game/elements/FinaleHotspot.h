// FinaleHotspot: a clickable area of the final level with one of six
// actions (toggle a picture, open a picture once, go to the next scene, find
// the next ordered hotspot, ...). It draws nothing. The node list is owned,
// the elements in it are not.
#pragma once

#include <cstdint>

#include "framework/core/Control.h"
#include "framework/core/DynArray.h"
#include "game/elements/GameTypeCodes.h"

class FinaleClock;
class FinaleLevel;
class Image;

class FinaleHotspot : public Control {
 public:
  enum : int32_t {
    kActionNone = 0,
    kActionImage = 1,
    kActionImageOpen = 2,
    kActionAnimation = 3,
    kActionNextScene = 4,
    kActionNextSceneImage = 5,
    kActionCounter = 6,
  };

  FinaleHotspot();
  ~FinaleHotspot() override;

  bool IsA(uint32_t code) const override;
  // A left press inside runs the action and is always taken.
  bool HandleEvent(const Event& event) override;

  void SetActionType(int32_t type) { actionType_ = type; }
  int32_t GetActionType() const { return actionType_; }
  // The place of a "counter" hotspot in the order to find them.
  void SetOrder(int32_t order) { order_ = order; }
  int32_t GetOrder() const { return order_; }
  void SetImage(Image* image) { image_ = image; }
  Image* GetImage() const { return image_; }
  void SetFinaleLevel(FinaleLevel* level) { finaleLevel_ = level; }
  FinaleLevel* GetFinaleLevel() const { return finaleLevel_; }
  void SetClock(FinaleClock* clock) { clock_ = clock; }
  FinaleClock* GetClock() const { return clock_; }
  // Appends any element, null included.
  void AddNode(Node* node) { nodes_.Append(node); }
  const DynArray<Node*>& GetNodes() const { return nodes_; }
  bool IsOpen() const { return open_; }

  void Reset();
  // Sets or clears the update, render and event flags of every node.
  void ShowNodes(bool show);

 private:
  // Sets or clears the image's update and render flags.
  void ShowImage(bool show);

  FinaleLevel* finaleLevel_ = nullptr;
  Image* image_ = nullptr;
  FinaleClock* clock_ = nullptr;
  DynArray<Node*> nodes_;
  bool open_ = false;
  int32_t actionType_ = kActionNone;
  int32_t order_ = 0;
};
