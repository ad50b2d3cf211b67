// Test controls that write what happens to them into a shared log.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/core/Container.h"
#include "framework/core/Control.h"
#include "framework/core/Event.h"
#include "framework/render/Canvas.h"
#include "tests/support/PointerEvents.h"

using Log = std::vector<std::string>;

// A box whose sides follow nothing, so that its bounds stay as set.
template <typename T>
T* Fixed(T* box) {
  for (int side = 0; side < 4; ++side) box->SetAutoSide(side, 0);
  return box;
}

inline std::string Join(const Log& log) {
  std::string s;
  for (const std::string& entry : log) {
    if (!s.empty()) s += " ";
    s += entry;
  }
  return s;
}

// Draw entries carry the canvas origin ("a@100,100") when there is a canvas.
template <typename Base>
class Recording : public Base {
 public:
  Recording(Log* log, std::string name, int x = 0, int y = 0, int w = 0, int h = 0)
      : log_(log), name_(std::move(name)) {
    this->SetBounds(x, y, w, h, false);
  }
  ~Recording() override {
    if (log_) log_->push_back("~" + name_);
  }

  void Update(float) override {
    if (log_) log_->push_back("u:" + name_);
    if (onUpdate) onUpdate();
  }
  void Draw(Canvas* canvas) override {
    std::string entry = "d:" + name_;
    if (canvas) {
      entry += "@" + std::to_string(canvas->GetOriginX()) + "," + std::to_string(canvas->GetOriginY());
    }
    if (log_) log_->push_back(entry);
    if (onDraw) onDraw();
  }
  bool HandleEvent(const Event& event) override {
    std::string entry = "e:" + name_;
    if (event.type == Event::kMouseButtonDown || event.type == Event::kMouseButtonUp) {
      entry += "@" + std::to_string(event.button.x) + "," + std::to_string(event.button.y);
    }
    if (log_) log_->push_back(entry);
    if (onEvent) return onEvent();
    return handles;
  }

  // Set: the update walk leaves it out after its next update, until Wake.
  bool CanRest() const override { return true; }
  bool UpdateIdle() const override { return idle; }
  void Wake() { this->SetUpdating(true); }

  void Silence() { log_ = nullptr; }

  bool idle = false;
  std::function<void()> onUpdate;
  std::function<void()> onDraw;
  std::function<bool()> onEvent;
  bool handles = false;

 protected:
  Log* log_;
  std::string name_;
};

using RecControl = Recording<Control>;

class RecContainer : public Recording<Container> {
 public:
  using Recording<Container>::Recording;
  void DrawOver(Canvas* canvas) override {
    std::string entry = "over:" + name_;
    if (canvas) {
      entry += "@" + std::to_string(canvas->GetOriginX()) + "," + std::to_string(canvas->GetOriginY());
    }
    if (log_) log_->push_back(entry);
  }
};
