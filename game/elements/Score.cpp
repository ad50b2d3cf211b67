#include "game/elements/Score.h"

#include "framework/xui/AttributeList.h"
#include "framework/xui/IdMap.h"
#include "game/elements/FloatingPoints.h"
#include "game/elements/GameElementFactory.h"

Score::Score() : Control(kTypeScore) {
  label_.SetHAlign(Label::kLeft);
  label_.SetVAlign(Label::kTop);
}

Score::~Score() {}

bool Score::IsA(uint32_t code) const { return code == Node::GetType() || code == 3; }

void Score::SetTotal(int32_t total) {
  total_ = total;
  Invalidate();
}

// Waits for the match game's pair points.
void Score::AddPairPoints(int32_t, int32_t) {}

// Waits for the eye-spy scene's find points and combos.
void Score::AddFoundPoints(int32_t, int32_t) {}

// Waits for the eye-spy scene's miss penalty.
bool Score::RegisterMissClick(int32_t, int32_t) { return false; }

// Waits for the hint penalty.
void Score::SubtractPenalty() {}

// Waits for the key bonus.
void Score::AddBonus(int32_t, int32_t) {}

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
