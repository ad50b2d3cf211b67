// Key: the game's "key" element, a collectable key hidden in a scene. A
// click on one of its painted pixels picks it up; after a short pause it
// flies to the side panel's key slot, fading and turning, and is handed to
// the side panel there.
#pragma once

#include <cstdint>

#include "framework/controls/Image.h"
#include "game/elements/GameTypeCodes.h"

class Container;
class Pda;

class Key final : public Image {
 public:
  // Pointer motion changes nothing here.
  bool TakesMotion() const override { return false; }
  // States.
  enum : int32_t {
    kStateInScene = 0,
    kStatePicked = 1,
    kStateFlying = 2,
    kStateArrived = 3,
    kStateCollected = 4,
  };
  // Pause between the pick and the flight.
  static constexpr float kWaitSeconds = 1.1f;

  Key();
  ~Key() override;

  bool IsA(uint32_t code) const override;
  // A left click on a painted pixel picks the key; true when picked.
  bool HandleEvent(const Event& event) override;
  // The wait, the flight and the landing; the image's own update does not
  // run for keys.
  void Update(float seconds) override;
  // Idle while neither picked nor on its way.
  bool CanRest() const override { return true; }
  bool UpdateIdle() const override;

  // The side panel the key is handed to; not owned, may be null.
  void SetPda(Pda* pda) { pda_ = pda; }
  Pda* GetPda() const { return pda_; }
  // The angle the key turns to during its flight.
  void SetStartAngle(float angle) { startAngle_ = angle; }
  float GetStartAngle() const { return startAngle_; }

  int32_t GetState() const { return state_; }
  // The container the key came from while it lives higher up; not owned.
  Container* GetHome() const { return home_; }
  int32_t GetSteps() const { return steps_; }
  float GetWaitSeconds() const { return waitSeconds_; }

  // The scene is left while the key is on its way: it is put back hidden
  // and counted at once.
  void Collect();
  // Up to the scene area (remembering its container) or back home.
  void ToggleHome();
  // One step of the flight to the key slot; true when the flight is over.
  bool FlightStep();

  // Where the key flies to, and the steps of the flight.
  static constexpr int32_t kTargetX = 75;
  static constexpr int32_t kTargetY = 520;
  static constexpr int32_t kFlightSteps = 25;

 private:
  int32_t state_ = kStateInScene;
  Container* home_ = nullptr;
  int32_t steps_ = 0;
  Pda* pda_ = nullptr;
  float startAngle_ = 0.0f;
  float waitSeconds_ = 0.0f;
};
