// The name entry and the high scores against a private X server: the game
// binds a fixture environment through a folder source; another X client
// puts a text on CLIPBOARD, Ctrl+V pastes it filtered and the width rule
// shortens it over the next frames; Ctrl+C on a selection reaches the other
// client. With an empty user data folder the first run shows and writes the
// fixture's default table, and the second shows it again without a write.
#include <gtest/gtest.h>

#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "driver/PlatformDriver.h"
#include "driver/ResourceSource.h"
#include "framework/core/Event.h"
#include "framework/render/Canvas.h"
#include "framework/render/Texture.h"
#include "game/app/Game.h"
#include "game/app/GameFinders.h"
#include "game/elements/EditBox.h"
#include "game/elements/HScoreRow.h"
#include "game/elements/HScoreTable.h"
#include "game/elements/ListBox.h"
#include "platform/clipboard/Clipboard.h"
#include "tests/app/ScopedEnv.h"
#include "tests/app/TempFolder.h"
#include "tests/support/ScreenWindow.h"

// Xlib's names that would clash with the game's classes.
#define Cursor XlibCursor
#define Display XlibDisplay
#define Font XlibFont
#define Region XlibRegion
#include <X11/Xatom.h>
#include <X11/Xlib.h>
// The window probe takes back Xlib's constants; the other client uses them.
#define None 0L
#define True 1
#define False 0

namespace {

// Joins real parts end to end: files in temporary folders, a window on the test X server and a
// second X connection that plays another program. Key events go straight into the game, and frames
// get their elapsed time as a number, so neither a keyboard nor real waiting is needed for them.
// OtherClient either serves a text from its own thread or asks for one, on a connection separate
// from the game's. The test runs two games one after the other over the same user folder, and the
// inode of the score file tells whether the second one wrote it again.
const char kPasted[] = "Al/ice\t\xC3\xA9{x}yz-long-name";

// Must match the writer's format to the byte, since the saved file is compared with this text.
const char kDefaultTable[] =
    "<xui>\n"
    "<qvx:hscorerow x=\"0\" y=\"0\" w=\"800\" h=\"50\" name=\"Fixture A\" score=\"700\" "
    "rank=\"2\" time=\"61.500000\" keys=\"4\" gender=\"male\" />\n"
    "<qvx:hscorerow x=\"0\" y=\"0\" w=\"800\" h=\"50\" name=\"Fixture B\" score=\"300\" "
    "rank=\"1\" time=\"99.000000\" keys=\"1\" gender=\"female\" />\n"
    "</xui>\n";

// Prepares the character list for an attribute in double quotes. Line breaks are dropped: by XML's
// rules for attributes they would be read as spaces and add a character to the list.
std::string XmlEscape(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else if (c == '"') out += "&quot;";
    else if (c != '\n') out += c;
  }
  return out;
}

// Another program on the display. It may own CLIPBOARD with a text (its
// thread answers requests) or ask the owner for the text.
class OtherClient {
 public:
  OtherClient() {
    // Null when the server cannot be reached. The other calls use the display unchecked, so a test
    // asks ok() first.
    display_ = XOpenDisplay(TestXServer()->name().c_str());
    if (!display_) return;
    // Never mapped, so it does not appear on the screen. X needs a window as the owner of a
    // selection and as the receiver of the answer.
    window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
    clipboard_ = XInternAtom(display_, "CLIPBOARD", False);
    utf8_ = XInternAtom(display_, "UTF8_STRING", False);
    property_ = XInternAtom(display_, "OTHER_PASTE", False);
  }
  ~OtherClient() {
    // The thread uses the display, so it must have ended before the connection is closed.
    StopServing();
    if (display_) XCloseDisplay(display_);
  }
  bool ok() const { return display_ != nullptr; }

  bool Own(const std::string& text) {
    // Set before the thread starts and left alone while it runs, so the text needs no lock.
    text_ = text;
    XSetSelectionOwner(display_, clipboard_, window_, CurrentTime);
    // The server may refuse the claim, so it is asked who the owner is. The question also waits
    // for an answer, so the claim is in effect before Own returns and a paste can follow at once.
    if (XGetSelectionOwner(display_, clipboard_) != window_) return false;
    stop_ = false;
    thread_ = std::thread([this] { Serve(); });
    return true;
  }
  void StopServing() {
    stop_ = true;
    // The thread waits at most 10 ms at a time, so the join is short. Thanks to the joinable check
    // a second call, as from the destructor, does nothing.
    if (thread_.joinable()) thread_.join();
  }

