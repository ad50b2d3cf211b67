// Each reader group over small documents, checked through the nodes'
// getters.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "TagsFixture.h"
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
#include "framework/core/Use.h"
#include "framework/render/CharSpacing.h"
#include "framework/render/Cursor.h"
#include "framework/render/CursorShape.h"
#include "framework/render/Font.h"
#include "framework/render/Kern.h"
#include "framework/render/Texture.h"

namespace {

// Three textures of distinct sizes, and a click sound.
const char kResources[] =
    "<texture id='wide' uri='wide.png'/>"    // 40 x 10
    "<texture id='tall' uri='tall.png'/>"    // 12 x 30
    "<texture id='small' uri='small.png'/>"  // 8 x 6
    "<sfx id='click' uri='tick.wav'/>";

// The handler is asked directly, with no document, and its two answers are checked apart because
// they differ for some tags: clock has a type code but makes no node, while audiostream makes a
// node of type 19 and TypeOfTag answers 0. Names must match exactly, so a capital letter or a
// trailing space gives nothing.
TEST(StdTagHandlerTags, EveryTagMakesItsNodeAndOthersNone) {
  struct Case {
    const char* tag;
    uint32_t made;   // 0: no node
    uint32_t asked;  // TypeOfTag
  } cases[] = {
      {"xui", 16, 16},        {"audiostream", 19, 0}, {"charspacing", 1, 0},
      {"container", 6, 6},    {"cursor", 13, 0},      {"cursorshape", 14, 0},
      {"group", 15, 15},      {"clock", 0, 2},        {"button", 4, 4},
      {"checkbox", 5, 5},     {"frame", 8, 8},        {"image", 9, 9},
      {"kern", 17, 0},        {"label", 10, 10},      {"slider", 11, 11},
      {"font", 20, 20},       {"musicplayer", 21, 0}, {"musictrack", 22, 0},
      {"sfx", 23, 23},        {"texture", 24, 24},    {"use", 12, 12},
      {"Button", 0, 0},       {"dialog", 0, 0},       {"", 0, 0},
      {"button ", 0, 0},
  };
  // Declared before the handler, so it is destroyed after it, and its cursor count can still be
  // read at the end of the test.
  RecordingDriver driver;  // the cursor makes its system cursors
  StdTagHandler handler;
  EXPECT_EQ(handler.GetPrefix(), "");
  EXPECT_EQ(handler.GetBasePrefix(), "");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    Node* node = handler.CreateNode(c.tag);
    if (c.made == 0) {
      EXPECT_EQ(node, nullptr);
    } else {
      // A fatal check: it leaves the test before the lines below would go through a null node.
      ASSERT_NE(node, nullptr);
      EXPECT_EQ(node->GetType(), c.made);
      EXPECT_EQ(node->GetFlags(), kFlagsAll);
    }
    // The caller owns what CreateNode returns. Deleting null does nothing, so tags without a node
    // need no branch of their own.
    delete node;
    // The prefix passed here is not the handler's own empty one, and the codes expected are still
    // those of the plain tags.
    EXPECT_EQ(handler.TypeOfTag("qvx", c.tag), c.asked);
  }
  EXPECT_EQ(handler.CreateNode(nullptr), nullptr);
  EXPECT_EQ(handler.TypeOfTag("", nullptr), 0u);
  // The cursor node from the table is deleted by now and must have given back the system cursors
  // it made.
  EXPECT_EQ(driver.liveCursors, 0);
}

using StdTagHandlerTest = TagsFixture;

// A texture node exists even when its picture does not: a missing file and an absent uri both
// leave the surface null, while the node is still found by its id.
TEST_F(StdTagHandlerTest, TexturesLoadTheirUri) {
  ASSERT_NE(Load("<texture id='t' uri='wide.png'/><texture id='m' uri='nothere.png'/>"
                 "<texture id='n'/>"),
            nullptr);
  Texture* t = Get<Texture>("t", kTypeTexture);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->GetWidth(), 40);
  EXPECT_EQ(t->GetHeight(), 10);
  EXPECT_EQ(Get<Texture>("m", kTypeTexture)->GetSurface(), nullptr);
  EXPECT_EQ(Get<Texture>("n", kTypeTexture)->GetSurface(), nullptr);
  // Each element is loaded once, the node made for its end tag never.
  EXPECT_EQ(std::count(driver.loaded.begin(), driver.loaded.end(), "wide.png"), 1);
  // The one empty entry comes from the texture without a uri: the absent attribute is still handed
  // on as an empty path.
  EXPECT_EQ(std::count(driver.loaded.begin(), driver.loaded.end(), ""), 1);
}

