// The text clipboard. With an X display it is the X CLIPBOARD selection,
// shared with every other program on that display, through a connection
// and a hidden window of its own (SDL's event queue never sees them) and a
// service thread that answers other programs while this one owns it.
// Without a display it is a clipboard inside this process only. (A display
// that goes away ends the program, as Xlib does for every connection.)
//
// Texts are bytes, handed over as they are (UTF-8 for other programs). A
// text ends at its first zero byte, and one longer than kMaxText bytes is
// refused both ways: text from another program is outside input.
#pragma once

#include <cstddef>
#include <mutex>
#include <string>

class Clipboard {
 public:
  static constexpr size_t kMaxText = 64 * 1024;

  // Opens the display named in DISPLAY; without one, or when it does not
  // open, the clipboard stays inside this process.
  Clipboard();
  // Stops the service thread and closes the connection; text this program
  // still owns is gone for the others.
  ~Clipboard();

  Clipboard(const Clipboard&) = delete;
  Clipboard& operator=(const Clipboard&) = delete;

  // True when the clipboard is shared through an X display.
  bool IsShared() const { return x_ != nullptr; }

  // Makes `text` (up to its first zero byte) the clipboard's text. False
  // when it is longer than kMaxText or the display refused the ownership;
  // the clipboard then keeps what it had.
  bool PutText(const std::string& text);

  // The clipboard's text, whoever holds it. False, with *out emptied, when
  // there is no text, it is empty, its owner does not answer within a short
  // while, or it is not plain text of at most kMaxText bytes.
  bool GetText(std::string* out);

 private:
  struct XSide;
  XSide* x_ = nullptr;
  std::mutex localMutex_;
  std::string localText_;  // without a display
};

// One clipboard for the whole program, made on first use.
bool ClipboardPutText(const std::string& text);
bool ClipboardGetText(std::string* out);
// Frees the program's clipboard (a later use makes a new one). Call before
// the X server may go away.
void ClipboardShutdown();
