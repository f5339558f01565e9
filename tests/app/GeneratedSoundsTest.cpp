// Every sound the build synthesises, measured as written: below full scale everywhere, and in
// the drop and hearts games with room for a short sound over the game's music without clipping.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/headless/HeadlessPlatform.h"
#include "support/AudioAnalysis.h"
#include "support/AudioFixtures.h"

namespace mochi::test {
namespace {

namespace fs = std::filesystem;

/// Peak (0 to 1) of every WAV under the resources' "Sounds" folder, by path below it.
std::map<std::string, float> Peaks() {
  platform::headless::HeadlessApp app;
  const fs::path folder = app.platform.ResourcePath() / "Sounds";
  std::map<std::string, float> peaks;
  if (!fs::is_directory(folder)) return peaks;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().extension() != ".wav") continue;
    int rate = 0;
    const std::vector<float> samples = ReadMono(entry.path(), rate);
    peaks[fs::relative(entry.path(), folder).generic_string()] =
        samples.empty() ? -1.0f : Peak(samples);
  }
  return peaks;
}

TEST(GeneratedSounds, EveryOneStaysBelowFullScaleAndTheGamesLeaveRoomForMixing) {
  const std::map<std::string, float> peaks = Peaks();
  ASSERT_GE(peaks.size(), 30u) << "the build writes the reactions, piano, games' sounds";
  for (const auto& [name, peak] : peaks) {
    EXPECT_GT(peak, 0.05f) << name << " is silent or unreadable";
    EXPECT_LE(peak, 0.9f) << name << " peaks within 1 dB of full scale";
  }
  // What plays together in a game: one short sound (a new one cuts the last) over the music.
  struct Game {
    const char* music;
    std::vector<const char*> sounds;
  };
  const Game games[] = {
      {"drop/music.wav",
       {"drop/eating.wav", "drop/cataplof.wav", "drop/count.wav", "drop/ending.wav"}},
      {"hearts_song.wav", {"hearts_count.wav", "hearts_perfect.wav", "hearts_normal.wav"}},
  };
  for (const Game& game : games) {
    ASSERT_TRUE(peaks.count(game.music)) << game.music;
    for (const char* sound : game.sounds) {
      ASSERT_TRUE(peaks.count(sound)) << sound;
      EXPECT_LE(peaks.at(sound), 0.51f) << sound << ": at most -6 dBFS";
      EXPECT_LT(peaks.at(game.music) + peaks.at(sound), 0.95f)
          << sound << " over " << game.music << " could clip";
    }
  }
}

}  // namespace
}  // namespace mochi::test
