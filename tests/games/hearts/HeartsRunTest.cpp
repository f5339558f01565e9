// The hearts game as a user meets it: the real app binary in a scripted headless run with the
// game seed fixed (tests/app/scripts/hearts_game.txt), from the home scene's game selector into
// the game at normal, a red heart caught perfectly, the others let pass, the song to its end,
// the final panel and home; then a second start of the app on the same data folder whose menu
// shows the stored best score of normal. MOCHI_RENDER_DUMP=<folder> keeps the screenshots.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "core/DataManager.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/AppRun.h"
#include "support/AudioAnalysis.h"
#include "support/AudioFixtures.h"
#include "support/TestFolder.h"

namespace mochi::test {
namespace {

namespace fs = std::filesystem;

std::string Text(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

/// When the sound of `hz` is loud in `heard`: the start of each 20 ms window (10 ms apart) whose
/// magnitude at `hz` is over `level`, in seconds.
std::vector<double> LoudAt(const std::vector<float>& heard, int rate, double hz, double level) {
  std::vector<double> at;
  const auto window = static_cast<std::size_t>(rate / 50), hop = window / 2;
  for (std::size_t i = 0; i + window <= heard.size(); i += hop) {
    std::span<const float> part(heard.data() + i, window);
    if (Magnitude(part, hz, rate) > level) at.push_back(static_cast<double>(i) / rate);
  }
  return at;
}

/// Times of `loud` grouped into bursts (a gap of more than `gap` seconds starts a new one): the
/// start of each.
std::vector<double> Bursts(const std::vector<double>& loud, double gap = 0.3) {
  std::vector<double> starts;
  for (std::size_t i = 0; i < loud.size(); ++i) {
    if (i == 0 || loud[i] - loud[i - 1] > gap) starts.push_back(loud[i]);
  }
  return starts;
}

TEST(HeartsRun, APerfectCatchFromTheSelectorToTheFinalPanelAndTheBestScoreAfterARestart) {
  const char* dump = std::getenv("MOCHI_RENDER_DUMP");
  const TestFolder scratch("hearts-run", dump != nullptr);
  const fs::path folder = dump ? fs::path(dump) : scratch.path();
  fs::create_directories(folder);
  // The script's screenshots land beside it.
  const std::string data = "--size 540x960 --data '" + (scratch.path() / "data").string() + "'";
  const AppRun game =
      RunAppScript(MOCHI_APP, folder / "hearts_game.txt",
                   Text(fs::path(MOCHI_SOURCE_DIR) / "tests/app/scripts/hearts_game.txt"),
                   "--scene TalkingScene --set gameSeed=5 " + data);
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
  // What the speakers played: the count-down's three beeps (A5) before the song, the perfect
  // catch's sparkle (its top note C7) once, about 13 s after the difficulty was chosen, and the
  // song from the end of the count-down for its 64 s, then nothing.
  int rate = 0;
  const std::vector<float> heard = ReadMono(folder / "hearts_speakers.wav", rate);
  ASSERT_EQ(rate, 44100);
  // (The selector's own sounds come before: the count-down is the first three A5s 0.9 s apart.)
  const std::vector<double> beeps = Bursts(LoudAt(heard, rate, 880.0, 0.05));
  double count = -1.0;
  for (std::size_t i = 0; i + 2 < beeps.size() && count < 0.0; ++i) {
    if (std::abs(beeps[i + 1] - beeps[i] - 0.9) < 0.05 &&
        std::abs(beeps[i + 2] - beeps[i + 1] - 0.9) < 0.05) {
      count = beeps[i];
    }
  }
  ASSERT_GE(count, 0.0) << "no count-down";
  // C7 sounds twice: in the count-down's closing chord (2.7 s in) and in the one catch.
  std::vector<double> sparkles = Bursts(LoudAt(heard, rate, 2093.0, 0.02));
  std::erase_if(sparkles, [&](double t) { return t < count; });
  ASSERT_EQ(sparkles.size(), 2u);
  EXPECT_NEAR(sparkles[0] - count, 2.7, 0.1);
  EXPECT_NEAR(sparkles[1] - count, 13.2, 0.5);
  auto second = [&](double from) {
    return std::span<const float>(heard.data() + static_cast<std::size_t>((count + from) * rate),
                                  static_cast<std::size_t>(rate));
  };
  for (double t = 4.0; t < 66.0; t += 1.0) EXPECT_GT(Rms(second(t)), 0.03) << "song at " << t;
  ASSERT_GT(heard.size(), static_cast<std::size_t>((count + 70.0) * rate));
  EXPECT_LT(Rms(second(68.6)), 0.001) << "the song goes on after the game";
  {
    platform::headless::HeadlessApp reader(scratch.path() / "data");
    DataManager& store = DataManager::Manager();
    EXPECT_EQ(store.GetInt(DataField::HEARTS_NORMAL_BEST_SCORE), 100);
    EXPECT_EQ(store.GetInt(DataField::HEARTS_EASY_BEST_SCORE), 0);
    EXPECT_EQ(store.GetInt(DataField::HEARTS_HARD_BEST_SCORE), 0);
    EXPECT_EQ(store.GetInt(DataField::NEW_BEST_SCORE_COUNT), 1);
  }

  const AppRun restart = RunAppScript(MOCHI_APP, folder / "hearts_again.txt",
                                      "wait 1.5\nexpect log Hearts game menu: best scores 0 100 0\n"
                                      "screenshot hearts_menu_again.png\n",
                                      "--scene Game_Hearts " + data);
  EXPECT_EQ(restart.status, 0) << restart.log;
  EXPECT_FALSE(restart.Has("failed:")) << restart.log;
}

}  // namespace
}  // namespace mochi::test
