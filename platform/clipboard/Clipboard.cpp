/*
 * Puts and fetches clipboard text by passing each request from the calling thread to a service
 * thread that works the X connection. Call fills a single request slot and writes a byte to a
 * pipe; Run wakes, lets Start act on the request and feeds X events to Handle, until Finish posts
 * the result and releases the caller. A paste from another program stays open across turns of the
 * loop until its text, a refusal or the deadline arrives. The same loop answers other programs
 * from the owned text. When Open fails, the text lives in a plain string under its own mutex.
 */
#include "platform/clipboard/Clipboard.h"
#include "platform/clipboard/PastedText.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xlibint.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

namespace {

using SteadyClock = std::chrono::steady_clock;

// How long a paste waits for another program to hand its text over.
constexpr auto kPasteTimeout = std::chrono::milliseconds(300);

// Text up to its first zero byte, as a zero-terminated text would be read.
std::string UpToZero(const char* data, size_t size) {
  const void* zero = std::memchr(data, 0, size);
  // The five bytes a, b, zero, c, d give "ab"; without a zero all size bytes are kept, so the data
  // needs no terminator.
  return std::string(data, zero ? static_cast<const char*>(zero) - data : size);
}

// A request from another program for a window that is gone by the time we
// answer is an ordinary race: its error must not reach the program-wide
// handler (which ends the program). False drops the error.
Bool DropError(Display*, XErrorEvent*, xError*) { return False; }

}  // namespace

// Only the service thread touches the display once it runs; the calling
// thread hands it one request at a time and waits for the answer.
struct Clipboard::XSide {
  enum class Kind { kNone, kPut, kGet };

  // Open and Close use it on the calling thread too, but only before the service thread starts and
  // after it is joined.
  Display* display = nullptr;
  Window window = 0;
  Atom clipboard = 0, targets = 0, utf8 = 0, text = 0, property = 0;
  // Read end, then write end; -1 marks an end that is not open, which lets Close run after an Open
  // that stopped halfway.
  int wake[2] = {-1, -1};
  std::thread thread;

  std::mutex callMutex;  // one caller at a time
  std::mutex mutex;      // everything below
  std::condition_variable answered;
  bool stop = false;
  Kind kind = Kind::kNone;  // the request waiting for the thread
  bool busy = false;        // a request not answered yet
  bool ok = false;
  std::string in, out;      // the request's text, the answer's text
  // While this is empty, Answer refuses every request, even if our window holds the selection.
  std::string owned;        // our text while we own the selection

  // Service thread only.
  bool pasting = false;
  // The format last asked for; it tells a first refusal, which leads to a second try, from a final
  // one.
  Atom pasteTarget = 0;
  SteadyClock::time_point pasteDeadline;

  bool Open();
  void Close();
  bool Call(Kind what, const std::string& text, std::string* result);
  void Run();
  void Start(Kind what);
  void Finish(bool success, std::string text);
  void Handle(const XEvent& e);
  void Answer(const XSelectionRequestEvent& request);
  void ReadPaste(Atom gotProperty);
};

bool Clipboard::XSide::Open() {
  const char* name = std::getenv("DISPLAY");
  if (!name || !*name) return false;
  display = XOpenDisplay(name);
  if (!display) return false;
  // The hook is set for each core protocol error, on this connection alone; other connections in
  // the process keep their error handling.
  for (int code = BadRequest; code <= BadImplementation; ++code) {
    XESetWireToError(display, code, DropError);
  }
  XSetWindowAttributes attributes{};
  attributes.event_mask = PropertyChangeMask;
  // The window is never mapped. It exists to own the selection and to receive pasted text in one
  // of its properties.
  window = XCreateWindow(display, DefaultRootWindow(display), -10, -10, 1, 1, 0, CopyFromParent,
                         InputOnly, CopyFromParent, CWEventMask, &attributes);
  clipboard = XInternAtom(display, "CLIPBOARD", False);
  targets = XInternAtom(display, "TARGETS", False);
  utf8 = XInternAtom(display, "UTF8_STRING", False);
  text = XInternAtom(display, "TEXT", False);
  property = XInternAtom(display, "QV_CLIPBOARD_PASTE", False);
  XSync(display, False);
  if (!window || pipe(wake) != 0) {
    Close();
    return false;
  }
  // Both ends must not block: the drain loop in Run ends when a read finds the pipe empty, and a
  // write to a full pipe returns at once.
  for (int fd : wake) fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
  // Started last, because Run uses the display, atoms and pipe without waiting for them.
  thread = std::thread([this] { Run(); });
  return true;
}

