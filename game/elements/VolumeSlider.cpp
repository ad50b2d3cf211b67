/*
 * Passes slider movements on to the game, with a flag that tells music from sound effects.
 */
#include "game/elements/VolumeSlider.h"

#include "framework/xui/AttributeList.h"
#include "framework/xui/IdMap.h"
#include "game/app/Game.h"
#include "game/elements/GameElementFactory.h"

VolumeSlider::VolumeSlider() : Slider(kTypeVolumeSlider) {}

VolumeSlider::~VolumeSlider() {}

bool VolumeSlider::IsA(uint32_t code) const { return code == Node::GetType() || code == 3 || code == kTypeSlider; }

void VolumeSlider::OnValueChanged() {
  // Without an owner the change stays in the slider. The default type 0 counts as sound.
  if (owner_) owner_->OnVolumeMoved(volumeType_ == kMusic, GetValue());
}

void GameElementFactory::ReadVolumeSliderAttributes(Node*, Node* node,
                                                    const AttributeList& attributes, IdMap&,
                                                    int pass) {
  if (pass != 1) return;
  // The cast to VolumeSlider selects this class's SetType instead of the one in Slider.
  static_cast<VolumeSlider*>(node)->SetType(AttributeInt(attributes, "typevalue"));
}
