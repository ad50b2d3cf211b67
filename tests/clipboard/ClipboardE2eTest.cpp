// The clipboard shared through the X CLIPBOARD selection of a private Xvfb:
// between two clipboards on their own connections, and with plain Xlib
// programs standing in for other applications.
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "platform/clipboard/Clipboard.h"
#include "tests/support/XvfbServer.h"
#include "tests/support/XvfbTestProgram.h"

namespace {

// Blocks until an event of `type` reaches `window`; false when none comes (so a
// broken clipboard fails the test instead of hanging it).
bool WaitForEvent(Display* display, Window window, int type, XEvent* out) {
  // 500 rounds of at most 10 ms make a limit of about five seconds.
  for (int round = 0; round < 500; ++round) {
    // XPending comes before the wait for two reasons: it sends requests still held in Xlib's
    // buffer, and it finds events Xlib has already read, which poll would not see.
    while (XPending(display) > 0) {
      // Events of other types or windows are taken from the queue and dropped.
      XNextEvent(display, out);
      if (out->type == type && out->xany.window == window) return true;
    }
    pollfd fd = {ConnectionNumber(display), POLLIN, 0};
    poll(&fd, 1, 10);
  }
  return false;
}

// Another program on the display: its own connection and window.
class OtherProgram {
 public:
  // When the display does not open, everything else stays zero; tests check ok() before using the
  // object.
  OtherProgram() {
    display_ = XOpenDisplay(TestXServer()->name().c_str());
    if (!display_) return;
    // Never mapped: a selection needs a window only as an address for events and properties.
    window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
    clipboard_ = Intern("CLIPBOARD");
    property_ = Intern("OTHER_PASTE");
  }
  ~OtherProgram() {
    if (display_) XCloseDisplay(display_);
  }
  bool ok() const { return display_ != nullptr; }
  // Creates the atom when it does not exist yet. An atom has the same number on every connection
  // to one server, so values from different programs can be compared.
  Atom Intern(const char* name) { return XInternAtom(display_, name, False); }
  Display* display() { return display_; }
  Window window() const { return window_; }
  Atom clipboard() const { return clipboard_; }

  // The format decides which list is filled: bytes for text, items for the atoms of TARGETS.
  struct Answer {
    bool converted = false;
    Atom type = None;
    int format = 0;
    std::vector<unsigned char> bytes;  // format 8
    std::vector<long> items;           // format 32
  };

  // Asks the clipboard's owner for `target`, as a paste would.
  Answer Convert(const char* target) {
    Answer answer;
    XConvertSelection(display_, clipboard_, Intern(target), property_, window_, CurrentTime);
    XEvent e;
    if (!WaitForEvent(display_, window_, SelectionNotify, &e)) {
      ADD_FAILURE() << "no answer for " << target;
      return answer;
    }
    // No property means that the request was refused or that nobody owns the selection.
    if (e.xselection.property == None) return answer;
    answer.converted = true;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // The length counts 32-bit units, so up to 4 MiB are read. True deletes the property once it
    // is read whole, which clears it for the next request.
    XGetWindowProperty(display_, window_, property_, 0, 1 << 20, True, AnyPropertyType,
                       &answer.type, &answer.format, &count, &after, &data);
    if (data && answer.format == 8) answer.bytes.assign(data, data + count);
    if (data && answer.format == 32) {
      // Xlib hands out 32-bit items as an array of long, even where a long has 64 bits.
      const long* items = reinterpret_cast<const long*>(data);
      answer.items.assign(items, items + count);
    }
    if (data) XFree(data);
    return answer;
  }

 private:
  Display* display_ = nullptr;
  Window window_ = 0;
  Atom clipboard_ = 0, property_ = 0;
};

// Another program that owns the clipboard and answers every request the
// same way, from a thread of its own.
struct OwnerReply {
  // `type` is the type written on the property and need not match the requested target, so a reply
  // can claim to be something other than text.
  bool silent = false;       // never answers
  bool refuseUtf8 = false;   // offers Latin-1 STRING only
  const char* type = "UTF8_STRING";
  int format = 8;
  std::string data;
};

class OtherOwner {
 public:
  // Takes the selection on the calling thread and only then starts the server thread. From there
  // on the connection belongs to that thread, so no two threads use it at once.
  explicit OtherOwner(const OwnerReply& reply) : reply_(reply) {
    if (!program_.ok()) return;
    XSetSelectionOwner(program_.display(), program_.clipboard(), program_.window(), CurrentTime);
    // Asking for the owner waits for the server's answer, so the selection has changed hands
    // before any test asks for it.
    owns_ = XGetSelectionOwner(program_.display(), program_.clipboard()) == program_.window();
    type_ = program_.Intern(reply_.type);
    utf8_ = program_.Intern("UTF8_STRING");
    thread_ = std::thread([this] { Serve(); });
  }
  // The thread must end before program_ closes the connection it reads from.
  ~OtherOwner() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
  }
  bool owns() const { return owns_; }