  // The owner's text as UTF8_STRING; empty when none comes.
  std::string Paste() {
    XConvertSelection(display_, clipboard_, utf8_, property_, window_, CurrentTime);
    XFlush(display_);
    // At most 500 waits of 10 ms, about five seconds; after that the answer counts as missing.
    for (int round = 0; round < 500; ++round) {
      while (XPending(display_) > 0) {
        XEvent e;
        XNextEvent(display_, &e);
        // An answer without a property is the owner's refusal. It is passed over, and the wait
        // goes on until the time is up.
        if (e.type != SelectionNotify || e.xselection.property == None) continue;
        Atom type;
        int format;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        // The length is counted in units of four bytes, so up to 4 MiB fit. True deletes the
        // property once it has been read completely.
        XGetWindowProperty(display_, window_, property_, 0, 1 << 20, True, AnyPropertyType,
                           &type, &format, &count, &after, &data);
        std::string text = data ? std::string(reinterpret_cast<char*>(data), count) : "";
        if (data) XFree(data);
        return text;
      }
      // poll sees the socket but not events that Xlib has already queued, so the queue is emptied
      // first.
      pollfd fd = {ConnectionNumber(display_), POLLIN, 0};
      poll(&fd, 1, 10);
    }
    return std::string();
  }

 private:
  void Serve() {
    while (!stop_) {
      while (XPending(display_) > 0) {
        XEvent e;
        XNextEvent(display_, &e);
        if (e.type != SelectionRequest) continue;
        const XSelectionRequestEvent& r = e.xselectionrequest;
        XEvent notify{};
        notify.xselection.type = SelectionNotify;
        notify.xselection.requestor = r.requestor;
        notify.xselection.selection = r.selection;
        notify.xselection.target = r.target;
        notify.xselection.time = r.time;
        // None means refused and is the answer for other targets, such as a request for the list
        // of formats. The requestor gets a reply either way and need not wait in vain.
        notify.xselection.property = None;
        if (r.target == utf8_ || r.target == XA_STRING) {
          // The data must be in the requestor's property before the event that announces it.
          XChangeProperty(display_, r.requestor, r.property, r.target, 8, PropModeReplace,
                          reinterpret_cast<const unsigned char*>(text_.data()),
                          static_cast<int>(text_.size()));
          notify.xselection.property = r.property;
        }
        XSendEvent(display_, r.requestor, False, NoEventMask, &notify);
        // Without the flush the answer could sit in Xlib's buffer while the thread waits in poll.
        XFlush(display_);
      }
      pollfd fd = {ConnectionNumber(display_), POLLIN, 0};
      poll(&fd, 1, 10);
    }
  }

