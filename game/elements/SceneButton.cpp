/*
 * Draws a scene's map button by steering separate images and labels, and starts that scene on a
 * click. Update runs each frame and picks the look from hovered_, which is set through SetHovered:
 * full glow while hovered, a pulse or steady glow while idle. HandleEvent has the owner refresh
 * the hover before it decides whether the event belongs to this button. The attribute reader
 * connects the parts by id, and a missing part is skipped.
 */
#include "game/elements/SceneButton.h"

#include <cstdio>
#include <cstring>

#include "framework/controls/Image.h"
#include "framework/controls/Label.h"
#include "framework/core/Event.h"
#include "framework/render/Cursor.h"
#include "framework/render/Font.h"
#include "game/app/Game.h"
#include "game/elements/DialogParts.h"
#include "game/elements/GameElementFactory.h"

SceneButton::SceneButton() : LinkButton(kTypeSceneButton) {}

SceneButton::~SceneButton() {}

bool SceneButton::IsA(uint32_t code) const { return code == Node::GetType() || code == 3 || code == 4; }

void SceneButton::SetImage(int32_t index, Image* image) {
  if (index >= 0 && index < kImageCount) images_[index] = image;
}

Image* SceneButton::GetImage(int32_t index) const {
  return index >= 0 && index < kImageCount ? images_[index] : nullptr;
}

void SceneButton::SetLabel(int32_t index, Label* label) {
  if (index >= 0 && index < kLabelCount) labels_[index] = label;
}

Label* SceneButton::GetLabel(int32_t index) const {
  return index >= 0 && index < kLabelCount ? labels_[index] : nullptr;
}

void SceneButton::SetFont(int32_t index, Font* font) {
  if (index >= 0 && index < kFontCount) fonts_[index] = font;
}

Font* SceneButton::GetFont(int32_t index) const {
  return index >= 0 && index < kFontCount ? fonts_[index] : nullptr;
}

namespace {

void SetShown(Node* node, uint32_t mask, bool on) {
  if (node) node->SetFlag(mask, on);
}

// Sets the font only when it changes, so an unchanged label is not
// repainted every frame.
void SetLabelFont(Label* label, Font* font) {
  if (label->GetFont() != font) label->SetFont(font);
}

}  // namespace

// Switching on only picks the mode; the images appear at the next Update. Switching off leaves the
// mode alone and hides all parts at once, but a later Update shows the label back and both labels
// again, so it lasts only while Update is not running.
void SceneButton::SetGlow(bool on, bool steady) {
  if (on) {
    glowMode_ = steady ? kGlowSteady : kGlowDown;
    return;
  }
  for (Image* image : images_) SetShown(image, kFlagUpdate | kFlagRender, false);
  for (Label* label : labels_) SetShown(label, kFlagUpdate | kFlagRender, false);
}

void SceneButton::Update(float seconds) {
  Image* glow = images_[0];
  Label* name = labels_[0];
  if (hovered_) {
    // A hovered button in any other state keeps the glow and name font it already had.
    int32_t state = GetState();
    if (state == kHover || state == kPushed) {
      if (glow) {
        glow->SetAlpha(1.0f);
        glow->SetFlag(kFlagUpdate | kFlagRender, true);
      }
      SetShown(images_[1], kFlagUpdate | kFlagRender, true);
      if (name && fonts_[2]) SetLabelFont(name, fonts_[2]);
    }
  } else {
    // Only a change repaints.
    if (GetState() != kNormal || GetTextAlpha() != 1.0f) SetState(kNormal);
    if (glow) {
      glow->SetFlag(kFlagUpdate | kFlagRender, true);
      float alpha = glow->GetAlpha();
      switch (glowMode_) {
        case kGlowDown:
          // The step is per call and ignores the elapsed seconds, so the pulse speed follows the
          // frame rate: from 1.0 down to 0.2 takes about 16 updates. Clamping at each end before
          // turning round keeps alpha within 0.2 to 1.0.
          alpha -= 0.05f;
          if (alpha <= 0.2f) {
            alpha = 0.2f;
            glowMode_ = kGlowUp;
          }
          break;
        case kGlowUp:
          alpha += 0.05f;
          if (alpha >= 1.0f) {
            alpha = 1.0f;
            glowMode_ = kGlowDown;
          }
          break;
        default:
          alpha = 1.0f;
          break;
      }
      glow->SetAlpha(alpha);
    }
    SetShown(images_[1], kFlagUpdate | kFlagRender, false);
    if (name && fonts_[3]) SetLabelFont(name, fonts_[3]);
  }
  SetShown(images_[2], kFlagUpdate | kFlagRender, true);
  SetShown(name, kFlagUpdate | kFlagRender, true);
  if (Label* count = labels_[1]) {
    char text[16];
    // 16 bytes hold any 32-bit value: the longest, -2147483648, needs 11 characters and the
    // terminator.
    std::snprintf(text, sizeof text, "%d", static_cast<int>(itemCount_));
    if (count->GetCaption() != text) count->SetCaption(text);
    // Up to two digits use the large font in slot 1; from 100 on the small font in slot 0 is used.
    Font* font = fonts_[itemCount_ <= 99 ? 1 : 0];
    if (font) SetLabelFont(count, font);
    count->SetFlag(kFlagUpdate | kFlagRender, true);
  }
  Button::Update(seconds);
}

