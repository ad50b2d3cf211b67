// The demo game in this process, as the program runs it: the packed
// library beside the built program, the intro, a new player made through
// the name dialog, the first level's map and one of its scenes. Frames are
// run with a fixed step (33 ms each), so a run is the same on any machine.
// Also: a driver table that records every drawing command with the state
// it was drawn in, and every scaled or turned copy made while drawing (for
// replaying both as plain SDL calls), and one that keeps count of the pixel
// bytes of the live driver surfaces.
#pragma once

#include <SDL.h>
#include <SDL_gfxPrimitives.h>
#include <SDL_rotozoom.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "driver/PlatformDriver.h"
#include "driver/ResourceSource.h"
#include "framework/core/Event.h"
#include "framework/render/Texture.h"
#include "game/app/AppGame.h"
#include "game/app/Game.h"
#include "game/app/GameFinders.h"
#include "game/elements/EditBox.h"
#include "game/elements/EyeSpyArea.h"
#include "tests/support/PointerEvents.h"
#include "game/elements/EyeSpyImage.h"
#include "game/elements/EyeSpyPlaylist.h"
#include "game/elements/EyeSpySet.h"
#include "game/elements/LeaveDialog.h"
#include "platform/audio/AudioDevice.h"

#ifndef QV_DEMO_GAME_DIR
#error "QV_DEMO_GAME_DIR names the built program's folder"
#endif

namespace bench {

// ---- the demo game ---------------------------------------------------------

// A private save folder, so no run touches the user's players; removed
// with what the game wrote when main returns, early or not.
class PrivateSaveFolder {
 public:
  PrivateSaveFolder() {
    char pattern[] = "/tmp/qv-bench-save-XXXXXX";
    if (!mkdtemp(pattern)) {
      std::perror("mkdtemp");
      std::exit(2);
    }
    path_ = pattern;
    setenv("XDG_DATA_HOME", pattern, 1);
  }
  ~PrivateSaveFolder() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
    if (error) std::fprintf(stderr, "could not remove %s\n", path_.c_str());
  }
  PrivateSaveFolder(const PrivateSaveFolder&) = delete;
  PrivateSaveFolder& operator=(const PrivateSaveFolder&) = delete;

 private:
  std::string path_;
};

// The built program's folder as the current one, with its file sources.
inline void UseDemoFolder() {
  if (chdir(QV_DEMO_GAME_DIR) != 0) {
    std::perror(QV_DEMO_GAME_DIR);
    std::exit(2);
  }
  AddDirectorySource("std");
  if (AddLibrarySource("res", "Resources.dll") != 1) {
    std::fprintf(stderr, "no Resources.dll in %s\n", QV_DEMO_GAME_DIR);
    std::exit(2);
  }
  SetCurrentSource("res");
}

struct DemoGame {
  Game* game = nullptr;
  Texture* screen = nullptr;
  int frames = 0;

  // The game over the screen texture bound to the display's surface.
  void Start() {
    screen = new Texture(PlatformDriver::GetRenderTarget());
    game = new Game();
    game->InitAudioAndBuffers();
  }
  void Stop() {
    delete game;
    game = nullptr;
    delete screen;
    screen = nullptr;
  }

