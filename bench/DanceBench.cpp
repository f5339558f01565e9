// The dance room: the longest main-thread frame while a three-minute song starts (read from the
// device, and downloaded), whole frames of the room with Mochi dancing to a song, and one dance
// pose of Mochi.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

#include "character/MochiPose.h"
#include "core/DataManager.h"
#include "core/ProductSettings.h"
#include "dance/DanceButtonController.h"
#include "dance/DanceController.h"
#include "dance/DanceScene.h"
#include "dance/SongLoader.h"
#include "host/audio/AudioClip.h"
#include "host/audio/AudioSource.h"
#include "host/core/SceneManager.h"
#include "host/thread/FileWorker.h"
#include "support/AudioFixtures.h"
#include "support/SceneFixture.h"
#include "support/TestFolder.h"
#include "support/TestServer.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

/// The room against a loopback host serving one three-minute stereo song.
struct Room {
  mochi::test::TestServer server;
  mochi::test::TestFolder folder{"dance-bench"};
  mochi::test::SceneFixture scene;
  mochi::DanceController* music = nullptr;
  mochi::DanceButtonController* room = nullptr;

  Room(int w, int h) : scene(w, h, folder.path()) {
    scene.app.engine.Settings().Set(std::string(mochi::setting::kConfigHost),
                                    server.Base() + "/files");
    server.Serve(
        std::string(mochi::DefaultRemoteFilePath(mochi::RemoteFile::SongCatalogue,
                                                 mochi::RemotePlatform::Ios)),
        R"({"jukeBox": {"jukeboxDownloadUrl": ")" + server.Base() +
            R"(/files/songs/", "jukeBoxSongs": [)"
            R"({"file": "long.mp3", "fileOld": "", "title": "Long", "inAppID": "long", "free": false},)"
            R"({"file": "mochi_bounce.mp3", "fileOld": "", "title": "Bounce", "inAppID": "bounce", "free": true}]}})");
    server.Serve("songs/long.mp3", mochi::test::AsText(mochi::test::MakeMp3(180.0, 2)));
    mochi::RegisterDanceScene(scene.app.engine.Scenes());
    scene.Load("Mochi_Dance", 3);
    music = scene.app.engine.FindComponent<mochi::DanceController>();
    room = scene.app.engine.FindComponent<mochi::DanceButtonController>();
    scene.WaitUntil([&] { return !music->songs.empty(); });
  }
  bool Playing(const char* clip) {
    return music->musicPlayer->IsPlaying() && music->musicPlayer->Clip() &&
           music->musicPlayer->Clip()->Name() == clip;
  }
};

/// Chooses the long song and runs frames until it plays, timing each frame on the wall clock.
/// The longest frame in milliseconds.
double LongestFrameUntilPlaying(Room& room) {
  room.music->musicPlayer->Stop();
  room.music->SelectedSong("long");
  double longest = 0.0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!room.Playing("long.mp3") && std::chrono::steady_clock::now() < deadline) {
    const auto start = std::chrono::steady_clock::now();
    room.scene.app.Step(kFrameSeconds);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    longest = std::max(longest, took.count());
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  // A few frames of playing, as the child hears the song start.
  for (int i = 0; i < 10; ++i) {
    const auto start = std::chrono::steady_clock::now();
    room.scene.app.Step(kFrameSeconds);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    longest = std::max(longest, took.count());
  }
  return longest;
}

// The longest frame while a three-minute song starts: `downloaded` (0) the first time, or read
// back from the device (1). Decoding is on the worker, so no frame pays for it.
void BM_DanceLongSongStart(benchmark::State& state) {
  Room room(540, 960);
  const bool fromDevice = state.range(0) == 1;
  double longest = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    if (!fromDevice) {
      std::filesystem::remove(room.folder.path() / "long.mp3");
    } else if (!mochi::DataManager::Manager().IsSongDownloaded(*room.music->Song("long"))) {
      LongestFrameUntilPlaying(room);  // downloads and stores it once
      room.scene.app.engine.FileWorker().WaitIdle();
      room.scene.app.RunFrames(2);
    }
    state.ResumeTiming();
    longest = std::max(longest, LongestFrameUntilPlaying(room));
    state.PauseTiming();
    room.scene.app.engine.FileWorker().WaitIdle();
    room.scene.app.RunFrames(2);
    state.ResumeTiming();
  }
  state.counters["longest_frame_ms"] = longest;
}
BENCHMARK(BM_DanceLongSongStart)->Arg(0)->Arg(1)->Iterations(3)->Unit(benchmark::kMillisecond);

// A whole frame of the room: Mochi dancing, a song playing, the marquee scrolling, drawing on the
// software renderer, audio.
void BM_DanceRoomFrame(benchmark::State& state) {
  Room room(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  room.room->PlayDance("Dancing_Kestmund");
  room.music->SelectedSong("bounce");
  room.scene.WaitUntil([&] { return room.Playing("mochi_bounce.mp3"); });
  room.scene.app.RunSeconds(1.0);  // the curtain has opened
  for (auto _ : state) room.scene.app.Step(kFrameSeconds);
  state.counters["frame_share"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kFrameSeconds,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DanceRoomFrame)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

// One pose of Mochi in a dance (sampling the state's tracks, the shadow's, blending, writing).
void BM_DancePose(benchmark::State& state, const char* dance) {
  Room room(540, 960);
  room.room->PlayDance(dance);
  room.scene.app.RunFrames(30);
  mochi::MochiPose& pose = *room.scene.app.engine.FindComponent<mochi::MochiPose>();
  for (auto _ : state) pose.Apply();
}
BENCHMARK_CAPTURE(BM_DancePose, jumping_high, "Jumping_High")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DancePose, robot, "MilitarRobot")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DancePose, twirl, "Dance_Pellorin")->Unit(benchmark::kMicrosecond);

}  // namespace
