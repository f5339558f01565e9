// The scripted run of the music room through the real run command (tests/app/scripts/
// music_room.txt): from home through the game selector into the room and back, every line
// passes, the screenshots are there, and the speakers' recording holds the touched notes and then
// song 2's notes, in tune.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "support/AudioAnalysis.h"
#include "support/AudioFixtures.h"
#include "support/TestFolder.h"

namespace fs = std::filesystem;

TEST(MusicRoomRun, ThreeKeysTwoSongsAStopAndBackHome) {
  const mochi::test::TestFolder folder("music_run");
  const fs::path script = folder / "music_room.txt";
  fs::copy_file(fs::path(MOCHI_APP_SCRIPTS) / "music_room.txt", script);
  const fs::path log = folder / "log.txt";
  const std::string command = std::string(MOCHI_APP) + " --headless --scene TalkingScene --data '" +
                              (folder / "data").string() + "' --script '" + script.string() +
                              "' > '" + log.string() + "' 2>&1 < /dev/null";
  const int status = std::system(command.c_str());
  std::ifstream in(log);
  std::stringstream text;
  text << in.rdbuf();
  const std::string out = text.str();
  ASSERT_EQ(status, 0) << out;
  EXPECT_NE(out.find("Script done:"), std::string::npos) << out;
  EXPECT_NE(out.find(" 0 failed lines"), std::string::npos) << out;
  EXPECT_NE(out.find("in the room"), std::string::npos) << out;
  for (const char* shot :
       {"home_selector.png", "music_room.png", "music_key_pressed.png", "music_note_particle.png",
        "music_song2_lit.png", "music_song3_lit.png"}) {
    EXPECT_GT(fs::file_size(folder / shot), 10000u) << shot;
  }
  int rate = 0;
  const std::vector<float> heard = mochi::test::ReadMono(folder / "music_room.wav", rate);
  ASSERT_EQ(rate, 44100);
  auto window = [&](double from, double to) {
    const auto a = static_cast<std::size_t>(from * rate), b = static_cast<std::size_t>(to * rate);
    return std::vector<float>(heard.begin() + static_cast<long>(a),
                              heard.begin() + static_cast<long>(b));
  };
  // Home makes no sound here: the first sound is DO. MI follows 32 frames later, SOL (held) 32
  // more; song 2 starts 62 frames after SOL and sounds 35 ms after that.
  std::size_t first = 0;
  while (first < heard.size() && std::abs(heard[first]) < 0.01f) ++first;
  ASSERT_LT(first, heard.size());
  const double t = static_cast<double>(first) / rate;
  struct Heard {
    double from, to, hz;
  } notes[] = {{0.03, 0.45, 1046.50}, {0.57, 1.0, 1318.51}, {1.1, 1.45, 1567.98}};
  for (const Heard& n : notes) {
    EXPECT_NEAR(mochi::test::DominantFrequency(window(t + n.from, t + n.to), rate, 900.0, 2300.0),
                n.hz, 2.0)
        << n.from;
  }
  // Song 2's opening: c6, then e6 0.42 s and g6 0.62 s later, all in its first 0.8 s.
  const double song = t + (32 + 32 + 62) / 60.0 + 0.035;
  const auto opening = window(song, song + 0.8);
  for (double hz : {1046.50, 1318.51, 1567.98}) {
    EXPECT_GT(mochi::test::Magnitude(opening, hz, rate),
              10.0 * mochi::test::Magnitude(opening, hz * 1.03, rate))
        << hz;
  }
  // The song's first 0.4 s: its first note, c6, over the fading tail of the held SOL.
  EXPECT_NEAR(mochi::test::DominantFrequency(window(song + 0.02, song + 0.4), rate, 900.0, 2300.0),
              1046.50, 2.0);
  fs::remove_all(folder);
}
