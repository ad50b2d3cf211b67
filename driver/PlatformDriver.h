// The platform driver: one table of operations that everything above the
// driver reaches the platform through, the records those operations pass,
// and the null-safe wrappers that call the table.
//
// Wrapper rule: when no driver is selected or a slot is null, the wrapper
// calls nothing and answers 0 (null for pointers). Arguments are passed on
// unchanged; no wrapper validates them.
#pragma once

#include <cstdint>

struct SDL_Surface;
struct SDL_Cursor;

// ---- records ---------------------------------------------------------------

struct ClipRect {
  float x, y, w, h;
};

// Pixel layout of a surface, read by the pixel-component functions.
struct PixelFormat {
  uint32_t bitsPerPixel;
  uint32_t redMask, greenMask, blueMask, alphaMask;
  uint8_t redShift, greenShift, blueShift, alphaShift;
  uint8_t redLoss, greenLoss, blueLoss, alphaLoss;
};

// A reference-counted wrapper of one SDL surface. Every holder releases it
// once with FreeSurface; the rule is written out in driver/SdlSurfaces.h.
struct DriverSurface {
  uint32_t flags;
  int32_t offset;
  PixelFormat format;
  int32_t references;  // starts as the SDL surface's own count
  uint32_t locked;
  int32_t width, height;
  uint8_t alpha;       // per-surface alpha, 255 opaque
  uint32_t pitch;
  ClipRect clip;
  void* pixels;
  SDL_Surface* native;
};

// Layout-compatible with SDL_Rect.
struct ScreenRect {
  int16_t x, y;
  uint16_t w, h;
};

// The one display (window) the driver opens.
struct Display {
  int width, height, bitsPerPixel;
  int mode;                    // 1 full screen, 2 windowed
  DriverSurface* screen;       // replaced at each mode set
  SDL_Surface* sdlScreen;      // null when no mode is set
  uintptr_t window;            // native window handle, 0 when none
};

// Mode flags of OpenDisplay.
enum : uint32_t {
  kDisplayFullScreen = 1,
  kDisplayWindowed = 2,
  kDisplayStartHidden = 4,
  kDisplayStartShown = 8,
};

struct PlatformInfo {
  int iconId;
  uintptr_t parentWindow;
};

struct WindowParams {
  int width, height, bitsPerPixel;
  int reserved;          // not read by the driver
  int backgroundRed, backgroundGreen, backgroundBlue;
  const char* caption;   // at most 99 bytes are used
  int centred;
};

struct DrawVertex {
  float x, y;
  float unused[4];
  float u, v;
  uint32_t colour;  // packed RGBA, red highest; only vertex 0's is used
};

enum : uint32_t {
  kDrawPoint = 1,
  kDrawLine = 2,
  kDrawTriangle = 3,
  kDrawRectangle = 4,
  kDrawQuad = 5,
};

struct DrawCommand {
  uint32_t kind;
  DrawVertex vertex[4];
};

// Drawing state bits.
enum : uint32_t {
  kStateTextureAlpha = 1,
  kStateClipTest = 2,
  kStateTextured = 4,
  kStateFilled = 32,
  kStateBox = 64,
  kStateUnscaled = 128,
};

// Event types, numbered as SDL 1.2's.
enum : uint32_t {
  kEventNone = 0,
  kEventActive = 1,
  kEventKeyDown = 2,
  kEventKeyUp = 3,
  kEventMouseMotion = 4,
  kEventMouseButtonDown = 5,
  kEventMouseButtonUp = 6,
  kEventJoyAxis = 7,
  kEventJoyBall = 8,
  kEventJoyHat = 9,
  kEventJoyButtonDown = 10,
  kEventJoyButtonUp = 11,
  kEventQuit = 12,
  kEventSysWM = 13,
  kEventResize = 16,
  kEventExpose = 17,
  kEventUser = 24,
};

// Window-system messages the driver synthesises.
enum : uint32_t {
  kMessageActivate = 134,
  kMessageSysCommand = 274,
  kSysCommandMaximize = 0xF030,
};