void Clipboard::XSide::Close() {
  if (thread.joinable()) {
    {
      // The flag is set before the byte is written, so the woken thread is sure to find it.
      std::lock_guard<std::mutex> lock(mutex);
      stop = true;
    }
    char c = 1;
    ssize_t written = write(wake[1], &c, 1);
    (void)written;
    // The thread must be gone before the display and the pipe it polls are closed below.
    thread.join();
  }
  if (display) {
    if (window) XDestroyWindow(display, window);
    XCloseDisplay(display);
    display = nullptr;
  }
  for (int& fd : wake) {
    if (fd >= 0) close(fd);
    fd = -1;
  }
}

bool Clipboard::XSide::Call(Kind what, const std::string& request, std::string* result) {
  // Held through the wait for the answer, so a second caller cannot overwrite the request slot or
  // take the first one's result.
  std::lock_guard<std::mutex> call(callMutex);
  std::unique_lock<std::mutex> lock(mutex);
  kind = what;
  in = request;
  busy = true;
  char c = 1;
  ssize_t written = write(wake[1], &c, 1);
  (void)written;
  // The thread answers every request, a paste by its deadline at the latest.
  answered.wait(lock, [this] { return !busy; });
  // Read while the lock is still held; clearing the slot afterwards keeps pasted text from
  // lingering until the next request.
  if (result) result->swap(out);
  out.clear();
  return ok;
}

void Clipboard::XSide::Run() {
  for (;;) {
    char drain[64];
    // Draining comes before the slot is read. A request made after the drain leaves its byte in
    // the pipe and ends the poll below; draining later could swallow that byte and leave the
    // caller waiting.
    while (read(wake[0], drain, sizeof drain) > 0) {
    }
    Kind what = Kind::kNone;
    {
      std::lock_guard<std::mutex> lock(mutex);
      if (stop) break;
      std::swap(what, kind);
    }
    if (what != Kind::kNone) Start(what);
    while (XPending(display) > 0) {
      XEvent e;
      XNextEvent(display, &e);
      Handle(e);
    }
    // Checked after the events, so a text that has already been queued still counts even if the
    // deadline has just passed.
    if (pasting && SteadyClock::now() >= pasteDeadline) {
      pasting = false;
      Finish(false, std::string());
    }
    // Calls that wait for a server reply, such as XGetSelectionOwner, can move events into Xlib's
    // own queue, where poll on the socket would not see them. This also flushes our requests
    // before sleeping.
    if (XEventsQueued(display, QueuedAfterFlush) > 0) continue;
    pollfd fds[2] = {{wake[0], POLLIN, 0}, {ConnectionNumber(display), POLLIN, 0}};
    int timeout = -1;
    if (pasting) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          pasteDeadline - SteadyClock::now());
      // The cast drops fractions of a millisecond, so one is added: with 0.4 ms left the wait is 1
      // ms rather than a busy loop of zero waits. Without a paste, -1 sleeps until something
      // happens.
      timeout = left.count() < 0 ? 0 : static_cast<int>(left.count()) + 1;
    }
    poll(fds, 2, timeout);
  }
  // A caller still waiting for a paste must be released, since no later turn will do it.
  if (pasting) Finish(false, std::string());
  pasting = false;
}