  void Frame(FramePaint* painted = nullptr) {
    game->Frame(screen, 0.033f, painted);
    ++frames;
  }
  // Frames until the condition holds; false after `limit` frames.
  bool RunUntil(const std::function<bool()>& done, int limit = 900) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      Frame();
    }
    return done();
  }
  bool Settled() { return !game->IsTransitionRunning(); }
  // Some frames for the fades a command starts, then until none runs.
  bool Settle(int frames = 30) {
    for (int i = 0; i < frames; ++i) Frame();
    return RunUntil([&] { return Settled(); });
  }
  bool DialogShown(int n) {
    LeaveDialog* dialog = game->GetDialog(n);
    Node* overlay = dialog ? dialog->GetOverlay() : nullptr;
    return overlay && overlay->HasFlags(kFlagRender);
  }
  EyeSpyArea* Area() { return FindFirst<EyeSpyArea>(game->GetRoot()); }

  void Click(int x, int y) {
    game->DispatchEvent(Press(x, y));
    game->DispatchEvent(Release(x, y));
  }
  void MoveTo(int x, int y) {
    PlacePointer(x, y);
    SendMotion(x, y);
  }
  // The pointer's place, where the game reads it (on X11 a round trip to
  // the server: the user's hand, not the game's work)...
  void PlacePointer(int x, int y) { PlatformDriver::WarpMouse(uint16_t(x), uint16_t(y)); }
  // ... and the motion event the game is given for it.
  void SendMotion(int x, int y) { game->DispatchEvent(Motion(x, y)); }

  // The intro, the main menu, a new player, the map with its briefing and
  // the note after it, then the scene with its first-visit notice closed:
  // the scene in play. Prints what failed and answers false.
  bool ReachScene(const std::string& scene) {
    auto fail = [&](const char* step) {
      std::fprintf(stderr, "the demo game did not reach %s (frame %d, mode %d)\n", step, frames,
                   game->GetMode());
      return false;
    };
    game->LoadGameStart();
    game->StartIntro();
    if (!RunUntil([&] { return game->GetMode() == Game::kModeMainMenu && Settled(); }, 3000))
      return fail("the main menu");
    game->OnCommand(299);  // Play, without a player: the name dialog
    if (!Settle(10) || !DialogShown(1)) return fail("the name dialog");
    EditBox* name = FindFirst<EditBox>(game->GetRoot());
    if (!name) return fail("the name box");
    name->SetText("Bench");
    game->OnCommand(1);  // Return in the name box
    if (!Settle() || !game->GetCurrentProfile()) return fail("a new player");
    game->OnCommand(299);
    if (!RunUntil([&] { return game->GetMode() == Game::kModeMap && Settled(); }) || !Settle(60) ||
        !DialogShown(38))
      return fail("the map's briefing");
    game->OnBriefingClicked();
    if (!Settle() || !DialogShown(51)) return fail("the note after the briefing");
    game->OnCommand(335);
    if (!Settle()) return fail("the map");
    game->StartScene(scene);
    if (!RunUntil([&] { return game->GetMode() == Game::kModeEyeSpy && Settled(); }) || !Settle(90))
      return fail("the scene");
    if (DialogShown(52)) {
      game->OnCommand(336);  // the first visit's notice
      if (!Settle()) return fail("the scene without its notice");
    }
    EyeSpyArea* area = Area();
    if (!area || area->GetState() != EyeSpyArea::kStatePlay || !area->GetPlaylist())
      return fail("the scene in play");
    return true;
  }

  // A painted pixel of a listed picture not found yet, in screen
  // coordinates; false when none is left.
  bool UnfoundPicture(int* x, int* y, int skip = 0) {
    EyeSpyArea* area = Area();
    EyeSpyPlaylist* list = area ? area->GetPlaylist() : nullptr;
    if (!list) return false;
    for (int i = 0; i < list->GetVisibleCount(); ++i) {
      EyeSpySet* set = list->GetVisibleSet(i);
      if (!set) continue;
      for (const auto& entry : set->GetPictures()) {
        EyeSpyImage* picture = entry.second;
        Texture* texture = picture ? picture->GetTexture() : nullptr;
        if (!texture || picture->IsFound()) continue;
        if (skip-- > 0) continue;
        Rect b;
        picture->GetBounds(b, false);
        // The painted pixel nearest the middle row.
        int h = texture->GetHeight(), w = texture->GetWidth();
        for (int d = 0; d < h; ++d) {
          int py = h / 2 + (d % 2 ? -(d + 1) / 2 : d / 2);
          if (py < 0 || py >= h) continue;
          for (int px = 0; px < w; ++px)
            if (texture->GetPixelComponent(px, py, 3) > 200) {
              *x = b.x + px;
              *y = b.y + py;
              return true;
            }
        }
      }
    }
    return false;
  }
};

// ---- recording the drawing -------------------------------------------------

// One drawing command as the driver received it, with the state it was
// drawn in.
struct DrawRecord {
  DrawCommand command;
  uint32_t states;
  SDL_Surface* source;  // null when no texture was bound
  uint8_t alpha;        // the bound texture's surface alpha
  SDL_Surface* target;
  SDL_Rect clip;
};

// A scaled or turned copy of a surface made while drawing (a picture that
// pulses is scaled anew each frame): the copy is a layer a raw SDL program
// would have to make too before it could blit it.
struct CopyRecord {
  enum Kind { kRotate, kZoom, kRotozoom } kind;
  SDL_Surface* source;
  float angle, zoomX, zoomY;
  int smooth;
};

inline std::vector<DrawRecord>* g_draws = nullptr;  // set while recording
inline std::vector<CopyRecord>* g_copies = nullptr;  // set while recording
inline PlatformDriver g_recordingDriver;
inline uint32_t g_recordStates = 0;
inline DriverSurface* g_recordBound = nullptr;
inline DriverSurface* g_recordTarget = nullptr;

inline SDL_Surface* RecordTarget() {
  if (g_recordTarget) return g_recordTarget->native;
  Display* d = g_sdlDriver.ops.GetCurrentDisplay();
  return d ? d->sdlScreen : nullptr;
}