struct DriverEvent {
  uint32_t type;
  union {
    struct { uint8_t gain, state; } active;
    struct { uint8_t device, state; uint32_t symbol, modifiers; uint8_t character; } key;
    struct { uint8_t device, state; uint16_t x, y; int16_t dx, dy; } motion;
    struct { uint8_t device, button, state; uint16_t x, y; } button;
    struct { uint8_t device, axis; int16_t value; } joyAxis;
    struct { uint8_t device, ball; int16_t dx, dy; } joyBall;
    struct { uint8_t device, hat, value; } joyHat;
    struct { uint8_t device, button, state; } joyButton;
    struct { uint32_t window, message, first, second; } sysWM;
    struct { int32_t width, height; } resize;
    struct { int32_t code; void* data1; void* data2; } user;
  };
};

struct DriverCursor {
  float x, y, width, height;
  uint16_t hotX, hotY;
  uint8_t* data;
  uint8_t* mask;
  uint8_t* save[2];
  void* windowSystemCursor;
  SDL_Cursor* native;
};

typedef void (*PlatformInfoCallback)(void* argument, PlatformInfo* info);
typedef void (*WindowParamsCallback)(void* argument, WindowParams* params);
typedef uint32_t (*TimerCallback)(void* argument, uint32_t interval);
typedef void (*EventHookFunction)(DriverEvent* event);

// Timer flags.
enum : uint32_t {
  kTimerOneShot = 1,
  kTimerPeriodic = 2,
};

// ---- the operation table ---------------------------------------------------

// The 58 slots, in table order.
struct PlatformDriverOps {
  int (*Init)(const char* argument);                                   // 1
  void (*Shutdown)();                                                  // 2
  Display* (*OpenDisplay)(int width, int height, int bpp, uint32_t flags);
  void (*CloseDisplay)(Display* display);
  void (*SetDisplayMode)(Display* display, int mode);                  // 5
  void (*SetCurrentDisplay)(Display* display);
  Display* (*GetCurrentDisplay)();
  void (*UpdateRect)(Display* display, int x, int y, int w, int h);
  void (*UpdateRects)(Display* display, const ScreenRect* rects, int count);
  void (*Flip)(Display* display);                                      // 10
  void (*SetShowWindow)(Display* display, int show);
  void (*SetPlatformInfoCallback)(PlatformInfoCallback callback, void* argument);
  void (*SetWindowParamsCallback)(WindowParamsCallback callback, void* argument);
  uintptr_t (*GetDisplayWindow)(Display* display);
  DriverSurface* (*SetRenderTarget)(DriverSurface* surface);          // 15
  DriverSurface* (*GetRenderTarget)();
  void (*SetClearColor)(uint32_t colour);
  void (*Clear)();
  void (*SetClipRect)(int x, int y, int w, int h);
  void (*GetClipRect)(ClipRect* out);                                  // 20
  void (*DrawPrimitive)(const DrawCommand* command);
  void (*DrawPrimitives)(const DrawCommand* const* commands, int count);
  void (*EnableStates)(uint32_t bits);
  void (*DisableStates)(uint32_t bits);
  void (*Reserved25)(int first, int second);                           // 25
  void (*Reserved26)(int value);
  void (*Reserved27)();
  void (*Reserved28)();
  void (*BindTexture)(DriverSurface* surface);
  uint32_t (*GetModState)();                                           // 30
  const uint8_t* (*GetKeyState)(int* count);
  uint8_t (*GetMouseState)(int* x, int* y);
  void (*WarpMouse)(uint16_t x, uint16_t y);
  DriverCursor* (*CreateCursor)(const uint8_t* data, const uint8_t* mask,
                                int w, int h, int hotX, int hotY);
  void (*FreeCursor)(DriverCursor* cursor);                            // 35
  void (*SetCursor)(DriverCursor* cursor);
  int (*Reserved37)();
  int (*ShowCursor)(int toggle);
  int (*Reserved39)();
  int (*PeepEvents)(DriverEvent* events, int maximum, int action, uint32_t mask);  // 40
  int (*WaitEvent)(DriverEvent* event);
  int (*PushEvent)(const DriverEvent* event);
  int (*AddEventHook)(EventHookFunction function, void* argument);
  void (*RemoveEventHook)(int index);
  DriverSurface* (*CreateSurface)(int w, int h, int bpp, uint32_t red, uint32_t green,
                                  uint32_t blue, uint32_t alpha);      // 45
  DriverSurface* (*CreateSurfaceFrom)(void* pixels, int w, int h, int bpp, int pitch,
                                      uint32_t red, uint32_t green, uint32_t blue,
                                      uint32_t alpha);
  DriverSurface* (*LoadImage)(const char* name);
  int (*SaveBMP)(DriverSurface* surface, const char* fileName);
  void (*FreeSurface)(DriverSurface* surface);
  int (*LockSurface)(DriverSurface* surface);                          // 50
  void (*UnlockSurface)(DriverSurface* surface);
  DriverSurface* (*RotateSurface)(DriverSurface* surface, float angle, int smooth);
  DriverSurface* (*ZoomSurface)(DriverSurface* surface, float zoomX, float zoomY, int smooth);
  DriverSurface* (*RotozoomSurface)(DriverSurface* surface, float angle, float zoomX,
                                    float zoomY, int smooth);
  uint32_t (*GetTicks)();                                              // 55
  void (*Delay)(uint32_t milliseconds);
  int (*AddTimer)(uint32_t interval, TimerCallback callback, void* argument, uint32_t flags);
  int (*RemoveTimer)(int id);                                          // 58
};