  // The macros above are still in force, so this is Xlib's display type under its changed name,
  // not the game's class.
  Display* display_ = nullptr;
  Window window_ = 0;
  Atom clipboard_ = 0, utf8_ = 0, property_ = 0;
  std::string text_;
  // Written by the test's thread and read by the serving one, hence atomic.
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

Event PressKey(uint32_t symbol, uint32_t modifiers, uint8_t character) {
  Event e;
  e.type = Event::kKeyDown;
  e.key = {0, 1, symbol, modifiers, character};
  return e;
}

ino_t Inode(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

class TextEntryOnScreen : public ScreenWindowTest {
 protected:
  void SetUp() override {
    ASSERT_NE(TestXServer(), nullptr);
    char buffer[4096];
    ASSERT_NE(getcwd(buffer, sizeof buffer), nullptr);
    oldFolder_ = buffer;
    // The fixture: the environment, the default table and the demo's body
    // font, read through a folder source.
    const std::string chars = TempFolder::Read(QV_DEMO_FONTS "fnt_body.chars");
    ASSERT_FALSE(chars.empty());
    fixture_.Write("fnt_body.png", TempFolder::Read(QV_DEMO_LIBRARY "fnt_body.png"));
    fixture_.Write("highscore.qve", kDefaultTable);
    // The edit box is 120 wide, too narrow for the pasted name, which is what sets off the
    // shortening.
    fixture_.Write("envs.qve",
                   "<xui>\n<texture id='ft' uri='fnt_body.png'/>\n"
                   "<font id='fb' tex='ft' baseline='6' spacewidth='6' characterset=\"" +
                       XmlEscape(chars) +
                       "\"/>\n"
                       "<container id='ov' x='100' y='100' w='700' h='400'>\n"
                       "  <qvx:editbox id='name' x='10' y='10' w='120' h='30' font='fb'/>\n"
                       "  <qvx:listbox id='list' x='10' y='60' w='200' h='200' font='fb'/>\n"
                       "  <container x='0' y='300'>"
                       "<qvx:hscoretable id='hs' x='0' y='0' font='fb'/></container>\n"
                       "</container>\n"
                       "<qvx:leavedialog id='d0' overlay='ov'/>\n</xui>\n");
    ASSERT_EQ(chdir(fixture_.path().c_str()), 0);
    AddDirectorySource("fixture");
    SetCurrentSource("fixture");
    // Set before a Game exists, so the score file goes into the temporary folder and not the
    // user's own.
    data_.reset(new ScopedEnv("XDG_DATA_HOME", (user_.path() + "xdg").c_str()));

    ASSERT_NO_FATAL_FAILURE(OpenWindow("textentry"));
  }
  void TearDown() override {
    ClipboardShutdown();
    CloseWindow();
    RemoveSource("fixture");
    if (chdir(oldFolder_.c_str()) != 0) std::perror("chdir");
  }

  void Frames(Game& game, int count, float seconds) {
    for (int i = 0; i < count; ++i) game.Frame(screen_.get(), seconds, nullptr);
  }

  TempFolder fixture_;
  TempFolder user_;
  std::unique_ptr<ScopedEnv> data_;
  std::string oldFolder_;
};

TEST_F(TextEntryOnScreen, PasteCopyAndTheHighScoreFile) {
  std::string savePath;
  {
    // The block ends this game before the second one starts on the same save file.
    Game game;
    game.LoadEnvironment();
    ASSERT_NE(game.GetEnvironmentRoot(), nullptr);
    HScoreTable* table = game.GetHighScoreTable();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->GetChildCount(), 2);
    EXPECT_EQ(static_cast<HScoreRow*>(table->GetChild(0))->GetName(), "Fixture A");
    savePath = game.GetSaveFolder() + "highscore.qve";
    EXPECT_EQ(TempFolder::Read(savePath), kDefaultTable);
    ASSERT_NE(FindFirst<ListBox>(game.GetEnvironmentRoot()), nullptr);

    EditBox* box = FindFirst<EditBox>(game.GetEnvironmentRoot());
    ASSERT_NE(box, nullptr);
    Frames(game, 2, 0.03f);
    {
      // The client must still be serving while the key and the next frame are handled, as the text
      // comes from its thread. It stops before the checks, so what the box shows from then on is
      // its own copy.
      OtherClient owner;
      ASSERT_TRUE(owner.ok());
      ASSERT_TRUE(owner.Own(kPasted));
      // 22 and, further down, 3 are the ASCII control characters for Ctrl+V and Ctrl+C. The two
      // calls also pass different modifier values, 64 and 128, and both have to work.
      game.DispatchEvent(PressKey('v', 64, 22));
      Frames(game, 1, 0.03f);
      owner.StopServing();
    }
    // The slash and the hyphens stay; the tab, the two bytes of the accented letter and the braces
    // are gone. That leaves 19 characters, the number used below.
    EXPECT_EQ(box->GetText(), "Al/icexyz-long-name");
    // Too wide for 120 pixels: one character goes at each repaint.
    Frames(game, 60, 0.6f);
    const std::string kept = box->GetText();
    EXPECT_LT(kept.size(), 19u);
    // A lower bound, so that shortening which never stops would be noticed.
    EXPECT_GT(kept.size(), 3u);
    // What is left must be the beginning of the name: characters are taken from the end.
    EXPECT_EQ(std::string("Al/icexyz-long-name").compare(0, kept.size(), kept), 0);
    EXPECT_EQ(box->GetShownText(), kept);

    // Select everything and copy: the other client reads it.
    game.DispatchEvent(PressKey(278, 1, 0));
    Frames(game, 1, 0.03f);
    game.DispatchEvent(PressKey('c', 128, 3));
    Frames(game, 1, 0.03f);
    OtherClient reader;
    ASSERT_TRUE(reader.ok());
    // No frame runs while Paste waits, so the game's side has to answer the request without help
    // from Frame.
    EXPECT_EQ(reader.Paste(), kept);
  }
  // Taken after the first game has been destroyed, so a write on its way out would already be
  // included.
  const ino_t written = Inode(savePath);
  ASSERT_NE(written, 0u);
  {
    Game game;
    game.LoadEnvironment();
    HScoreTable* table = game.GetHighScoreTable();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->GetChildCount(), 2);
    EXPECT_EQ(static_cast<HScoreRow*>(table->GetChild(1))->GetName(), "Fixture B");
    // Lets the second game run a little, so a write during its frames would be caught as well as
    // one at the start.
    Frames(game, 2, 0.03f);
  }
  EXPECT_EQ(Inode(savePath), written);
  EXPECT_EQ(TempFolder::Read(savePath), kDefaultTable);
}

}  // namespace