 private:
  // Waits at most 10 ms at a time, so a stop is noticed soon even when no event arrives.
  void Serve() {
    Display* d = program_.display();
    while (!stop_) {
      while (XPending(d) > 0) {
        XEvent e;
        XNextEvent(d, &e);
        // A silent owner still takes the request from the queue, but the requester hears nothing.
        if (e.type == SelectionRequest && !reply_.silent) Reply(e.xselectionrequest);
      }
      pollfd fd = {ConnectionNumber(d), POLLIN, 0};
      poll(&fd, 1, 10);
    }
  }

  void Reply(const XSelectionRequestEvent& request) {
    Display* d = program_.display();
    XEvent notify{};
    notify.xselection.type = SelectionNotify;
    notify.xselection.requestor = request.requestor;
    notify.xselection.selection = request.selection;
    notify.xselection.target = request.target;
    notify.xselection.time = request.time;
    // Stays None, a refusal, unless the data is written below.
    notify.xselection.property = None;
    bool offered = request.target == XA_STRING || (request.target == utf8_ && !reply_.refuseUtf8);
    if (offered) {
      if (reply_.format == 32) {
        // Xlib expects format 32 data as longs. The items are zeros and only their number follows
        // the text: the 4 bytes of "size" give 2 items.
        std::vector<long> items(reply_.data.size() / 4 + 1, 0);
        XChangeProperty(d, request.requestor, request.property, type_, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(items.data()),
                        static_cast<int>(items.size()));
      } else {
        XChangeProperty(d, request.requestor, request.property, type_, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(reply_.data.data()),
                        static_cast<int>(reply_.data.size()));
      }
      // Set after the property is written, so the requester finds the data when the event reaches
      // it.
      notify.xselection.property = request.property;
    }
    XSendEvent(d, request.requestor, False, NoEventMask, &notify);
    // Sends the answer at once instead of leaving it in Xlib's buffer.
    XFlush(d);
  }

