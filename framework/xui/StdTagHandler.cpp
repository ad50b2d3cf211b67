/*
 * Turns XUI tag names into framework nodes and their attributes into setter calls. One table
 * serves both CreateNode and TypeOfTag, while ReadAttributes picks a reader by asking the node
 * what it is, so a derived class is read as its framework kind. References between elements go
 * through the id map with a type check, and one that does not resolve reaches the setter as null.
 * The handler itself carries state between calls: the latest cursor and music player, which make
 * the order of elements in the document matter for shapes and tracks.
 */
#include "framework/xui/StdTagHandler.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "framework/controls/AudioStream.h"
#include "framework/controls/Button.h"
#include "framework/controls/CheckBox.h"
#include "framework/controls/Frame.h"
#include "framework/controls/Image.h"
#include "framework/controls/Label.h"
#include "framework/controls/MusicPlayer.h"
#include "framework/controls/MusicTrack.h"
#include "framework/controls/Sfx.h"
#include "framework/controls/Slider.h"
#include "framework/core/Container.h"
#include "framework/core/Document.h"
#include "framework/core/Group.h"
#include "framework/core/Use.h"
#include "framework/render/CharSpacing.h"
#include "framework/render/Cursor.h"
#include "framework/render/CursorShape.h"
#include "framework/render/Font.h"
#include "framework/render/Kern.h"
#include "framework/render/Texture.h"
#include "framework/xui/AttributeList.h"
#include "framework/xui/IdMap.h"
#include "framework/xui/ValueParsers.h"

namespace {

// An absent attribute reads as the empty text, 0 or 0.0 (or the default).
const char* Text(const AttributeList& a, const char* name) { return a.GetValue(name, ""); }
// Reads the leading number and ignores the rest, so "12px" gives 12 and "abc" gives 0.
int32_t Int(const AttributeList& a, const char* name) { return std::atoi(Text(a, name)); }
float Real(const AttributeList& a, const char* name, const char* fallback = "") {
  return static_cast<float>(std::atof(a.GetValue(name, fallback)));
}
// The first byte of the value (0 for an empty or absent value).
char FirstByte(const AttributeList& a, const char* name) { return Text(a, name)[0]; }

// Without both "w" and "h", each missing side becomes the largest of the
// textures' sizes (a missing texture counts 0).
void AutoSize(Control* control, const AttributeList& a, std::initializer_list<Texture*> textures) {
  bool hasWidth = a.Has("w");
  bool hasHeight = a.Has("h");
  if (hasWidth && hasHeight) return;
  // A side that is given keeps the value the control already holds; it is not read from the
  // attribute here, so the size must have been set before this call.
  Size size = control->GetSize();
  int32_t width = 0;
  int32_t height = 0;
  // Width and height are searched separately: textures of 40x20 and 30x50 give 40x50, a size
  // neither of them has.
  for (Texture* texture : textures) {
    if (texture == nullptr) continue;
    if (texture->GetWidth() > width) width = texture->GetWidth();
    if (texture->GetHeight() > height) height = texture->GetHeight();
  }
  if (!hasWidth) size.width = width;
  if (!hasHeight) size.height = height;
  control->SetSize(size);
}

// One tag: its exact name, the type code that selects the class in CreateNode, and whether
// TypeOfTag gives that code out.
struct TagEntry {
  const char* name;
  uint32_t type;
  bool answered;  // named by TypeOfTag
};

// A new tag needs a row here and a case in CreateNode, which returns null without one. If it has
// attributes of its own, it also needs a place in kReaderOrder and a case in the switch of the
// right pass in ReadAttributes.
const TagEntry kTags[] = {
    {"xui", kTypeDocument, true},
    {"audiostream", kTypeAudioStream, false},
    {"charspacing", kTypeCharSpacing, false},
    {"container", kTypeContainer, true},
    {"cursor", kTypeCursor, false},
    {"cursorshape", kTypeCursorShape, false},
    {"group", kTypeGroup, true},
    {"clock", kTypeClock, true},
    {"button", kTypeButton, true},
    {"checkbox", kTypeCheckBox, true},
    {"frame", kTypeFrame, true},
    {"image", kTypeImage, true},
    {"kern", kTypeKern, false},
    {"label", kTypeLabel, true},
    {"slider", kTypeSlider, true},
    {"font", kTypeFont, true},
    {"musicplayer", kTypeMusicPlayer, false},
    {"musictrack", kTypeMusicTrack, false},
    {"sfx", kTypeSfx, true},
    {"texture", kTypeTexture, true},
    {"use", kTypeUse, true},
};

// The match is case-sensitive and covers the whole name, so "Button" finds nothing.
const TagEntry* FindTag(const char* name) {
  if (name == nullptr) return nullptr;
  for (const TagEntry& entry : kTags) {
    if (std::strcmp(entry.name, name) == 0) return &entry;
  }
  return nullptr;
}

// The kinds that have a reader, in the order a node is tested against them;
// the first one it is gets the reader.
const uint32_t kReaderOrder[] = {
    kTypeClock,       kTypeAudioStream, kTypeButton,      kTypeCharSpacing, kTypeCheckBox,
    kTypeCursor,      kTypeCursorShape, kTypeFrame,       kTypeImage,       kTypeKern,
    kTypeLabel,       kTypeSlider,      kTypeFont,        kTypeMusicPlayer, kTypeMusicTrack,
    kTypeSfx,         kTypeTexture,     kTypeUse,
};

}  // namespace

