// What a paste takes from the window property another program filled in.
#pragma once

#include <string>

// Plain text only: a text type (UTF8_STRING or STRING), 8-bit items, the
// whole of it read (nothing left after), at most Clipboard::kMaxText bytes;
// kept up to its first zero byte. `data` holds `count` items. False, with
// *out emptied, for anything else or an empty text.
bool TakePastedText(bool textType, int format, const unsigned char* data, unsigned long count,
                    unsigned long bytesAfter, std::string* out);