// A font finds its texture while its own element is read, so the order of the elements in this
// document matters: the strip stands before the fonts that use it, and the one font written ahead
// of its texture stays without.
TEST_F(StdTagHandlerTest, FontAttributesInOrderAfterTheTexture) {
  ASSERT_NE(Load("<texture id='strip' uri='strip.png'/>"  // 60 x 20
                 "<font id='full' tex='strip' baseline='14' spacing='2.5' spacewidth='7'"
                 " characterset='xyz'/>"
                 "<font id='bare' tex='strip'/>"
                 "<font id='empty' tex='strip' spacing='' spacewidth=''/>"
                 "<font id='early' tex='later'/><texture id='later' uri='wide.png'/>"),
            nullptr);
  Texture* strip = Get<Texture>("strip", kTypeTexture);
  Font* full = Get<Font>("full", kTypeFont);
  ASSERT_NE(full, nullptr);
  EXPECT_EQ(full->GetTexture(), strip);
  EXPECT_EQ(full->GetBaseline(), 14);
  EXPECT_FLOAT_EQ(full->GetSpacing(), 2.5f);
  EXPECT_EQ(full->GetSpaceWidth(), 7);
  ASSERT_NE(full->GetCharacterSet(), nullptr);
  // The set is held as 16-bit characters; the first and the last of "xyz" are compared.
  EXPECT_EQ(full->GetCharacterSet()[0], u'x');
  EXPECT_EQ(full->GetCharacterSet()[2], u'z');

  // The strip is 20 pixels high, so an absent spacewidth gives 10. The next font writes the same
  // attributes empty, which counts as a value and not as a request for these defaults.
  Font* bare = Get<Font>("bare", kTypeFont);
  EXPECT_EQ(bare->GetBaseline(), 0);
  EXPECT_FLOAT_EQ(bare->GetSpacing(), 1.0f);     // the default spacing
  EXPECT_EQ(bare->GetSpaceWidth(), 10);          // the texture scan's half height
  Font* empty = Get<Font>("empty", kTypeFont);
  EXPECT_FLOAT_EQ(empty->GetSpacing(), 0.0f);   // present but empty reads 0
  EXPECT_EQ(empty->GetSpaceWidth(), 0);
  // Fonts are read at creation: a texture written later is not known yet.
  EXPECT_EQ(Get<Font>("early", kTypeFont)->GetTexture(), nullptr);
}

// Labels look their font up at creation, as fonts do with their texture. The cases are a label
// with everything set, one with nothing, one with words that are not understood and one whose font
// comes later.
TEST_F(StdTagHandlerTest, LabelAttributesAndItsEarlyFontOnly) {
  // The table is filled before the document is loaded, so that the caption key has its text when
  // the label is read.
  table.Set("IDS_PLAY", "Play");
  ASSERT_NE(Load("<texture id='strip' uri='strip.png'/><font id='f' tex='strip'/>"
                 "<label id='full' caption='@IDS_PLAY' font='f' halign='right' valign='bottom'"
                 " textalpha='0.25' bogus='1'/>"
                 "<label id='bare'/>"
                 "<label id='bad' halign='middle' valign='center' textalpha='abc'/>"
                 "<label id='late' font='g'/><font id='g' tex='strip'/>"),
            nullptr);
  Label* full = Get<Label>("full", kTypeLabel);
  ASSERT_NE(full, nullptr);
  EXPECT_EQ(full->GetCaption(), "Play");
  EXPECT_EQ(full->GetFont(), Get<Font>("f", kTypeFont));
  EXPECT_EQ(full->GetHAlign(), Label::kRight);
  EXPECT_EQ(full->GetVAlign(), Label::kBottom);
  // The attribute is a transparency, the getter an opacity: 1 - 0.25 = 0.75.
  EXPECT_FLOAT_EQ(full->GetAlpha(), 0.75f);

  struct Case {
    const char* id;
  } defaults[] = {{"bare"}, {"bad"}};
  // Unknown alignment words and a textalpha that is no number must end in the same values as
  // attributes left out, so one set of checks serves both labels.
  for (const Case& c : defaults) {
    SCOPED_TRACE(c.id);
    Label* label = Get<Label>(c.id, kTypeLabel);
    EXPECT_EQ(label->GetCaption(), "");
    EXPECT_EQ(label->GetFont(), nullptr);
    EXPECT_EQ(label->GetHAlign(), Label::kLeft);
    EXPECT_EQ(label->GetVAlign(), Label::kTop);  // not the middle of a label made in code
    EXPECT_FLOAT_EQ(label->GetAlpha(), 1.0f);
  }
  // The font "g" exists in the finished document, but it was written after the label, and the
  // reference is not tried again.
  EXPECT_EQ(Get<Label>("late", kTypeLabel)->GetFont(), nullptr);
}

