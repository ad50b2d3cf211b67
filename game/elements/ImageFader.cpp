#include "game/elements/ImageFader.h"

#include "game/elements/GameElementFactory.h"

ImageFader::ImageFader() : Control(kTypeImageFader) {}

ImageFader::~ImageFader() {}

bool ImageFader::IsA(uint32_t code) const { return code == Node::GetType() || code == 3; }

void GameElementFactory::ReadImageFaderAttributes(Node*, Node* node, const AttributeList& attributes,
                                             IdMap& ids, int pass) {
  (void)node; (void)attributes; (void)ids; (void)pass;
}

int GameElementFactory::ParseHotspotKind(const char*) { return 0; }
