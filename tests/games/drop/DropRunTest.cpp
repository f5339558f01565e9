// The drop game as a user meets it: the real app binary in a scripted headless run with the
// game seed fixed, from the home scene's game selector through AdsScene into the game, a game
// played to its end (a treat caught, three hits, the final panel), try again, the back key home,
// and a second start of the app on the same data folder that shows the stored best score.
// MOCHI_RENDER_DUMP=<folder> keeps the screenshots there.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/DataManager.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/AppRun.h"
#include "support/TestFolder.h"

namespace mochi::test {
namespace {

namespace fs = std::filesystem;

AppRun RunApp(const fs::path& folder, const std::string& name, const std::string& script,
              const std::string& arguments) {
  return RunAppScript(MOCHI_APP, folder / (name + ".txt"), script, arguments);
}

// With the seed 11 and a finger held at the middle from the count-down on, the game goes: a hit
// about 5 s into the play, a 20-point treat at about 7 s, ... the third hit at about 23 s, with
// 110 points. The waits below are placed around those moments (engine time, 60 frames a second).
constexpr const char* kGame = R"(wait 1.5
press Canvas/HomeButtons/GamesButton
wait 0.8
press Canvas/GameSelector/Rooms/Game_Drop
expect scene Game_Drop
wait 1.5
expect log Drop game menu: best score 0
screenshot drop_menu.png
press Canvas/GameUi/StartMenu/StartButton
wait 0.4
screenshot drop_countdown.png
down 540 1200 1
wait 3.5
wait 1.0
screenshot drop_play.png
wait 4.0
expect log a life lost, 2 left
screenshot drop_dizzy.png
wait 2.5
expect log +20 points, 20
wait 9.5
screenshot drop_play_more.png
wait 7.5
expect log a life lost, 0 left
screenshot drop_final.png
up 540 1200 1
press Canvas/GameUi/FinalScore/TryAgain
wait 1.0
screenshot drop_try_again.png
key back
expect scene TalkingScene
speakers drop_speakers.wav
)";

TEST(DropRun, AGamePlayedToItsEndFromTheSelectorAndTheBestScoreAfterARestart) {
  const char* dump = std::getenv("MOCHI_RENDER_DUMP");
  const TestFolder scratch("drop-run", dump != nullptr);
  const fs::path folder = dump ? fs::path(dump) : scratch.path();
  fs::create_directories(folder);
  const std::string data = "--data '" + (scratch.path() / "data").string() + "'";
  const AppRun game =
      RunApp(folder, "drop_game", kGame, "--scene TalkingScene --set gameSeed=11 " + data);
  EXPECT_EQ(game.status, 0) << game.log;
  EXPECT_TRUE(game.Has("Script done")) << game.log;
  EXPECT_FALSE(game.Has("failed:")) << game.log;
  EXPECT_TRUE(game.Has("Drop game: random seed 11")) << game.log;
  for (const char* shot : {"drop_menu.png", "drop_countdown.png", "drop_play.png", "drop_dizzy.png",
                           "drop_final.png", "drop_try_again.png"}) {
    EXPECT_GT(fs::file_size(folder / shot), 10000u) << shot;
  }
  int best = 0;
  {
    platform::headless::HeadlessApp reader(scratch.path() / "data");
    best = DataManager::Manager().GetInt(DataField::BEST_SCORE);
  }
  EXPECT_GT(best, 0);

  const AppRun again = RunApp(folder, "drop_again",
                              "wait 1.5\nexpect log Drop game menu: best score " +
                                  std::to_string(best) + "\nscreenshot drop_menu_again.png\n",
                              "--scene Game_Drop " + data);
  EXPECT_EQ(again.status, 0) << again.log;
  EXPECT_FALSE(again.Has("failed:")) << again.log;
}

}  // namespace
}  // namespace mochi::test