// Unlike labels, buttons resolve references to elements written after them. Two fonts and the
// rollover sound therefore stand behind the button on purpose; moving them in front would leave
// that rule untested.
TEST_F(StdTagHandlerTest, ButtonAttributesWithLateFontReferences) {
  ASSERT_NE(Load(std::string(kResources) +
                 "<button id='b' texnormal='small' texhover='wide' texpushed='tall'"
                 " texdisabled='small' sfx='click' sfxrollover='roll' caption='Go' font='late'"
                 " fonthover='other' fontdisabled='nothing' captionoffsetx='3'"
                 " captionoffsety='4' alphatext='0.25' globalcaptionoffsetx='5'"
                 " globalcaptionoffsety='-6' x='10' y='20'/>"
                 "<font id='late' tex='wide'/><font id='other' tex='tall'/>"
                 "<sfx id='roll' uri='tick.wav'/>"),
            nullptr);
  Button* b = Get<Button>("b", kTypeButton);
  ASSERT_NE(b, nullptr);
  Texture* small = Get<Texture>("small", kTypeTexture);
  Texture* wide = Get<Texture>("wide", kTypeTexture);
  Texture* tall = Get<Texture>("tall", kTypeTexture);
  // Expected textures in the order of the button's state numbers. The fourth state has no
  // attribute in this element and takes the hover texture, "wide".
  Texture* states[] = {small, wide, tall, wide, small};
  for (int32_t state = 0; state < Button::kStateCount; ++state) {
    SCOPED_TRACE(state);
    EXPECT_EQ(b->GetTexture(state), states[state]);
  }
  EXPECT_EQ(b->GetSfx(Button::kSfxClick), Get<Sfx>("click", kTypeSfx));
  EXPECT_EQ(b->GetSfx(Button::kSfxRollOver), Get<Sfx>("roll", kTypeSfx));
  EXPECT_EQ(b->GetCaption(), "Go");
  Font* late = Get<Font>("late", kTypeFont);
  Font* other = Get<Font>("other", kTypeFont);
  // Button references are read in the finishing pass: later fonts resolve.
  EXPECT_EQ(b->GetFont(), late);
  // There is no attribute for the normal state's font here, so it answers with the button's
  // general font.
  EXPECT_EQ(b->GetStateFont(Button::kNormal), late);
  EXPECT_EQ(b->GetStateFont(Button::kHover), other);
  EXPECT_EQ(b->GetStateFont(Button::kPushedOutside), other);
  EXPECT_EQ(b->GetStateFont(Button::kDisabled), late);  // unresolved: the default
  int32_t x = -1, y = -1;
  // The captionoffset pair belongs to the pushed state alone; the normal state keeps 0, 0. The -1
  // start values show that the getter really wrote its results.
  b->GetStateCaptionOffset(Button::kPushed, &x, &y);
  EXPECT_EQ(x, 3);
  EXPECT_EQ(y, 4);
  b->GetStateCaptionOffset(Button::kNormal, &x, &y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  // The globalcaptionoffset pair is kept apart from the state offsets: reading it gives 5, -6 and
  // not a sum with the pushed state's 3, 4.
  b->GetCaptionOffset(&x, &y);
  EXPECT_EQ(x, 5);
  EXPECT_EQ(y, -6);
  // As with a label's textalpha, the attribute is a transparency: 1 - 0.25 = 0.75.
  EXPECT_FLOAT_EQ(b->GetTextAlpha(), 0.75f);
  EXPECT_EQ(b->GetState(), Button::kNormal);
  // No w and h: the largest state texture in each direction.
  const Rect& bounds = b->GetStoredBounds();
  EXPECT_EQ(bounds.x, 10);
  EXPECT_EQ(bounds.y, 20);
  // The widths 8, 40 and 12 give 40 and the heights 6, 10 and 30 give 30, so the two sides come
  // from different textures and the result fits none of them exactly.
  EXPECT_EQ(bounds.width, 40);
  EXPECT_EQ(bounds.height, 30);
}

// The comparison is case-sensitive, and whatever else the attribute holds leaves the button
// enabled, the empty text included.
TEST_F(StdTagHandlerTest, ButtonDisabledOnlyByTheExactTextTrue) {
  struct Case {
    const char* value;
    int32_t state;
  } cases[] = {{"true", Button::kDisabled}, {"TRUE", Button::kNormal},
               {"True", Button::kNormal},   {"false", Button::kNormal},
               {"", Button::kNormal}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    ASSERT_NE(Load(std::string("<button id='b' disabled='") + c.value + "'/>"), nullptr);
    EXPECT_EQ(Get<Button>("b", kTypeButton)->GetState(), c.state);
  }
  // This still looks at the document of the loop's last case, an enabled button. Reordering the
  // cases so that "true" comes last would change the value expected here.
  EXPECT_FLOAT_EQ(Get<Button>("b", kTypeButton)->GetTextAlpha(), 1.0f);
  ASSERT_NE(Load("<button id='b' disabled='true'/>"), nullptr);
  // Without an alphatext attribute the text alpha depends on the state: 0.6 when disabled, 1.0
  // when normal.
  EXPECT_FLOAT_EQ(Get<Button>("b", kTypeButton)->GetTextAlpha(), 0.6f);
}

// A missing w or h is filled in from the textures, each direction on its own, and the set of
// textures that counts differs by control. A written w or h wins even when it is smaller than the
// texture, as in the case with h='3'.
TEST_F(StdTagHandlerTest, AutomaticSizesPerControlKind) {
  struct Case {
    const char* element;
    int32_t width, height;
  } cases[] = {
      // A wider hover texture gives the width, a taller pushed one the height.
      {"<button id='c' texnormal='small' texhover='wide' texpushed='tall'/>", 40, 30},
      {"<button id='c' texdisabled='tall'/>", 12, 30},
      {"<button id='c' texnormal='wide' w='100'/>", 100, 10},
      {"<button id='c' texnormal='wide' h='3'/>", 40, 3},
      {"<button id='c' texnormal='wide' w='' />", 0, 10},  // present though empty
      {"<button id='c' texnormal='wide' w='7' h='8'/>", 7, 8},
      {"<button id='c' texnormal='missing'/>", 0, 0},
      {"<checkbox id='c' texoff='small' texoffover='wide' texonover='small' texon='tall'/>",
       40, 30},
      {"<checkbox id='c' texon='wide' h='2'/>", 40, 2},
      // The track and the normal knob only: the taller hover knob is left out.
      {"<slider id='c' texback='wide' texnob='small' texnobover='tall' texnobtrack='tall'/>",
       40, 10},
      {"<slider id='c' texnob='tall'/>", 12, 30},
      // The whole texture, even when the image shows one frame of it.
      {"<image id='c' tex='strip' framew='20' frameh='20'/>", 60, 20},
      {"<image id='c' tex='strip' w='5'/>", 5, 20},
      {"<image id='c'/>", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.element);
    // The textures are put in front of each element, so a size of 0 in a case comes from the
    // element itself and not from a texture defined too late.
    ASSERT_NE(Load(std::string(kResources) + "<texture id='strip' uri='strip.png'/>" + c.element),
              nullptr);
    // The kind of control changes from case to case, so the node is taken from the id map untyped
    // and checked with IsA before the cast to Control.
    Node* node = loader->GetIdMap().Find("c");
    ASSERT_NE(node, nullptr);
    ASSERT_TRUE(node->IsA(kTypeControl));
    Size size = static_cast<Control*>(node)->GetSize();
    EXPECT_EQ(size.width, c.width);
    EXPECT_EQ(size.height, c.height);
  }
}

// The texture for the "on" state is defined after the check box, which shows that its references
// are resolved as late as a button's.
TEST_F(StdTagHandlerTest, CheckBoxAttributes) {
  ASSERT_NE(Load(std::string(kResources) +
                 "<checkbox id='c' texoff='small' texoffover='wide' texonover='tall'"
                 " texon='later' sfx='click' sfxon='click' onoffsetx='1' onoffsety='2'"
                 " offoffsetx='-3' offoffsety='4'/><texture id='later' uri='strip.png'/>"),
            nullptr);
  CheckBox* c = Get<CheckBox>("c", kTypeCheckBox);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->GetTexture(CheckBox::kOff), Get<Texture>("small", kTypeTexture));
  EXPECT_EQ(c->GetTexture(CheckBox::kOffHover), Get<Texture>("wide", kTypeTexture));
  EXPECT_EQ(c->GetTexture(CheckBox::kOnHover), Get<Texture>("tall", kTypeTexture));
  EXPECT_EQ(c->GetTexture(CheckBox::kOn), Get<Texture>("later", kTypeTexture));
  EXPECT_EQ(c->GetSfx(), Get<Sfx>("click", kTypeSfx));
  EXPECT_EQ(c->GetSfxOn(), Get<Sfx>("click", kTypeSfx));
  struct Offset {
    int32_t state, x, y;
  } offsets[] = {{CheckBox::kOn, 1, 2}, {CheckBox::kOff, -3, 4}, {CheckBox::kOffHover, 0, 0}};
  // The third entry is a state without offset attributes: it must read 0, 0 and not borrow the
  // values written for "off".
  for (const Offset& o : offsets) {
    SCOPED_TRACE(o.state);
    int32_t x = -1, y = -1;
    c->GetStateOffset(o.state, &x, &y);
    EXPECT_EQ(x, o.x);
    EXPECT_EQ(y, o.y);
  }
  // All four textures count: the widths 8, 40, 12 and 60 give 60, the heights 6, 10, 30 and 20
  // give 30.
  EXPECT_EQ(c->GetSize().width, 60);
  EXPECT_EQ(c->GetSize().height, 30);
}

