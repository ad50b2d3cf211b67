/*
 * Keeps a clamped total and applies the point rules to it. A rule that applies changes the total
 * through AddPoints, sends matching lines to the popup template and invalidates, so that Draw
 * paints the new total through label_. Pairs and finds share one time stamp, so either kind keeps
 * the speed bonus open for the other, while misses keep their own list of times. popup_, game_ and
 * penaltySound_ may be null and are then skipped.
 */
#include "game/elements/Score.h"

#include <cstdint>

#include "driver/PlatformDriver.h"
#include "framework/controls/Sfx.h"
#include "framework/core/Geometry.h"
#include "framework/core/Region.h"
#include "framework/xui/AttributeList.h"
#include "framework/xui/IdMap.h"
#include "game/elements/FloatingPoints.h"
#include "game/app/Game.h"
#include "game/elements/GameElementFactory.h"
#include "game/elements/GameNumbers.h"

Score::Score() : Control(kTypeScore) {
  label_.SetHAlign(Label::kLeft);
  label_.SetVAlign(Label::kTop);
}

Score::~Score() {}

bool Score::IsA(uint32_t code) const { return code == Node::GetType() || code == 3; }

namespace {

const uint32_t kComboWindowMs = 3000;
const uint32_t kMissWindowMs = 2000;
const int32_t kFindPoints = 5000;
const int32_t kPairPoints = 150;
const int32_t kPairComboPoints = 200;
const int32_t kMissPenalty = 2500;
const int32_t kHintPenalty = 7500;
const int32_t kKeyBonus = 10000;
const int32_t kComboStart = 2500;
const int32_t kComboStep = 1000;
const int32_t kComboTop = 5500;
const float kPopupSeconds = 3.0f;

}  // namespace

void Score::SetTotal(int32_t total) {
  total_ = total < 0 ? 0 : total;
  Invalidate();
}

// Sums in 64 bits, so that a result beyond int32_t is clamped instead of wrapping; 1,000 less
// 2,500 gives 0. It does not invalidate: the point rules do that themselves.
void Score::AddPoints(int64_t points) {
  int64_t sum = int64_t(total_) + points;
  if (sum < 0) sum = 0;
  if (sum > INT32_MAX) sum = INT32_MAX;
  total_ = int32_t(sum);
}

void Score::SetTickSource(TickSource source) { ticks_ = source; }

uint32_t Score::Now() const { return ticks_ ? ticks_() : PlatformDriver::GetTicks(); }

// The unsigned difference stays right when the counter wraps: from 0xFFFFFF00 to 0x100 is 512 ms.
// A gap of exactly 3000 ms still counts. Without hadEvent_, the initial stamp 0 would pass for an
// event while the counter is below 3001.
bool Score::WithinComboWindow(uint32_t now) const {
  return hadEvent_ && now - lastEventTicks_ < kComboWindowMs + 1;
}

void Score::ShowPopup(const std::string* texts, const Rect* bounds, int32_t count) {
  if (!popup_) return;
  for (int32_t i = 0; i < count; ++i) {
    popup_->SetLineText(texts[i], i);
    popup_->SetLineBounds(bounds[i].x, bounds[i].y, bounds[i].width, bounds[i].height, i);
  }
  popup_->Spawn(1, kPopupSeconds, count);
}

void Score::AddPairPoints(int32_t x, int32_t y) {
  uint32_t now = Now();
  if (WithinComboWindow(now)) {
    AddPoints(kPairComboPoints);
    // The lines split the 200 points into 150 for the pair and 50 for speed. They are fixed texts,
    // so they must change together with the constants.
    const std::string texts[3] = {"+ 150", speedBonusText_, "++ 50"};
    const Rect bounds[3] = {Rect(x, y, 200, 25), Rect(x + 10, y + 25, 200, 25),
                            Rect(x + 20, y + 50, 200, 25)};
    ShowPopup(texts, bounds, 3);
  } else {
    AddPoints(kPairPoints);
    const std::string text = "+ 150";
    const Rect bounds(x, y, 200, 20);
    ShowPopup(&text, &bounds, 1);
  }
  // Renews the window shared with AddFoundPoints but leaves its combo bonus as it is.
  hadEvent_ = 1;
  lastEventTicks_ = now;
  if (game_) game_->UpdateRank();
  Invalidate();
}

