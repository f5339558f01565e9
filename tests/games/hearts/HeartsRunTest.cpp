// The hearts game as a user meets it: the real app binary in a scripted headless run with the
// game seed fixed (tests/app/scripts/hearts_game.txt), from the home scene's game selector into
// the game at normal, a red heart caught perfectly, the others let pass, the song to its end,
// the final panel and home; then a second start of the app on the same data folder whose menu
// shows the stored best score of normal. MOCHI_RENDER_DUMP=<folder> keeps the screenshots.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/DataManager.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/TestFolder.h"

namespace mochi::test {
namespace {

namespace fs = std::filesystem;

struct AppRun {
  int status = -1;
  std::string log;
  bool Has(const std::string& text) const { return log.find(text) != std::string::npos; }
};

AppRun RunApp(const fs::path& script, const std::string& arguments) {
  const std::string command = std::string("'") + MOCHI_APP + "' --headless --size 540x960 --script '" +
                              script.string() + "' " + arguments + " 2>&1";
  AppRun run;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  while (std::size_t n = std::fread(buffer, 1, sizeof(buffer), pipe)) run.log.append(buffer, n);
  const int status = ::pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

TEST(HeartsRun, APerfectCatchFromTheSelectorToTheFinalPanelAndTheBestScoreAfterARestart) {
  const char* dump = std::getenv("MOCHI_RENDER_DUMP");
  const TestFolder scratch("hearts-run", dump != nullptr);
  const fs::path folder = dump ? fs::path(dump) : scratch.path();
  fs::create_directories(folder);
  // The script's screenshots land beside it.
  const fs::path script = folder / "hearts_game.txt";
  fs::copy_file(fs::path(MOCHI_SOURCE_DIR) / "tests/app/scripts/hearts_game.txt", script,
                fs::copy_options::overwrite_existing);
  const std::string data = "--data '" + (scratch.path() / "data").string() + "'";
  const AppRun game = RunApp(script, "--scene TalkingScene --set gameSeed=5 " + data);
  EXPECT_EQ(game.status, 0) << game.log;
  EXPECT_TRUE(game.Has("Script done")) << game.log;
  EXPECT_FALSE(game.Has("failed:")) << game.log;
  EXPECT_TRUE(game.Has("Hearts game: a perfect catch on 'ConoRed'")) << game.log;
  EXPECT_TRUE(game.Has("Hearts game final panel: a new best score")) << game.log;
  // One catch only: the other hearts went by.
  EXPECT_EQ(game.log.find("catch on"), game.log.rfind("catch on"));
  for (const char* shot : {"hearts_menu.png", "hearts_countdown.png", "hearts_flight.png",
                           "hearts_catch.png", "hearts_flight_later.png", "hearts_final.png"}) {
    ASSERT_TRUE(fs::exists(folder / shot)) << shot;
    EXPECT_GT(fs::file_size(folder / shot), 10000u) << shot;
  }
  {
    platform::headless::HeadlessApp reader(scratch.path() / "data");
    DataManager& store = DataManager::Manager();
    EXPECT_EQ(store.GetInt(DataField::HEARTS_NORMAL_BEST_SCORE), 100);
    EXPECT_EQ(store.GetInt(DataField::HEARTS_EASY_BEST_SCORE), 0);
    EXPECT_EQ(store.GetInt(DataField::HEARTS_HARD_BEST_SCORE), 0);
    EXPECT_EQ(store.GetInt(DataField::NEW_BEST_SCORE_COUNT), 1);
  }

  const fs::path again = folder / "hearts_again.txt";
  std::ofstream(again) << "wait 1.5\nexpect log Hearts game menu: best scores 0 100 0\n"
                          "screenshot hearts_menu_again.png\n";
  const AppRun restart = RunApp(again, "--scene Game_Hearts " + data);
  EXPECT_EQ(restart.status, 0) << restart.log;
  EXPECT_FALSE(restart.Has("failed:")) << restart.log;
}

}  // namespace
}  // namespace mochi::test
