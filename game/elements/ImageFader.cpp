#include "game/elements/ImageFader.h"

#include <cstring>

#include "framework/controls/Image.h"
#include "framework/controls/Label.h"
#include "game/elements/GameElementFactory.h"

ImageFader::ImageFader() : Control(kTypeImageFader) {}

ImageFader::~ImageFader() {}

bool ImageFader::IsA(uint32_t code) const { return code == Node::GetType() || code == 3; }

void GameElementFactory::ReadImageFaderAttributes(Node*, Node* node,
                                                  const AttributeList& attributes, IdMap& ids,
                                                  int pass) {
  if (pass != 1) return;
  ImageFader* fader = static_cast<ImageFader*>(node);
  fader->SetImage(FindImage(ids, AttributeText(attributes, "image")));
  fader->SetHotspotKind(ParseHotspotKind(AttributeText(attributes, "hotspot")));
  int32_t x = AttributeInt(attributes, "hotspotx");
  int32_t y = AttributeInt(attributes, "hotspoty");
  fader->SetHotspotRect(x, y, AttributeInt(attributes, "hotspotw"),
                        AttributeInt(attributes, "hotspoth"));
  fader->SetHotspotCentre(x, y);
  fader->SetRadius(static_cast<float>(AttributeInt(attributes, "radius")));
  // Whole numbers only.
  fader->SetHotspotAlpha(static_cast<float>(AttributeInt(attributes, "hotspotalpha")));
  fader->SetOuterAlpha(static_cast<float>(AttributeInt(attributes, "outeralpha")));
  fader->SetSpeed(AttributeFloat(attributes, "speed"));
  fader->SetLabel(FindLabel(ids, AttributeText(attributes, "label")));
  fader->SetLabel2(FindLabel(ids, AttributeText(attributes, "label2")));
  fader->SetLabelAlpha(1.0f - AttributeFloat(attributes, "labelalpha"));
}

int GameElementFactory::ParseHotspotKind(const char* text) {
  return text && std::strcmp(text, "rect") == 0 ? ImageFader::kRectangle : ImageFader::kCircle;
}
