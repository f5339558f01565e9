// The home scene in a real window: whole frames drawn through the window's renderer and
// presented. Needs a display (DISPLAY); under no display it is skipped. Vertical sync is off so
// that a frame costs what it costs rather than the display's period.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "BenchSupport.h"
#include "host/core/Engine.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/render/SdlRenderer.h"
#include "talking/Talking.h"
#include "talking/TalkingScene.h"
#include "talking/TalkingUiController.h"

namespace {

/// The home scene in a window of the benchmark's size (its two arguments), three frames in, with
/// the voice loop muted. Null, with the benchmark skipped, without a display or a window.
struct HomeInWindow {
  explicit HomeInWindow(const platform::desktop::DesktopOptions& options) : platform(options) {}
  platform::desktop::DesktopPlatform platform;
  std::optional<host::Engine> engine;  // made once the window is open
};

std::unique_ptr<HomeInWindow> OpenHomeInWindow(benchmark::State& state) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    state.SkipWithError("no display (run under xvfb-run -a, or on a desktop)");
    return nullptr;
  }
  platform::desktop::DesktopOptions options;
  options.width = static_cast<int>(state.range(0));
  options.height = static_cast<int>(state.range(1));
  auto home = std::make_unique<HomeInWindow>(options);
  if (!home->platform.Ok()) {
    state.SkipWithError(home->platform.Error().c_str());
    return nullptr;
  }
  host::Engine& engine = home->engine.emplace(home->platform);
  mochi::RegisterTalkingScene(engine.Scenes());
  engine.Scenes().LoadScene("TalkingScene");
  for (int i = 0; i < 3; ++i) home->platform.Frame(engine, 1.0 / 60.0);
  if (auto* talking = engine.FindComponent<mochi::Talking>()) talking->_debugMuteListening = true;
  return home;
}