StdTagHandler::StdTagHandler() : TagHandler("", "") {}

StdTagHandler::~StdTagHandler() = default;

Node* StdTagHandler::CreateNode(const char* name) {
  const TagEntry* tag = FindTag(name);
  if (tag == nullptr) return nullptr;
  // "clock" is the one row of the table without a case: its type can be asked for, but no node is
  // made for it here.
  switch (tag->type) {
    case kTypeDocument: return new Document();
    case kTypeAudioStream: return new AudioStream();
    case kTypeCharSpacing: return new CharSpacing();
    case kTypeContainer: return new Container();
    case kTypeCursor: return new Cursor();
    case kTypeCursorShape: return new CursorShape();
    case kTypeGroup: return new Group();
    case kTypeButton: return new Button();
    case kTypeCheckBox: return new CheckBox();
    case kTypeFrame: return new Frame();
    case kTypeImage: return new Image();
    case kTypeKern: return new Kern();
    case kTypeLabel: return new Label();
    case kTypeSlider: return new Slider();
    case kTypeFont: return new Font();
    case kTypeMusicPlayer: return new MusicPlayer();
    case kTypeMusicTrack: return new MusicTrack();
    case kTypeSfx: return new Sfx();
    case kTypeTexture: return new Texture();
    case kTypeUse: return new Use();
    default: return nullptr;  // the clock
  }
}

// A 0 does not prove that the tag is unknown: "cursor" or "kern" gives 0 here although CreateNode
// makes a node for it.
uint32_t StdTagHandler::TypeOfTag(const char*, const char* name) {
  const TagEntry* tag = FindTag(name);
  return tag != nullptr && tag->answered ? tag->type : 0;
}

// "TRUE", "1" and " true" are all false, and so is an absent attribute, which the readers pass as
// the empty text.
bool StdTagHandler::ParseBool(const char* text) {
  return text != nullptr && std::strcmp(text, "true") == 0;
}

// The type test must come before the cast, since an id may name any kind of node. An id that is
// not found is counted as a miss by the map; an id of the wrong kind gives null without being
// counted.
Font* StdTagHandler::FindFont(const IdMap& ids, const char* id) {
  Node* node = ids.Find(id);
  return node != nullptr && node->IsA(kTypeFont) ? static_cast<Font*>(node) : nullptr;
}

// Tests for the general control type rather than one concrete class, so a "use" element can point
// at different kinds of control.
Control* StdTagHandler::FindControl(const IdMap& ids, const char* id) {
  Node* node = ids.Find(id);
  return node != nullptr && node->IsA(kTypeControl) ? static_cast<Control*>(node) : nullptr;
}

AudioStream* StdTagHandler::FindAudioStream(const IdMap& ids, const char* id) {
  Node* node = ids.Find(id);
  return node != nullptr && node->IsA(kTypeAudioStream) ? static_cast<AudioStream*>(node)
                                                         : nullptr;
}

Sfx* StdTagHandler::FindSfx(const IdMap& ids, const char* id) {
  Node* node = ids.Find(id);
  return node != nullptr && node->IsA(kTypeSfx) ? static_cast<Sfx*>(node) : nullptr;
}

// Called in both passes. For a font in pass 0 it finds only textures that stand earlier in the
// document, and an id that comes later is recorded as a miss even though pass 1 would find it.
Texture* StdTagHandler::FindTexture(const IdMap& ids, const char* id) {
  Node* node = ids.Find(id);
  return node != nullptr && node->IsA(kTypeTexture) ? static_cast<Texture*>(node) : nullptr;
}

