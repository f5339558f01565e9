// The home scene in a real window: whole frames drawn through the window's renderer and
// presented. Needs a display (DISPLAY); under no display it is skipped. Vertical sync is off so
// that a frame costs what it costs rather than the display's period.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>

#include "host/core/Engine.h"
#include "platform/desktop/DesktopPlatform.h"
#include "talking/Talking.h"
#include "talking/TalkingScene.h"

namespace {

void BM_HomeSceneFrameInWindow(benchmark::State& state) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    state.SkipWithError("no display (run under xvfb-run -a, or on a desktop)");
    return;
  }
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  platform::desktop::DesktopOptions options;
  options.width = static_cast<int>(state.range(0));
  options.height = static_cast<int>(state.range(1));
  platform::desktop::DesktopPlatform platform(options);
  if (!platform.Ok()) {
    state.SkipWithError(platform.Error().c_str());
    return;
  }
  host::Engine engine(platform);
  mochi::RegisterTalkingScene(engine.Scenes());
  engine.Scenes().LoadScene("TalkingScene");
  for (int i = 0; i < 3; ++i) platform.Frame(engine, 1.0 / 60.0);
  if (auto* talking = engine.FindComponent<mochi::Talking>()) talking->_debugMuteListening = true;
  for (auto _ : state) platform.Frame(engine, 1.0 / 60.0);
  state.counters["frame_share"] =
      benchmark::Counter(static_cast<double>(state.iterations()) / 60.0,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_HomeSceneFrameInWindow)
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