// The value only makes sense against a known range, so min and max must be in place before it is
// set. Were 25 clamped to an unset range of 0..0 first, the slider would not end at 10.
TEST_F(StdTagHandlerTest, SliderAttributesValueAfterRange) {
  ASSERT_NE(Load(std::string(kResources) +
                 "<slider id='s' type='discrete' min='2' max='10' texback='wide'"
                 " texnob='small' texnobover='tall' texnobtrack='wide' value='25'"
                 " clicknobsfx='click' noboffsetx='1' noboffsety='-2' backoffsetx='3'"
                 " backoffsety='4'/>"
                 "<slider id='bad' type='Discrete' value='5'/>"),
            nullptr);
  Slider* s = Get<Slider>("s", kTypeSlider);
  ASSERT_NE(s, nullptr);
  // Through a Slider pointer GetType tells the slider's mode; through a Node pointer, as in the
  // tag table above, it gives the node's type code.
  EXPECT_EQ(s->GetType(), Slider::kDiscrete);
  EXPECT_EQ(s->GetMin(), 2);
  EXPECT_EQ(s->GetMax(), 10);
  EXPECT_EQ(s->GetValue(), 10);  // clamped to the range read before it
  EXPECT_EQ(s->GetBackTexture(), Get<Texture>("wide", kTypeTexture));
  EXPECT_EQ(s->GetKnobTexture(Slider::kKnobNormal), Get<Texture>("small", kTypeTexture));
  EXPECT_EQ(s->GetKnobTexture(Slider::kKnobHover), Get<Texture>("tall", kTypeTexture));
  EXPECT_EQ(s->GetKnobTexture(Slider::kKnobDragged), Get<Texture>("wide", kTypeTexture));
  // Index 0 holds the sound named by clicknobsfx.
  EXPECT_EQ(s->GetSfx(0), Get<Sfx>("click", kTypeSfx));
  int32_t x = 0, y = 0;
  s->GetKnobOffset(&x, &y);
  EXPECT_EQ(x, 1);
  EXPECT_EQ(y, -2);
  s->GetBackOffset(&x, &y);
  EXPECT_EQ(x, 3);
  EXPECT_EQ(y, 4);
  // The knob sits at the right end of the 40 - 8 pixels it can travel.
  EXPECT_EQ(s->GetKnobPosition(), 32);

  // The type word is case-sensitive: "Discrete" is not recognised and falls back to smooth.
  Slider* bad = Get<Slider>("bad", kTypeSlider);
  EXPECT_EQ(bad->GetType(), Slider::kSmooth);
  EXPECT_EQ(bad->GetValue(), 0);  // the absent range is 0..0
}

