// The player summary drawn on the map: every line's case runs through the
// real label on a canvas without a surface (nothing reaches a screen).
#include "framework/controls/Label.h"
#include "framework/render/Canvas.h"
#include "framework/render/Texture.h"
#include "tests/players/PlayersFixture.h"

namespace {

class ProfileDrawTest : public PlayersTest {};

TEST_F(ProfileDrawTest, SummaryLinesForEveryRankAndMode) {
  Game* game = Start();
  ASSERT_TRUE(Create("Drawn"));
  PlayerProfile* p = game->GetCurrentProfile();
  ASSERT_EQ(p->GetParent(), TheMap());
  Label title;
  title.SetCaption("Rookie");
  TheMap()->SetRankLabel(0, &title);
  Texture target;
  Canvas canvas(&target);
  const int32_t ranks[] = {0, 1, 15, -2147483647 - 1};
  for (int32_t rank : ranks) {
    SCOPED_TRACE(rank);
    p->SetRank(rank);
    p->SetScore(2147483647);
    p->SetLevelScore(2147483647);
    p->SetClues(-2147483647 - 1);
    p->SetGameReplayed(rank % 2 != 0);
    p->Draw(&canvas);
  }
  // Outside the map there is no rank line; without an owner no unlimited
  // mode.
  TheMap()->RemoveChild(p);
  p->SetOwner(nullptr);
  p->Draw(&canvas);
  TheMap()->AddChild(p);
  TheMap()->SetRankLabel(0, nullptr);
}

}  // namespace