void Score::AddFoundPoints(int32_t x, int32_t y) {
  uint32_t now = Now();
  if (!WithinComboWindow(now)) {
    AddPoints(kFindPoints);
    const std::string text = "+ 5,000";
    const Rect bounds(x, y, 200, 20);
    ShowPopup(&text, &bounds, 1);
    // A slow find ends the streak, so the next quick one starts at the lowest bonus again.
    comboActive_ = 0;
    comboBonus_ = kComboStart;
  } else {
    AddPoints(kFindPoints);
    // The first quick find pays the starting bonus without a step and later ones step first: a
    // streak pays 2,500, 3,500, 4,500, 5,500 and then stays at 5,500.
    if (comboActive_) {
      if (comboBonus_ < kComboTop) comboBonus_ += kComboStep;
    } else {
      comboActive_ = 1;
    }
    AddPoints(comboBonus_);
    const std::string texts[3] = {"+ 5,000", speedBonusText_, "++ " + GroupDigits(comboBonus_)};
    const Rect bounds[3] = {Rect(x, y, 200, 20), Rect(x + 10, y + 21, 200, 20),
                            Rect(x + 30, y + 42, 200, 20)};
    ShowPopup(texts, bounds, 3);
  }
  hadEvent_ = 1;
  lastEventTicks_ = now;
  Invalidate();
}

bool Score::RegisterMissClick(int32_t x, int32_t y) {
  uint32_t now = Now();
  // The first five misses only fill the array, so the earliest penalty falls on the sixth.
  if (missCount_ < kMissWindow) {
    missTicks_[missCount_++] = now;
    return false;
  }
  // Dropping the oldest time keeps the latest five in order, with the start of the span in entry
  // 0. Misses at 0, 300, 600, 900, 1200 and 1500 ms leave 300 to 1500, a span of 1200 ms, which is
  // short enough.
  for (int i = 0; i + 1 < kMissWindow; ++i) missTicks_[i] = missTicks_[i + 1];
  missTicks_[kMissWindow - 1] = now;
  if (now - missTicks_[0] > kMissWindowMs) return false;
  // A refusal keeps the recorded times, so the next quick miss asks again.
  if (game_ && !game_->AllowMissPenalty()) return false;
  // Starts over, so that one burst is not charged again on each further click.
  missCount_ = 0;
  for (uint32_t& ticks : missTicks_) ticks = 0;
  AddPoints(-kMissPenalty);
  if (penaltySound_) penaltySound_->Play();
  const std::string text = "- 2,500";
  const Rect bounds(x, y, 200, 20);
  ShowPopup(&text, &bounds, 1);
  Invalidate();
  return true;
}

void Score::SubtractPenalty() {
  AddPoints(-kHintPenalty);
  const std::string text = "- 7,500";
  const Rect bounds(30, 377, 200, 20);
  ShowPopup(&text, &bounds, 1);
  Invalidate();
}

void Score::AddBonus(int32_t x, int32_t y) {
  AddPoints(kKeyBonus);
  const std::string text = "+ 10,000";
  const Rect bounds(x, y, 200, 20);
  ShowPopup(&text, &bounds, 1);
  Invalidate();
}

// The label gets its bounds and caption afresh on each draw, so a change of total_ needs no more
// than an invalidation.
void Score::Draw(Canvas* canvas) {
  Rect bounds;
  GetBounds(bounds, false);
  label_.SetBounds(bounds.x, bounds.y, bounds.width, bounds.height, true);
  label_.InvalidateRegion(Region(bounds));
  label_.SetCaption(GroupDigits(total_));
  label_.Paint(canvas);
}

void Score::SetSound(int32_t index, Sfx* sfx) {
  if (index == 0) penaltySound_ = sfx;
}

void GameElementFactory::ReadScoreAttributes(Node*, Node* node, const AttributeList& attributes,
                                             IdMap& ids, int pass) {
  if (pass != 1) return;
  Score* score = static_cast<Score*>(node);
  score->SetFont(FindFont(ids, AttributeText(attributes, "font")));
  score->SetFloatingPoints(static_cast<FloatingPoints*>(
      FindByIdOfType(ids, AttributeText(attributes, "points"), kTypeFloatingPoints)));
  score->SetSound(0, FindSfx(ids, AttributeText(attributes, "penaltysfx")));
  score->SetSpeedBonusText(AttributeText(attributes, "speedbonusstring"));
}
