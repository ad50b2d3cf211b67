/*
 * Fades an image as the pointer enters or leaves a hotspot. HandleEvent only chooses the target
 * alpha and starts the label fades; Update then carries the current alpha towards that target and
 * writes it to the image. The two meet in targetAlpha_, which stays 0 until the first mouse motion
 * is handled. inside_ remembers the last side of the hotspot's edge, so that labels react to
 * crossings and not to every motion.
 */
#include "game/elements/ImageFader.h"

#include <cmath>
#include <cstring>

#include "framework/controls/Image.h"
#include "framework/controls/Label.h"
#include "framework/core/Event.h"
#include "game/elements/GameElementFactory.h"

ImageFader::ImageFader() : Control(kTypeImageFader) {}

ImageFader::~ImageFader() {}

bool ImageFader::IsA(uint32_t code) const { return code == Node::GetType() || code == 3; }

void ImageFader::Update(float) {
  if (!image_) return;
  // The step is per call, whatever time has passed. From 0 to 1 at speed 0.3 the alpha goes 0.3,
  // 0.6, 0.9, 1; the clamp keeps it from swinging around the target.
  if (speed_ > 0.0f) {
    if (currentAlpha_ > targetAlpha_) {
      currentAlpha_ -= speed_;
      if (currentAlpha_ < targetAlpha_) currentAlpha_ = targetAlpha_;
    } else if (currentAlpha_ < targetAlpha_) {
      currentAlpha_ += speed_;
      if (currentAlpha_ > targetAlpha_) currentAlpha_ = targetAlpha_;
    }
  } else {
    currentAlpha_ = targetAlpha_;
  }
  // Written on every update, even at the target, so an alpha set on the image elsewhere is
  // replaced.
  image_->SetAlpha(currentAlpha_);
}

bool ImageFader::HandleEvent(const Event& event) {
  if (event.type != Event::kMouseMotion) return false;
  double px = event.motion.x, py = event.motion.y;
  double x0 = 0.0, y0 = 0.0;
  if (image_) {
    // Read at each event, so the hotspot follows an image that moves.
    const Rect& b = image_->GetStoredBounds();
    x0 = b.x;
    y0 = b.y;
  }
  bool inside;
  if (hotspotKind_ == kCircle) {
    double dx = px - (centre_.x + x0), dy = py - (centre_.y + y0);
    // The comparison is strict, so a radius of 0 contains no point.
    inside = std::sqrt(dx * dx + dy * dy) < radius_;
  } else if (hotspotKind_ == kRectangle) {
    double left = hotspotRect_.x + x0, top = hotspotRect_.y + y0;
    inside = left <= px && px < left + hotspotRect_.width && top <= py &&
             py < top + hotspotRect_.height;
  } else {
    return false;
  }
  Label* labels[2] = {label_, label2_};
  if (inside) {
    targetAlpha_ = hotspotAlpha_;
    // Without this check each motion inside the hotspot would restart the labels from alpha 0.
    if (!inside_) {
      inside_ = true;
      for (Label* label : labels) {
        if (!label) continue;
        // Leaving does not clear these flags, so the labels can still update and draw while they
        // fade out.
        label->SetFlag(kFlagUpdate | kFlagRender, true);
        label->SetAlpha(0.0f);
        label->FadeAlpha(labelAlpha_, 0.4f);
      }
    }
  } else {
    targetAlpha_ = outerAlpha_;
    if (inside_) {
      inside_ = false;
      for (Label* label : labels) {
        if (!label) continue;
        // The fade-out starts from the full label alpha, even if the fade-in had not finished.
        label->SetAlpha(labelAlpha_);
        label->FadeAlpha(0.0f, 0.4f);
      }
    }
  }
  return false;
}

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
  // The same x and y serve as the rectangle's corner and the circle's centre; the kind decides
  // which is used.
  fader->SetHotspotCentre(x, y);
  fader->SetRadius(static_cast<float>(AttributeInt(attributes, "radius")));
  // Whole numbers only.
  fader->SetHotspotAlpha(static_cast<float>(AttributeInt(attributes, "hotspotalpha")));
  fader->SetOuterAlpha(static_cast<float>(AttributeInt(attributes, "outeralpha")));
  fader->SetSpeed(AttributeFloat(attributes, "speed"));
  fader->SetLabel(FindLabel(ids, AttributeText(attributes, "label")));
  fader->SetLabel2(FindLabel(ids, AttributeText(attributes, "label2")));
  // The attribute is inverted: 0.25 gives a label alpha of 0.75.
  fader->SetLabelAlpha(1.0f - AttributeFloat(attributes, "labelalpha"));
}

int GameElementFactory::ParseHotspotKind(const char* text) {
  // Anything but exactly "rect", null included, means a circle.
  return text && std::strcmp(text, "rect") == 0 ? ImageFader::kRectangle : ImageFader::kCircle;
}
