/*
 * Runs the last level from its puzzle to the result screen. Hotspots report finds through
 * CheckOrder and scene changes through NextScene; the fourth find in order starts a timed sequence
 * held in state_ and timer_. Update counts the timer down and performs one stage at a time,
 * calling the owner when the puzzle is solved and again when the results are due. Between these
 * calls it waits in state 2 until SetState(3) starts the closing texts. Reset brings the scenes,
 * count and timer back to the start.
 */
#include "game/elements/FinaleLevel.h"

#include <climits>
#include <cstdio>

#include "framework/controls/Image.h"
#include "framework/controls/Label.h"
#include "framework/controls/Sfx.h"
#include "game/elements/AllButton.h"
#include "game/app/Game.h"
#include "game/elements/FinaleClock.h"
#include "game/elements/FinaleHotspot.h"
#include "game/elements/GameElementFactory.h"
#include "game/elements/GameNumbers.h"
#include "game/elements/Map.h"
#include "game/elements/PlayerProfile.h"

namespace {

// GetString returns a reference, so a bad index needs an empty string that outlives the call.
const std::string kNoText;

// The place in each of these three tables is the slot number that the methods below use directly,
// such as label 4 for the time-out text or string 5 after the key count. Reordering a table
// changes which text appears where.
const char* const kLabelNames[FinaleLevel::kLabelCount] = {
    "welldone", "welldoneplayer", "congratulations", "youfound", "lbltimeout",
};
const char* const kStringNames[FinaleLevel::kStringCount] = {
    "stringtotalscore", "stringtotaltime", "stringnewhscore", "stringrank",
    "stringkeys",       "stringofkeys",    "stringtimeout1",  "stringtimeout2",
};
const char* const kResultLabelNames[FinaleLevel::kResultLabelCount] = {
    "lbltotalscore", "lbltotaltime", "lblhscore", "lblrank", "lblkeys",
};

// Ends a running text fade where it stands.
void StopFade(Label* label) {
  label->FadeAlpha(label->GetAlpha() > 0.5f ? 0.0f : 1.0f, 0.0f);
  label->SetFadeDone(true);
}

}  // namespace

FinaleLevel::FinaleLevel() : Container(kTypeFinaleLevel) {}

FinaleLevel::~FinaleLevel() {}

bool FinaleLevel::IsA(uint32_t code) const { return code == Node::GetType() || code == 3 || code == 6; }

// Slot setters ignore an index out of range, and the getters answer null or an empty string for
// it.
void FinaleLevel::SetScene(int32_t index, Container* scene) {
  if (index >= 0 && index < kSceneCount) scenes_[index] = scene;
}

Container* FinaleLevel::GetScene(int32_t index) const {
  return index >= 0 && index < kSceneCount ? scenes_[index] : nullptr;
}

void FinaleLevel::SetLabel(int32_t index, Label* label) {
  if (index >= 0 && index < kLabelCount) labels_[index] = label;
}

Label* FinaleLevel::GetLabel(int32_t index) const {
  return index >= 0 && index < kLabelCount ? labels_[index] : nullptr;
}

void FinaleLevel::SetString(int32_t index, const std::string& text) {
  if (index >= 0 && index < kStringCount) strings_[index] = text;
}

const std::string& FinaleLevel::GetString(int32_t index) const {
  return index >= 0 && index < kStringCount ? strings_[index] : kNoText;
}

void FinaleLevel::SetResultLabel(int32_t index, Label* label) {
  if (index >= 0 && index < kResultLabelCount) resultLabels_[index] = label;
}

Label* FinaleLevel::GetResultLabel(int32_t index) const {
  return index >= 0 && index < kResultLabelCount ? resultLabels_[index] : nullptr;
}

// State 3 waits one second before the texts appear. Other states keep the timer as it is, so
// entering 4, 5 or 6 with a spent timer runs that stage on the next update.
void FinaleLevel::SetState(int32_t state) {
  state_ = state;
  if (state == 3) timer_ = 1.0f;
}

// Accepts only the number right after the last one found, starting at 1. With 2 found, order 3 is
// taken, while 2 again or 4 is refused and leaves the count unchanged.
bool FinaleLevel::CheckOrder(int32_t order) {
  if (order != orderCounter_ + 1) return false;
  orderCounter_ = order;
  // The fourth find shows the ticket and leaves it on screen for 1.75 seconds before Update
  // reports the puzzle solved.
  if (orderCounter_ == 4 && ticket_) {
    ticket_->SetFlag(kFlagUpdate | kFlagRender, true);
    timer_ = 1.75f;
    state_ = 1;
    if (sound_) sound_->Play();
    if (owner_) owner_->StopTimeWarningSound();
  }
  return true;
}

