// PlayerOnList: one entry of the players list file: name, gender and the
// default flag (the player loaded at start-up). It draws nothing.
#pragma once

#include <cstdint>
#include <string>

#include "framework/core/Control.h"
#include "game/elements/GameTypeCodes.h"

class PlayerOnList : public Control {
 public:
  PlayerOnList();
  // A fresh control of type 136 with the other's name, default flag and
  // gender.
  PlayerOnList(const PlayerOnList& other);
  PlayerOnList& operator=(const PlayerOnList&) = delete;
  ~PlayerOnList() override;

  bool IsA(uint32_t code) const override;

  const std::string& GetName() const { return name_; }
  void SetName(const std::string& name) { name_ = name; }
  bool IsDefault() const { return default_; }
  void SetDefault(bool on) { default_ = on; }
  // 0 generic, 1 male, 2 female.
  int32_t GetGender() const { return gender_; }
  void SetGender(int32_t gender) { gender_ = gender; }

 private:
  std::string name_;
  bool default_ = false;
  int32_t gender_ = 0;
};
