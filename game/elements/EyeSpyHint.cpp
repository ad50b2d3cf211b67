/*
 * Turns a click into one hint request, then locks the button until a cooldown has run out. OnClick
 * starts the lock, HandleEvent and UpdateCursor refuse while it holds, Update counts it down and
 * lengthens the next one, and Draw shows the progress. They share the cooling flag and the elapsed
 * and total seconds. The link to the scene area is looked up by id when the attributes are read.
 */
#include "game/elements/EyeSpyHint.h"

#include "framework/render/Canvas.h"
#include "framework/render/Cursor.h"
#include "framework/render/Texture.h"
#include "game/elements/EyeSpyArea.h"
#include "game/elements/GameElementFactory.h"

EyeSpyHint::EyeSpyHint() : Button(kTypeEyeSpyHint) {}

EyeSpyHint::~EyeSpyHint() {}

bool EyeSpyHint::IsA(uint32_t code) const { return code == Node::GetType() || code == 3 || code == 4; }

// The lock starts even without an area, when no hint is given.
void EyeSpyHint::OnClick() {
  if (area_) area_->ShowHint();
  cooling_ = 1;
  cooldownElapsed_ = 0.0f;
  Invalidate();
}

bool EyeSpyHint::HandleEvent(const Event& event) {
  if (cooling_) return false;
  return Button::HandleEvent(event);
}

bool EyeSpyHint::UpdateCursor(Cursor* cursor) {
  if (cooling_ || GetState() == kDisabled) return false;
  if (cursor) cursor->SetSystemCursor("hand");
  return true;
}

void EyeSpyHint::Update(float seconds) {
  Button::Update(seconds);
  if (!cooling_ || GetState() == kDisabled) return;
  cooldownElapsed_ += seconds;
  if (cooldownElapsed_ >= cooldownSeconds_) {
    cooling_ = 0;
    // Events were dropped during the lock, so the button may still hold the state it had at the
    // click.
    SetState(kNormal);
    cooldownSeconds_ *= 1.5f;
    if (cooldownSeconds_ > kLongestCooldown) cooldownSeconds_ = kLongestCooldown;
  }
  Invalidate();
}

void EyeSpyHint::Draw(Canvas* canvas) {
  if (!cooling_ || GetState() == kDisabled) {
    Button::Draw(canvas);
    return;
  }
  if (!canvas) return;
  Rect b;
  GetBounds(b, false);
  // With 5 of 20 seconds elapsed and a face 80 wide, filled is 0.25 and the strip drawn below is
  // 20 wide. A total of zero counts as full.
  float filled = cooldownSeconds_ > 0.0f ? cooldownElapsed_ / cooldownSeconds_ : 1.0f;
  if (!(filled < 1.0f)) filled = 1.0f;
  if (filled < 0.0f) filled = 0.0f;
  if (Texture* face = GetTexture(kNormal)) {
    // The saved alpha is put back before the strip is drawn, so that the strip stands out from the
    // faint face beneath it.
    int alpha = face->GetAlpha();
    face->SetAlpha(40, 1);
    canvas->DrawTexture(face, 0, 0, b.width, b.height, b.x, b.y);
    face->SetAlpha(alpha, 1);
    int32_t width = static_cast<int32_t>(b.width * filled);
    if (width > 0) {
      canvas->PushClip();
      canvas->IntersectClip(b.x, b.y, width, b.height);
      canvas->DrawTexture(face, 0, 0, b.width, b.height, b.x, b.y);
      canvas->PopClip();
    }
  }
  int32_t ox = 0, oy = 0, sx = 0, sy = 0;
  GetCaptionOffset(&ox, &oy);
  GetStateCaptionOffset(kNormal, &sx, &sy);
  canvas->PushClip();
  canvas->IntersectClip(b.x, b.y, b.width, b.height);
  canvas->SetFont(GetStateFont(kDisabled));
  canvas->SetTextAlign(1);
  canvas->SetTextVAlign(2);
  canvas->DrawTextLines(GetCaption().c_str(), b.x + b.width / 2 - 1 + sx + ox,
                        b.y + b.height / 2 - 1 + sy + oy);
  canvas->PopClip();
}

void GameElementFactory::ReadEyeSpyHintAttributes(Node*, Node* node, const AttributeList& attributes,
                                                  IdMap& ids, int pass) {
  if (pass != 1) return;
  static_cast<EyeSpyHint*>(node)->SetArea(static_cast<EyeSpyArea*>(
      FindByIdOfType(ids, AttributeText(attributes, "area"), kTypeEyeSpyArea)));
}
