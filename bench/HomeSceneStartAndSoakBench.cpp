// Start-up and long runs: how long the home scene takes to show its first frame, and what a long
// headless run keeps in memory.
#include <benchmark/benchmark.h>

#include <chrono>

#include "host/render/RenderSystem.h"
#include "platform/headless/HeadlessPlatform.h"
#include "talking/Talking.h"
#include "talking/TalkingScene.h"

namespace {

/// From making the platform and engine to the end of the first frame that drew the home scene
/// (sprite sheets, the state machines, the sounds, the voice effect, the first draw), at the
/// phone's 1080 × 1920.
void BM_TimeToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    platform::headless::HeadlessApp app;
    app.platform.os.screen.width = 1080;
    app.platform.os.screen.height = 1920;
    mochi::RegisterTalkingScene(app.engine.Scenes());
    app.engine.Scenes().LoadScene("TalkingScene");
    for (int i = 0; i < 10 && (!app.engine.FindComponent<mochi::Talking>() ||
                               app.engine.Service<host::RenderSystem>().FramesDrawn() == 0);
         ++i) {
      app.Step();
    }
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (app.engine.Service<host::RenderSystem>().FramesDrawn() == 0) {
      state.SkipWithError("the home scene drew no frame");
      return;
    }
  }
}
BENCHMARK(BM_TimeToFirstFrame)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

/// Two simulated minutes of the home scene headless (drawing off, Mochi idling, falling asleep
/// and snoring): what the headless speakers hold afterwards. A soak that asks for no sound
/// should hold nothing.
void BM_HeadlessSoakSpeakersMemory(benchmark::State& state) {
  double kept = 0.0;
  for (auto _ : state) {
    platform::headless::HeadlessApp app;
    mochi::RegisterTalkingScene(app.engine.Scenes());
    app.engine.Scenes().LoadScene("TalkingScene");
    app.Step();
    app.engine.Service<host::RenderSystem>().drawFrames = false;
    app.RunSeconds(120.0);
    kept = static_cast<double>(app.platform.audioOut.Kept().capacity() * sizeof(float));
  }
  state.counters["speakers_MB_after_120s"] = kept / 1e6;
}
BENCHMARK(BM_HeadlessSoakSpeakersMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
