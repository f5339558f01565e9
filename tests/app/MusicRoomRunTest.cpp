// The scripted run of the music room through the real run command (tests/app/scripts/
// music_room.txt): it passes every line, leaves its screenshots, and the speakers' recording
// holds the touched notes and then the songs' notes, in tune.

#include <gtest/gtest.h>
#include <sndfile.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "support/AudioAnalysis.h"
#include "support/TestFolder.h"

namespace fs = std::filesystem;

namespace {

std::vector<float> ReadMono(const fs::path& file, int& rate) {
  SF_INFO info{};
  SNDFILE* in = sf_open(file.c_str(), SFM_READ, &info);
  if (!in) return {};
  std::vector<float> frames(static_cast<std::size_t>(info.frames * info.channels));
  sf_readf_float(in, frames.data(), info.frames);
  sf_close(in);
  rate = info.samplerate;
  std::vector<float> mono(static_cast<std::size_t>(info.frames));
  for (std::size_t f = 0; f < mono.size(); ++f) mono[f] = frames[f * static_cast<std::size_t>(info.channels)];
  return mono;
}

}  // namespace

TEST(MusicRoomRun, ThreeKeysTwoSongsAStopAndBackHome) {
  const mochi::test::TestFolder folder("music_run");
  const fs::path script = folder / "music_room.txt";
  fs::copy_file(fs::path(__FILE__).parent_path() / "scripts" / "music_room.txt", script);
  const fs::path log = folder / "log.txt";
  const std::string command = std::string(MOCHI_APP) + " --headless --scene Mochi_Music --data '" +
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
  for (const char* shot : {"music_room.png", "music_key_pressed.png", "music_note_particle.png",
                           "music_song2_lit.png", "music_song3_lit.png"}) {
    EXPECT_GT(fs::file_size(folder / shot), 10000u) << shot;
  }
  int rate = 0;
  const std::vector<float> heard = ReadMono(folder / "music_room.wav", rate);
  ASSERT_EQ(rate, 44100);
  auto window = [&](double from, double to) {
    const auto a = static_cast<std::size_t>(from * rate), b = static_cast<std::size_t>(to * rate);
    return std::vector<float>(heard.begin() + static_cast<long>(a), heard.begin() + static_cast<long>(b));
  };
  // DO pressed at 1 s, MI at 1.5 s, SOL held at 2 s (each press takes two frames).
  struct Heard {
    double from, to, hz;
  } notes[] = {{1.06, 1.46, 1046.50}, {1.56, 1.96, 1318.51}, {2.06, 2.40, 1567.98}};
  for (const Heard& n : notes) {
    EXPECT_NEAR(mochi::test::DominantFrequency(window(n.from, n.to), rate, 900.0, 2300.0), n.hz, 2.0)
        << n.from;
  }
  // Song 2 from about 3.1 s: its opening notes c6, e6, g6 sound in the second after.
  const auto song = window(3.1, 3.9);
  for (double hz : {1046.50, 1318.51, 1567.98}) {
    EXPECT_GT(mochi::test::Magnitude(song, hz, rate), 10.0 * mochi::test::Magnitude(song, hz * 1.03, rate))
        << hz;
  }
  fs::remove_all(folder);
}
