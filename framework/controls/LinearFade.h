// The alpha fade that buttons and labels share. Each step moves the alpha
// by its share of the time left after it, so with even steps the target is
// reached one step before the fade ends; the step that uses the time up
// lands on the target.
#pragma once

class LinearFade {
 public:
  // Starts towards the target; a duration of 0 or less never runs (and
  // never reports done).
  void Start(float target, float seconds) {
    target_ = target;
    seconds_ = seconds;
    elapsed_ = 0.0f;
    done_ = false;
  }
  bool IsRunning() const { return seconds_ > 0.0f; }
  bool IsDone() const { return done_; }
  void SetDone(bool done) { done_ = done; }

  // One update of a running fade from the current alpha. `set` stores an
  // alpha and answers the value it kept (clamped).
  template <typename Set>
  void Step(float seconds, float alpha, Set set) {
    elapsed_ += seconds;
    if (elapsed_ >= seconds_) {
      target_ = set(target_);
      seconds_ = 0.0f;
      elapsed_ = 0.0f;
      done_ = true;
    } else {
      float step = seconds / (seconds_ - elapsed_);
      set(alpha + (target_ - alpha) * step);
    }
  }

 private:
  float target_ = 1.0f;
  float seconds_ = 0.0f;  // 0: no fade running
  float elapsed_ = 0.0f;
  bool done_ = true;
};