// The driver descriptor and, as static members, the wrappers.
struct PlatformDriver {
  const char* name;
  const char* description;
  const char* notice;
  const char* vendor;
  const char* extra;
  uint32_t version;
  PlatformDriverOps ops;

  // Answers slot Init's result when the name is "BESTPERF", "BESTCOMP" or the
  // current driver's own name (byte for byte); 0 for any other name.
  static int Init(const char* name, const char* argument);
  static void Shutdown();
  static Display* OpenDisplay(int width, int height, int bpp, uint32_t flags);
  static void SetDisplayMode(Display* display, int mode);
  static Display* GetCurrentDisplay();
  static void UpdateRect(Display* display, int x, int y, int w, int h);
  static void UpdateRects(Display* display, const ScreenRect* rects, int count);
  static void Flip(Display* display);
  static void SetShowWindow(Display* display, int show);
  static void SetPlatformInfoCallback(PlatformInfoCallback callback, void* argument);
  static void SetWindowParamsCallback(WindowParamsCallback callback, void* argument);
  static uintptr_t GetDisplayWindow(Display* display);
  static DriverSurface* SetRenderTarget(DriverSurface* surface);
  static DriverSurface* GetRenderTarget();
  static void SetClipRect(int x, int y, int w, int h);
  static void DrawPrimitive(const DrawCommand* command);
  static void EnableStates(uint32_t bits);
  static void DisableStates(uint32_t bits);
  static void BindTexture(DriverSurface* surface);
  static uint8_t GetMouseState(int* x, int* y);
  static void WarpMouse(uint16_t x, uint16_t y);
  static DriverCursor* CreateCursor(const uint8_t* data, const uint8_t* mask, int w, int h,
                                    int hotX, int hotY);
  static void FreeCursor(DriverCursor* cursor);
  static void SetCursor(DriverCursor* cursor);
  static int ShowCursor(int toggle);
  static int PeepEvents(DriverEvent* events, int maximum, int action, uint32_t mask);
  static int WaitEvent(DriverEvent* event);
  static int PushEvent(const DriverEvent* event);
  static DriverSurface* CreateSurface(int w, int h, int bpp, uint32_t red, uint32_t green,
                                      uint32_t blue, uint32_t alpha);
  static DriverSurface* LoadImage(const char* name);
  static void FreeSurface(DriverSurface* surface);
  static DriverSurface* RotateSurface(DriverSurface* surface, float angle, int smooth);
  static DriverSurface* ZoomSurface(DriverSurface* surface, float zoomX, float zoomY, int smooth);
  static DriverSurface* RotozoomSurface(DriverSurface* surface, float angle, float zoomX,
                                        float zoomY, int smooth);
  static uint32_t GetTicks();
  static int AddTimer(uint32_t interval, TimerCallback callback, void* argument, uint32_t flags);
  static int RemoveTimer(int id);
};

// The current driver: the SDL driver from program start on. Tests may point
// it at a table of their own.
extern PlatformDriver* g_platformDriver;

// The SDL driver's descriptor.
extern PlatformDriver g_sdlDriver;

// One 8-bit component of a pixel in the given format. A null format answers
// 0 (alpha: 255); a missing alpha channel answers 255.
uint8_t GetPixelRed(const PixelFormat* format, uint32_t pixel);
uint8_t GetPixelGreen(const PixelFormat* format, uint32_t pixel);
uint8_t GetPixelBlue(const PixelFormat* format, uint32_t pixel);
uint8_t GetPixelAlpha(const PixelFormat* format, uint32_t pixel);