bool SceneButton::UpdateCursor(Cursor* cursor) {
  if (GetState() == kDisabled || !cursor) return false;
  cursor->SetSystemCursor("hand");
  return true;
}

bool SceneButton::HandleEvent(const Event& event) {
  // The hover follows the pointer's own events as well as the frame, so a
  // press right after a single move is not lost before the next frame.
  int32_t x = 0, y = 0;
  const bool press = event.type == Event::kMouseButtonDown;
  if (event.type == Event::kMouseMotion) {
    x = event.motion.x;
    y = event.motion.y;
  } else if (press || event.type == Event::kMouseButtonUp) {
    x = event.button.x;
    y = event.button.y;
  } else {
    // Events other than motion and mouse buttons carry no position to test, so the last known
    // hover decides.
    return hovered_ ? Button::HandleEvent(event) : false;
  }
  // This must come before the test of hovered_, which the refresh can change for this very event.
  if (owner_) owner_->UpdateHoverAt(GetParent(), Point(x, y));
  if (!hovered_) return false;
  // A press under a pointer that has not moved since the button became
  // hovered first takes the hover look the move would have given.
  if (press && GetState() == kNormal) {
    Event move;
    move.type = Event::kMouseMotion;
    // Clears the remaining motion fields, so that only the position is passed on.
    move.motion = Event::Motion{};
    move.motion.x = uint16_t(x);
    move.motion.y = uint16_t(y);
    Button::HandleEvent(move);
  }
  return Button::HandleEvent(event);
}

// The links open before the scene starts; without an owner only the links open.
void SceneButton::OnClick() {
  OpenLinks();
  if (owner_) owner_->StartScene(name_);
}

void SceneButton::CentreInParent() {
  Node* parent = GetParent();
  if (!parent || !parent->IsA(kTypeControl)) return;
  Rect parentBounds;
  static_cast<Control*>(parent)->GetBounds(parentBounds, false);
  const Rect& own = GetStoredBounds();
  // Each half is rounded down on its own: a parent 800 wide and a button 101 wide give 400 - 50 =
  // 350. A button wider than its parent gets a negative x.
  SetPosition(parentBounds.width / 2 - own.width / 2, own.y);
}

void GameElementFactory::ReadSceneButtonAttributes(Node*, Node* node,
                                                   const AttributeList& attributes, IdMap& ids,
                                                   int pass) {
  // The ids are resolved in pass 1 only; other passes leave the button untouched.
  if (pass != 1) return;
  SceneButton* button = static_cast<SceneButton*>(node);
  button->SetUnderlay(FindById(ids, AttributeText(attributes, "underlay")));
  button->SetOverlay(FindById(ids, AttributeText(attributes, "overlay")));
  button->SetOverlay2(FindById(ids, AttributeText(attributes, "overlay2")));
  button->SetValue(AttributeInt(attributes, "value"));
  button->SetImage(0, FindImage(ids, AttributeText(attributes, "glow")));
  button->SetImage(1, FindImage(ids, AttributeText(attributes, "glow2")));
  button->SetFont(0, FindFont(ids, AttributeText(attributes, "fontlabelsml")));
  button->SetFont(1, FindFont(ids, AttributeText(attributes, "fontlabellrg")));
  // Slot 3 is the idle name font and slot 2 the hovered one, matching the slots Update reads.
  button->SetFont(3, FindFont(ids, AttributeText(attributes, "fontup")));
  button->SetFont(2, FindFont(ids, AttributeText(attributes, "fontover")));
  button->SetImage(2, FindImage(ids, AttributeText(attributes, "labelback")));
  button->SetLabel(0, FindLabel(ids, AttributeText(attributes, "labelname")));
  button->SetLabel(1, FindLabel(ids, AttributeText(attributes, "labelitemcount")));
  button->SetName(AttributeText(attributes, "name"));
  // Only the exact text "true" centres. The button must already have its parent and both widths by
  // now, since x is worked out once and not updated later.
  if (std::strcmp(AttributeText(attributes, "center"), "true") == 0) button->CentreInParent();
}