// One of the two frame attributes alone is ignored rather than completed from the other or from
// the texture, so the image keeps showing the whole picture.
TEST_F(StdTagHandlerTest, ImageTextureAndFrameSizeOnlyWithBoth) {
  ASSERT_NE(Load("<texture id='strip' uri='strip.png'/>"
                 "<image id='both' tex='strip' framew='20' frameh='20'/>"
                 "<image id='one' tex='strip' framew='20'/>"
                 "<image id='late' tex='after'/><texture id='after' uri='small.png'/>"),
            nullptr);
  Image* both = Get<Image>("both", kTypeImage);
  ASSERT_NE(both, nullptr);
  EXPECT_EQ(both->GetTexture(), Get<Texture>("strip", kTypeTexture));
  EXPECT_EQ(both->GetFrameWidth(), 20);
  EXPECT_EQ(both->GetFrameHeight(), 20);
  // The strip is 60 x 20, which holds three frames of 20 x 20 side by side.
  EXPECT_EQ(both->GetFrameCount(), 3);
  Image* one = Get<Image>("one", kTypeImage);
  // The whole texture stays one frame.
  EXPECT_EQ(one->GetFrameWidth(), 60);
  EXPECT_EQ(one->GetFrameHeight(), 20);
  EXPECT_EQ(one->GetFrameCount(), 1);
  // The image's texture reference reaches forward to an element written after it.
  EXPECT_EQ(Get<Image>("late", kTypeImage)->GetTexture(), Get<Texture>("after", kTypeTexture));
}

// Numbers outside 0..255 are clamped to the nearer end, so 300 becomes 255 and -4 becomes 0. A
// word that is not of the rgb or rgba form gives the same zeros as no attribute.
TEST_F(StdTagHandlerTest, FrameColours) {
  struct Case {
    const char* color;  // null: no attribute
    int32_t r, g, b, a;
  } cases[] = {
      {"rgba(255,0,0,128)", 255, 0, 0, 128},
      {"rgb(255, 255, 255)", 255, 255, 255, 0},  // fully transparent, not opaque
      {"rgba(300, -4, 0, 999)", 255, 0, 0, 255},
      {"blue", 0, 0, 0, 0},
      {nullptr, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.color ? c.color : "(absent)");
    // The attribute is left out altogether for the null case, since an empty color='' would be a
    // different input.
    std::string element = "<frame id='f'";
    if (c.color) element += std::string(" color='") + c.color + "'";
    ASSERT_NE(Load(element + "/>"), nullptr);
    Frame* frame = Get<Frame>("f", kTypeFrame);
    ASSERT_NE(frame, nullptr);
    int32_t r = -1, g = -1, b = -1;
    frame->GetColor(&r, &g, &b);
    EXPECT_EQ(r, c.r);
    EXPECT_EQ(g, c.g);
    EXPECT_EQ(b, c.b);
    EXPECT_EQ(frame->GetAlpha(), c.a);
  }
}

// Pairs and single characters are keyed by one byte of the attribute, and the two readers widen
// that byte differently. Code that looks such a spacing up must use the same key as the reader,
// which matters for bytes from 0x80 up.
TEST_F(StdTagHandlerTest, KerningAndCharSpacingJoinTheirFont) {
  ASSERT_NE(Load("<kern id='k0' char1='A' char2='V' spacing='-1' font='f'/>"
                 "<texture id='strip' uri='strip.png'/><font id='f' tex='strip' spacing='2'/>"
                 "<kern id='k1' char1='To' char2='o' spacing='-3' font='f'/>"
                 "<kern id='k2' char1='\xC3\xA9' char2='' spacing='4' font='nofont'/>"
                 "<charspacing id='c0' char='x' spacing='1.5' font='f'/>"
                 "<charspacing id='c1' char='\xC3\xA9' spacing='0.5' font='f'/>"
                 "<charspacing id='c2' char='y' spacing='9' font='strip'/>"),
            nullptr);
  Font* f = Get<Font>("f", kTypeFont);
  ASSERT_NE(f, nullptr);
  // References in the finishing pass: a kern written before its font counts.
  EXPECT_FLOAT_EQ(f->GetKerning('A', 'V'), -1.0f);
  // Of char1='To' the first character alone counts, so the pair is stored under T and o.
  EXPECT_FLOAT_EQ(f->GetKerning('T', 'o'), -3.0f);
  EXPECT_FLOAT_EQ(f->GetKerning(0xC3, 0), 0.0f);  // its font is not found

  Kern* k2 = Get<Kern>("k2", kTypeKern);
  // The UTF-8 form of this letter is the two bytes C3 A9. The node keeps what it read although its
  // font was not found.
  EXPECT_EQ(k2->GetChar1(), 0xC3);  // the first byte, unsigned
  EXPECT_EQ(k2->GetChar2(), 0);
  EXPECT_FLOAT_EQ(k2->GetSpacing(), 4.0f);

  // A character's own spacing replaces the font's 2 and is not added to it.
  EXPECT_FLOAT_EQ(f->GetCharSpacing(u'x'), 1.5f);
  // The byte C3 read as signed is -61, and -61 widened to 16 bits is 0xFFC3.
  EXPECT_EQ(Get<CharSpacing>("c1", kTypeCharSpacing)->GetChar(), 0xFFC3);  // a signed byte
  EXPECT_FLOAT_EQ(f->GetCharSpacing(0xFFC3), 0.5f);
  EXPECT_FLOAT_EQ(f->GetCharSpacing(u'y'), 2.0f);  // "strip" is no font: the font's spacing
}

