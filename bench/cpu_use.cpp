// Processor use of the real program (the built quorvane) on the X server
// named by DISPLAY, read from /proc/<pid>/stat over 10 s: idle on the main
// menu, where the loop waits for events and repaints nothing, and in the
// cafe scene with a still pointer and the scene's own animations. The way
// there is played with XTest input: Play, a name typed into the new-player
// dialog and Return, Play again, the map's briefing clicked away and the
// note after it closed, the scene's button, the scene's first-visit notice
// closed. Each screen is waited for by its pixels settling. For scale, the
// X server's own use over the same seconds is shown when its process is
// known (XVFB_PID). Left out without an X display.
#include <dirent.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#define Display XlibDisplay
#define Cursor XlibCursor
#define Font XlibFont
#define Region XlibRegion
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#undef Display
#undef Cursor
#undef Font
#undef Region

namespace {

const char kTitle[] = "Quorvane - Velmarch";
int g_missed = 0;

void Sleep(double seconds) {
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

double Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// User plus system time of a process, in seconds; negative when unknown.
double StatSeconds(const char* path) {
  FILE* f = std::fopen(path, "r");
  if (!f) return -1;
  char text[1024];
  size_t n = std::fread(text, 1, sizeof text - 1, f);
  std::fclose(f);
  text[n] = 0;
  // The name in parentheses may hold blanks: count fields after it.
  const char* p = std::strrchr(text, ')');
  if (!p) return -1;
  unsigned long utime = 0, stime = 0;
  if (std::sscanf(p + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &utime, &stime) != 2)
    return -1;
  return double(utime + stime) / double(sysconf(_SC_CLK_TCK));
}

double ProcessSeconds(pid_t pid) {
  char path[64];
  std::snprintf(path, sizeof path, "/proc/%d/stat", int(pid));
  return StatSeconds(path);
}

// The same for each thread of the process, by thread id.
std::map<int, double> ThreadSeconds(pid_t pid) {
  std::map<int, double> threads;
  std::string folder = "/proc/" + std::to_string(pid) + "/task";
  if (DIR* d = opendir(folder.c_str())) {
    while (dirent* e = readdir(d)) {
      if (e->d_name[0] == '.') continue;
      double t = StatSeconds((folder + "/" + e->d_name + "/stat").c_str());
      if (t >= 0) threads[std::atoi(e->d_name)] = t;
    }
    closedir(d);
  }
  return threads;
}

struct X {
  XlibDisplay* x = nullptr;
  Window window = 0;

  Window FindWindow() {
    XSync(x, 0);
    Window root = DefaultRootWindow(x), rootReturn, parent, *children = nullptr;
    unsigned int count = 0;
    Window found = 0;
    if (XQueryTree(x, root, &rootReturn, &parent, &children, &count)) {
      for (unsigned int i = 0; i < count && !found; ++i) {
        char* name = nullptr;
        if (XFetchName(x, children[i], &name) && name) {
          if (std::strcmp(name, kTitle) == 0) found = children[i];
          XFree(name);
        }
      }
      if (children) XFree(children);
    }
    if (!found) return 0;
    XWindowAttributes a;
    if (!XGetWindowAttributes(x, found, &a) || a.map_state != IsViewable) return 0;
    return found;
  }

  // A checksum of the window's pixels; 0 when they cannot be read.
  uint64_t Picture() {
    XWindowAttributes a;
    if (!window || !XGetWindowAttributes(x, window, &a)) return 0;
    XImage* image = XGetImage(x, window, 0, 0, unsigned(a.width), unsigned(a.height), AllPlanes, ZPixmap);
    if (!image) return 0;
    uint64_t h = 1469598103934665603ull;
    for (int y = 0; y < image->height; y += 2)
      for (int px = 0; px < image->width; px += 2) h = (h ^ XGetPixel(image, px, y)) * 1099511628211ull;
    XDestroyImage(image);
    return h;
  }

  // Until the picture has shown at most two states (a blinking caret) for
  // `still` seconds; false after `limit` seconds.
  bool Settle(double still = 1.0, double limit = 30.0) {
    double start = Now();
    std::vector<std::pair<double, uint64_t>> seen;
    while (Now() - start < limit) {
      Sleep(0.2);
      double now = Now();
      seen.emplace_back(now, Picture());
      std::vector<uint64_t> states;
      bool covered = false;
      for (auto it = seen.rbegin(); it != seen.rend(); ++it) {
        if (it->second == 0) break;
        if (std::find(states.begin(), states.end(), it->second) == states.end())
          states.push_back(it->second);
        if (now - it->first >= still) {
          covered = true;
          break;
        }
      }
      if (covered && states.size() <= 2) return true;
    }
    return false;
  }

  // Writes the window's picture as a PPM file (for a failed step).
  void Save(const std::string& path) {
    XWindowAttributes a;
    if (!window || !XGetWindowAttributes(x, window, &a)) return;
    XImage* image = XGetImage(x, window, 0, 0, unsigned(a.width), unsigned(a.height), AllPlanes, ZPixmap);
    if (!image) return;
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
      std::fprintf(f, "P6\n%d %d\n255\n", image->width, image->height);
      for (int py = 0; py < image->height; ++py)
        for (int px = 0; px < image->width; ++px) {
          unsigned long p = XGetPixel(image, px, py);
          const unsigned char rgb[3] = {uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p)};
          std::fwrite(rgb, 1, 3, f);
        }
      std::fclose(f);
    }
    XDestroyImage(image);
  }

