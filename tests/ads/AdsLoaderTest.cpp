// The advertising loader and the transition scene: pacing over a run of scene changes, a held
// interstitial, the hand-over of SDK events to the main thread, placements without an ad unit.

#include <thread>

#include "ads/AdsFixture.h"

namespace mochi::test {
namespace {

TEST_F(AdsTest, InterstitialsArePacedOverARunOfSceneChanges) {
  AdsLoader& loader = Loader();
  EXPECT_TRUE(Console().Contains("--->ADS Initialized MobileAds"));
  loader.CacheInterstitial("Splash", false);
  ASSERT_TRUE(Until([&] { return loader.isLoadedInterstitial; }));

  // Change 0: the splash's ad shows on the way home; the "Splash" placement starts no timer.
  Change("Home");
  EXPECT_TRUE(HouseAdsView::InScene(app.engine).InterstitialShown());
  EXPECT_EQ(Scene(), "AdsScene");
  EXPECT_EQ(app.engine.Timers().Pending(), 0u);
  EXPECT_FALSE(loader.canShowInterstitial);
  CloseInterstitial();
  EXPECT_EQ(Scene(), "Home");
  EXPECT_EQ(loader.timesSceneChange, 1);

  // Change 1: nothing to show; the pacing timer starts; no request.
  Change("Room");
  EXPECT_EQ(Scene(), "Room");
  EXPECT_EQ(app.engine.Timers().Pending(), 1u);
  EXPECT_EQ(server.Requests("/files/ads/unit-inter.json"), 0);

  // Change 2, ten seconds later: nothing loaded, so it asks for an "interstitial".
  Wait(10);
  Change("Home");
  EXPECT_EQ(Scene(), "Home");
  ASSERT_TRUE(Until([&] { return loader.isLoadedInterstitial; }));
  EXPECT_EQ(server.Requests("/files/ads/unit-inter.json"), 1);

  // Change 3, before the timer: held, not shown, not asked for again; the scene changes at once.
  Console().Clear();
  Change("Room");
  EXPECT_TRUE(Console().Contains("--->ADS could not show Interstitial, wait a while"));
  EXPECT_EQ(Scene(), "Room");
  EXPECT_EQ(server.Requests("/files/ads/unit-inter.json"), 1);

  // Change 4, once the timer has run out: shown, and a shown "interstitial" restarts the timer.
  Wait(55);
  ASSERT_TRUE(loader.canShowInterstitial);
  Change("Home");
  const double shownAt = app.engine.Clock().UnscaledTimeDouble();
  EXPECT_TRUE(HouseAdsView::InScene(app.engine).InterstitialShown());
  EXPECT_EQ(app.engine.Timers().Pending(), 1u);
  CloseInterstitial();
  EXPECT_EQ(Scene(), "Home");

  // Change 5 finds the shown ad gone and asks for another.
  Change("Room");
  EXPECT_EQ(Scene(), "Room");
  ASSERT_TRUE(Until([&] { return loader.isLoadedInterstitial; }));

  // Thirty seconds after the show: too early, and the scene changes at once.
  Wait(shownAt + 30.0 - app.engine.Clock().UnscaledTimeDouble());
  Console().Clear();
  Change("Home");
  EXPECT_TRUE(Console().Contains("--->ADS could not show Interstitial, wait a while"));
  EXPECT_EQ(Scene(), "Home");

  // Sixty seconds after it: shown.
  Wait(31);
  Change("Room");
  EXPECT_TRUE(HouseAdsView::InScene(app.engine).InterstitialShown());
  CloseInterstitial();
  EXPECT_EQ(Scene(), "Room");
  EXPECT_EQ(loader.timesSceneChange, 8);
}

TEST_F(AdsTest, ClosingTheShownAdLoadsTheNextSceneExactlyOnce) {
  int homeBuilds = 0;
  app.engine.Scenes().Register("Home", [&](host::Engine& e) {
    ++homeBuilds;
    e.CreateObject("Home");
  });
  AdsLoader& loader = Loader();
  loader.CacheInterstitial("Splash", false);
  ASSERT_TRUE(Until([&] { return loader.isLoadedInterstitial; }));
  Change("Home");
  EXPECT_EQ(homeBuilds, 0);
  CloseInterstitial();
  app.RunFrames(10);
  EXPECT_EQ(homeBuilds, 1);
  EXPECT_EQ(Console().Count("--->ADS HandleAdClosed event received"), 1);
}

TEST_F(AdsTest, ALoadedInterstitialIsHeldUntilAShowFindsItUnloaded) {
  AdsLoader& loader = Loader();
  loader.CacheInterstitial("interstitial", false);
  ASSERT_TRUE(Until([&] { return loader.isLoadedInterstitial; }));
  auto held = loader.interstitial;
  loader.CacheInterstitial("interstitial", false);
  loader.CacheInterstitial("Splash", false);
  app.RunFrames(5);
  EXPECT_EQ(loader.interstitial, held);
  EXPECT_EQ(server.Requests("/files/ads/unit-inter.json"), 1);
  EXPECT_EQ(server.Requests("/files/ads/unit-splash.json"), 0);

  // Shown and closed: the next show attempt finds it unloaded, and a request goes out again.
  ASSERT_TRUE(loader.ShowInterstitial());
  CloseInterstitial();
  EXPECT_TRUE(loader.isLoadedInterstitial);
  EXPECT_FALSE(loader.ShowInterstitial());
  EXPECT_TRUE(Console().Contains("--->ADS Interstitial is not loaded"));
  EXPECT_FALSE(loader.isLoadedInterstitial);
  loader.CacheInterstitial("interstitial", false);
  EXPECT_NE(loader.interstitial, held);
  ASSERT_TRUE(Until([&] { return loader.isLoadedInterstitial; }));
  EXPECT_EQ(server.Requests("/files/ads/unit-inter.json"), 2);
}

TEST_F(AdsTest, SdkEventsRaisedOnTheSdkThreadRunOnTheMainThreadInOrder) {
  const std::thread::id main = std::this_thread::get_id();
  AdsLoader& loader = Loader();
  Sdk().eventDelaySeconds = 0.5;
  std::vector<std::string> seen;
  std::vector<std::thread::id> raisedOn;
  bool allOnMain = true;
  auto note = [&](const char* what) {
    return [&, what] {
      seen.push_back(what);
      allOnMain = allOnMain && std::this_thread::get_id() == main;
    };
  };
  loader.CacheInterstitial("interstitial", false, note("loaded"));
  loader.interstitial->events.loaded.Add([&] { raisedOn.push_back(std::this_thread::get_id()); });
  ASSERT_TRUE(Until([&] { return loader.interstitial->IsLoaded(); }));
  const float loadedAt = app.engine.Clock().UnscaledTime();
  ASSERT_TRUE(Until([&] { return loader.isLoadedInterstitial; }));
  // The event waited half a second of engine time before the SDK raised it.
  EXPECT_GE(app.engine.Clock().UnscaledTime() - loadedAt, 0.5f - 1e-3f);
  ASSERT_EQ(raisedOn.size(), 1u);
  EXPECT_EQ(raisedOn[0], Sdk().EventThreadId());
  EXPECT_NE(raisedOn[0], main);

  ASSERT_TRUE(loader.ShowInterstitial(note("closed")));
  loader.interstitial->events.opening.Add(note("opening"));
  app.RunSeconds(2.0);
  TapUi("Interstitial/CloseButton");
  app.RunSeconds(1.0);
  EXPECT_EQ(seen, (std::vector<std::string>{"loaded", "opening", "closed"}));
  EXPECT_FALSE(allOnMain) << "the raw listener ran on the SDK thread";
  // The loader's own lines in the order the SDK raised the events.
  const auto& lines = Console().Lines();
  std::vector<std::string> ads;
  for (const auto& line : lines) {
    if (line.text.rfind("--->ADS Handle", 0) == 0) ads.push_back(line.text);
  }
  EXPECT_EQ(ads, (std::vector<std::string>{"--->ADS HandleAdLoaded event received",
                                           "--->ADS HandleAdOpened event received",
                                           "--->ADS HandleAdClosed event received"}));
}

TEST_F(AdsTest, TheLoadersHandlersAndTheCallersRunOnTheMainThread) {
  const std::thread::id main = std::this_thread::get_id();
  std::vector<std::thread::id> threads;
  AdsLoader& loader = Loader();
  loader.CacheInterstitial(
      "interstitial", false, [&] { threads.push_back(std::this_thread::get_id()); },
      [&](const std::string&) { threads.push_back(std::this_thread::get_id()); });
  ASSERT_TRUE(Until([&] { return !threads.empty(); }));
  EXPECT_EQ(threads, std::vector<std::thread::id>{main});
}

TEST_F(AdsTest, APlacementWithoutAnAdUnitFailsAtOnceWithoutARequest) {
  DataManager::Manager().adsConfigParameters->erase("Splash");
  AdsLoader& loader = Loader();
  Console().Clear();
  std::string failure;
  bool loaded = false;
  loader.CacheInterstitial(
      "Splash", false, [&] { loaded = true; }, [&](const std::string& m) { failure = m; });
  EXPECT_EQ(failure, "No ad unit id for placement Splash");
  EXPECT_EQ(Console().Lines().size(), 1u);
  EXPECT_TRUE(Console().ContainsError("no ad unit id for placement 'Splash'"));
  app.RunFrames(10);
  EXPECT_FALSE(loaded);
  EXPECT_EQ(server.Requests("/files/ads/unit-splash.json"), 0);

  // The transition scene still goes on.
  Change("Room");
  EXPECT_EQ(Scene(), "Room");
}

TEST_F(AdsTest, TheTransitionGoesHomeWhenNoNextSceneIsRecorded) {
  app.engine.Scenes().Register("TalkingScene", [](host::Engine& e) { e.CreateObject("Mochi"); });
  Loader();
  Change("");
  EXPECT_EQ(Scene(), "TalkingScene");
  EXPECT_TRUE(Console().ContainsError("AdsScene: no scene '' to go to"));
}

}  // namespace
}  // namespace mochi::test