// A shape has no attribute naming its cursor: it joins the cursor read most recently before it.
// The order of the elements decides, and a shape ahead of the first cursor belongs to none.
TEST_F(StdTagHandlerTest, CursorShapesJoinTheCurrentCursor) {
  ASSERT_NE(Load(std::string(kResources) +
                 "<cursorshape id='before' name='lost' tex='small'/>"
                 "<cursor id='c' shape='hand'/>"
                 "<cursorshape id='s0' name='busy' tex='small' hotspotx='3' hotspoty='4'/>"
                 "<cursorshape id='s1' name='grab' tex='nothing'/>"),
            nullptr);
  Cursor* c = Get<Cursor>("c", kTypeCursor);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(handler->GetCurrentCursor(), c);
  // Fatal, because back() on an empty list is undefined.
  ASSERT_FALSE(driver.shown.empty());
  EXPECT_EQ(driver.shown.back(), c->GetSystemCursor("hand"));
  // A shape whose texture is not found still joins the cursor and keeps its place in the list,
  // with a null texture.
  ASSERT_EQ(c->GetShapeCount(), 2);
  EXPECT_EQ(c->GetShapeName(0), "busy");
  EXPECT_EQ(c->GetShapeTexture(0), Get<Texture>("small", kTypeTexture));
  EXPECT_EQ(c->GetShapeName(1), "grab");
  EXPECT_EQ(c->GetShapeTexture(1), nullptr);
  CursorShape* s0 = Get<CursorShape>("s0", kTypeCursorShape);
  EXPECT_EQ(s0->GetHotSpot().x, 3);
  EXPECT_EQ(s0->GetHotSpot().y, 4);
  // Read before any cursor: stored in its node, added nowhere.
  CursorShape* before = Get<CursorShape>("before", kTypeCursorShape);
  EXPECT_EQ(before->GetName(), "lost");
  EXPECT_EQ(before->GetTexture(), Get<Texture>("small", kTypeTexture));

  // Without "shape" (or with an unknown one) the arrow.
  for (const char* element : {"<cursor id='c'/>", "<cursor id='c' shape='Hand'/>"}) {
    // The shape word is case-sensitive, so "Hand" ends at the same cursor as no word at all.
    SCOPED_TRACE(element);
    ASSERT_NE(Load(element), nullptr);
    Cursor* arrow = Get<Cursor>("c", kTypeCursor);
    EXPECT_EQ(driver.shown.back(), arrow->GetSystemCursor(""));
    EXPECT_EQ(arrow->GetShapeCount(), 0);
  }
}

// Each shape goes to the cursor that was current when it was read: "one" to the first cursor,
// "two" to the second. The first cursor keeps its shape after it has been replaced.
TEST_F(StdTagHandlerTest, LaterCursorBecomesCurrent) {
  ASSERT_NE(Load("<cursor id='a'/><cursorshape name='one'/><cursor id='b' shape='ibeam'/>"
                 "<cursorshape name='two'/>"),
            nullptr);
  EXPECT_EQ(Get<Cursor>("a", kTypeCursor)->GetShapeCount(), 1);
  Cursor* b = Get<Cursor>("b", kTypeCursor);
  ASSERT_EQ(b->GetShapeCount(), 1);
  EXPECT_EQ(b->GetShapeName(0), "two");
  EXPECT_EQ(handler->GetCurrentCursor(), b);
}

// The handler remembers the current cursor and player between elements, and that memory must end
// with the document.
TEST_F(StdTagHandlerTest, ANewDocumentForgetsTheCursorAndPlayerOfTheLast) {
  // One loader and handler for two documents; the first tree is gone
  // before the second one's shapes and tracks are read.
  ASSERT_NE(Load("<cursor id='c'/><musicplayer id='p'/>"), nullptr);
  EXPECT_NE(handler->GetCurrentCursor(), nullptr);
  // Destroys the first cursor and player. If the handler still held them, the shape and track of
  // the second document would be joined to freed nodes.
  root.reset();
  std::string second = "<xui><cursorshape id='s' name='x'/><musictrack id='t'/></xui>";
  // The loader is called directly to keep the same handler in use, so the text brings its own xui
  // root element. The returned tree is owned by root.
  root.reset(loader->LoadBuffer(second.data(), second.size()));
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(handler->GetCurrentCursor(), nullptr);
  EXPECT_EQ(handler->GetCurrentMusicPlayer(), nullptr);
  // With no cursor to join, the shape is still read into its own node.
  EXPECT_EQ(Get<CursorShape>("s", kTypeCursorShape)->GetName(), "x");
}