  // The window's colour at a point as 0xRRGGBB (a 24-bit screen).
  uint32_t Pixel(int px, int py) {
    XImage* image = XGetImage(x, window, px, py, 1, 1, AllPlanes, ZPixmap);
    if (!image) return 0xFFFFFFFFu;
    uint32_t p = uint32_t(XGetPixel(image, 0, 0)) & 0xFFFFFFu;
    XDestroyImage(image);
    return p;
  }
  static bool Near(uint32_t a, uint32_t b) {
    for (int shift : {0, 8, 16})
      if (std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)) > 12) return false;
    return true;
  }
  // Until every point shows its colour; false after `limit` seconds.
  bool WaitFor(std::initializer_list<std::pair<std::pair<int, int>, uint32_t>> points,
               double limit = 30.0) {
    double start = Now();
    while (Now() - start < limit) {
      bool all = true;
      for (const auto& p : points) all = all && Near(Pixel(p.first.first, p.first.second), p.second);
      if (all) return true;
      Sleep(0.1);
    }
    return false;
  }

  void MoveTo(int px, int py) {
    int wx = 0, wy = 0;
    Window child;
    XTranslateCoordinates(x, window, DefaultRootWindow(x), px, py, &wx, &wy, &child);
    XTestFakeMotionEvent(x, -1, wx, wy, 0);
    XSync(x, 0);
  }
  void Click(int px, int py) {
    MoveTo(px, py);
    Sleep(0.15);
    XTestFakeButtonEvent(x, 1, 1, 0);
    XSync(x, 0);
    Sleep(0.05);
    XTestFakeButtonEvent(x, 1, 0, 0);
    XSync(x, 0);
  }
  void Key(KeySym key) {
    KeyCode code = XKeysymToKeycode(x, key);
    XTestFakeKeyEvent(x, code, 1, 0);
    XSync(x, 0);
    Sleep(0.05);
    XTestFakeKeyEvent(x, code, 0, 0);
    XSync(x, 0);
    Sleep(0.05);
  }
};

// Processor use of the program (and of the X server when known) over the
// seconds, in percent of one core.
void Measure(const char* what, pid_t program, pid_t server, double seconds, double goal) {
  std::map<int, double> threads0 = ThreadSeconds(program);
  double p0 = ProcessSeconds(program), s0 = server > 0 ? ProcessSeconds(server) : -1;
  double t0 = Now();
  Sleep(seconds);
  double p1 = ProcessSeconds(program), s1 = server > 0 ? ProcessSeconds(server) : -1;
  double wall = Now() - t0;
  std::map<int, double> threads1 = ThreadSeconds(program);
  double use = p0 < 0 || p1 < 0 ? 1e9 : 100.0 * (p1 - p0) / wall;
  bool met = use <= goal;
  if (!met) ++g_missed;
  std::printf("  %-44s %6.2f %% of a core over %.1f s", what, use, wall);
  if (s0 >= 0 && s1 >= 0) std::printf("   (X server %.2f %%)", 100.0 * (s1 - s0) / wall);
  std::printf("   goal <= %.0f %%  %s\n", goal, met ? "met" : "MISSED");
  // The main thread (the loop) apart from the others (sound, timers).
  double main = 0, others = 0;
  for (const auto& t : threads1) {
    auto before = threads0.find(t.first);
    double used = t.second - (before == threads0.end() ? 0 : before->second);
    (t.first == int(program) ? main : others) += used;
  }
  std::printf("    main thread %.2f %%, its %zu other threads %.2f %%\n", 100.0 * main / wall,
              threads1.size() - 1, 100.0 * others / wall);
}

}  // namespace

