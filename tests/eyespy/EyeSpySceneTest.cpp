// Clicks, hints, keys and loading in the test scene bound to a game.
#include <set>
#include <string>

#include "framework/core/Container.h"
#include "framework/core/Document.h"
#include "framework/core/Group.h"
#include "game/elements/EyeSpyAnimation.h"
#include "game/elements/EyeSpyHint.h"
#include "driver/PlatformDriver.h"
#include "framework/render/Canvas.h"
#include "framework/render/Texture.h"
#include "tests/eyespy/SceneFixture.h"

namespace {

// An opaque blue target, drawn on as the game draws.
void BlueTarget(Texture* target, int size) {
  PlatformDriver::EnableStates(kStateTextured | kStateUnscaled);
  target->Resize(size, size, 0);
  DriverSurface* s = target->GetSurface();
  for (int y = 0; y < size; ++y) {
    uint8_t* row = static_cast<uint8_t*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < size; ++x) {
      row[4 * x] = 0;
      row[4 * x + 1] = 0;
      row[4 * x + 2] = 255;
      row[4 * x + 3] = 255;
    }
  }
}

// Draws the picture once, unclipped, over a 64 by 64 blue target.
void DrawOverBlue(EyeSpyImage* picture, Texture* target) {
  BlueTarget(target, 64);
  {
    Canvas canvas(target);
    canvas.SetClip(0, 0, 64, 64);
    picture->Draw(&canvas);
  }
  PlatformDriver::DisableStates(0xFFFFFFFF);
}

int ChildCount(Control* control) {
  return control && control->IsA(kTypeContainer) ? static_cast<Container*>(control)->GetChildCount()
                                                 : -1;
}

}  // namespace

using EyeSpySceneTest = SceneFixture;