void FinaleLevel::NextScene() {
  // The change happens once; later calls do nothing until Reset sets the scene back to 0.
  if (currentScene_ != 0) return;
  if (scenes_[0]) {
    currentScene_ = 1;
    scenes_[0]->SetFlag(kFlagsShown, false);
  }
  Container* scene = scenes_[currentScene_];
  if (!scene || !dresserScene_) return;
  for (int32_t i = 0; i < scene->GetChildCount(); ++i) {
    Control* child = scene->GetChild(i);
    if (!child || !child->IsA(kTypeImage)) continue;
    Image* image = static_cast<Image*>(child);
    // Images start transparent before the scene is shown below, so they fade in instead of
    // flashing at full strength. Only direct children that are images are faded.
    image->SetAlpha(0.0f);
    image->FadeAlpha(1.0f, 2.0f);
  }
  scene->SetFlag(kFlagsShown, true);
}

void FinaleLevel::Reset() {
  ResetPuzzleElements(this);
  // Hides the current scene before the index goes back to 0; the other way round, the second scene
  // would stay visible.
  if (Container* scene = scenes_[currentScene_]) scene->SetFlag(kFlagsShown, false);
  currentScene_ = 0;
  orderCounter_ = 0;
  if (scenes_[0]) scenes_[0]->SetFlag(kFlagsShown, true);
  if (ticket_) ticket_->SetFlag(kFlagRender, false);
  if (newspaper_) newspaper_->SetFlag(kFlagsShown, false);
  if (ticketHotspot_) ticketHotspot_->SetFlag(kFlagsShown, false);
  state_ = 0;
  timer_ = 0.0f;
}

// Walks the tree below the node and resets the hotspots and clocks in it, at any depth. Elements
// placed outside the level's tree are not reached.
void FinaleLevel::ResetPuzzleElements(Node* node) {
  if (!node) return;
  if (node->IsA(kTypeContainer)) {
    Container* container = static_cast<Container*>(node);
    for (int32_t i = 0; i < container->GetChildCount(); ++i)
      ResetPuzzleElements(container->GetChild(i));
  } else if (node->IsA(kTypeFinaleHotspot)) {
    static_cast<FinaleHotspot*>(node)->Reset();
  } else if (node->IsA(kTypeFinaleClock)) {
    static_cast<FinaleClock*>(node)->Reset();
  }
}

void FinaleLevel::Update(float seconds) {
  // Children are updated in every state, also while no stage is being timed.
  Container::Update(seconds);
  if (state_ != 1 && state_ != 3 && state_ != 4 && state_ != 5 && state_ != 6) return;
  // Each stage sets the timer afresh instead of adding to it, so time overshot is dropped and one
  // call runs at most one stage, even after a very long frame. From state 3 to the results the
  // waits are 1 + 4.5 + 3.5 + 5.5 = 14.5 seconds.
  timer_ -= seconds;
  if (timer_ > 0.0f) return;
  switch (state_) {
    // Clears every text, the time-out label included, so that state 3 can fade them in from zero.
    case 1:
      timer_ = 0.0f;
      for (Label* label : labels_) {
        if (!label) continue;
        StopFade(label);
        label->SetAlpha(0.0f);
        label->SetFlag(kFlagsShown, false);
      }
      // The game may set a state of its own in the call.
      state_ = 2;
      if (owner_) owner_->OnFinaleSolved();
      break;
    case 3:
      for (Label* label : labels_) {
        if (!label) continue;
        label->SetFlag(kFlagsShown, true);
        label->FadeAlpha(1.0f, 1.5f);
      }
      timer_ = 4.5f;
      state_ = 4;
      break;
    case 4:
      if (newspaper_) {
        newspaper_->FadeAlpha(newspaper_->GetAlpha(), 0.0f);
        // The alpha is zeroed before the flags make the newspaper visible, so it never appears at
        // full strength ahead of its fade.
        newspaper_->SetAlpha(0.0f);
        newspaper_->SetFlag(kFlagsShown, true);
        newspaper_->FadeAlpha(1.0f, 1.5f);
      }
      timer_ = 3.5f;
      state_ = 5;
      break;
    case 5:
      timer_ = 5.5f;
      for (Label* label : labels_) {
        if (label) label->FadeAlpha(0.0f, 1.5f);
      }
      state_ = 6;
      break;
    case 6:
      // The state is set before the call, as in stage 1, so that a state chosen by the owner is
      // not overwritten.
      state_ = 0;
      if (owner_) owner_->ShowFinaleResults();
      break;
    default:
      break;
  }
}

// Label 1 is rebuilt from the caption of label 0 each time, so calling this again replaces the
// name instead of adding a second one. Without both labels nothing happens.
void FinaleLevel::SetPlayerName(const std::string& name) {
  if (labels_[0] && labels_[1]) labels_[1]->SetCaption(labels_[0]->GetCaption() + " " + name);
}

// Sets the caption and full alpha only; the label's flags are left as they are.
void FinaleLevel::ShowTimeOutText(bool late) {
  Label* label = labels_[4];
  if (!label) return;
  label->SetAlpha(1.0f);
  label->SetCaption(strings_[late ? 7 : 6]);
}