// Reading an end tag makes a second node that is thrown away. It must not load a file again, leave
// system cursors behind or take the place of the real element's node.
TEST_F(StdTagHandlerTest, ThrowAwayNodesOfEndTagsLeaveNothing) {
  // The count before the load is the level that must be reached again once the tree is gone.
  int liveSurfaces = driver.liveSurfaces;
  ASSERT_NE(Load("<cursor id='c'></cursor><texture id='t' uri='wide.png'></texture>"
                 "<sfx id='s' uri='tick.wav'></sfx><audiostream id='a' uri='tick.wav'/>"
                 "<musicplayer id='p'/><musictrack id='m' audiostream='a'/>"),
            nullptr);
  // Only the element's own three system cursors live on.
  EXPECT_EQ(driver.liveCursors, 3);
  EXPECT_EQ(std::count(driver.loaded.begin(), driver.loaded.end(), "wide.png"), 1);
  EXPECT_TRUE(Get<Sfx>("s", kTypeSfx)->IsLoaded());
  EXPECT_TRUE(Get<AudioStream>("a", kTypeAudioStream)->IsLoaded());
  EXPECT_EQ(Get<MusicPlayer>("p", kTypeMusicPlayer)->GetTrackCount(), 1);
  // Destroying the tree must release the cursors and the texture's surface along with the nodes.
  root.reset();
  EXPECT_EQ(driver.liveCursors, 0);
  EXPECT_EQ(driver.liveSurfaces, liveSurfaces);
}

// Two rules meet here: a track joins the player read most recently before it, while its stream is
// looked up by id over the whole document and may be written later.
TEST_F(StdTagHandlerTest, MusicTracksJoinTheCurrentPlayer) {
  ASSERT_NE(Load("<audiostream id='a' uri='tick.wav'/>"
                 "<musictrack id='early' name='intro' audiostream='a'/>"
                 "<musicplayer id='p' crossfadeinterval='1.5' fadeininterval='2'"
                 " fadeoutinterval='0.25'/>"
                 "<musictrack id='t1' name='menu' audiostream='a'/>"
                 "<musictrack id='t2' name='game' audiostream='later'/>"
                 "<musictrack id='t3' audiostream='p'/>"
                 "<audiostream id='later' uri='tick.wav'/>"
                 "<audiostream id='none' uri='nothere.ogg'/>"),
            nullptr);
  MusicPlayer* p = Get<MusicPlayer>("p", kTypeMusicPlayer);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(handler->GetCurrentMusicPlayer(), p);
  EXPECT_FLOAT_EQ(p->GetCrossfadeInterval(), 1.5f);
  EXPECT_FLOAT_EQ(p->GetFadeInInterval(), 2.0f);
  EXPECT_FLOAT_EQ(p->GetFadeOutInterval(), 0.25f);
  // The three are t1, t2 and t3 in document order. A track without a name or a usable stream
  // counts as well.
  ASSERT_EQ(p->GetTrackCount(), 3);
  EXPECT_EQ(p->GetTrack(0), Get<MusicTrack>("t1", kTypeMusicTrack));
  EXPECT_EQ(p->GetTrack(1), Get<MusicTrack>("t2", kTypeMusicTrack));
  EXPECT_EQ(p->GetTrack(2)->GetName(), "");
  EXPECT_EQ(p->GetTrack(2)->GetStream(), nullptr);  // "p" is no audio stream
  EXPECT_EQ(p->GetTrack(1)->GetName(), "game");
  EXPECT_EQ(p->GetTrack(1)->GetStream(), Get<AudioStream>("later", kTypeAudioStream));
  // Read before the player: its stream is set, it joins no player.
  MusicTrack* early = Get<MusicTrack>("early", kTypeMusicTrack);
  EXPECT_EQ(early->GetName(), "intro");
  EXPECT_EQ(early->GetStream(), Get<AudioStream>("a", kTypeAudioStream));
  EXPECT_TRUE(Get<AudioStream>("a", kTypeAudioStream)->IsLoaded());
  // A file that cannot be opened leaves the stream's node in the document, marked as not loaded.
  EXPECT_FALSE(Get<AudioStream>("none", kTypeAudioStream)->IsLoaded());
}

// Looping needs the exact text "true". "TRUE" turns it off without stopping the sound from
// loading, and a missing file or an absent uri still makes a node.
TEST_F(StdTagHandlerTest, SoundEffectsLoopBeforeTheLoad) {
  ASSERT_NE(Load("<sfx id='loop' uri='tick.wav' loop='true'/><sfx id='once' uri='tick.wav'"
                 " loop='TRUE'/><sfx id='none' uri='nothere.wav'/><sfx id='empty'/>"),
            nullptr);
  Sfx* loop = Get<Sfx>("loop", kTypeSfx);
  ASSERT_NE(loop, nullptr);
  EXPECT_TRUE(loop->IsLoaded());
  EXPECT_TRUE(loop->GetLoop());
  Sfx* once = Get<Sfx>("once", kTypeSfx);
  EXPECT_TRUE(once->IsLoaded());
  EXPECT_FALSE(once->GetLoop());
  EXPECT_FALSE(Get<Sfx>("none", kTypeSfx)->IsLoaded());
  EXPECT_FALSE(Get<Sfx>("empty", kTypeSfx)->IsLoaded());
}