TEST_F(EyeSpySceneTest, ClicksFindPicturesByTheirPaintedPixels) {
  struct Case {
    const char* what;
    int x, y;
    uint8_t button;
    int picture;        // -1: none found
    bool handled;
    bool missEffect;
    int records;
    int prepare;  // 1: picture a found before, 2: set of c taken off the list
  };
  const Case cases[] = {
      {"opaque pixel", 17, 17, Event::kButtonLeft, 0, false, false, 1, 0},
      {"transparent margin", 11, 11, Event::kButtonLeft, -1, true, true, 0, 0},
      {"last column", 69, 20, Event::kButtonLeft, 1, false, false, 1, 0},
      {"past the right edge", 70, 20, Event::kButtonLeft, -1, true, true, 0, 0},
      {"last row", 60, 29, Event::kButtonLeft, 1, false, false, 1, 0},
      {"past the bottom edge", 60, 30, Event::kButtonLeft, -1, true, true, 0, 0},
      {"found picture", 17, 17, Event::kButtonLeft, -1, true, true, 1,
       1},
      {"set not listed", 97, 17, Event::kButtonLeft, -1, true, true, 0,
       2},
      {"right button", 17, 17, Event::kButtonRight, -1, false, false, 0, 0},
      {"outside the background", 300, 300, Event::kButtonLeft, -1, false, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    area_->ClearFoundRecords();
    LoadTestScene();
    if (c.prepare == 1) Click(17, 17);
    if (c.prepare == 2) Playlist()->RemoveFromList(Picture(2)->GetSet());
    Control* host = area_->GetMissEffect() ? static_cast<Control*>(area_->GetMissEffect()->GetParent())
                                           : nullptr;
    ASSERT_NE(host, nullptr);
    int effectsBefore = ChildCount(host);
    bool wasFound[3];
    for (int i = 0; i < 3; ++i) wasFound[i] = Picture(i)->IsFound();

    EXPECT_EQ(Click(c.x, c.y, c.button), c.handled);
    for (int i = 0; i < 3; ++i) {
      bool expectFound = wasFound[i] || i == c.picture;
      EXPECT_EQ(Picture(i)->IsFound(), expectFound) << "picture " << i;
    }
    if (c.picture >= 0) {
      // Found: drawn above the scene, a sparkle in the host.
      EXPECT_EQ(Picture(c.picture)->GetParent(), area_);
      EXPECT_EQ(Picture(c.picture)->GetHome(), Pictures());
      EXPECT_EQ(ChildCount(host), effectsBefore + 1);
    } else {
      EXPECT_EQ(ChildCount(host), effectsBefore + (c.missEffect ? 1 : 0));
    }
    ASSERT_EQ(area_->GetFoundRecords().GetCount(), c.records);
    if (c.records > 0) {
      const DynArray<Label> records = area_->GetFoundRecords();
      const Label& record = records[0];
      // No profile: no bracket part.
      std::string name = c.picture == 1 ? "Bravo" : "Alpha";
      EXPECT_EQ(record.GetCaption(), name + " (test) ");
    }
  }
}

TEST_F(EyeSpySceneTest, FoundPictureRisesOffTheTopAndItsSetFades) {
  LoadTestScene();
  EyeSpyImage* a = Picture(0);
  EyeSpySet* set = a->GetSet();
  ASSERT_FALSE(Click(17, 17));
  // Five updates grow it to 1.25 around its centre (20, 20).
  for (int i = 0; i < 5; ++i) a->Update(0.033f);
  EXPECT_FLOAT_EQ(a->GetScale(), 1.25f);
  Rect grown;
  a->GetBounds(grown, false);
  EXPECT_EQ(grown, Rect(8, 8, 25, 25));
  // Drawn as a scaled copy of that size.
  Texture target;
  DrawOverBlue(a, &target);
  EXPECT_GT(target.GetPixelComponent(20, 20, 0), 100);
  EXPECT_EQ(target.GetPixelComponent(9, 9, 0), 0);  // its clear margin, scaled
  // 20 pulse updates, then the rise after 0.85 seconds.
  int updates = 0;
  while (!a->IsGone() && updates < 500) {
    a->Update(0.033f);
    ++updates;
  }
  EXPECT_TRUE(a->IsGone());
  EXPECT_EQ(a->GetParent(), Pictures());
  EXPECT_FALSE(a->HasFlags(kFlagRender));
  EXPECT_EQ(set->GetState(), EyeSpySet::kStateFadingOut);
  // Three fade steps, then the faded set leaves the list.
  int listed = Playlist()->GetVisibleCount();
  for (int i = 0; i < 4; ++i) set->Update(0.033f);
  EXPECT_EQ(Playlist()->GetVisibleCount(), listed - 1);
  EXPECT_FALSE(set->HasFlags(kFlagRender));
}

// A picture found while translucent pulses as translucent: its scaled copy
// is drawn at the alpha the picture had, not opaque.
TEST_F(EyeSpySceneTest, ATranslucentPicturePulsesAsTranslucentAsItWas) {
  LoadTestScene();
  EyeSpyImage* a = Picture(0);
  a->SetAlpha(0.5f);
  ASSERT_FALSE(Click(17, 17));
  for (int i = 0; i < 3; ++i) a->Update(0.033f);
  ASSERT_NE(a->GetScale(), 1.0f);
  Texture target;
  DrawOverBlue(a, &target);
  // Half of the picture (200, 60, 60) over half of the blue.
  EXPECT_NEAR(target.GetPixelComponent(20, 20, 0), 100, 3);
  EXPECT_NEAR(target.GetPixelComponent(20, 20, 2), 157, 3);
}

int g_scaledCopies = 0;
DriverSurface* CountedRotozoom(DriverSurface* s, float angle, float x, float y, int smooth) {
  ++g_scaledCopies;
  return g_sdlDriver.ops.RotozoomSurface(s, angle, x, y, smooth);
}

// A pulsing picture is drawn once for each dirty rectangle under it: its
// scaled copy is made once for each step of the pulse, not once a draw.
TEST_F(EyeSpySceneTest, APulsingPictureIsScaledOncePerStep) {
  LoadTestScene();
  EyeSpyImage* a = Picture(0);
  ASSERT_FALSE(Click(17, 17));
  for (int i = 0; i < 3; ++i) a->Update(0.033f);
  PlatformDriver* previous = g_platformDriver;
  PlatformDriver counting = *previous;
  counting.ops.RotozoomSurface = CountedRotozoom;
  g_platformDriver = &counting;
  g_scaledCopies = 0;
  Texture target;
  BlueTarget(&target, 64);
  {
    Canvas canvas(&target);
    canvas.SetClip(0, 0, 64, 20);
    a->Draw(&canvas);
    canvas.SetClip(0, 20, 64, 44);
    a->Draw(&canvas);  // the second rectangle: the same copy
    EXPECT_EQ(g_scaledCopies, 1);
    a->Update(0.033f);  // the next step of the pulse
    a->Draw(&canvas);
    EXPECT_EQ(g_scaledCopies, 2);
  }
  g_platformDriver = previous;
  PlatformDriver::DisableStates(0xFFFFFFFF);
  // Both halves show the picture.
  EXPECT_GT(target.GetPixelComponent(20, 18, 0), 100);
  EXPECT_GT(target.GetPixelComponent(20, 22, 0), 100);
}

// Drawing sets the bounds to the scaled copy's rounded size; a draw at that
// size, for another dirty rectangle or in a frame without an update, leaves
// nothing more to repaint.
TEST_F(EyeSpySceneTest, APulsingPictureRepaintsNothingMoreWhenDrawnAgain) {
  LoadTestScene();
  EyeSpyImage* a = Picture(0);
  ASSERT_FALSE(Click(17, 17));
  Document* document = a->GetDocument();
  ASSERT_NE(document, nullptr);
  Texture target;
  BlueTarget(&target, 64);
  for (int step = 0; step < 4; ++step) {
    SCOPED_TRACE(step);
    a->Update(0.033f);
    const int w = a->GetTexture()->GetWidth(), h = a->GetTexture()->GetHeight();
    Canvas canvas(&target);
    canvas.SetClip(0, 0, 64, 32);
    a->Draw(&canvas);
    Rect b;
    a->GetBounds(b, false);
    auto rounded = [](float v) { return int32_t(v) + (v - float(int32_t(v)) >= 0.5f ? 1 : 0); };
    EXPECT_EQ(b.width, rounded(float(w) * a->GetScale()));
    EXPECT_EQ(b.height, rounded(float(h) * a->GetScale()));
    document->ClearDirty();
    canvas.SetClip(0, 32, 64, 32);
    a->Draw(&canvas);
    a->Draw(&canvas);
    EXPECT_FALSE(document->IsDirty());
    Rect again;
    a->GetBounds(again, false);
    EXPECT_EQ(again, b);
  }
  PlatformDriver::DisableStates(0xFFFFFFFF);
}

TEST_F(EyeSpySceneTest, HintLandsOnAnUnfoundPictureAndNeverWhenAllAreFound) {
  LoadTestScene();
  EyeSpyAnimation* hint = area_->GetHintAnimation();
  ASSERT_NE(hint, nullptr);
  EXPECT_FLOAT_EQ(hint->GetFrameInterval(), 0.1075f);
  EXPECT_FLOAT_EQ(area_->GetMissEffect()->GetFrameInterval(), 0.0675f);
  ASSERT_FALSE(Click(17, 17));
  ASSERT_FALSE(Click(60, 20));
  area_->ShowHint();
  Rect h;
  hint->GetBounds(h, false);
  // Centred over picture c (90, 10, 20, 20).
  EXPECT_EQ(h.x, 90 + 10 - h.width / 2);
  EXPECT_EQ(h.y, 10 + 10 - h.height / 2);
  EXPECT_EQ(hint->GetFrame(), hint->GetFrameCount());
  EXPECT_TRUE(hint->HasFlags(kFlagsShown));
  EXPECT_FALSE(hint->IsDone());
  // One pass of the frames, then it hides itself.
  for (int i = 0; i < 40 && !hint->IsDone(); ++i) hint->Update(0.1075f);
  EXPECT_TRUE(hint->IsDone());
  EXPECT_FALSE(hint->HasFlags(kFlagRender));

  ASSERT_FALSE(Click(97, 17));
  area_->ShowHint();
  EXPECT_FALSE(hint->HasFlags(kFlagRender));
}

TEST_F(EyeSpySceneTest, AnAnimationPastItsLastFrameDrawsNothing) {
  LoadTestScene();
  EyeSpyAnimation* hint = area_->GetHintAnimation();
  ASSERT_EQ(hint->GetFrameCount(), 4);
  hint->SetPosition(0, 0);
  Texture target;
  BlueTarget(&target, 16);
  Canvas canvas(&target);
  canvas.SetClip(0, 0, 16, 16);
  for (int frame : {4, 5}) {
    hint->SetFrame(frame);
    hint->Draw(&canvas);
    EXPECT_EQ(target.GetPixelComponent(2, 2, 0), 0) << frame;
  }
  hint->SetFrame(3);
  hint->Draw(&canvas);
  PlatformDriver::DisableStates(0xFFFFFFFF);
  EXPECT_EQ(target.GetPixelComponent(2, 2, 0), 255);
}

TEST_F(EyeSpySceneTest, KeyClicksPickOnlyOnPaintedPixels) {
  struct Case {
    const char* what;
    int x, y;
    uint8_t button;
    bool picked;
    bool handled;
  };
  const Case cases[] = {
      {"opaque", 158, 58, Event::kButtonLeft, true, true},
      {"clear corner", 151, 51, Event::kButtonLeft, false, true},
      {"right button", 158, 58, Event::kButtonRight, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LoadTestScene();
    Key* key = SceneKey();
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(Click(c.x, c.y, c.button), c.handled);
    EXPECT_EQ(key->GetState(), c.picked ? Key::kStatePicked : Key::kStateInScene);
    EXPECT_EQ(key->GetParent(), c.picked ? static_cast<Node*>(area_) : Pictures());
  }
  // A picked key ignores the next click; the click is a miss.
  LoadTestScene();
  Key* key = SceneKey();
  ASSERT_TRUE(Click(158, 58));
  EXPECT_FALSE(key->HandleEvent(ButtonDown(158, 58)));
  EXPECT_EQ(key->GetState(), Key::kStatePicked);
}

TEST_F(EyeSpySceneTest, PickedKeyWaitsFliesAndLandsHomeHidden) {
  LoadTestScene();
  Key* key = SceneKey();
  Container* home = Pictures();
  ASSERT_TRUE(Click(158, 58));
  key->Update(0.6f);
  EXPECT_EQ(key->GetState(), Key::kStatePicked);
  key->Update(0.6f);
  EXPECT_EQ(key->GetState(), Key::kStateFlying);
  int flight = 0;
  while (key->GetState() == Key::kStateFlying && flight < 100) {
    key->Update(0.033f);
    ++flight;
  }
  EXPECT_EQ(flight, 26);
  Rect b;
  key->GetBounds(b, false);
  EXPECT_EQ(b.x, 75);
  EXPECT_EQ(b.y, 520);
  EXPECT_FLOAT_EQ(key->GetAngle(), 30.0f);
  EXPECT_FLOAT_EQ(key->GetAlpha(), 0.0f);
  EXPECT_EQ(key->GetParent(), area_);
  key->Update(0.033f);
  EXPECT_EQ(key->GetState(), Key::kStateCollected);
  EXPECT_EQ(key->GetParent(), home);
  EXPECT_FALSE(key->HasFlags(kFlagRender));
  EXPECT_EQ(key->GetHome(), nullptr);
}

TEST_F(EyeSpySceneTest, CollectingPutsRisingPicturesAndKeysBackAndCountsDoneSets) {
  LoadTestScene();
  Key* key = SceneKey();
  ASSERT_FALSE(Click(17, 17));
  ASSERT_TRUE(Click(158, 58));
  EyeSpySet* setA = Picture(0)->GetSet();
  // The hit put a name effect over the set's name, centred on it.
  ASSERT_NE(setA->GetNameEffect(), nullptr);
  ASSERT_NE(area_->GetNameEffect(), nullptr);
  EXPECT_EQ(setA->GetNameEffect()->GetParent(), area_->GetNameEffect()->GetParent());
  Rect s, e;
  setA->GetBounds(s, false);
  setA->GetNameEffect()->GetBounds(e, false);
  EXPECT_EQ(e.y, s.y + s.height / 2 - e.height / 2);
  area_->CollectAll();
  for (int i = 0; i < Playlist()->GetChildCount(); ++i)
    EXPECT_EQ(static_cast<EyeSpySet*>(Playlist()->GetChild(i))->GetNameEffect(), nullptr);
  EXPECT_EQ(Picture(0)->GetParent(), Pictures());
  EXPECT_TRUE(Picture(0)->IsGone());
  EXPECT_EQ(key->GetParent(), Pictures());
  EXPECT_EQ(key->GetState(), Key::kStateCollected);
  EXPECT_EQ(Playlist()->GetVisibleCount(), 2);
  for (int i = 0; i < Playlist()->GetVisibleCount(); ++i) EXPECT_NE(Playlist()->GetVisibleSet(i), setA);
  // The clones are gone; the templates and the list stay (the group is no child).
  EXPECT_EQ(ChildCount(static_cast<Control*>(area_->GetMissEffect()->GetParent())), 5);
  // Collecting again finds nothing more.
  area_->CollectAll();
  EXPECT_EQ(Playlist()->GetVisibleCount(), 2);
}

TEST_F(EyeSpySceneTest, LoadingTwiceAndUnloadingMidRiseOrMidFlightLeavesNothingBehind) {
  LoadTestScene();
  ASSERT_FALSE(Click(17, 17));  // picture a rises in the area
  ASSERT_FALSE(Click(60, 20));
  for (int i = 0; i < 40; ++i) Picture(0)->Update(0.033f);
  ASSERT_TRUE(Click(158, 58));   // the key waits in the area
  ASSERT_EQ(area_->GetFoundRecords().GetCount(), 2);

  LoadTestScene();  // unloads first
  EXPECT_EQ(area_->GetFoundRecords().GetCount(), 2);  // nothing recorded by the unload
  for (int i = 0; i < area_->GetChildCount(); ++i) {
    EXPECT_FALSE(area_->GetChild(i)->IsA(kTypeEyeSpyImage));
    EXPECT_FALSE(area_->GetChild(i)->IsA(kTypeKey));
  }
  EXPECT_EQ(Playlist()->GetVisibleCount(), 3);
  EXPECT_FALSE(Picture(0)->IsFound());
  ASSERT_FALSE(Click(17, 17));
  ASSERT_TRUE(Click(158, 58));
  // Mid-flight.
  Key* key = SceneKey();
  key->Update(1.2f);
  key->Update(0.033f);
  ASSERT_EQ(key->GetState(), Key::kStateFlying);
  game_->UnloadScene();
  EXPECT_EQ(area_->GetPlaylist(), placeholderPlaylist_);
  EXPECT_EQ(area_->GetPicturesContainer(), placeholderObjects_);
  EXPECT_EQ(area_->GetChildCount(), 1);
  EXPECT_EQ(ChildCount(static_cast<Control*>(area_->GetMissEffect()->GetParent())), 5);
}

TEST_F(EyeSpySceneTest, RefusedNamesLoadNothing) {
  for (const char* name : {"../test", "te/st", "te\\st", "std:test", "a\x01", ""}) {
    SCOPED_TRACE(name);
    game_->LoadSceneByName(name);
    EXPECT_EQ(area_->GetPlaylist(), placeholderPlaylist_);
    EXPECT_EQ(area_->GetPicturesContainer(), placeholderObjects_);
  }
  game_->LoadSceneByName(std::string(201, 'a'));
  EXPECT_EQ(area_->GetPlaylist(), placeholderPlaylist_);
  // A name that names no document: placeholders stay too.
  game_->LoadSceneByName("nothere");
  EXPECT_EQ(area_->GetPlaylist(), placeholderPlaylist_);
  EXPECT_EQ(area_->GetPicturesContainer(), placeholderObjects_);
}

TEST_F(EyeSpySceneTest, TheMapsSceneButtonGivesTheTitleAndTheSceneTableTheNames) {
  LoadTestScene();
  EXPECT_EQ(area_->GetSceneTitle(), "Test room");
  EXPECT_EQ(area_->GetSceneName(), "test");
  std::set<std::string> names;
  for (int i = 0; i < Playlist()->GetVisibleCount(); ++i)
    names.insert(Playlist()->GetVisibleSet(i)->GetCurrentName().GetCaption());
  EXPECT_EQ(names, (std::set<std::string>{"Alpha", "Bravo", "Charlie"}));
  // The key is told the side panel it flies to (none here) and is shown.
  ASSERT_NE(SceneKey(), nullptr);
  EXPECT_TRUE(SceneKey()->HasFlags(kFlagsShown));
  // No scene button names "bare": the title stays.
  game_->LoadSceneByName("bare");
  EXPECT_EQ(area_->GetSceneTitle(), "Test room");
}

TEST_F(EyeSpySceneTest, SceneWithoutItemListKeepsThePlaylistPlaceholder) {
  game_->LoadSceneByName("bare");
  EXPECT_EQ(area_->GetPlaylist(), placeholderPlaylist_);
  ASSERT_NE(area_->GetPicturesContainer(), placeholderObjects_);
  EXPECT_EQ(area_->GetSceneName(), "bare");
  // A click on the background is a miss; nothing can be found.
  EXPECT_TRUE(Click(17, 17));
  area_->ShowHint();
  area_->CollectAll();
  game_->UnloadScene();
  EXPECT_EQ(area_->GetPicturesContainer(), placeholderObjects_);
}

TEST(EyeSpyHintFace, CoolingFaceRefillsFromTheLeft) {
  PlatformDriver::EnableStates(kStateTextured | kStateUnscaled);
  Texture face;
  face.Resize(20, 10, 0);
  DriverSurface* s = face.GetSurface();
  for (int y = 0; y < 10; ++y) {
    uint8_t* row = static_cast<uint8_t*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < 20; ++x) {
      row[4 * x] = 255;  // opaque red
      row[4 * x + 1] = 0;
      row[4 * x + 2] = 0;
      row[4 * x + 3] = 255;
    }
  }
  EyeSpyHint hint;
  hint.SetTexture(Button::kNormal, &face);
  hint.SetBounds(0, 0, 20, 10, false);
  hint.OnClick();
  hint.Update(10.0f);  // half of the first 20 seconds
  Texture target;
  BlueTarget(&target, 32);
  {
    Canvas canvas(&target);
    canvas.SetClip(0, 0, 32, 32);
    hint.Draw(&canvas);
  }
  PlatformDriver::DisableStates(0xFFFFFFFF);
  EXPECT_EQ(target.GetPixelComponent(2, 5, 0), 255);  // refilled part
  EXPECT_EQ(target.GetPixelComponent(9, 5, 0), 255);
  // The whole face is drawn first at surface alpha 40 (which the driver
  // applies only to faces without an alpha channel); the alpha is restored.
  EXPECT_GT(target.GetPixelComponent(15, 5, 0), 0);
  EXPECT_EQ(face.GetAlpha(), 255);
  // Ready again at the end: the plain button face, refilled nowhere.
  hint.Update(10.0f);
  EXPECT_FALSE(hint.IsCooling());
}