inline void RecordDraw(const DrawCommand* c) {
  if (g_draws && c) {
    SDL_Surface* target = RecordTarget();
    if (target)
      g_draws->push_back(DrawRecord{*c, g_recordStates,
                                    g_recordBound ? g_recordBound->native : nullptr,
                                    g_recordBound ? g_recordBound->alpha : uint8_t(255), target,
                                    target->clip_rect});
  }
  g_sdlDriver.ops.DrawPrimitive(c);
}
inline void RecordDraws(const DrawCommand* const* c, int n) {
  for (int i = 0; c && i < n; ++i) RecordDraw(c[i]);
}
inline void RecordCopy(CopyRecord::Kind kind, DriverSurface* s, float angle, float x, float y,
                       int smooth) {
  if (g_copies && s && s->native) g_copies->push_back(CopyRecord{kind, s->native, angle, x, y, smooth});
}
inline DriverSurface* RecordRotate(DriverSurface* s, float angle, int smooth) {
  DriverSurface* copy = g_sdlDriver.ops.RotateSurface(s, angle, smooth);
  if (copy) RecordCopy(CopyRecord::kRotate, s, angle, 1, 1, smooth);
  return copy;
}
inline DriverSurface* RecordZoom(DriverSurface* s, float x, float y, int smooth) {
  DriverSurface* copy = g_sdlDriver.ops.ZoomSurface(s, x, y, smooth);
  if (copy) RecordCopy(CopyRecord::kZoom, s, 0, x, y, smooth);
  return copy;
}
inline DriverSurface* RecordRotozoom(DriverSurface* s, float angle, float x, float y, int smooth) {
  DriverSurface* copy = g_sdlDriver.ops.RotozoomSurface(s, angle, x, y, smooth);
  if (copy) RecordCopy(CopyRecord::kRotozoom, s, angle, x, y, smooth);
  return copy;
}
inline void RecordBind(DriverSurface* s) {
  g_recordBound = s;
  g_sdlDriver.ops.BindTexture(s);
}
inline DriverSurface* RecordSetTarget(DriverSurface* s) {
  g_recordTarget = s;
  return g_sdlDriver.ops.SetRenderTarget(s);
}
inline void RecordEnable(uint32_t bits) {
  g_recordStates |= bits;
  g_sdlDriver.ops.EnableStates(bits);
}
inline void RecordDisable(uint32_t bits) {
  g_recordStates &= ~bits;
  g_sdlDriver.ops.DisableStates(bits);
}

// Points the driver at the recording copy; call before any state is set.
inline void InstallRecorder() {
  g_recordStates = kStateTextured | kStateUnscaled;  // what OpenScreen enabled
  g_recordingDriver = g_sdlDriver;
  g_recordTarget = g_sdlDriver.ops.GetRenderTarget();
  g_recordingDriver.ops.DrawPrimitive = RecordDraw;
  g_recordingDriver.ops.DrawPrimitives = RecordDraws;
  g_recordingDriver.ops.BindTexture = RecordBind;
  g_recordingDriver.ops.SetRenderTarget = RecordSetTarget;
  g_recordingDriver.ops.EnableStates = RecordEnable;
  g_recordingDriver.ops.DisableStates = RecordDisable;
  g_recordingDriver.ops.RotateSurface = RecordRotate;
  g_recordingDriver.ops.ZoomSurface = RecordZoom;
  g_recordingDriver.ops.RotozoomSurface = RecordRotozoom;
  g_platformDriver = &g_recordingDriver;
}

inline int16_t Round(float v) { return int16_t(v + 0.5f); }

