// The app's road through the real run command (tests/app/scripts/app_road.txt), on a first start
// with the embedded configuration: the splash, home, the game selector, each room of the build
// there and back through "AdsScene" (music, puzzle, dance, drop, photo booth, postcards), a greyed
// room, the collection. Every line passes, the scenes come in the road's order, each scene's
// curtain shows the banner once open, and the screenshots show the banner at its edge and the
// collection's downloaded icons.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/image/ImageCodec.h"
#include "host/image/Texture.h"
#include "host/io/Files.h"
#include "support/AppRun.h"
#include "support/TestFolder.h"

namespace fs = std::filesystem;

namespace {

std::shared_ptr<host::Texture> Screenshot(const fs::path& file) {
  const auto bytes = host::Files::ReadBytes(file);
  return bytes ? host::DecodeImage(*bytes) : nullptr;
}

/// Rows [top, top + rows) of `a` and [otherTop, otherTop + rows) of `b` hold the same pixels.
bool SameBand(const host::Texture& a, int top, const host::Texture& b, int otherTop, int rows) {
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      if (a.At(x, top + y) != b.At(x, otherTop + y)) return false;
    }
  }
  return true;
}

/// The lines of `log` that open a scene, as the scene names.
std::vector<std::string> ScenesOpened(const std::string& log) {
  std::vector<std::string> scenes;
  std::istringstream lines(log);
  const std::string prefix = "Scene '";
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(prefix, 0) != 0 || line.find("' opened") == std::string::npos) continue;
    scenes.push_back(line.substr(prefix.size(), line.find('\'', prefix.size()) - prefix.size()));
  }
  return scenes;
}

}  // namespace

TEST(AppRoadRun, HomeTheSelectorEachRoomAndBackAndTheCollection) {
  const mochi::test::TestFolder folder("app_road", /*keep=*/true);
  std::stringstream text;
  text << std::ifstream(fs::path(MOCHI_APP_SCRIPTS) / "app_road.txt").rdbuf();
  const mochi::test::AppRun run = mochi::test::RunAppScript(
      MOCHI_APP, folder / "app_road.txt", text.str(),
      // As a child sees the app: without the developer's aids (over the home's banner).
      "--data '" + (folder / "data").string() + "' --no-dev < /dev/null");
  const std::string& log = run.log;
  const int status = run.status;
  ASSERT_EQ(status, 0) << log;
  EXPECT_NE(log.find("Script done:"), std::string::npos) << log;
  EXPECT_NE(log.find(" 0 failed lines"), std::string::npos) << log;

  EXPECT_EQ(
      ScenesOpened(log),
      (std::vector<std::string>{
          "Splash",          "AdsScene", "TalkingScene", "AdsScene", "Mochi_Music",  "AdsScene",
          "TalkingScene",    "AdsScene", "Game_Puzzle",  "AdsScene", "TalkingScene", "AdsScene",
          "Mochi_Dance",     "AdsScene", "TalkingScene", "AdsScene", "Game_Drop",    "AdsScene",
          "TalkingScene",    "AdsScene", "Mochi_Photo",  "AdsScene", "TalkingScene", "AdsScene",
          "Mochi_Postcards", "AdsScene", "TalkingScene", "AdsScene", "Game_Hearts",  "AdsScene",
          "TalkingScene"}));
  // Every scene after the splash opens its curtain and shows the banner again.
  std::size_t at = 0;
  for (const char* scene :
       {"TalkingScene", "Mochi_Music", "TalkingScene", "Game_Puzzle", "TalkingScene", "Mochi_Dance",
        "TalkingScene", "Game_Drop", "TalkingScene", "Mochi_Photo", "TalkingScene",
        "Mochi_Postcards", "TalkingScene", "Game_Hearts", "TalkingScene"}) {
    at = log.find(std::string("Scene '") + scene + "' opened", at);
    ASSERT_NE(at, std::string::npos) << scene;
    const std::size_t next = log.find("Scene '", at + 1);
    const std::size_t shown = log.find("--->ADS banner toggle, visible? True", at);
    EXPECT_LT(shown, next) << scene << " never showed the banner";
  }
  EXPECT_EQ(log.find("is not in this build yet"), std::string::npos) << log;
  EXPECT_EQ(log.find("Collection: icon of"), std::string::npos) << log;

  const std::vector<std::string> shots = {
      "01_splash_age_gate.png", "02_splash_house_ad.png",    "03_home_curtain.png",
      "04_home_banner.png",     "05_selector.png",           "06_curtain_closing.png",
      "07_music_room.png",      "08_puzzle_room.png",        "08b_dance_room.png",
      "08c_drop_game.png",      "08d_photo_booth.png",       "08e_postcards.png",
      "08f_hearts_game.png",    "09_collection_sliding.png", "10_collection.png",
      "11_home_again.png"};
  for (const std::string& shot : shots) {
    ASSERT_TRUE(fs::exists(folder / shot)) << shot;
    EXPECT_GT(fs::file_size(folder / shot), 10000u) << shot;
  }

  // The banner: at the bottom at home and in the other rooms, at the top in the music room, the
  // same creative drawn the same way each time. 236 pixels: 90 points at 420 dpi.
  constexpr int kBanner = 236;
  const auto home = Screenshot(folder / "04_home_banner.png");
  const auto music = Screenshot(folder / "07_music_room.png");
  const auto puzzle = Screenshot(folder / "08_puzzle_room.png");
  const auto dance = Screenshot(folder / "08b_dance_room.png");
  const auto selector = Screenshot(folder / "05_selector.png");
  ASSERT_TRUE(home && music && puzzle && dance && selector);
  const int height = home->Height();
  EXPECT_TRUE(SameBand(*home, height - kBanner, *music, 0, kBanner));
  EXPECT_TRUE(SameBand(*home, height - kBanner, *puzzle, height - kBanner, kBanner));
  EXPECT_TRUE(SameBand(*home, height - kBanner, *dance, height - kBanner, kBanner));
  EXPECT_FALSE(SameBand(*home, height - kBanner, *selector, height - kBanner, kBanner))
      << "the open selector hides the banner";

  // The collection: four cells, each with its own downloaded icon (the placeholder would be
  // the same picture in every cell).
  const auto collection = Screenshot(folder / "10_collection.png");
  ASSERT_TRUE(collection);
  std::vector<glm::u8vec4> icons;
  for (int cell = 0; cell < 4; ++cell) icons.push_back(collection->At(120, 345 + 370 * cell));
  for (int a = 0; a < 4; ++a) {
    for (int b = a + 1; b < 4; ++b) EXPECT_NE(icons[a], icons[b]) << a << " " << b;
  }
  EXPECT_TRUE(SameBand(*home, height - kBanner, *collection, height - kBanner, kBanner))
      << "the banner over the collection";
  if (!::testing::Test::HasFailure()) fs::remove_all(folder.path());
}
