// Every room's steady frames at a small and a large phone screen: the real scenes as the app
// runs them (release look, every sheet read ahead, the house-ads banner at the bottom), each left
// two seconds to open its curtain and settle, then timed frame by frame. The counters are the
// median and the longest frame, wall time; the benchmark's own time is their mean.
//
// "collection" is the home scene with its collection screen open; "hearts_menu" and
// "drop_menu" are the games as they open, on their menus; "splash" is a first start's splash
// with its bar filled and the age gate up.
#include <benchmark/benchmark.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "support/SceneFixture.h"
#include "talking/Talking.h"
#include "talking/TalkingUiController.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

struct RoomScreen : mochi::test::SceneFixture {
  RoomScreen(int w, int h) : SceneFixture(w, h) {
    app.platform.os.developmentBuild = false;
    mochi::bench::PrepareRooms(app.engine);
    app.RunFrames(1);
  }
};

using mochi::bench::RoomCase;

void BM_RoomFrames(benchmark::State& state, RoomCase room) {
  RoomScreen screen(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  screen.Load(room.scene, 3);
  if (room.collection) {
    auto* home = screen.app.engine.FindComponent<mochi::TalkingUiController>();
    if (!home) throw std::runtime_error("no home scene");
    screen.app.RunSeconds(1.0);
    home->OpenCollection();
  }
  screen.app.RunSeconds(2.0);
  if (auto* talking = screen.app.engine.FindComponent<mochi::Talking>()) {
    talking->_debugMuteListening = true;
  }
  if (screen.app.engine.Scenes().ActiveSceneName() != room.scene) {
    throw std::runtime_error(std::string("left ") + room.scene + " for " +
                             screen.app.engine.Scenes().ActiveSceneName());
  }
  std::vector<double> times;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    screen.app.Step(kFrameSeconds);
    times.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  const mochi::bench::FrameStats stats = mochi::bench::Stats(times);
  state.counters["median_ms"] = stats.median;
  state.counters["longest_ms"] = stats.longest;
}

const bool kRegistered = [] {
  for (const RoomCase& room : mochi::bench::kRooms) {
    benchmark::RegisterBenchmark((std::string("BM_RoomFrames/") + room.name).c_str(), BM_RoomFrames,
                                 room)
        ->Args({540, 960})
        ->Args({1080, 1920})
        ->Unit(benchmark::kMillisecond)
        ->Iterations(120);
  }
  return true;
}();

}  // namespace
