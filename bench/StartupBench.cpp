// Cold start: from nothing to the first frame of the home scene, through the splash with the
// embedded configuration host and the start-up questions answered, split into its phases, and
// the longest frame on the way. The headless clock moves 1/60 s a frame, so the wall times are
// what the start costs the machine; the app-time counters are how long a user watches each phase.
// A later start shows the splash's interstitial on the way home: it is closed the frame its close
// button shows, as a child would, and its frames are counted apart ("ad").
// Frame 0 opens the splash and posts every other sheet to the file worker; on the simulated clock
// it then waits for the worker to read them all (so headless runs see pictures on the same frame
// on any machine), which a phone or the desktop does not: a user's frame 0 is its main thread's
// own time ("first_frame_main_ms"); the wall time less that is the headless wait
// ("first_frame_wait_ms"). Later frames that wait so (the interstitial's picture fitted on the
// worker) show in the wall times too; "longest_main_ms" is the most any frame cost the main thread.
// MOCHI_START_TRACE=1 lists every frame over 8 ms with the scene it was in.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "BenchSupport.h"
#include "app/AppScenes.h"
#include "core/DataManager.h"
#include "platform/headless/HeadlessPlatform.h"
#include "startup/LoadingWindow.h"
#include "support/TestFolder.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

/// A data folder whose start-up questions were answered, so the start runs straight through.
void AnswerStartUpQuestions(const std::filesystem::path& folder) {
  platform::headless::HeadlessApp app(folder);
  mochi::DataManager::Manager().SetBool(mochi::DataField::NOT_FIRST_TIME, true);
}

void BM_ColdStartToHomeScene(benchmark::State& state) {
  const mochi::test::TestFolder scratch("bench-startup");
  const std::filesystem::path folder = scratch.path();
  AnswerStartUpQuestions(folder);
  double process = 0, loads = 0, bar = 0, transition = 0, longest = 0, frames = 0;
  double longestAt = 0, over16 = 0;  // the frame number of the longest; frames over 16 ms
  double firstFrame = 0, adFirstFrame = 0, ads = 0, adMs = 0;
  double firstFrameMain = 0;
  double longestMain = 0;                   // the most main-thread processor time a frame took
  double loadsSeconds = 0, barSeconds = 0;  // app time (60 frames a second)
  for (auto _ : state) {
    const auto t0 = Clock::now();
    platform::headless::HeadlessApp app(folder);
    app.platform.os.screen = {540, 960, 210.0f, 960};  // the desktop window's size
    RegisterAppScenes(app.engine.Scenes());
    LoadFirstScene(app.engine, "");
    const auto t1 = Clock::now();
    enum { Loads, Bar, Transition, Done } phase = Loads;
    Clock::time_point marks[3] = {t1, t1, t1};
    double appTime[2] = {0, 0};
    int n = 0;
    bool adSeen = false;
    Clock::duration adTime{};
    while (phase != Done && n < 2000) {
      const bool adShown = mochi::bench::InterstitialShown(app.engine);
      const auto before = Clock::now();
      const double cpu = mochi::bench::ThreadSeconds();
      app.Step();
      const auto after = Clock::now();
      const double mainMs = (mochi::bench::ThreadSeconds() - cpu) * 1e3;
      longestMain = std::max(longestMain, mainMs);
      if (std::getenv("MOCHI_START_TRACE") && Ms(after - before) > 8.0) {
        std::fprintf(stderr, "long frame %d: %.1f ms (main %.1f ms), scene %s\n", n + 1,
                     Ms(after - before), mainMs, app.engine.Scenes().ActiveSceneName().c_str());
      }
      ++n;
      if (n == 1) {
        firstFrame += Ms(after - before);
        firstFrameMain += mainMs;
      }
      if (Ms(after - before) > longest) longestAt = n;
      longest = std::max(longest, Ms(after - before));
      if (Ms(after - before) > 16.0) ++over16;
      if (mochi::bench::InterstitialShown(app.engine)) {
        // The frame that showed it draws its first picture: that frame and the ones while it
        // waits for its close button are the ad's.
        if (!adShown && !adSeen) {
          adSeen = true;
          ++ads;
          adFirstFrame += Ms(after - before);
        }
        adTime += after - before;
        if (mochi::bench::CloseButtonShown(app.engine)) {
          const auto closeStart = Clock::now();
          mochi::bench::CloseInterstitial(app, 1.0 / 60.0);
          adTime += Clock::now() - closeStart;
          ++n;
        }
      }
      auto* window = app.engine.FindComponent<mochi::LoadingWindow>();
      if (phase == Loads && window && window->AllControlPassed()) {
        phase = Bar;
        marks[0] = after;
        appTime[0] = app.engine.Clock().UnscaledTimeDouble();
      }
      if (phase == Bar && !mochi::DataManager::Manager().nextScene.empty()) {
        phase = Transition;
        marks[1] = after;
        appTime[1] = app.engine.Clock().UnscaledTimeDouble();
      }
      // The home scene is built at the end of a frame; its first frame is the next one.
      if (phase == Transition && app.engine.Scenes().ActiveSceneName() == "TalkingScene" &&
          after > marks[1]) {
        app.Step();
        phase = Done;
        marks[2] = Clock::now();
      }
    }
    if (phase != Done) throw std::runtime_error("the start never reached the home scene");
    process += Ms(t1 - t0);
    loads += Ms(marks[0] - t1);
    bar += Ms(marks[1] - marks[0]);
    transition += Ms(marks[2] - marks[1]) - Ms(adTime);
    adMs += Ms(adTime);
    frames += n;
    loadsSeconds += appTime[0];
    barSeconds += appTime[1] - appTime[0];
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["process_ms"] = process / runs;
  state.counters["loads_ms"] = loads / runs;
  state.counters["bar_ms"] = bar / runs;
  state.counters["transition_ms"] = transition / runs;
  state.counters["ad_ms"] = adMs / runs;
  state.counters["ads_shown"] = ads / runs;
  state.counters["first_frame_ms"] = firstFrame / runs;
  state.counters["first_frame_main_ms"] = firstFrameMain / runs;
  state.counters["first_frame_wait_ms"] = (firstFrame - firstFrameMain) / runs;
  state.counters["ad_first_frame_ms"] = ads > 0 ? adFirstFrame / ads : 0.0;
  state.counters["longest_frame_ms"] = longest;
  state.counters["longest_main_ms"] = longestMain;
  state.counters["frames"] = frames / runs;
  state.counters["longest_frame_number"] = longestAt;
  state.counters["frames_over_16ms"] = over16 / runs;
  state.counters["loads_app_s"] = loadsSeconds / runs;
  state.counters["bar_app_s"] = barSeconds / runs;
}
BENCHMARK(BM_ColdStartToHomeScene)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