// Each pass has its own switch, and a kind is handled in just one of them. Fonts belong to pass 0
// so that the charspacing and kern elements of pass 1 add to a font that is already set up.
void StdTagHandler::ReadAttributes(Node*, Node* node, const AttributeList& a, IdMap& ids,
                                   int pass) {
  if (node == nullptr) return;
  // A new document starts with no cursor or player of an earlier one, whose
  // tree may be gone by now.
  if (pass == 0 && node->IsA(kTypeDocument)) {
    cursor_ = nullptr;
    player_ = nullptr;
  }
  uint32_t kind = 0;
  // The clock stands first in the list on purpose of its effect: a clock node stops the search
  // there and, as neither switch has a case for it, gets no reader even if it also answers to a
  // later kind.
  for (uint32_t code : kReaderOrder) {
    if (node->IsA(code)) {
      kind = code;
      break;
    }
  }

  if (pass == 0) {
    switch (kind) {
      case kTypeTexture:
        // Loaded at once because a font further down the document takes its glyphs from the
        // texture within this same pass.
        static_cast<Texture*>(node)->Load(Text(a, "uri"));
        break;
      case kTypeFont:
        ReadFont(static_cast<Font*>(node), a, ids);
        break;
      case kTypeLabel: {
        Label* label = static_cast<Label*>(node);
        label->SetCaption(Text(a, "caption"));
        // Only a font that stands earlier in the document is found. Pass 1 has no case for labels,
        // so this is the one time the font is looked up.
        label->SetFont(FindFont(ids, Text(a, "font")));
        label->SetHAlign(ParseHAlign(Text(a, "halign")));
        label->SetVAlign(ParseVAlign(Text(a, "valign")));
        // A transparency: absent means opaque.
        label->SetAlpha(1.0f - Real(a, "textalpha"));
        break;
      }
      default:
        break;
    }
    return;
  }
  if (pass != 1) return;

  switch (kind) {
    case kTypeAudioStream:
      static_cast<AudioStream*>(node)->Load(Text(a, "uri"));
      break;
    case kTypeButton:
      ReadButton(node, a, ids);
      break;
    case kTypeCharSpacing: {
      CharSpacing* spacing = static_cast<CharSpacing*>(node);
      spacing->SetSpacing(Real(a, "spacing"));
      // A signed byte widened, as the documents' single-byte texts hold it.
      spacing->SetChar(static_cast<uint16_t>(static_cast<int16_t>(
          static_cast<signed char>(FirstByte(a, "char")))));
      // The node is handed over once its spacing and character are set, so the font meets finished
      // values. When no font has that id, the node keeps its values but joins nothing.
      if (Font* font = FindFont(ids, Text(a, "font"))) font->AddCharSpacing(spacing);
      break;
    }
    case kTypeCheckBox:
      ReadCheckBox(node, a, ids);
      break;
    case kTypeCursor: {
      Cursor* cursor = static_cast<Cursor*>(node);
      cursor->SetSystemCursor(Text(a, "shape"));
      // The latest cursor wins: shapes read after a second cursor element join that one.
      cursor_ = cursor;
      break;
    }
    case kTypeCursorShape:
      ReadCursorShape(node, a, ids);
      break;
    case kTypeFrame: {
      Frame* frame = static_cast<Frame*>(node);
      int32_t red, green, blue, alpha;
      // ParseColor writes all four values whatever the text, so the locals need no start value.
      // "rgba(255, 0, 0, 128)" gives alpha 128, while "rgb(255, 0, 0)" or an absent color gives
      // alpha 0, and that 0 is what SetAlpha receives.
      ParseColor(Text(a, "color"), &red, &green, &blue, &alpha);
      frame->SetColor(red, green, blue);
      frame->SetAlpha(alpha);
      break;
    }
    case kTypeImage:
      ReadImage(node, a, ids);
      break;
    case kTypeKern: {
      Kern* kern = static_cast<Kern*>(node);
      // These bytes are taken as unsigned, unlike the character of a charspacing element: the byte
      // 0xE9 is 233 here but is widened to 0xFFE9 (65513) there.
      kern->SetChar1(static_cast<uint8_t>(FirstByte(a, "char1")));
      kern->SetChar2(static_cast<uint8_t>(FirstByte(a, "char2")));
      kern->SetSpacing(Real(a, "spacing"));
      if (Font* font = FindFont(ids, Text(a, "font"))) {
        // The font is given the three values, not the node, so changing the node later does not
        // reach the font through this call.
        font->AddKerning(kern->GetChar1(), kern->GetChar2(), kern->GetSpacing());
      }
      break;
    }
    case kTypeSlider:
      ReadSlider(node, a, ids);
      break;
    case kTypeMusicPlayer: {
      MusicPlayer* player = static_cast<MusicPlayer*>(node);
      player->SetCrossfadeInterval(Real(a, "crossfadeinterval"));
      player->SetFadeInInterval(Real(a, "fadeininterval"));
      player->SetFadeOutInterval(Real(a, "fadeoutinterval"));
      // Set in pass 1, so a track joins this player only if its own pass 1 call comes later.
      player_ = player;
      break;
    }
    case kTypeMusicTrack: {
      MusicTrack* track = static_cast<MusicTrack*>(node);
      track->SetName(Text(a, "name"));
      track->SetStream(FindAudioStream(ids, Text(a, "audiostream")));
      // A track read before any player still gets its name and stream but is added to no player.
      if (player_ != nullptr) player_->AddTrack(track);
      break;
    }
    case kTypeSfx: {
      Sfx* sfx = static_cast<Sfx*>(node);
      sfx->SetLoop(ParseBool(Text(a, "loop")));
      sfx->Load(Text(a, "uri"));
      break;
    }
    case kTypeUse:
      // Looked up in pass 1, so the target may stand after the "use" element in the document. The
      // target is null when the id names something that is not a control.
      static_cast<Use*>(node)->SetTarget(FindControl(ids, Text(a, "control")));
      break;
    default:
      break;
  }
}

