#include "game/elements/Clock.h"

#include "framework/xui/AttributeList.h"
#include "framework/xui/IdMap.h"
#include "game/elements/GameElementFactory.h"

Clock::Clock() : Control(kTypeGameClock) {
  label_.SetHAlign(Label::kLeft);
  label_.SetVAlign(Label::kMiddle);
}

Clock::~Clock() {}

bool Clock::IsA(uint32_t code) const { return code == Node::GetType() || code == 3; }

void Clock::SetElapsed(float seconds) {
  elapsed_ = seconds;
  Invalidate();
}

// Waits for the clock's time warnings.
void Clock::CheckWarnings() {}

void GameElementFactory::ReadClockAttributes(Node*, Node* node, const AttributeList& attributes,
                                             IdMap& ids, int pass) {
  if (pass != 1) return;
  static_cast<Clock*>(node)->SetFont(FindFont(ids, AttributeText(attributes, "font")));
}
