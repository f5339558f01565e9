// The road of a room visit as a child makes it, on the real scenes at 540 x 960 (the hearts game
// at 1080 x 1920 too): from the home
// scene a room's button closes the curtain, "AdsScene" passes, the room builds and opens its
// curtain; the back key closes it, "AdsScene" passes again and the home scene builds and opens.
// Counted: the frames each way and the longest frame, as wall time and as the main thread's own
// processor time (the headless frame also waits for the SDK's event thread on simulated time).
// The sheets are read ahead first, as the app's start does. Two runs: without interstitials (the
// placement has no ad unit: nothing to wait for), and with one shown whenever pacing lets it (1 s
// between ads), closed as soon as its close button shows. MOCHI_ROAD_TRACE=1 lists every frame over
// 8 ms with the scene it was in and its start on the monotonic clock (`perf record -k
// CLOCK_MONOTONIC`, then `perf report --time` on that frame).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "BenchSupport.h"
#include "ads/HouseAdsView.h"
#include "app/AppScenes.h"
#include "core/DataManager.h"
#include "core/ui/MoveUIelement.h"
#include "core/ui/Transition.h"
#include "host/core/Engine.h"
#include "host/image/Sprite.h"
#include "host/thread/FileWorker.h"
#include "host/ui/Canvas.h"
#include "host/ui/RectTransform.h"
#include "platform/render/SdlRenderer.h"
#include "support/SceneFixture.h"
#include "talking/Talking.h"
#include "talking/TalkingUiController.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

using mochi::bench::ThreadSeconds;

/// The app's scenes with the shipped advertising configuration held (as after the splash), the
/// house-ads banner at the bottom; with `interstitials`, ads on every change pacing allows.
struct RoomRoad : mochi::test::SceneFixture {
  RoomRoad(bool interstitials, int width, int height) : SceneFixture(width, height) {
    app.platform.os.developmentBuild = false;  // a child's build: no debug aids
    mochi::DataManager& data = mochi::DataManager::Manager();
    mochi::ModelAdsConfig ads;
    ads.appId = "mochi-android-app";
    ads.timeBetweenAds = 1;
    ads.hasBanner = true;
    data.adsConfig = ads;
    data.adsConfigParameters = std::map<std::string, std::string>{
        {"Splash", "mochi-android-splash"}, {"banner", "mochi-android-banner"}};
    if (interstitials) (*data.adsConfigParameters)["interstitial"] = "mochi-android-interstitial";
    RegisterAppScenes(app.engine.Scenes());
    // Every sheet read ahead, as the app's start does while the splash shows.
    UseScreenDrawScales(app.engine);
    auto& sprites = app.engine.Service<host::SpriteLibrary>();
    sprites.Preload(sprites.SheetsIn("Sprite"));
    app.engine.FileWorker().WaitIdle();
    app.RunFrames(1);
    Load("TalkingScene", 3);
    Settle();
  }

  /// Runs frames until the active scene is `scene` and its curtain has opened; notes them.
  void TravelTo(const std::string& scene) {
    host::Ref<mochi::MoveUIelement> curtain;
    for (int frame = 0; frame < 600; ++frame) {
      const auto wall = std::chrono::steady_clock::now();
      const double cpu = ThreadSeconds();
      const bool adBefore = mochi::bench::InterstitialShown(app.engine);
      app.Step(kFrameSeconds);
      const double cpuMs = (ThreadSeconds() - cpu) * 1e3;
      const double wallMs =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall)
              .count();
      ++frames;
      if (std::getenv("MOCHI_ROAD_TRACE") && wallMs > 8.0) {
        std::fprintf(stderr, "long frame %d toward %s: %.1f ms, scene now %s (from %.6f s)\n",
                     frames, scene.c_str(), wallMs, app.engine.Scenes().ActiveSceneName().c_str(),
                     std::chrono::duration<double>(wall.time_since_epoch()).count());
      }
      if (wallMs > longestWallMs) {
        longestWallMs = wallMs;
        longestCpuMs = cpuMs;
      }
      longestCpuOnlyMs = std::max(longestCpuOnlyMs, cpuMs);
      if (auto* renderer = dynamic_cast<platform::render::SdlRenderer*>(app.platform.Renderer())) {
        uploadedBytes = std::max(uploadedBytes, renderer->UploadedBytes());
      }
      if (!adBefore && mochi::bench::InterstitialShown(app.engine)) {
        adFirstFrameMs = std::max(adFirstFrameMs, wallMs);
      }
      if (mochi::bench::CloseButtonShown(app.engine)) CloseInterstitial();
      if (app.engine.Scenes().ActiveSceneName() != scene) continue;
      if (!curtain) {
        auto* transition = app.engine.FindComponent<mochi::Transition>();
        if (transition && transition->move)
          curtain = transition->move->RefAs<mochi::MoveUIelement>();
        continue;
      }
      if (!curtain->isMoving && !curtain->IsStartPosition()) return;
    }
    std::string tail;
    const auto& lines = app.engine.Console().Lines();
    for (std::size_t i = lines.size() > 12 ? lines.size() - 12 : 0; i < lines.size(); ++i) {
      tail += "\n  " + lines[i].text;
    }
    throw std::runtime_error("the road never reached " + scene + "; the log ends:" + tail);
  }
  /// A finger on the interstitial's close button, lifted in the next frame (both counted).
  void CloseInterstitial() {
    ++ads;
    mochi::bench::CloseInterstitial(app, kFrameSeconds);
  }
  /// A second at home: the banner loaded and shown, Mochi idle.
  void Settle() {
    app.RunSeconds(1.5);
    if (auto* talking = app.engine.FindComponent<mochi::Talking>())
      talking->_debugMuteListening = true;
  }

  int frames = 0;
  int ads = 0;
  double longestWallMs = 0.0;
  double longestCpuMs = 0.0;      // the main thread's time in the longest wall-time frame
  double longestCpuOnlyMs = 0.0;  // the most main-thread time any frame took
  double adFirstFrameMs = 0.0;    // the longest frame that showed an interstitial
  std::size_t uploadedBytes = 0;  // the most the renderer's uploaded (pre-scaled) copies held
};