void StdTagHandler::ReadFont(Font* font, const AttributeList& a, const IdMap& ids) {
  // The texture first: setting it resets the glyphs, space width and baseline.
  font->SetTexture(FindTexture(ids, Text(a, "tex")));
  font->SetBaseline(Int(a, "baseline"));
  // Spacing is the one number here that falls back to 1 when absent; the other numeric attributes
  // fall back to 0.
  font->SetSpacing(Real(a, "spacing", "1"));
  // Without the attribute the width found by the glyph scan stays.
  if (a.Has("spacewidth")) font->SetSpaceWidth(Int(a, "spacewidth"));
  font->SetCharacterSet(Text(a, "characterset"));
}

void StdTagHandler::ReadButton(Node* node, const AttributeList& a, const IdMap& ids) {
  Button* button = static_cast<Button*>(node);
  // The textures are kept in locals because they are needed twice: for the button's states and for
  // its automatic size at the end.
  Texture* normal = FindTexture(ids, Text(a, "texnormal"));
  Texture* hover = FindTexture(ids, Text(a, "texhover"));
  Texture* pushed = FindTexture(ids, Text(a, "texpushed"));
  Texture* disabled = FindTexture(ids, Text(a, "texdisabled"));
  button->SetTexture(Button::kNormal, normal);
  button->SetTexture(Button::kHover, hover);
  // The pushed-outside state has no attribute of its own and shares the hover texture, as it
  // shares the hover font below.
  button->SetTexture(Button::kPushedOutside, hover);
  button->SetTexture(Button::kPushed, pushed);
  button->SetTexture(Button::kDisabled, disabled);
  button->SetSfx(Button::kSfxClick, FindSfx(ids, Text(a, "sfx")));
  button->SetSfx(Button::kSfxRollOver, FindSfx(ids, Text(a, "sfxrollover")));
  button->SetCaption(Text(a, "caption"));
  button->SetFont(FindFont(ids, Text(a, "font")));
  Font* hoverFont = FindFont(ids, Text(a, "fonthover"));
  // A state without a font attribute is given null; the button's general font was set separately
  // by SetFont above.
  button->SetStateFont(Button::kNormal, FindFont(ids, Text(a, "fontnormal")));
  button->SetStateFont(Button::kHover, hoverFont);
  button->SetStateFont(Button::kPushedOutside, hoverFont);
  button->SetStateFont(Button::kPushed, FindFont(ids, Text(a, "fontpushed")));
  button->SetStateFont(Button::kDisabled, FindFont(ids, Text(a, "fontdisabled")));
  // "captionoffsetx" and "captionoffsety" apply to the pushed state alone; the "global" pair below
  // is set for the button as a whole.
  button->SetStateCaptionOffset(Button::kPushed, Int(a, "captionoffsetx"),
                                Int(a, "captionoffsety"));
  // The attribute is a transparency and is turned round: 0.25 gives a text alpha of 0.75, and an
  // absent one gives 1.0.
  button->SetTextAlpha(1.0f - Real(a, "alphatext"));
  button->SetCaptionOffset(Int(a, "globalcaptionoffsetx"), Int(a, "globalcaptionoffsety"));
  // The attribute can only disable. Any text other than "true" leaves the state as it was instead
  // of setting the normal one.
  if (ParseBool(Text(a, "disabled"))) button->SetState(Button::kDisabled);
  // The second hover entry stands for the pushed-outside state; a repeated texture cannot change
  // the largest size.
  AutoSize(button, a, {normal, hover, pushed, hover, disabled});
}