// Does nothing unless both the profile and the map are given. Each result label is optional and is
// filled independently of the others.
void FinaleLevel::ShowResults(PlayerProfile* profile, Map* map) {
  if (!profile || !map) return;
  if (Label* label = resultLabels_[0]) {
    label->SetCaption(" " + GroupDigits(profile->GetScore()));
  }
  if (Label* label = resultLabels_[1]) {
    label->SetCaption(FormatPlayTime(WholeSeconds(profile->GetTime())));
  }
  if (Label* label = resultLabels_[2]) {
    // The score must be strictly above the stored best, so an equal score gives no text. If the
    // best were raised to this score before the call, the text would not appear. The empty caption
    // removes one left from an earlier game.
    label->SetCaption(profile->GetBestTotalScore() < profile->GetScore() ? strings_[2]
                                                                         : std::string());
  }
  if (Label* label = resultLabels_[3]) label->SetCaption(RankText(map, profile->GetRank()));
  if (Label* label = resultLabels_[4]) {
    char text[32];
    std::snprintf(text, sizeof text, "%d ", static_cast<int>(profile->GetKeys()));
    label->SetCaption(text + strings_[5]);
  }
}

int32_t FinaleLevel::WholeSeconds(float seconds) {
  // Written as a negated test so that NaN gives 0 too, as zero and negative times do.
  if (!(seconds > 0.0f)) return 0;
  // This is the largest float below 2 to the power 31. Anything above it does not fit an int32_t,
  // and converting it would be undefined.
  if (seconds >= 2147483520.0f) return INT_MAX;
  return static_cast<int32_t>(seconds);
}

// 3725 seconds become "01:02:05": 3725 / 3600 = 1, 62 % 60 = 2 and 3725 % 60 = 5. Hours do not
// wrap, so 360000 gives "100:00:00". Expects no negative value, which WholeSeconds ensures for
// ShowResults.
std::string FinaleLevel::FormatPlayTime(int32_t seconds) {
  char text[48];
  std::snprintf(text, sizeof text, "%.02d:%.02d:%.02d", static_cast<int>(seconds / 3600),
                static_cast<int>((seconds / 60) % 60), static_cast<int>(seconds % 60));
  return text;
}

// Ranks count from 1 and labels from 0, so rank 1 reads label 0. A rank out of range or a missing
// label leaves the title empty but keeps the number: rank 0 gives " / QVX 0".
std::string FinaleLevel::RankText(Map* map, int32_t rank) {
  Label* title = map && rank >= 1 && rank <= Map::kRankLabelCount ? map->GetRankLabel(rank - 1)
                                                                   : nullptr;
  char number[16];
  std::snprintf(number, sizeof number, "%d", static_cast<int>(rank));
  return (title ? title->GetCaption() : std::string()) + " / QVX " + number;
}

void FinaleLevel::AddThousandsCommas(std::string& text) {
  // Digits of a leading sign are grouped, never the sign itself.
  size_t first = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
  size_t count = 0;
  // Goes from the end to the front, so an insertion shifts only characters already counted and i
  // stays valid. "-1234567" becomes "-1234,567" and then "-1,234,567". A comma goes in only when
  // another digit is left in front, so "123" and "-123" stay unchanged. Existing commas would be
  // counted as digits, so the text must not be grouped already.
  for (size_t i = text.size(); i > first; --i) {
    if (count == 3) {
      text.insert(i, 1, ',');
      count = 0;
    }
    ++count;
  }
}

void GameElementFactory::ReadFinaleLevelAttributes(Node*, Node* node,
                                                   const AttributeList& attributes, IdMap& ids,
                                                   int pass) {
  if (pass != 1) return;
  FinaleLevel* level = static_cast<FinaleLevel*>(node);
  level->SetScene(0, static_cast<Container*>(
                         FindByIdOfType(ids, AttributeText(attributes, "firstscene"), kTypeContainer)));
  level->SetScene(1, static_cast<Container*>(FindByIdOfType(
                         ids, AttributeText(attributes, "secondscene"), kTypeContainer)));
  level->SetTicket(FindImage(ids, AttributeText(attributes, "ticket")));
  level->SetDresserScene(FindImage(ids, AttributeText(attributes, "dresserscene")));
  level->SetNewspaper(FindImage(ids, AttributeText(attributes, "finalnewspaper")));
  level->SetTicketHotspot(static_cast<AllButton*>(
      FindByIdOfType(ids, AttributeText(attributes, "tickethotspot"), kTypeAllButton)));
  // The loops pair each slot with the attribute name at the same index, so a new slot needs both a
  // larger count and a name in the table.
  for (int32_t i = 0; i < FinaleLevel::kLabelCount; ++i)
    level->SetLabel(i, FindLabel(ids, AttributeText(attributes, kLabelNames[i])));
  for (int32_t i = 0; i < FinaleLevel::kStringCount; ++i)
    level->SetString(i, AttributeText(attributes, kStringNames[i]));
  for (int32_t i = 0; i < FinaleLevel::kResultLabelCount; ++i)
    level->SetResultLabel(i, FindLabel(ids, AttributeText(attributes, kResultLabelNames[i])));
  level->SetSound(FindSfx(ids, AttributeText(attributes, "sfxcongratulations")));
}
