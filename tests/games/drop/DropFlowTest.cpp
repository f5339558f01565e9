// The drop game's flow as a child meets it: the menu with the stored best score, the count-down,
// steering, scoring and lives, the final panel's praise and the store, try again, and the ways
// back and out in every phase.
#include "games/drop/DropFixture.h"

namespace mochi::test {
namespace {

using DropFlow = DropFixture;

TEST_F(DropFlow, TheCurtainOpensOnTheMenuWithTheStoredBestScore) {
  DataManager::Manager().SetInt(DataField::BEST_SCORE, 120);
  Open();
  EXPECT_EQ(Menu().bestScore->text, "120");
  EXPECT_FALSE(game->cortinilla->ActiveSelf());
  EXPECT_FALSE(player->Object().ActiveSelf());
  EXPECT_FALSE(game->isPlaying);
  EXPECT_TRUE(Has("EnterScene:GameDrop"));
}

}  // namespace
}  // namespace mochi::test