  OtherProgram program_;
  OwnerReply reply_;
  Atom type_ = 0, utf8_ = 0;
  bool owns_ = false;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// Holds characters of two and three bytes in UTF-8, and the last one does not exist in Latin-1.
const std::string kGreeting = "Grüße, Quorvane ✓";

TEST(SharedClipboard, TextAndOwnershipPassBetweenConnections) {
  Clipboard first, second;
  ASSERT_TRUE(first.IsShared());
  ASSERT_TRUE(second.IsShared());
  std::string text;

  ASSERT_TRUE(first.PutText(kGreeting));
  ASSERT_TRUE(second.GetText(&text));
  EXPECT_EQ(text, kGreeting);
  // The owner can paste its own text as well.
  ASSERT_TRUE(first.GetText(&text));
  EXPECT_EQ(text, kGreeting);

  // A copy elsewhere takes the clipboard: both now paste the new text.
  ASSERT_TRUE(second.PutText("second"));
  ASSERT_TRUE(first.GetText(&text));
  EXPECT_EQ(text, "second");
  ASSERT_TRUE(second.GetText(&text));
  EXPECT_EQ(text, "second");

  ASSERT_TRUE(first.PutText("third"));
  ASSERT_TRUE(second.GetText(&text));
  EXPECT_EQ(text, "third");

  // The longest text passes whole; a longer one is refused and the
  // clipboard keeps what it had.
  std::string longest(Clipboard::kMaxText, 'q');
  ASSERT_TRUE(second.PutText(longest));
  ASSERT_TRUE(first.GetText(&text));
  EXPECT_EQ(text, longest);
  // One byte over the limit. The size check below shows that the second clipboard's text is still
  // the one being pasted.
  EXPECT_FALSE(first.PutText(longest + "q"));
  ASSERT_TRUE(first.GetText(&text));
  EXPECT_EQ(text.size(), Clipboard::kMaxText);
}

// The text stays with its owner and is fetched on each paste, so it goes when that clipboard is
// destroyed.
TEST(SharedClipboard, NoTextOnceItsOwnerHasGone) {
  {
    Clipboard gone;
    ASSERT_TRUE(gone.PutText("gone with its program"));
  }
  Clipboard clipboard;
  // Filled beforehand to show that a failed GetText empties the string instead of leaving it as it
  // was.
  std::string text = "left over";
  EXPECT_FALSE(clipboard.GetText(&text));
  EXPECT_EQ(text, "");
}

TEST(SharedClipboard, AnswersOtherProgramsForEveryTextTarget) {
  Clipboard clipboard;
  ASSERT_TRUE(clipboard.PutText(kGreeting));
  OtherProgram other;
  ASSERT_TRUE(other.ok());

  // TARGETS asks the owner for the list of targets it can convert to.
  OtherProgram::Answer targets = other.Convert("TARGETS");
  ASSERT_TRUE(targets.converted);
  EXPECT_EQ(targets.type, XA_ATOM);
  for (const char* name : {"TARGETS", "UTF8_STRING", "STRING", "TEXT"}) {
    SCOPED_TRACE(name);
    bool listed = false;
    for (long atom : targets.items) listed = listed || Atom(atom) == other.Intern(name);
    EXPECT_TRUE(listed);
  }
  for (const char* name : {"UTF8_STRING", "STRING", "TEXT"}) {
    SCOPED_TRACE(name);
    // Each target gets the same UTF-8 bytes, STRING included.
    OtherProgram::Answer answer = other.Convert(name);
    ASSERT_TRUE(answer.converted);
    EXPECT_EQ(answer.format, 8);
    EXPECT_EQ(std::string(answer.bytes.begin(), answer.bytes.end()), kGreeting);
  }
  // A target that was not listed is refused rather than answered with text.
  EXPECT_FALSE(other.Convert("image/png").converted);

  // A requester that is gone before the answer: the error is the
  // clipboard's own business, and it keeps serving.
  {
    OtherProgram hasty;
    ASSERT_TRUE(hasty.ok());
    // The request is left in the server and the window destroyed behind it, and XSync makes sure
    // that both have been processed. Writing the answer to that window raises an X error, which
    // Xlib's default handler would answer by ending the process.
    XConvertSelection(hasty.display(), hasty.clipboard(), hasty.Intern("UTF8_STRING"),
                      hasty.Intern("HASTY"), hasty.window(), CurrentTime);
    XDestroyWindow(hasty.display(), hasty.window());
    XSync(hasty.display(), False);
  }
  EXPECT_TRUE(other.Convert("UTF8_STRING").converted);
  std::string text;
  ASSERT_TRUE(clipboard.GetText(&text));
  EXPECT_EQ(text, kGreeting);
}

TEST(SharedClipboard, PastesFromOtherProgramsOnlyBoundedPlainText) {
  // Each reply lists silent, refuseUtf8, type, format and data in that order. Text is pasted only
  // as 8-bit data of a text type, up to kMaxText bytes and cut at its first zero byte, so "ab\0cd"
  // arrives as "ab". The explicit length of 5 is needed to get past that zero in the literal. A
  // failed paste must leave the text empty.
  struct Case {
    const char* name;
    OwnerReply reply;
    bool pasted;
    std::string expected;
  } cases[] = {
      {"UTF-8 text", {false, false, "UTF8_STRING", 8, kGreeting}, true, kGreeting},
      {"Latin-1 only", {false, true, "STRING", 8, "plain"}, true, "plain"},
      {"longest text", {false, false, "UTF8_STRING", 8, std::string(Clipboard::kMaxText, 'z')},
       true, std::string(Clipboard::kMaxText, 'z')},
      {"too long", {false, false, "UTF8_STRING", 8, std::string(Clipboard::kMaxText + 1, 'z')},
       false, ""},
      {"incremental transfer", {false, false, "INCR", 32, "size"}, false, ""},
      {"32-bit items", {false, false, "UTF8_STRING", 32, "abcdefgh"}, false, ""},
      {"not text", {false, false, "image/png", 8, "\x89PNG"}, false, ""},
      {"zero byte inside", {false, false, "UTF8_STRING", 8, std::string("ab\0cd", 5)}, true,
       "ab"},
      {"empty", {false, false, "UTF8_STRING", 8, ""}, false, ""},
      {"owner never answers", {true, false, "UTF8_STRING", 8, "never"}, false, ""},
  };
  Clipboard clipboard;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new owner for each case takes the selection over, and gives it up when its connection
    // closes at the end of the round.
    OtherOwner owner(c.reply);
    ASSERT_TRUE(owner.owns());
    std::string text = "left over";
    EXPECT_EQ(clipboard.GetText(&text), c.pasted);
    EXPECT_EQ(text, c.expected);
  }
  // After all that the clipboard still works both ways.
  ASSERT_TRUE(clipboard.PutText("still here"));
  OtherProgram other;
  OtherProgram::Answer answer = other.Convert("UTF8_STRING");
  EXPECT_EQ(std::string(answer.bytes.begin(), answer.bytes.end()), "still here");
}

TEST(SharedClipboard, ProgramClipboardUsesTheDisplay) {
  // On a connection of its own, so text can reach the program's clipboard only through the
  // display.
  Clipboard other;
  ASSERT_TRUE(ClipboardPutText("from the program"));
  std::string text;
  ASSERT_TRUE(other.GetText(&text));
  EXPECT_EQ(text, "from the program");
  ASSERT_TRUE(other.PutText("to the program"));
  ASSERT_TRUE(ClipboardGetText(&text));
  EXPECT_EQ(text, "to the program");
  // The program's clipboard is shared by the whole process and does not end with the test by
  // itself.
  ClipboardShutdown();
}

}  // namespace