void Clipboard::XSide::Finish(bool success, std::string result) {
  std::lock_guard<std::mutex> lock(mutex);
  // The result and busy change under one lock, so the caller that sees busy drop also sees the
  // matching result.
  ok = success;
  out = std::move(result);
  busy = false;
  answered.notify_all();
}

void Clipboard::XSide::Start(Kind what) {
  if (what == Kind::kPut) {
    std::string previous;
    {
      std::lock_guard<std::mutex> lock(mutex);
      // The old text is kept aside until the server confirms the ownership, and goes back if it
      // does not.
      previous.swap(owned);
      owned = in;
    }
    XSetSelectionOwner(display, clipboard, window, CurrentTime);
    // XSetSelectionOwner reports no failure itself, so the owner is asked for afterwards.
    bool mine = XGetSelectionOwner(display, clipboard) == window;
    if (!mine) {
      std::lock_guard<std::mutex> lock(mutex);
      owned.swap(previous);
    }
    Finish(mine, std::string());
    return;
  }
  Window owner = XGetSelectionOwner(display, clipboard);
  if (owner == None) {
    Finish(false, std::string());
  } else if (owner == window) {
    std::string copy;
    {
      std::lock_guard<std::mutex> lock(mutex);
      copy = owned;
    }
    // Owning the selection with an empty text counts as having nothing to paste.
    bool any = !copy.empty();
    Finish(any, std::move(copy));
  } else {
    // A late answer to an earlier paste must not be taken for this one.
    XDeleteProperty(display, window, property);
    // No Finish here: the caller goes on waiting while the loop runs, and Handle or the deadline
    // completes the paste.
    pasting = true;
    pasteTarget = utf8;
    pasteDeadline = SteadyClock::now() + kPasteTimeout;
    XConvertSelection(display, clipboard, utf8, property, window, CurrentTime);
  }
}

void Clipboard::XSide::Handle(const XEvent& e) {
  switch (e.type) {
    case SelectionRequest:
      Answer(e.xselectionrequest);
      break;
    case SelectionClear:
      // A clear sent before a later put of ours is stale: ask who owns it.
      if (e.xselectionclear.selection == clipboard &&
          XGetSelectionOwner(display, clipboard) != window) {
        std::lock_guard<std::mutex> lock(mutex);
        owned.clear();
      }
      break;
    case SelectionNotify: {
      const XSelectionEvent& n = e.xselection;
      // An answer that comes when no paste is open, for example after the deadline, is ignored.
      if (!pasting || n.selection != clipboard || n.requestor != window) break;
      if (n.property == None) {
        if (pasteTarget == utf8) {
          // Older programs offer only Latin-1 text.
          pasteTarget = XA_STRING;
          // The deadline is not renewed. If the first refusal takes 200 ms, this second try has
          // about 100 ms left.
          XConvertSelection(display, clipboard, XA_STRING, property, window, CurrentTime);
        } else {
          pasting = false;
          Finish(false, std::string());
        }
        break;
      }
      pasting = false;
      ReadPaste(n.property);
      break;
    }
    default:
      break;
  }
}

void Clipboard::XSide::ReadPaste(Atom gotProperty) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  // One unit past the limit, so that an oversized text shows as more data.
  long units = static_cast<long>(kMaxText / 4 + 1);
  // The limit of 65536 bytes makes 16385 units of four bytes, or 65540 bytes. A text of 65537 to
  // 65540 bytes arrives whole and is refused by its count; a longer one is refused by the bytes
  // left over.
  int status = XGetWindowProperty(display, window, gotProperty, 0, units, False,
                                  AnyPropertyType, &type, &format, &count, &after, &data);
  // A separate delete removes the property even when it was read only in part, which the delete
  // argument of XGetWindowProperty would not do.
  XDeleteProperty(display, window, gotProperty);
  std::string result;
  bool good = status == Success &&
              TakePastedText(type == utf8 || type == XA_STRING, format, data, count, after, &result);
  if (data) XFree(data);
  Finish(good, std::move(result));
}

