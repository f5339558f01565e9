#pragma once
// What several benchmarks share: closing a house-ads interstitial the way a child does (a finger
// on its close button, lifted the next frame), the main thread's own processor time, and the
// median and longest of a run of frame times, and the rooms the room benchmarks visit.

#include <time.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "ads/HouseAdsView.h"
#include "app/AppScenes.h"
#include "core/DataManager.h"
#include "host/core/Engine.h"
#include "host/image/Sprite.h"
#include "host/thread/FileWorker.h"
#include "host/ui/Canvas.h"
#include "host/ui/RectTransform.h"
#include "platform/headless/HeadlessPlatform.h"

namespace mochi::bench {

inline double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

/// Whether house ads show an interstitial, and its close button (without making the ads' view).
inline bool InterstitialShown(host::Engine& engine) {
  auto* view = engine.FindComponent<HouseAdsView>();
  return view && view->InterstitialShown();
}
inline bool CloseButtonShown(host::Engine& engine) {
  auto* view = engine.FindComponent<HouseAdsView>();
  return view && view->CloseButtonShown();
}

/// Presses the shown interstitial's close button and steps one frame with the finger down; the
/// finger is lifted before the caller's next frame. Throws when there is no close button.
inline void CloseInterstitial(platform::headless::HeadlessApp& app, double frameSeconds) {
  host::GameObject* button = app.engine.Find("HouseAds/Interstitial/CloseButton");
  if (!button) throw std::runtime_error("no close button");
  auto* box = button->GetComponent<host::RectTransform>();
  glm::vec2 corners[4];
  box->CanvasCorners(corners);
  const glm::vec2 centre = (corners[0] + corners[2]) * 0.5f * box->GetCanvas()->ScaleFactor();
  app.platform.touches.Down(0, centre);
  app.Step(frameSeconds);
  app.platform.touches.Up(0, centre);
}

/// Median and longest of frame times (any unit); zeros for none.
struct FrameStats {
  double median = 0.0;
  double longest = 0.0;
};
inline FrameStats Stats(std::vector<double> times) {
  if (times.empty()) return {};
  std::sort(times.begin(), times.end());
  const std::size_t n = times.size();
  const double median = n % 2 ? times[n / 2] : 0.5 * (times[n / 2 - 1] + times[n / 2]);
  return {median, times.back()};
}

/// A room as the room benchmarks visit it: the name they report and the scene they load.
/// "collection" is the home scene with its collection screen open; "hearts_menu" and
/// "drop_menu" are the games as they open, on their menus.
struct RoomCase {
  const char* name;
  const char* scene;
  bool collection = false;
};
inline constexpr RoomCase kRooms[] = {{"splash", "Splash"},
                                      {"home", "TalkingScene"},
                                      {"collection", "TalkingScene", true},
                                      {"music", "Mochi_Music"},
                                      {"dance", "Mochi_Dance"},
                                      {"puzzle", "Game_Puzzle"},
                                      {"drop_menu", "Game_Drop"},
                                      {"hearts_menu", "Game_Hearts"},
                                      {"photo", "Mochi_Photo"},
                                      {"postcards", "Mochi_Postcards"}};

/// The app as the room benchmarks run it: the house-ads banner configured as the shipped app
/// gets it, every scene registered, every sprite sheet read ahead for the screen's draw scales.
inline void PrepareRooms(host::Engine& engine) {
  DataManager& data = DataManager::Manager();
  ModelAdsConfig ads;
  ads.appId = "mochi-android-app";
  ads.hasBanner = true;
  data.adsConfig = ads;
  data.adsConfigParameters = std::map<std::string, std::string>{{"banner", "mochi-android-banner"}};
  RegisterAppScenes(engine.Scenes());
  UseScreenDrawScales(engine);
  auto& sprites = engine.Service<host::SpriteLibrary>();
  sprites.Preload(sprites.SheetsIn("Sprite"));
  engine.FileWorker().WaitIdle();
}

}  // namespace mochi::bench
