#include "game/elements/FloatingPoints.h"

#include "framework/xui/AttributeList.h"
#include "framework/xui/IdMap.h"
#include "game/elements/GameElementFactory.h"

FloatingPoints::FloatingPoints() : Control(kTypeFloatingPoints) {
  for (Label& line : lines_) {
    line.SetHAlign(Label::kLeft);
    line.SetVAlign(Label::kMiddle);
  }
}

FloatingPoints::FloatingPoints(const FloatingPoints& other)
    : Control(other),
      seconds_(other.seconds_),
      direction_(other.direction_),
      active_(other.active_),
      lineCount_(other.lineCount_),
      placed_(other.placed_),
      offsetX_(other.offsetX_),
      offsetY_(other.offsetY_),
      lines_{other.lines_[0], other.lines_[1], other.lines_[2]} {}

FloatingPoints::~FloatingPoints() {}

bool FloatingPoints::IsA(uint32_t code) const { return code == Node::GetType() || code == 3; }

void FloatingPoints::SetLineText(const std::string& text, int32_t index) {
  if (index < 0 || index >= kLineCount) return;
  lines_[index].SetCaption(text);
}

void FloatingPoints::SetLineBounds(int32_t x, int32_t y, int32_t width, int32_t height,
                                   int32_t index) {
  if (index < 0 || index >= kLineCount) return;
  lines_[index].SetBounds(x, y, width, height, true);
}

void FloatingPoints::SetFont(Font* font) {
  for (Label& line : lines_) line.SetFont(font);
}

const Label* FloatingPoints::GetLine(int32_t index) const {
  return index >= 0 && index < kLineCount ? &lines_[index] : nullptr;
}

// Waits for the score's popups.
void FloatingPoints::Spawn(int32_t, float, int32_t) {}

void GameElementFactory::ReadFloatingPointsAttributes(Node*, Node* node,
                                                      const AttributeList& attributes,
                                                      IdMap& ids, int pass) {
  if (pass != 1) return;
  static_cast<FloatingPoints*>(node)->SetFont(FindFont(ids, AttributeText(attributes, "font")));
}