void BM_HomeSceneFrameInWindow(benchmark::State& state) {
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  auto home = OpenHomeInWindow(state);
  if (!home) return;
  auto& platform = home->platform;
  host::Engine& engine = *home->engine;
  for (auto _ : state) {
    platform.RedrawNextFrame();  // a whole frame every time, even where it would show nothing new
    platform.Frame(engine, 1.0 / 60.0);
  }
  state.counters["frame_share"] =
      benchmark::Counter(static_cast<double>(state.iterations()) / 60.0,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_HomeSceneFrameInWindow)
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

/// CPU time of the whole process: every thread, the GL driver's too.
double ProcessCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

/// The home scene left alone in a window for 5 s, run as the app runs it (DesktopPlatform::Run:
/// paced to the display, vsync as the driver gives it): the process's CPU time per second, as a
/// share of one core, and the frames it drew and presented.
void BM_HomeSceneIdleInWindow(benchmark::State& state) {
  auto home = OpenHomeInWindow(state);
  if (!home) return;
  auto& platform = home->platform;
  host::Engine& engine = *home->engine;
  // Settle first (the curtain opens), then measure.
  using Clock = std::chrono::steady_clock;
  const auto settleUntil = Clock::now() + std::chrono::seconds(2);
  const auto measureUntil = settleUntil + std::chrono::seconds(5);
  double cpuAtStart = 0.0;
  std::uint64_t drawnAtStart = 0, framesAtStart = 0;
  bool measuring = false;
  engine.AddFrameHook(host::FramePhase::Input, [&] {
    const auto now = Clock::now();
    if (!measuring && now >= settleUntil) {
      measuring = true;
      cpuAtStart = ProcessCpuSeconds();
      drawnAtStart = platform.WindowUi()->DrawnFrames();
      framesAtStart = engine.Clock().FrameCount();
    }
    if (now >= measureUntil) platform.RequestQuit();
  });
  for (auto _ : state) platform.Run(engine);
  const double seconds = 5.0;
  state.counters["cpu_of_a_core"] = (ProcessCpuSeconds() - cpuAtStart) / seconds;
  state.counters["frames_per_s"] =
      static_cast<double>(engine.Clock().FrameCount() - framesAtStart) / seconds;
  state.counters["drawn_per_s"] =
      static_cast<double>(platform.WindowUi()->DrawnFrames() - drawnAtStart) / seconds;
}
BENCHMARK(BM_HomeSceneIdleInWindow)
    ->Args({540, 960})
    ->Args({1920, 1080})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

/// Every room of the app left alone in a window, as `BM_HomeSceneIdleInWindow` measures home:
/// the real scenes (release look, every sheet read ahead, the house-ads banner), a fresh data
/// folder, 2 s to settle and 5 s measured with the app's own frame loop. `main_cpu_of_a_core` is
/// the main thread's share (the app's logic and building the draw lists); the rest is the
/// window's drawing (the GL driver's threads).
void BM_RoomIdleInWindow(benchmark::State& state, mochi::bench::RoomCase room) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    state.SkipWithError("no display (run under xvfb-run -a, or on a desktop)");
    return;
  }
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("mochi-window-bench-" + std::to_string(getpid()));
  std::filesystem::remove_all(data);
  platform::desktop::DesktopOptions options;
  options.width = static_cast<int>(state.range(0));
  options.height = static_cast<int>(state.range(1));
  options.dataFolder = data;
  {
    platform::desktop::DesktopPlatform platform(options);
    if (!platform.Ok()) {
      state.SkipWithError(platform.Error().c_str());
      return;
    }
    host::Engine engine(platform);
    mochi::bench::PrepareRooms(engine);
    engine.Scenes().LoadScene(room.scene);
    for (int i = 0; i < 3; ++i) platform.Frame(engine, 1.0 / 60.0);

    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const auto settleUntil = start + std::chrono::seconds(2);
    const auto measureUntil = settleUntil + std::chrono::seconds(5);
    double cpuAtStart = 0.0, mainAtStart = 0.0;
    std::uint64_t drawnAtStart = 0, framesAtStart = 0;
    bool measuring = false, opened = !room.collection;
    std::string left;
    engine.AddFrameHook(host::FramePhase::Input, [&] {
      const auto now = Clock::now();
      if (auto* talking = engine.FindComponent<mochi::Talking>()) {
        talking->_debugMuteListening = true;
      }
      if (!opened && now >= start + std::chrono::seconds(1)) {
        if (auto* home = engine.FindComponent<mochi::TalkingUiController>()) home->OpenCollection();
        opened = true;
      }
      if (!measuring && now >= settleUntil) {
        measuring = true;
        cpuAtStart = ProcessCpuSeconds();
        mainAtStart = mochi::bench::ThreadSeconds();
        drawnAtStart = platform.WindowUi()->DrawnFrames();
        framesAtStart = engine.Clock().FrameCount();
      }
      if (now >= measureUntil) platform.RequestQuit();
    });
    for (auto _ : state) platform.Run(engine);
    if (engine.Scenes().ActiveSceneName() != room.scene) {
      left = "left " + std::string(room.scene) + " for " + engine.Scenes().ActiveSceneName();
    }
    const double seconds = 5.0;
    state.counters["cpu_of_a_core"] = (ProcessCpuSeconds() - cpuAtStart) / seconds;
    state.counters["main_cpu_of_a_core"] = (mochi::bench::ThreadSeconds() - mainAtStart) / seconds;
    state.counters["frames_per_s"] =
        static_cast<double>(engine.Clock().FrameCount() - framesAtStart) / seconds;
    state.counters["drawn_per_s"] =
        static_cast<double>(platform.WindowUi()->DrawnFrames() - drawnAtStart) / seconds;
    if (!left.empty()) state.SkipWithError(left.c_str());
  }
  std::filesystem::remove_all(data);
}

const bool kIdleRoomsRegistered = [] {
  for (const mochi::bench::RoomCase& room : mochi::bench::kRooms) {
    benchmark::RegisterBenchmark((std::string("BM_RoomIdleInWindow/") + room.name).c_str(),
                                 BM_RoomIdleInWindow, room)
        ->Args({540, 960})
        ->Iterations(1)
        ->UseRealTime()
        ->Unit(benchmark::kSecond);
  }
  return true;
}();

}  // namespace