void BM_RoomVisitRoad(benchmark::State& state, const char* room, bool interstitials, int width,
                      int height) {
  RoomRoad road(interstitials, width, height);
  int there = 0;
  int back = 0;
  int visits = 0;
  double firstLongest = 0.0;
  for (auto _ : state) {
    auto* home = road.app.engine.FindComponent<mochi::TalkingUiController>();
    if (!home) throw std::runtime_error("no home scene");
    road.frames = 0;
    home->OpenScene(room);  // as the room's button does
    road.TravelTo(room);
    there += road.frames;
    road.frames = 0;
    road.app.platform.PressBack();
    road.TravelTo("TalkingScene");
    back += road.frames;
    ++visits;
    if (visits == 1) {
      // The first visit also uploads the room's pictures to the renderer: kept apart.
      firstLongest = road.longestWallMs;
      road.longestWallMs = road.longestCpuMs = road.longestCpuOnlyMs = 0.0;
    }
    state.PauseTiming();
    road.Settle();
    state.ResumeTiming();
  }
  state.counters["frames_there"] = static_cast<double>(there) / visits;
  state.counters["frames_back"] = static_cast<double>(back) / visits;
  state.counters["ads_shown"] = road.ads;
  state.counters["first_visit_longest_ms"] = firstLongest;
  state.counters["longest_ms"] = road.longestWallMs;  // over the later visits
  state.counters["longest_main_ms"] = road.longestCpuMs;
  state.counters["max_main_ms"] = road.longestCpuOnlyMs;
  state.counters["ad_first_frame_ms"] = road.adFirstFrameMs;
  state.counters["uploaded_MB"] = static_cast<double>(road.uploadedBytes) / 1e6;
}
// Every room the home scene opens, first and later visits, without and with interstitials.
struct Room {
  const char* name;
  const char* scene;
};
constexpr Room kRooms[] = {{"music", "Mochi_Music"},        {"dance", "Mochi_Dance"},
                           {"puzzle", "Game_Puzzle"},       {"drop", "Game_Drop"},
                           {"hearts", "Game_Hearts"},       {"photo", "Mochi_Photo"},
                           {"postcards", "Mochi_Postcards"}};

const bool kRegistered = [] {
  for (bool ads : {false, true}) {
    for (const Room& room : kRooms) {
      const std::string name =
          std::string("BM_RoomVisitRoad/") + room.name + (ads ? "_with_ads" : "");
      benchmark::RegisterBenchmark(name.c_str(), BM_RoomVisitRoad, room.scene, ads, 540, 960)
          ->Unit(benchmark::kMillisecond)
          ->Iterations(6);
    }
  }
  // The heaviest room's road at a phone's full size too.
  for (bool ads : {false, true}) {
    const std::string name = std::string("BM_RoomVisitRoad/hearts_1080") + (ads ? "_with_ads" : "");
    benchmark::RegisterBenchmark(name.c_str(), BM_RoomVisitRoad, "Game_Hearts", ads, 1080, 1920)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(6);
  }
  return true;
}();

}  // namespace