void Clipboard::XSide::Answer(const XSelectionRequestEvent& request) {
  XSelectionEvent reply{};
  reply.type = SelectionNotify;
  reply.display = display;
  reply.requestor = request.requestor;
  reply.selection = request.selection;
  reply.target = request.target;
  reply.time = request.time;
  // None tells the requestor that it was refused; it stays so for an unknown target, another
  // selection or an empty text.
  reply.property = None;
  // Obsolete clients name no property: the target's name is used.
  Atom into = request.property != None ? request.property : request.target;
  std::string copy;
  {
    std::lock_guard<std::mutex> lock(mutex);
    copy = owned;
  }
  if (request.selection == clipboard && request.owner == window && !copy.empty()) {
    if (request.target == targets) {
      // Xlib takes 32-bit property items as an array of long, even where long has 64 bits.
      long offered[] = {static_cast<long>(targets), static_cast<long>(utf8),
                        static_cast<long>(XA_STRING), static_cast<long>(text)};
      XChangeProperty(display, request.requestor, into, XA_ATOM, 32, PropModeReplace,
                      reinterpret_cast<unsigned char*>(offered), 4);
      reply.property = into;
    } else if (request.target == utf8 || request.target == XA_STRING ||
               request.target == text) {
      // A request for TEXT leaves the encoding to the owner, so the reply's type names the one
      // used.
      Atom type = request.target == XA_STRING ? XA_STRING : utf8;
      XChangeProperty(display, request.requestor, into, type, 8, PropModeReplace,
                      reinterpret_cast<const unsigned char*>(copy.data()),
                      static_cast<int>(copy.size()));
      reply.property = into;
    }
  }
  XEvent event{};
  event.xselection = reply;
  // Sent after the property is written, so the requestor finds the data there. With no event mask
  // the event goes to the client that created the window.
  XSendEvent(display, request.requestor, False, NoEventMask, &event);
}

Clipboard::Clipboard() {
  std::unique_ptr<XSide> side(new XSide);
  // If Open fails, the unique_ptr frees the side and x_ stays null, which selects the in-process
  // text from then on.
  if (side->Open()) x_ = side.release();
}

Clipboard::~Clipboard() {
  if (x_) {
    x_->Close();
    delete x_;
  }
}

bool Clipboard::PutText(const std::string& text) {
  std::string kept = UpToZero(text.data(), text.size());
  // Measured after the cut at the zero byte: 70000 bytes with a zero at index 10 pass as a text of
  // 10 bytes.
  if (kept.size() > kMaxText) return false;
  if (x_) return x_->Call(XSide::Kind::kPut, kept, nullptr);
  std::lock_guard<std::mutex> lock(localMutex_);
  localText_ = kept;
  return true;
}

bool Clipboard::GetText(std::string* out) {
  std::string result;
  bool ok = false;
  if (x_) {
    ok = x_->Call(XSide::Kind::kGet, std::string(), &result);
  } else {
    std::lock_guard<std::mutex> lock(localMutex_);
    result = localText_;
    ok = !result.empty();
  }
  if (!ok) result.clear();
  // With a null out the call still tells whether there is text to paste.
  if (out) out->swap(result);
  return ok;
}

namespace {

std::mutex g_programMutex;
std::unique_ptr<Clipboard> g_program;

// The caller must hold g_programMutex, which guards both the creation and the pointer.
Clipboard& ProgramClipboard() {
  if (!g_program) g_program.reset(new Clipboard);
  return *g_program;
}

}  // namespace

bool ClipboardPutText(const std::string& text) {
  std::lock_guard<std::mutex> lock(g_programMutex);
  return ProgramClipboard().PutText(text);
}

bool ClipboardGetText(std::string* out) {
  // Held for the whole call, so ClipboardShutdown cannot free the clipboard while a paste is still
  // waiting in it.
  std::lock_guard<std::mutex> lock(g_programMutex);
  return ProgramClipboard().GetText(out);
}

void ClipboardShutdown() {
  std::lock_guard<std::mutex> lock(g_programMutex);
  g_program.reset();
}