// The targets stand after the elements that name them and are still found. A texture has a valid
// id but is no control, so it is refused, while a container is accepted as one.
TEST_F(StdTagHandlerTest, UseTargetsControlsOnly) {
  ASSERT_NE(Load("<use id='u0' control='b'/><use id='u1' control='t'/><use id='u2'/>"
                 "<use id='u3' control='box'/>"
                 "<button id='b'/><texture id='t'/><container id='box'/>"),
            nullptr);
  EXPECT_EQ(Get<Use>("u0", kTypeUse)->GetTarget(), Get<Button>("b", kTypeButton));
  EXPECT_EQ(Get<Use>("u1", kTypeUse)->GetTarget(), nullptr);
  EXPECT_EQ(Get<Use>("u2", kTypeUse)->GetTarget(), nullptr);
  EXPECT_EQ(Get<Use>("u3", kTypeUse)->GetTarget(), Get<Container>("box", kTypeContainer));
}

// A value that starts with @ is replaced by its text from the table before it is used, so
// "@IDS_TEX" becomes "wide" and that is then looked up as an id.
TEST_F(StdTagHandlerTest, ReferencesAndTextsMayBeStringTableKeys) {
  table.Set("IDS_TEX", "wide");
  table.Set("IDS_GO", "Go on");
  ASSERT_NE(Load(std::string(kResources) +
                 "<button id='b' texnormal='@IDS_TEX' caption='@IDS_GO'/>"
                 "<button id='c' texnormal='@IDS_NONE' caption='@IDS_NONE'/>"),
            nullptr);
  Button* b = Get<Button>("b", kTypeButton);
  EXPECT_EQ(b->GetTexture(Button::kNormal), Get<Texture>("wide", kTypeTexture));
  EXPECT_EQ(b->GetCaption(), "Go on");
  Button* c = Get<Button>("c", kTypeButton);
  // A key missing from the table stays as written: as a reference it matches no id, as a caption
  // it is shown with its @.
  EXPECT_EQ(c->GetTexture(Button::kNormal), nullptr);
  EXPECT_EQ(c->GetCaption(), "@IDS_NONE");
}

// Whether a resource works inside a container depends on when it reads its file: a texture does so
// at creation, a sound effect in the finishing pass, which is not run for it there.
TEST_F(StdTagHandlerTest, ResourcesInsideAContainerAreNeverFinished) {
  ASSERT_NE(Load("<container id='box'><texture id='t' uri='wide.png'/>"
                 "<sfx id='s' uri='tick.wav'/></container>"),
            nullptr);
  Container* box = Get<Container>("box", kTypeContainer);
  // The resources are no children of the container, yet both are still found by their ids.
  EXPECT_EQ(box->GetChildCount(), 0);
  EXPECT_EQ(Get<Texture>("t", kTypeTexture)->GetWidth(), 40);  // read when made
  EXPECT_FALSE(Get<Sfx>("s", kTypeSfx)->IsLoaded());           // read only when finished
}

// A game element deriving from Button, made by a handler whose base is the
// framework's: the button attributes are read before the game's reader.
class GameButton : public Button {
 public:
  // A code of its own, different from the framework codes in the tag table above.
  static const uint32_t kType = 140;
  GameButton() : Button(kType) {}
  // The base codes are listed by hand, without asking Button. Code that looks for a button or a
  // control accepts this node because of them, so a code dropped here would make it fail that
  // question.
  bool IsA(uint32_t code) const override {
    return code == kType || code == kTypeButton || code == kTypeControl;
  }
  // The normal texture as it stood when the game's reader ran; null would mean the button
  // attributes had not been read yet. Not owned.
  Texture* seenByGameReader = nullptr;
  int gameReads = 0;
};

class GameHandler : public TagHandler {
 public:
  // The first text is the handler's prefix, as in qvx:gamebutton; the second names the base
  // handler by its prefix, which for StdTagHandler is empty.
  GameHandler() : TagHandler("qvx", "") {}
  Node* CreateNode(const char* name) override {
    return std::strcmp(name, "gamebutton") == 0 ? new GameButton() : nullptr;
  }
  // Other passes and other nodes are passed over, so gameReads counts the calls of pass 1 for this
  // button. The IsA check must come before the cast.
  void ReadAttributes(Node*, Node* node, const AttributeList&, IdMap&, int pass) override {
    if (pass != 1 || !node->IsA(GameButton::kType)) return;
    GameButton* button = static_cast<GameButton*>(node);
    button->seenByGameReader = button->GetTexture(Button::kNormal);
    ++button->gameReads;
  }
};

TEST_F(StdTagHandlerTest, GameButtonsGetTheButtonReaderFirst) {
  // A new loader gets both handlers, the framework's with the empty prefix and the game's that
  // builds on it.
  loader.reset(new XuiLoader());
  loader->RegisterHandler(new StdTagHandler());
  loader->RegisterHandler(new GameHandler());
  std::string text = std::string("<xui>") + kResources +
                     "<qvx:gamebutton id='g' texnormal='wide' caption='x'/></xui>";
  root.reset(loader->LoadBuffer(text.data(), text.size()));
  ASSERT_NE(root, nullptr);
  GameButton* g = Get<GameButton>("g", GameButton::kType);
  ASSERT_NE(g, nullptr);
  // One read for one element: the node made for the end tag and the other passes add nothing.
  EXPECT_EQ(g->gameReads, 1);
  EXPECT_EQ(g->seenByGameReader, Get<Texture>("wide", kTypeTexture));
  EXPECT_EQ(g->GetCaption(), "x");
  // The automatic size works for the derived button too, with the width of "wide".
  EXPECT_EQ(g->GetSize().width, 40);
}

}  // namespace
