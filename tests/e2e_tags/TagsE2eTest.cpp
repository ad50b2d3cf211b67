// A screen document using every framework tag, read from a packed resource
// library, drawn by the SDL driver on a private X server and read back
// from the X screen: each element's pixels where the document puts them,
// and the button's hover texture after a real pointer motion.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <memory>
#include <string>

#include "driver/PlatformDriver.h"
#include "driver/ResourceSource.h"
#include "framework/controls/AudioStream.h"
#include "framework/controls/Button.h"
#include "framework/controls/Dialog.h"
#include "framework/controls/MusicPlayer.h"
#include "framework/controls/MusicTrack.h"
#include "framework/controls/Sfx.h"
#include "framework/core/Document.h"
#include "framework/core/Event.h"
#include "framework/core/EventTraverser.h"
#include "framework/core/InvalidateTraverser.h"
#include "framework/core/RenderTraverser.h"
#include "framework/core/UpdateTraverser.h"
#include "framework/render/Canvas.h"
#include "framework/render/Cursor.h"
#include "framework/render/Texture.h"
#include "framework/xui/StdTagHandler.h"
#include "framework/xui/XuiLoader.h"
#include "platform/audio/AudioDevice.h"
#include "tests/support/ScreenWindow.h"

namespace {

// The framework's dialog container has no tag of its own; a prefix of the
// test makes one so the screen holds a dialog too.
class DialogTags : public TagHandler {
 public:
  DialogTags() : TagHandler("test", "") {}
  Node* CreateNode(const char* name) override {
    return std::strcmp(name, "dialog") == 0 ? new Dialog() : nullptr;
  }
};

const uint32_t kGrey = 0x202020;
const uint32_t kWhite = 0xFFFFFF;

struct Colour {
  const char* what;
  int x, y;  // window coordinates
  uint32_t rgb;
};

class TagsOnScreen : public ScreenWindowTest {
 protected:
  void SetUp() override {
    ASSERT_NE(TestXServer(), nullptr);
    ASSERT_EQ(AddLibrarySource("res", "Resources.dll"), 1);
    SetCurrentSource("res");
    ASSERT_TRUE(AudioDevice::StartWithoutOutput(44100, false));
    ASSERT_NO_FATAL_FAILURE(OpenWindow("tags"));
    ASSERT_EQ(screen_->GetWidth(), 800);

    loader_.reset(new XuiLoader());
    handler_ = new StdTagHandler();
    loader_->RegisterHandler(handler_);
    loader_->RegisterHandler(new DialogTags());
    document_.reset(loader_->Load("screen.xui"));
    ASSERT_NE(document_, nullptr);
    ASSERT_TRUE(document_->IsA(kTypeDocument));

    ASSERT_NO_FATAL_FAILURE(ConnectProbe(true));
  }

  void TearDown() override {
    document_.reset();
    loader_.reset();
    CloseWindow();
    AudioDevice::Stop();
    RemoveSource("res");
  }

  template <typename T>
  T* Get(const char* id, uint32_t type) {
    Node* node = loader_->GetIdMap().Find(id);
    if (node == nullptr || !node->IsA(type)) return nullptr;
    return static_cast<T*>(node);
  }

  // One frame as the game runs it: update, invalidation, then the dirty
  // part repainted into the screen, which is presented whole.
  void Frame() {
    Document* document = static_cast<Document*>(document_.get());
    UpdateTraverser update(0.0f);
    update.Traverse(document);
    InvalidateTraverser invalidate;
    invalidate.Traverse(document);
    if (document->IsDirty()) {
      Canvas canvas(screen_.get());
      canvas.SetClip(0, 0, 800, 600);
      RenderTraverser render(&canvas);
      render.Traverse(document);
    }
    PlatformDriver::Flip(display_);
  }

  void ExpectColours(const Colour* colours, size_t count) {
    for (size_t i = 0; i < count; ++i) {
      SCOPED_TRACE(colours[i].what);
      EXPECT_EQ(Pixel(colours[i].x, colours[i].y), colours[i].rgb);
    }
  }

  // Moves the X pointer to the window point and hands every motion the
  // server reports to the document's event walk, up to the one that
  // arrives there.
  bool MovePointerTo(int x, int y) {
    WarpPointer(x, y);
    return PumpUntil([&](const DriverEvent& e) {
      if (e.type != kEventMouseMotion) return false;
      EventTraverser walk{Event(e)};
      walk.Traverse(document_.get());
      return e.motion.x == x && e.motion.y == y;
    });
  }

  std::unique_ptr<XuiLoader> loader_;
  StdTagHandler* handler_ = nullptr;  // owned by the loader
  std::unique_ptr<Node> document_;
};

TEST_F(TagsOnScreen, EveryElementIsDrawnWhereTheDocumentPutsIt) {
  Dialog* dialog = Get<Dialog>("dialog", kTypeDialog);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->GetChildCount(), 2);
  static_cast<Document*>(document_.get())->InvalidateAll();
  Frame();