int main() {
  const char* display = std::getenv("DISPLAY");
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  std::printf("processor use (the program on X display %s)\n", display ? display : "none");
  if (!display || !*display || (driver && std::strcmp(driver, "x11") != 0)) {
    std::printf("  needs an X display and the x11 video driver; left out\n");
    return 0;
  }
  X x;
  x.x = XOpenDisplay(display);
  int event = 0, error = 0, major = 0, minor = 0;
  if (!x.x || !XTestQueryExtension(x.x, &event, &error, &major, &minor)) {
    std::printf("  no X connection with the XTest extension; left out\n");
    return 0;
  }
  pid_t server = std::getenv("XVFB_PID") ? pid_t(std::atoi(std::getenv("XVFB_PID"))) : 0;

  char save[] = "/tmp/qv-bench-save-XXXXXX";
  if (!mkdtemp(save)) return 2;
  pid_t program = fork();
  if (program == 0) {
    setenv("XDG_DATA_HOME", save, 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    execl(QV_PROGRAM, QV_PROGRAM, static_cast<char*>(nullptr));
    _exit(127);
  }
  auto finish = [&](int code) {
    if (program > 0) {
      kill(program, SIGTERM);
      int status = 0;
      waitpid(program, &status, 0);
    }
    std::string command = std::string("rm -rf -- '") + save + "'";
    if (std::system(command.c_str()) != 0) std::fprintf(stderr, "could not remove %s\n", save);
    XCloseDisplay(x.x);
    return code;
  };
  auto fail = [&](const char* step) {
    std::fprintf(stderr, "the program did not reach %s\n", step);
    if (const char* shot = std::getenv("QV_BENCH_FAILED_SHOT")) {
      x.Save(shot);
      std::fprintf(stderr, "its window is in %s\n", shot);
    }
    return finish(2);
  };

  double start = Now();
  while (!(x.window = x.FindWindow()) && Now() - start < 20) Sleep(0.1);
  if (!x.window) return fail("its window");
  // The intro's logos (a click skips the last one's wait), then the main
  // menu: its Play and Quit buttons.
  const auto menu = {std::make_pair(std::make_pair(335, 240), 0x6A5187u),
                     std::make_pair(std::make_pair(650, 565), 0x543F6Fu)};
  double intro = Now();
  while (!x.WaitFor(menu, 1.0) && Now() - intro < 60) x.Click(790, 590);
  if (!x.WaitFor(menu, 1.0) || !x.Settle(1.5)) return fail("the main menu");
  x.MoveTo(150, 120);  // the sky, away from every button
  // The menu's first seconds still load (players, scores, music).
  Sleep(6.0);
  Measure("main menu, idle", program, server, 10.0, 2.0);

  x.Click(400, 247);  // Play: the new-player dialog
  if (!x.Settle()) return fail("the new-player dialog");
  for (KeySym k : {XK_b, XK_e, XK_n, XK_c, XK_h}) x.Key(k);
  x.Key(XK_Return);
  if (!x.Settle()) return fail("the main menu with a player");
  x.Click(400, 247);  // Play: the map and its briefing
  // The map's buttons glow: fixed waits from here on.
  Sleep(4.0);
  x.Click(220, 120);  // the briefing
  Sleep(2.5);
  x.Click(474, 361);  // the note's OK
  Sleep(2.5);
  // The cafe's button, until the scene shows: its hint button under the
  // list, the backdrop of the panel's top box above.
  const auto scene = {std::make_pair(std::make_pair(20, 500), 0x6A5187u),
                      std::make_pair(std::make_pair(75, 60), 0x5C4036u)};
  bool inScene = false;
  for (int i = 0; i < 4 && !inScene; ++i) {
    x.Click(280, 160);
    inScene = x.WaitFor(scene, 8.0);
  }
  if (!inScene) return fail("the scene");
  // The notices over a first scene: the scene's tutorial in front (it
  // reaches lower), the mission's follow-up under it; each is closed by its
  // OK once it is up.
  Sleep(3.0);
  for (int i = 0; i < 4; ++i) {
    if (x.Near(x.Pixel(475, 450), 0x302443u)) {
      x.Click(474, 405);
    } else if (x.Near(x.Pixel(475, 300), 0x302443u)) {
      x.Click(474, 361);
    } else {
      break;
    }
    Sleep(2.0);
  }
  x.MoveTo(400, 560);
  Sleep(1.0);
  // What is measured, on request.
  if (const char* shot = std::getenv("QV_BENCH_SCENE_SHOT")) x.Save(shot);
  Measure("scene, still pointer, its animations", program, server, 10.0, 10.0);

  // The program must still be running: a crash would read as idle.
  int status = 0;
  if (waitpid(program, &status, WNOHANG) != 0) {
    program = 0;
    std::fprintf(stderr, "the program ended during the measurement\n");
    return finish(2);
  }
  return finish(g_missed ? 1 : 0);
}
