// The high-score file and the high-score update after the final level.
#include <locale.h>
#include <sys/stat.h>

#include <climits>
#include <cstdarg>
#include <cstdio>
#include <string>

#include "framework/core/Container.h"
#include "framework/core/Group.h"
#include "framework/xui/FileNames.h"
#include "game/app/Game.h"
#include "game/app/SafeFile.h"
#include "game/elements/Clock.h"
#include "game/elements/HScoreRow.h"
#include "game/elements/HScoreTable.h"
#include "game/elements/Pda.h"
#include "game/elements/PlayerProfile.h"

namespace {

// Used in two ways: behind saveFolder_ for the saved table, and bare in LoadHighScores as the
// fallback document.
const char kHighScoreFile[] = "highscore.qve";

// Attribute text with the four characters XML gives a meaning written as
// character entities, so every name reads back unchanged.
std::string EscapeAttribute(const std::string& text) {
  // Builds a new string in one pass, so the ampersands it writes are not escaped a second time.
  // The apostrophe needs no entity because RowLine puts names in double quotes.
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// printf into a string, numbers always in the C locale (a decimal point,
// whatever locale the process runs in).
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* format, ...) {
  locale_t c = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(0));
  // uselocale changes the calling thread only. If newlocale fails, the text is formatted in the
  // current locale instead.
  locale_t previous = c ? uselocale(c) : static_cast<locale_t>(0);
  va_list args;
  va_start(args, format);
  va_list again;
  // The measuring call below uses up args, so the writing call needs its own copy.
  va_copy(again, args);
  int size = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  std::string out;
  if (size > 0) {
    // One extra byte for the terminator that vsnprintf writes; the second resize cuts it off. A
    // zero or negative size leaves the result empty.
    out.resize(static_cast<size_t>(size) + 1);
    std::vsnprintf(&out[0], out.size(), format, again);
    out.resize(static_cast<size_t>(size));
  }
  va_end(again);
  if (c) {
    // The old locale goes back first, because a locale must not be freed while the thread is using
    // it.
    uselocale(previous);
    freelocale(c);
  }
  return out;
}

std::string RowLine(const HScoreRow& row) {
  std::string line = "<qvx:hscorerow x=\"0\" y=\"0\" w=\"800\" h=\"50\" name=\"" +
                     EscapeAttribute(row.GetName()) + "\" ";
  // A time of 90.5 is written as 90.500000, with a point in any locale thanks to Format.
  line += Format("score=\"%d\" rank=\"%d\" time=\"%f\" keys=\"%d\" ", row.GetScore(),
                 row.GetRank(), static_cast<double>(row.GetTime()), row.GetKeys());
  // A gender outside these three writes no attribute at all.
  switch (row.GetGender()) {
    case HScoreRow::kMale: line += "gender=\"male\" "; break;
    case HScoreRow::kFemale: line += "gender=\"female\" "; break;
    case HScoreRow::kGeneric: line += "gender=\"generic\" "; break;
    default: break;
  }
  return line + "/>\n";
}

// False for a missing path and for a directory, so LoadHighScores renames only a real file.
bool IsRegularFile(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

std::string Game::HighScoreText() {
  std::string text = "<xui>\n";
  // Without a table the result is still a complete document, just with no rows.
  if (highScoreTable_) {
    for (int32_t i = 0; i < highScoreTable_->GetChildCount(); ++i) {
      Control* child = highScoreTable_->GetChild(i);
      if (child && child->IsA(kTypeHScoreRow)) text += RowLine(*static_cast<HScoreRow*>(child));
    }
  }
  return text + "</xui>\n";
}

// The parts are joined without a separator, so a folder in saveFolder_ has to end with one.
std::string Game::HighScoreFilePath() const { return saveFolder_ + kHighScoreFile; }

bool Game::SaveHighScoreFile() {
  SafeFile file;
  if (!file.Open(HighScoreFilePath().c_str())) return false;
  std::string text = HighScoreText();
  // Commit is reached only when the whole text was written.
  return file.Write(text.data(), text.size()) && file.Commit();
}

void Game::LoadHighScores() {
  if (!highScoreTable_) return;
  const std::string path = HighScoreFilePath();
  Node* document = LoadXui(path);
  bool mustWrite = false;
  if (!document) {
    mustWrite = true;
    // A damaged file is kept beside the new one rather than lost.
    if (IsDiskFileName(path.c_str()) && IsRegularFile(path)) {
      // Must happen before SaveHighScoreFile writes to the same path at the end. On a first start
      // there is no file, so nothing is renamed and only the fallback is loaded.
      std::rename(path.c_str(), (path + ".bad").c_str());
    }
    document = LoadXui(kHighScoreFile);
  }
  if (document) {
    // Only the rows of the root's own level; anything else stays behind.
    if (document->IsA(kTypeGroup)) {
      Group* root = static_cast<Group*>(document);
      // The index moves on only past children that stay. Removing child 0 brings the next one to
      // position 0, and a plain ++i would skip it.
      for (int32_t i = 0; i < root->GetChildCount();) {
        Node* child = root->GetChild(i);
        if (child && child->IsA(kTypeHScoreRow)) {
          // Detached before it joins the table, so deleting the document later does not take the
          // row with it.
          root->RemoveChild(child);
          highScoreTable_->AddChild(static_cast<Control*>(child));
        } else {
          ++i;
        }
      }
    }
    highScoreTable_->Scroll(0);
    highScoreTable_->SetFont(highScoreTable_->GetFont());
    delete document;
    root_.InvalidateAll();
  }
  // Comes last so that the new file contains the rows just loaded.
  if (mustWrite) SaveHighScoreFile();
}

// The caller keeps ownership of the file; it is neither flushed nor closed here.
void Game::WriteHighScores(std::FILE* file) {
  if (!file) return;
  std::string text = HighScoreText();
  std::fwrite(text.data(), 1, text.size(), file);
}

// Time and score are added to the profile before InsertProfile, so the table sees the final
// totals. Neither the clock nor the level score is cleared here, so a second call would add them
// again.
void Game::SaveHighScores() {
  if (!profile_) return;
  Clock* clock = sidePanel_ ? sidePanel_->GetClock() : nullptr;
  if (clock) profile_->SetTime(profile_->GetTime() + clock->GetElapsed());
  // Added in 64 bits and then limited: 2147483600 plus 100 becomes INT_MAX, 2147483647, instead of
  // overflowing.
  int64_t score = int64_t(profile_->GetScore()) + profile_->GetLevelScore();
  if (score > INT_MAX) score = INT_MAX;
  if (score < INT_MIN) score = INT_MIN;
  profile_->SetScore(static_cast<int32_t>(score));
  if (!highScoreTable_) return;
  highScoreTable_->InsertProfile(profile_);
  SaveHighScoreFile();
}