void StdTagHandler::ReadCheckBox(Node* node, const AttributeList& a, const IdMap& ids) {
  CheckBox* box = static_cast<CheckBox*>(node);
  // The position in this list is the state number passed to SetTexture, so the order must follow
  // the state numbering of CheckBox.
  static const char* const names[CheckBox::kStateCount] = {"texoff", "texoffover", "texonover",
                                                           "texon"};
  Texture* textures[CheckBox::kStateCount];
  for (int32_t state = 0; state < CheckBox::kStateCount; ++state) {
    textures[state] = FindTexture(ids, Text(a, names[state]));
    box->SetTexture(state, textures[state]);
  }
  box->SetSfx(FindSfx(ids, Text(a, "sfx")));
  box->SetSfxOn(FindSfx(ids, Text(a, "sfxon")));
  // Only the plain on and off states get an offset from attributes; nothing is set here for the
  // two "over" states.
  box->SetStateOffset(CheckBox::kOn, Int(a, "onoffsetx"), Int(a, "onoffsety"));
  box->SetStateOffset(CheckBox::kOff, Int(a, "offoffsetx"), Int(a, "offoffsety"));
  // The four entries are written out, so this list and the names above must both change if
  // kStateCount does.
  AutoSize(box, a, {textures[0], textures[1], textures[2], textures[3]});
}

void StdTagHandler::ReadSlider(Node* node, const AttributeList& a, const IdMap& ids) {
  Slider* slider = static_cast<Slider*>(node);
  slider->SetType(ParseSliderType(Text(a, "type")));
  // The range goes in before the value further down; the other way round, the value would be
  // handed over while the slider still had its earlier range.
  slider->SetRange(Int(a, "min"), Int(a, "max"));
  Texture* track = FindTexture(ids, Text(a, "texback"));
  Texture* knob = FindTexture(ids, Text(a, "texnob"));
  slider->SetBackTexture(track);
  slider->SetKnobTexture(knob, Slider::kKnobNormal);
  // The hover and dragged knobs are looked up in place because they take no part in the automatic
  // size.
  slider->SetKnobTexture(FindTexture(ids, Text(a, "texnobover")), Slider::kKnobHover);
  slider->SetKnobTexture(FindTexture(ids, Text(a, "texnobtrack")), Slider::kKnobDragged);
  slider->SetValue(Int(a, "value"));
  slider->SetSfx(0, FindSfx(ids, Text(a, "clicknobsfx")));
  slider->SetKnobOffset(Int(a, "noboffsetx"), Int(a, "noboffsety"));
  slider->SetBackOffset(Int(a, "backoffsetx"), Int(a, "backoffsety"));
  // A 200x10 track with a 16x24 knob makes the slider 200x24, tall enough for the knob.
  AutoSize(slider, a, {track, knob});
}

void StdTagHandler::ReadImage(Node* node, const AttributeList& a, const IdMap& ids) {
  Image* image = static_cast<Image*>(node);
  Texture* texture = FindTexture(ids, Text(a, "tex"));
  image->SetTexture(texture);
  // Both attributes are needed; one alone leaves the frame size untouched. With a 256x64 texture,
  // a 64x64 frame and neither "w" nor "h", the control still becomes 256x64.
  if (a.Has("framew") && a.Has("frameh")) {
    image->SetFrameSize(Int(a, "framew"), Int(a, "frameh"));
  }
  // The whole texture, even when the image shows one frame of it.
  AutoSize(image, a, {texture});
}

void StdTagHandler::ReadCursorShape(Node* node, const AttributeList& a, const IdMap& ids) {
  CursorShape* shape = static_cast<CursorShape*>(node);
  shape->SetName(Text(a, "name"));
  shape->SetTexture(FindTexture(ids, Text(a, "tex")));
  shape->SetHotSpot(Point(Int(a, "hotspotx"), Int(a, "hotspoty")));
  // This comes last because the name, texture and hot spot are read back from the shape. Without a
  // cursor read earlier in the document, the shape keeps its values but joins none.
  if (cursor_ != nullptr) cursor_->AddShape(shape->GetName(), shape->GetTexture(), shape->GetHotSpot());
}
