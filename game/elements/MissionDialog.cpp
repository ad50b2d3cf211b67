#include "game/elements/MissionDialog.h"

#include "game/elements/GameElementFactory.h"

MissionDialog::MissionDialog() : Control(kTypeMissionDialog) {}

MissionDialog::~MissionDialog() {}

bool MissionDialog::IsA(uint32_t code) const { return code == Node::GetType() || code == 3; }

void GameElementFactory::ReadHotspotAttributes(Node*, Node*, const AttributeList&, IdMap&, int) {}
