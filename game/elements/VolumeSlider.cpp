#include "game/elements/VolumeSlider.h"

#include "game/elements/GameElementFactory.h"

VolumeSlider::VolumeSlider() : Slider(kTypeVolumeSlider) {}

VolumeSlider::~VolumeSlider() {}

bool VolumeSlider::IsA(uint32_t code) const { return code == Node::GetType() || code == 3 || code == kTypeSlider; }

void GameElementFactory::ReadVolumeSliderAttributes(Node*, Node* node, const AttributeList& attributes,
                                             IdMap& ids, int pass) {
  (void)node; (void)attributes; (void)ids; (void)pass;
}