  const Colour colours[] = {
      {"backdrop", 780, 580, kGrey},
      {"button, normal texture", 305, 55, 0xC80000},
      {"button's far corner", 379, 79, 0xC80000},
      {"right of the button", 381, 65, kGrey},
      {"check box, off", 310, 130, 0x0000FF},
      {"slider knob at the low end", 305, 185, 0xFF00FF},
      {"slider track", 400, 175, 0xFFFF00},
      {"slider track's end", 419, 175, 0xFFFF00},
      {"image", 70, 170, 0x00FFFF},
      {"use element: the image of a container that is not walked", 520, 170, 0x00FFFF},
      {"right of the use element", 545, 170, kGrey},
      // The loader reads no bounds for a dialog (it is no control), so it
      // stays at 0,0 and its children are placed from there.
      {"dialog's rgb frame is transparent", 620, 415, kGrey},
      {"dialog's rgba frame", 620, 455, 0xFF0000},
      {"below the dialog's frames", 620, 475, kGrey},
  };
  ExpectColours(colours, sizeof colours / sizeof colours[0]);

  // The label's glyphs (white) lie inside its rectangle and nowhere near it.
  EXPECT_GT(Count(50, 50, 200, 40, kWhite), 50);
  EXPECT_EQ(Count(30, 30, 240, 20, kWhite), 0);
  EXPECT_EQ(Count(30, 90, 240, 20, kWhite), 0);
  EXPECT_EQ(Count(30, 50, 20, 40, kWhite), 0);
  EXPECT_EQ(Count(250, 50, 40, 40, kWhite), 0);
  // The button's caption, in a font written after it, is drawn on it.
  EXPECT_GT(Count(300, 50, 80, 30, kWhite), 10);
}

TEST_F(TagsOnScreen, PointerMotionOverTheButtonShowsItsHoverTexture) {
  static_cast<Document*>(document_.get())->InvalidateAll();
  Frame();
  ASSERT_EQ(Pixel(305, 55), 0xC80000u);
  Button* play = Get<Button>("play", kTypeButton);
  ASSERT_NE(play, nullptr);

  ASSERT_TRUE(MovePointerTo(340, 65));
  EXPECT_EQ(play->GetState(), Button::kHover);
  Frame();
  EXPECT_EQ(Pixel(305, 55), 0x00C800u);
  EXPECT_EQ(Pixel(310, 130), 0x0000FFu);  // the check box is not repainted differently

  ASSERT_TRUE(MovePointerTo(700, 550));
  EXPECT_EQ(play->GetState(), Button::kNormal);
  Frame();
  EXPECT_EQ(Pixel(305, 55), 0xC80000u);
}

TEST_F(TagsOnScreen, SoundsMusicAndTheCursorAreLoadedAndLinked) {
  EXPECT_TRUE(Get<Sfx>("click", kTypeSfx)->IsLoaded());
  EXPECT_TRUE(Get<AudioStream>("tune", kTypeAudioStream)->IsLoaded());
  MusicPlayer* player = Get<MusicPlayer>("player", kTypeMusicPlayer);
  ASSERT_NE(player, nullptr);
  ASSERT_EQ(player->GetTrackCount(), 1);
  EXPECT_EQ(player->GetTrack(0)->GetName(), "menu");
  EXPECT_EQ(player->GetTrack(0)->GetStream(), Get<AudioStream>("tune", kTypeAudioStream));
  player->Play("menu");
  EXPECT_EQ(player->GetIncomingTrack(), player->GetTrack(0));

  Cursor* cursor = Get<Cursor>("cursor", kTypeCursor);
  ASSERT_NE(cursor, nullptr);
  EXPECT_EQ(handler_->GetCurrentCursor(), cursor);
  ASSERT_EQ(cursor->GetShapeCount(), 1);
  EXPECT_EQ(cursor->GetShapeName(0), "grab");
  EXPECT_EQ(cursor->GetShapeTexture(0), Get<Texture>("pointer", kTypeTexture));
  EXPECT_EQ(Get<Texture>("pointer", kTypeTexture)->GetWidth(), 16);
  // The hand is the cursor SDL shows.
  EXPECT_NE(cursor->GetSystemCursor("hand"), nullptr);

  Button* play = Get<Button>("play", kTypeButton);
  ASSERT_NE(play, nullptr);
  EXPECT_EQ(play->GetSfx(Button::kSfxClick), Get<Sfx>("click", kTypeSfx));
  EXPECT_EQ(play->GetSize().width, 80);
  EXPECT_EQ(play->GetSize().height, 30);
}

}  // namespace
