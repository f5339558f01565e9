// The dance room as a user walks through it: the real app binary in scripted headless runs on one
// data folder. The first run starts at home against the embedded configuration host, opens the
// room from the game selector, starts two dances, plays a built-in song and a catalogue song
// (downloaded, its indicator turning), pauses and resumes, goes home and comes back. The second
// run starts in the room with the host switched off: the downloaded song plays from the device.
// Screenshots of each step go to $MOCHI_RENDER_DUMP when set; the speakers' sound is measured.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "analytics/AnalyticsManager.h"
#include "core/DataManager.h"
#include "host/audio/AudioClip.h"
#include "host/audio/AudioDecoder.h"
#include "host/io/Files.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/AppRun.h"
#include "support/TestFolder.h"
#include "support/TestServer.h"

namespace mochi::test {
namespace {

namespace fs = std::filesystem;

AppRun RunApp(const fs::path& folder, const std::string& script, const std::string& options) {
  static int count = 0;
  return RunAppScript(MOCHI_APP, folder / ("script" + std::to_string(++count) + ".txt"), script,
                      "--data '" + (folder / "data").string() + "' " + options);
}

/// Loudness (RMS) of the speakers' recording between two times, seconds.
float Loudness(const fs::path& wav, double from, double to) {
  const auto bytes = host::Files::ReadBytes(wav);
  if (!bytes) return -1.0f;
  const auto clip = host::DecodeAudio(*bytes, host::AudioType::Wav, "speakers");
  if (!clip) return -1.0f;
  const auto first = static_cast<std::size_t>(from * clip->Frequency());
  const auto last = std::min(static_cast<std::size_t>(clip->Samples()),
                             static_cast<std::size_t>(to * clip->Frequency()));
  double sum = 0.0;
  for (std::size_t f = first; f < last; ++f) {
    for (int c = 0; c < clip->Channels(); ++c) sum += clip->Sample(f, c) * clip->Sample(f, c);
  }
  const double n = static_cast<double>((last - first) * static_cast<std::size_t>(clip->Channels()));
  return last > first ? static_cast<float>(std::sqrt(sum / n)) : 0.0f;
}

/// Seconds of sound in a recording of the speakers.
double Seconds(const fs::path& wav) {
  const auto bytes = host::Files::ReadBytes(wav);
  const auto clip = bytes ? host::DecodeAudio(*bytes, host::AudioType::Wav, "speakers") : nullptr;
  return clip ? static_cast<double>(clip->Samples()) / clip->Frequency() : -1.0;
}

/// A data folder whose start-up questions were answered (analytics on, so the events are kept).
void AnsweredBefore(const fs::path& data) {
  platform::headless::HeadlessApp app(data);
  DataManager::Manager().SetBool(DataField::NOT_FIRST_TIME, true);
  AnalyticsManager::Manager().ToggleAnalytics(true);
}

constexpr const char* kStrip = "Canvas/BottomUi/DanceStrip/Content/";
constexpr const char* kRows = "Canvas/SongMenu/SongList/Viewport/Content/";

TEST(DanceRun, FromHomeToTheRoomTwoDancesTwoSongsAndBackThenOfflineFromTheDevice) {
  const TestFolder scratch("dance-run");
  const fs::path folder = scratch.path();
  const char* dump = std::getenv("MOCHI_RENDER_DUMP");
  const fs::path shots = dump ? fs::path(dump) : folder;
  fs::create_directories(shots);
  auto shot = [&](const std::string& name) {
    return "screenshot " + (shots / ("dance_run_" + name + ".png")).string() + "\n";
  };
  // What the speakers played up to a moment: its length is the time of that moment.
  auto mark = [&](const std::string& name) {
    return "speakers " + (folder / (name + ".wav")).string() + "\n";
  };
  AnsweredBefore(folder / "data");
  const std::string first =
      // The splash's advertisement of a later start, closed once its close button shows.
      "expect scene AdsScene\nwait 2\n" + shot("0_splash_ad") +
      "press HouseAds/Interstitial/CloseButton\n"
      "expect scene TalkingScene\nwait 2\n"
      "press Canvas/HomeButtons/GamesButton\nwait 1\n"
      "press Canvas/GameSelector/Rooms/Mochi_Dance\n"
      "expect scene Mochi_Dance\nwait 1.5\n" +
      shot("1_room") + "press " + kStrip + "Jumping_High\nwait 0.7\n" + shot("2_jumping_high") +
      "press " + kStrip + "MilitarRobot\nwait 0.7\n" + shot("3_robot") +
      "press Canvas/TopUi/SongMenuButton\nwait 0.5\n" + shot("4_menu") +
      "log built-in song\n"
      "press " +
      kRows + "Song song_mochi_bounce\n" + mark("built_in") + "wait 3\n" + shot("5_built_in") +
      "press Canvas/TopUi/SongMenuButton\nwait 0.5\n"
      "log catalogue song\n"
      "press " +
      kRows + "Song song_sunny_day\n" + mark("catalogue") + "wait 1 frames\n" +
      shot("6_downloading") + "wait 3\n" + shot("7_downloaded") +
      "expect log DC downloaded song\n"
      "log pause\npress Canvas/BottomUi/PlayPause\n" +
      mark("pause") + "wait 1\n" + shot("8_paused") +
      "log resume\npress Canvas/BottomUi/PlayPause\n" + mark("resume") +
      "wait 2\n"
      "log leaving\npress Canvas/TopUi/BackButton\n"
      "expect scene TalkingScene\nwait 1.5\n"
      "press Canvas/HomeButtons/GamesButton\nwait 1\n"
      "press Canvas/GameSelector/Rooms/Mochi_Dance\n"
      // The road passes the advertising scene; the splash's advertisement keeps its paced
      // interstitial away this soon.
      "expect scene Mochi_Dance\nwait 1.5\n" +
      shot("10_back_again") + "speakers " + (folder / "first.wav").string() + "\n";
  const AppRun run = RunApp(folder, first, "--size 540x960");
  EXPECT_EQ(run.status, 0) << run.log;
  EXPECT_FALSE(run.Has("failed:")) << run.log;
  EXPECT_TRUE(run.Before("built-in song", "got audiofile, length is")) << run.log;
  EXPECT_TRUE(run.Before("catalogue song", "DC downloaded song")) << run.log;
  EXPECT_TRUE(run.Has("LIS End song download song_sunny_day")) << run.log;
  EXPECT_TRUE(fs::exists(folder / "data" / "sunny_day.mp3"));

  // What the speakers played: the built-in song, the catalogue one, silence while paused.
  const fs::path wav = folder / "first.wav";
  const double start = Seconds(folder / "built_in.wav");
  EXPECT_GT(Loudness(wav, start + 0.5, start + 3.0), 0.05f) << "the built-in song";
  const double download = Seconds(folder / "catalogue.wav");
  EXPECT_GT(Loudness(wav, download + 1.0, download + 3.0), 0.05f) << "the downloaded song";
  const double paused = Seconds(folder / "pause.wav");
  EXPECT_LT(Loudness(wav, paused + 0.2, paused + 0.9), 0.005f) << "paused";
  const double resumed = Seconds(folder / "resume.wav");
  EXPECT_GT(Loudness(wav, resumed + 0.2, resumed + 1.8), 0.05f) << "resumed";

  // The host switched off: the room opens from the catalogue kept, the song plays from the device.
  const std::string second =
      "wait 1.5\n"
      "press Canvas/TopUi/SongMenuButton\nwait 0.5\n" +
      shot("11_offline_menu") + "press " + kRows + "Song song_sunny_day\n" + mark("offline") +
      "wait 2\n" + shot("12_offline_playing") + "speakers " + (folder / "second.wav").string() +
      "\n";
  const AppRun offline =
      RunApp(folder, second,
             "--scene Mochi_Dance --size 540x960 --set configHost=http://127.0.0.1:" +
                 std::to_string(ClosedPort()));
  EXPECT_EQ(offline.status, 0) << offline.log;
  EXPECT_TRUE(offline.Has("failed getting jukebox")) << offline.log;
  EXPECT_TRUE(offline.Has("got audiofile, length is")) << offline.log;
  EXPECT_FALSE(offline.Has("DC downloaded song")) << offline.log;
  const double chosen = Seconds(folder / "offline.wav");
  EXPECT_GT(Loudness(folder / "second.wav", chosen + 0.5, chosen + 2.0), 0.05f)
      << "the stored song";
}

}  // namespace
}  // namespace mochi::test
