// The walk through both rooms as a user makes it: the real app binary in a scripted headless run
// (tests/photo/scripts/rooms_walk.txt) from the home scene's game selector into the photo booth
// and the postcard room and back, with a screenshot at every step.
//
// MOCHI_RENDER_DUMP=<folder> keeps the walk's screenshots there.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "host/audio/AudioClip.h"
#include "host/audio/AudioDecoder.h"
#include "host/io/Files.h"
#include "support/AppRun.h"
#include "support/AudioAnalysis.h"
#include "support/TestFolder.h"

namespace mochi::test {
namespace {

namespace fs = std::filesystem;

TEST(RoomsWalk, TheScriptedWalkThroughTheBoothAndThePostcardsRunsCleanWithItsScreenshots) {
  const TestFolder scratch("rooms-walk");
  const fs::path folder = scratch.path();
  const auto script = host::Files::ReadText(fs::path(MOCHI_PHOTO_SCRIPTS) / "rooms_walk.txt");
  ASSERT_TRUE(script);
  const AppRun run =
      RunAppScript(MOCHI_APP, folder / "rooms_walk.txt", *script,
                   "--scene TalkingScene --data '" + (folder / "data").string() + "'");
  const std::string& log = run.log;
  EXPECT_EQ(run.status, 0) << log;
  EXPECT_NE(log.find("0 failed lines"), std::string::npos) << log;
  // The photo stored in the album under its date and time, then shared; the card shared too.
  EXPECT_TRUE(
      std::regex_search(log, std::regex("Gallery: saved TalkingGallery/TalkingPhoto_[0-9]+\\.jpg")))
      << log;
  std::size_t shares = 0;
  for (std::size_t at = log.find("Share sheet: sharing a picture"); at != std::string::npos;
       at = log.find("Share sheet: sharing a picture", at + 1)) {
    ++shares;
  }
  EXPECT_EQ(shares, 2u) << log;
  EXPECT_NE(log.find("ended screenshot sharing"), std::string::npos) << log;
  EXPECT_EQ(log.find("[error] Photo booth"), std::string::npos) << log;
  // The speakers played the shutter (nothing else in the walk makes a sound that loud).
  const auto bytes = host::Files::ReadBytes(folder / "walk_shutter.wav");
  ASSERT_TRUE(bytes);
  const auto sound = host::DecodeAudio(*bytes, host::AudioType::Wav, "speakers");
  ASSERT_TRUE(sound);
  std::vector<float> samples(static_cast<std::size_t>(sound->Samples() * sound->Channels()));
  sound->GetData(samples, 0);
  EXPECT_GT(Peak(samples), 0.2f);
  int screenshots = 0;
  const char* dump = std::getenv("MOCHI_RENDER_DUMP");
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() != ".png") continue;  // the screenshots
    ++screenshots;
    EXPECT_GT(fs::file_size(entry.path()), 10000u) << entry.path();
    if (dump) {
      fs::create_directories(dump);
      fs::copy_file(entry.path(), fs::path(dump) / entry.path().filename(),
                    fs::copy_options::overwrite_existing);
    }
  }
  EXPECT_EQ(screenshots, 12);
  EXPECT_TRUE(fs::exists(folder / "walk_shutter.wav"));
}

}  // namespace
}  // namespace mochi::test
