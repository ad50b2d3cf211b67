#include "game/elements/ScreenFader.h"

#include "framework/xui/AttributeList.h"
#include "framework/xui/IdMap.h"
#include "game/elements/GameElementFactory.h"

ScreenFader::ScreenFader() : Frame(kTypeScreenFader) {}

ScreenFader::~ScreenFader() {}

bool ScreenFader::IsA(uint32_t code) const { return code == Node::GetType() || code == 3 || code == 8; }

// Waits for the screen fades.
void ScreenFader::Start(bool) {}

// Waits for the screen fades.
void ScreenFader::OnFadeDone(ScreenFader*) {}

void GameElementFactory::ReadScreenFaderAttributes(Node*, Node* node,
                                                   const AttributeList& attributes, IdMap&,
                                                   int pass) {
  if (pass != 1) return;
  static_cast<ScreenFader*>(node)->SetSpeed(AttributeInt(attributes, "speed"));
}