// The recorded copies again through SDL_gfx (each made and freed), then
// the recorded commands as plain SDL and SDL_gfx calls: a blit per
// textured rectangle (with the surface alpha it had, through a scaled copy
// where it was scaled), a fill per filled one, a box per box. Answers the
// commands it could not replay.
inline int Replay(const std::vector<CopyRecord>& copies, const std::vector<DrawRecord>& draws) {
  int skipped = 0;
  for (const CopyRecord& c : copies) {
    const int smooth = c.smooth ? SMOOTHING_ON : SMOOTHING_OFF;
    SDL_Surface* copy = c.kind == CopyRecord::kRotate ? rotozoomSurface(c.source, c.angle, 1.0, smooth)
                        : c.kind == CopyRecord::kZoom ? zoomSurface(c.source, c.zoomX, c.zoomY, smooth)
                                                      : rotozoomSurfaceXY(c.source, c.angle, c.zoomX,
                                                                          c.zoomY, smooth);
    if (copy) {
      SDL_FreeSurface(copy);
    } else {
      ++skipped;
    }
  }
  for (const DrawRecord& d : draws) {
    const DrawCommand& c = d.command;
    SDL_Rect clip = d.clip;
    SDL_SetClipRect(d.target, &clip);
    if (c.kind != kDrawRectangle) {
      ++skipped;
      continue;
    }
    int16_t x0 = Round(c.vertex[0].x), y0 = Round(c.vertex[0].y);
    int16_t x1 = Round(c.vertex[1].x), y1 = Round(c.vertex[1].y);
    if ((d.states & kStateTextured) && d.source) {
      if (d.states & kStateFilled) continue;
      int16_t u0 = Round(c.vertex[0].u), v0 = Round(c.vertex[0].v);
      int w = Round(c.vertex[1].u) - u0, h = Round(c.vertex[1].v) - v0;
      if (w <= 0 || h <= 0) continue;
      if (d.states & kStateTextureAlpha) SDL_SetAlpha(d.source, SDL_SRCALPHA, d.alpha);
      SDL_Rect from = {u0, v0, uint16_t(w), uint16_t(h)};
      SDL_Rect to = {x0, y0, 0, 0};
      if (d.states & kStateUnscaled) {
        if (d.source != d.target) SDL_BlitSurface(d.source, &from, d.target, &to);
      } else {
        SDL_Surface* copy = zoomSurface(d.source, double(w) / d.source->w,
                                        double(h) / d.source->h, SMOOTHING_ON);
        if (!copy) continue;
        SDL_SetAlpha(copy, d.source->flags & SDL_SRCALPHA, d.source->format->alpha);
        SDL_BlitSurface(copy, &from, d.target, &to);
        SDL_FreeSurface(copy);
      }
    } else if (d.states & kStateFilled) {
      SDL_Rect rect = {x0, y0, uint16_t(std::max(0, x1 - x0)), uint16_t(std::max(0, y1 - y0))};
      if (rect.w > 0 && rect.h > 0) SDL_FillRect(d.target, &rect, c.vertex[0].colour);
    } else if (d.states & kStateBox) {
      boxColor(d.target, x0, y0, x1, y1, c.vertex[0].colour);
    }
  }
  return skipped;
}

// ---- pixel bytes of the live surfaces --------------------------------------

inline std::unordered_map<DriverSurface*, uint64_t> g_liveSurfaces;
inline PlatformDriver g_trackingDriver;

inline DriverSurface* Track(DriverSurface* s) {
  if (s) g_liveSurfaces[s] = uint64_t(s->pitch) * uint64_t(s->height);
  return s;
}
inline DriverSurface* TrackCreate(int w, int h, int bpp, uint32_t r, uint32_t g, uint32_t b,
                                  uint32_t a) {
  return Track(g_sdlDriver.ops.CreateSurface(w, h, bpp, r, g, b, a));
}
inline DriverSurface* TrackLoad(const char* name) { return Track(g_sdlDriver.ops.LoadImage(name)); }
inline DriverSurface* TrackZoom(DriverSurface* s, float x, float y, int smooth) {
  return Track(g_sdlDriver.ops.ZoomSurface(s, x, y, smooth));
}
inline DriverSurface* TrackRotate(DriverSurface* s, float angle, int smooth) {
  return Track(g_sdlDriver.ops.RotateSurface(s, angle, smooth));
}
inline DriverSurface* TrackRotozoom(DriverSurface* s, float angle, float x, float y, int smooth) {
  return Track(g_sdlDriver.ops.RotozoomSurface(s, angle, x, y, smooth));
}
inline void TrackFree(DriverSurface* s) {
  // The last reference goes: the surface with it.
  if (s && s->references <= 1) g_liveSurfaces.erase(s);
  g_sdlDriver.ops.FreeSurface(s);
}

// Points the driver at the tracking copy (surfaces made through the
// driver's slots; surfaces over outside pixels hold none of their own).
inline void InstallSurfaceTracker() {
  g_trackingDriver = g_sdlDriver;
  g_trackingDriver.ops.CreateSurface = TrackCreate;
  g_trackingDriver.ops.LoadImage = TrackLoad;
  g_trackingDriver.ops.ZoomSurface = TrackZoom;
  g_trackingDriver.ops.RotateSurface = TrackRotate;
  g_trackingDriver.ops.RotozoomSurface = TrackRotozoom;
  g_trackingDriver.ops.FreeSurface = TrackFree;
  g_platformDriver = &g_trackingDriver;
}

inline uint64_t LiveSurfaceBytes() {
  uint64_t bytes = 0;
  for (const auto& entry : g_liveSurfaces) bytes += entry.second;
  return bytes;
}

}  // namespace bench
