/*
 * Finds the element under a point by type. Dispatch picks a rule from the node's type code; each
 * rule first tests the bounds through Inside, and the rules for check boxes, images and sliders
 * pass the offset it yields to Painted, which reads a single pixel. Nodes without a rule go on to
 * the base class. The tester adds no state of its own, so a result depends on the nodes as they
 * stand at the call.
 */
#include "game/elements/GameHitTester.h"

#include "framework/controls/CheckBox.h"
#include "framework/controls/Image.h"
#include "framework/controls/Slider.h"
#include "framework/core/Control.h"
#include "framework/core/TypeCodes.h"
#include "framework/render/Texture.h"
#include "game/elements/GameTypeCodes.h"

namespace {

// Whether the point lies in the control's bounds (relative to its parent),
// right and bottom edges excluded; the offset of the point inside them.
bool Inside(Node* node, int32_t x, int32_t y, int32_t* dx, int32_t* dy) {
  Rect bounds;
  static_cast<Control*>(node)->GetBounds(bounds, false);
  // 64-bit edges, so that left + width cannot overflow for a control near the end of the int
  // range. With x 10 and width 5, points 10 to 14 are inside and 15 is not.
  const int64_t left = bounds.x, top = bounds.y;
  if (x < left || x >= left + bounds.width || y < top || y >= top + bounds.height) return false;
  *dx = static_cast<int32_t>(x - left);
  *dy = static_cast<int32_t>(y - top);
  return true;
}

bool Painted(const Texture* texture, int32_t x, int32_t y) {
  // Component 3 is the alpha. A missing texture counts as unpainted, so a control without a
  // picture is not hit.
  return texture && texture->GetPixelComponent(x, y, 3) > 0;
}

}  // namespace

GameHitTester::~GameHitTester() = default;

Node* GameHitTester::Dispatch(Node* node, int32_t x, int32_t y, int32_t depth) {
  if (node && node->HasFlags(kFlagTraverse | kFlagRender) && IsDepthAllowed(depth)) {
    if (node->IsA(kTypeButton)) return HitButton(node, x, y);
    if (node->IsA(kTypeCheckBox)) return HitCheckbox(node, x, y);
    if (node->IsA(kTypeImage)) return HitImage(node, x, y);
    if (node->IsA(kTypeSlider)) return HitSlider(node, x, y);
    // Null ends the search here; falling through would hand the node to the base class's test.
    if (node->IsA(kTypeEyeSpyPlaylist) || node->IsA(kTypeFloatingPoints)) return nullptr;
  }
  return HitTester::Dispatch(node, x, y, depth);
}

Node* GameHitTester::HitButton(Node* node, int32_t x, int32_t y) {
  int32_t dx, dy;
  return Inside(node, x, y, &dx, &dy) ? node : nullptr;
}

Node* GameHitTester::HitCheckbox(Node* node, int32_t x, int32_t y) {
  int32_t dx, dy;
  if (!Inside(node, x, y, &dx, &dy)) return nullptr;
  CheckBox* box = static_cast<CheckBox*>(node);
  // The state picks the texture, so the hit area follows the picture of the current state.
  return Painted(box->GetTexture(box->GetState()), dx, dy) ? node : nullptr;
}

Node* GameHitTester::HitImage(Node* node, int32_t x, int32_t y) {
  int32_t dx, dy;
  if (!Inside(node, x, y, &dx, &dy)) return nullptr;
  // Sampled from the texture's top-left frame area, whatever frame shows.
  return Painted(static_cast<Image*>(node)->GetTexture(), dx, dy) ? node : nullptr;
}

Node* GameHitTester::HitSlider(Node* node, int32_t x, int32_t y) {
  int32_t dx, dy;
  if (!Inside(node, x, y, &dx, &dy)) return nullptr;
  Slider* slider = static_cast<Slider*>(node);
  // The first of track and normal knob that is painted there decides.
  if (Painted(slider->GetBackTexture(), dx, dy)) return node;
  if (Painted(slider->GetKnobTexture(0), dx, dy)) return node;
  return nullptr;
}
