/*
 * Requests ads from the engine's SDK, routes their events to the main thread and decides when an
 * interstitial may be shown. Get() creates the loader and initialises the SDK; CacheInterstitial
 * then makes and loads an ad, and ShowInterstitial shows the one held if it is loaded and the
 * pacing flag is set. Showing it clears that flag, and a timer sets it again. The banner is
 * created once by LoadBanner, appears when its loaded event arrives and is moved, shown or hidden
 * by ToggleBanner. Ad unit ids, the app id and the pacing interval come from the data manager, so
 * its configuration should be held before the first Get().
 */
#include "ads/AdsLoader.h"

#include <cmath>
#include <sstream>

#include "core/DataManager.h"
#include "host/core/Engine.h"
#include "host/os/Log.h"
#include "host/thread/MainThreadQueue.h"
#include "host/thread/TimerService.h"

namespace mochi {

namespace {
const char* TrueFalse(bool value) {
  return value ? "True" : "False";
}

/// A float as the log shows it: shortest form, no trailing zeros ("150.5", "150").
std::string Number(float value) {
  std::ostringstream out;
  out << value;
  return out.str();
}
}  // namespace

AdsLoader& AdsLoader::Get() {
  host::Engine& engine = host::Engine::Current();
  // Looked up before Global() creates it, so that InitAds runs only for the call that made the
  // loader.
  const bool existed = engine.TryGlobal<AdsLoader>() != nullptr;
  AdsLoader& loader = engine.Global<AdsLoader>();
  if (!existed) loader.InitAds();
  return loader;
}

// Goes straight to the SDK and does not create the loader, so consent can be given before the
// configuration the loader initialises from is held.
void AdsLoader::SetMediationConsent(host::Engine& engine, bool consent) {
  AdsSdk& sdk = AdsSdk::Of(engine);
  for (const std::string& adapter : sdk.MediationAdapters()) sdk.SetConsent(adapter, consent);
}

AdsLoader::AdsLoader(host::Engine& engine) : engine_(engine) {
  // The SDK is made first so that it outlives the loader at the engine's end.
  AdsSdk::Of(engine);
}

void AdsLoader::InitAds() {
  // Runs once. A call without a configuration counts too: the SDK then stays initialised with an
  // empty app id even if a configuration arrives later.
  if (initialized) return;
  initialized = true;
  const auto& ads = DataManager::Manager().adsConfig;
  if (!ads) host::LogError("--->ADS no advertising configuration: initialising without an app id");
  AdsSdk::Of(engine_).Initialize(ads ? ads->appId : std::string());
  canShowInterstitial = true;
  host::Log("--->ADS Initialized MobileAds");
}

std::string AdsLoader::AdUnitId(const std::string& placementName) const {
  const auto& map = DataManager::Manager().adsConfigParameters;
  if (map) {
    auto it = map->find(placementName);
    // An id present but empty is treated like a missing one, so callers need only test for an
    // empty result.
    if (it != map->end() && !it->second.empty()) return it->second;
  }
  host::LogError("--->ADS no ad unit id for placement '" + placementName + "': no request is made");
  return {};
}

AdsLoader::Handler AdsLoader::OnMain(Handler handler) const {
  host::MainThreadQueue* queue = &engine_.MainThread();
  // The returned callable runs on the SDK's thread and does nothing there but post. It holds the
  // queue rather than the loader, so the engine is not looked up off the main thread.
  return [queue, handler = std::move(handler)] { queue->Post(handler); };
}

std::function<void(const std::string&)> AdsLoader::OnMain(FailHandler handler) const {
  host::MainThreadQueue* queue = &engine_.MainThread();
  return [queue, handler = std::move(handler)](const std::string& message) {
    // The message is copied into the posted task, because the reference is only good while the SDK
    // is raising the event.
    queue->Post([handler, message] { handler(message); });
  };
}

// [SECTION] Interstitials

void AdsLoader::CacheInterstitial(const std::string& adsTypekey, bool show, Handler loadAd,
                                  FailHandler failAd) {
  // ShowInterstitial alone clears this flag, when it finds the held ad no longer loaded. After an
  // ad has been shown, that call has to come first before a new request gets through. A request
  // still loading does not block another one.
  if (isLoadedInterstitial) return;
  showInterstitial = show;
  placement = adsTypekey;
  const std::string unit = AdUnitId(adsTypekey);
  if (unit.empty()) {
    // Called directly, before this method returns, and not through the main-thread queue like the
    // SDK's own failures.
    if (failAd) failAd("No ad unit id for placement " + adsTypekey);
    return;
  }
  AdsSdk& sdk = AdsSdk::Of(engine_);
  std::shared_ptr<InterstitialAd> ad = sdk.CreateInterstitial(unit);
  interstitial = ad;
  // The ad owns its event lists and they own these handlers; a shared pointer captured here would
  // keep the ad alive for good.
  std::weak_ptr<InterstitialAd> weak = ad;
  AdEvents& events = ad->events;
  events.loaded.Add(OnMain(Handler([this] { HandleOnAdLoaded(); })));
  events.failedToLoad.Add(OnMain(FailHandler([this, weak](const std::string& message) {
    HandleOnAdFailedToLoad(message);
    // Destroys the ad that raised the event, which need not be the one in `interstitial` if
    // another request has replaced it.
    if (auto raised = weak.lock()) raised->Destroy();
  })));
  events.opening.Add(OnMain(Handler([this] { HandleOnAdOpened(); })));
  events.closed.Add(OnMain(Handler([this, weak] {
    HandleOnAdClosed();
    if (auto raised = weak.lock()) raised->Destroy();
  })));
  events.leavingApplication.Add(OnMain(Handler([this] { HandleOnAdLeavingApplication(); })));
  if (loadAd) events.loaded.Add(OnMain(std::move(loadAd)));
  if (failAd) events.failedToLoad.Add(OnMain(std::move(failAd)));
  // Last, so that every handler is attached before the SDK can raise an event for this load.
  ad->LoadAd(AdRequest{{{"npa", "1"}}});
}

void AdsLoader::HandleOnAdLoaded() {
  isLoadedInterstitial = true;
  host::Log("--->ADS HandleAdLoaded event received");
  // A request made with `show` set is shown as soon as it loads, without consulting the pacing
  // flag. The wish is cleared first, so it applies to one load only.
  if (showInterstitial) {
    showInterstitial = false;
    if (interstitial) interstitial->Show();
  }
}

void AdsLoader::HandleOnAdFailedToLoad(const std::string& message) {
  host::Log("--->ADS HandleFailedToReceiveAd event received with message: " + message);
}

void AdsLoader::HandleOnAdOpened() {
  host::Log("--->ADS HandleAdOpened event received");
}

void AdsLoader::HandleOnAdClosed() {
  host::Log("--->ADS HandleAdClosed event received");
}

void AdsLoader::HandleOnAdLeavingApplication() {
  host::Log("--->ADS HandleAdLeavingApplication event received");
}

// The callers' handlers are attached only once all three checks have passed. A false result
// therefore means neither will be called from here and the caller must carry on by itself, as
// AdsTransition::Start does.
bool AdsLoader::ShowInterstitial(Handler closeAd, FailHandler failAd) {
  if (!interstitial) {
    host::Log("--->ADS Interstitial is null");
    return false;
  }
  if (!interstitial->IsLoaded()) {
    // An ad already shown or destroyed also reports not loaded; clearing the flag lets
    // CacheInterstitial request the next one.
    isLoadedInterstitial = false;
    host::Log("--->ADS Interstitial is not loaded");
    return false;
  }
  if (!canShowInterstitial) {
    host::Log("--->ADS could not show Interstitial, wait a while");
    return false;
  }
  if (closeAd) interstitial->events.closed.Add(OnMain(std::move(closeAd)));
  if (failAd) interstitial->events.failedToLoad.Add(OnMain(std::move(failAd)));
  interstitial->Show();
  canShowInterstitial = false;
  // Only this placement starts the timer here. After another one, such as "Splash", the flag stays
  // false until StartInterstitialTimer is called elsewhere. The comparison must come before
  // `placement` is cleared.
  if (placement == "interstitial") StartInterstitialTimer();
  placement.clear();
  return true;
}

void AdsLoader::StartInterstitialTimer() {
  const auto& ads = DataManager::Manager().adsConfig;
  const int seconds = ads ? ads->timeBetweenAds : 0;
  // The timer captures the shared flag and not the loader, so firing after the loader is gone
  // still writes to live memory. With `timeBetweenAds` 90 the flag is set 90 s from now; without a
  // configuration the delay is 0.
  engine_.Timers().Start(static_cast<double>(seconds), [flag = pacing_] { flag->store(true); });
}

// [SECTION] Banner

void AdsLoader::LoadBanner() {
  if (bannerView) return;
  const std::string unit = AdUnitId("banner");
  if (unit.empty()) return;
  bannerView =
      AdsSdk::Of(engine_).CreateBanner(unit, isBannerTop ? AdPosition::Top : AdPosition::Bottom);
  AdEvents& events = bannerView->events;
  events.loaded.Add(OnMain(Handler([this] { HandleOnAdLoadedBanner(); })));
  events.failedToLoad.Add(OnMain(
      FailHandler([this](const std::string& message) { HandleOnAdFailedToLoadBanner(message); })));
  events.opening.Add(OnMain(Handler([this] { HandleOnAdOpenedBanner(); })));
  events.closed.Add(OnMain(Handler([this] { HandleOnAdClosedBanner(); })));
  events.leavingApplication.Add(OnMain(Handler([this] { HandleOnAdLeavingApplicationBanner(); })));
  bannerView->LoadAd(AdRequest{});
  // Taken at the request, so layout code has a height before the ad arrives; it stays 0 while no
  // banner has been created.
  bannerViewHeight = bannerView->GetHeightInPixels();
}

void AdsLoader::HandleOnAdLoadedBanner() {
  host::Log("--->ADS HandleAdLoadedBanner event received");
  if (bannerView) bannerView->Show();
}

void AdsLoader::HandleOnAdFailedToLoadBanner(const std::string& message) {
  host::Log("--->ADS HandleFailedToReceiveAdBanner event received with message: " + message);
}

void AdsLoader::HandleOnAdOpenedBanner() {
  host::Log("--->ADS HandleAdOpenedBanner event received");
}

void AdsLoader::HandleOnAdClosedBanner() {
  host::Log("--->ADS HandleAdClosedBanner event received");
}

void AdsLoader::HandleOnAdLeavingApplicationBanner() {
  host::Log("--->ADS HandleAdLeavingApplicationBanner event received");
}

void AdsLoader::ToggleBanner(bool show) {
  host::Log(std::string("--->ADS banner toggle, visible? ") + TrueFalse(show));
  if (!bannerView) return;
  if (show) {
    // `isBannerTop` can be changed without moving the view, so the edge is applied again before
    // each show.
    bannerView->SetPosition(isBannerTop ? AdPosition::Top : AdPosition::Bottom);
    bannerView->Show();
  } else {
    bannerView->Hide();
  }
}

int AdsLoader::GetBannerHeightInPixels() {
  host::Log("bannerView: " + Number(bannerViewHeight));
  // In the default rounding mode halves go to the even neighbour: 150.5 gives 150 and 151.5 gives
  // 152.
  return static_cast<int>(std::nearbyint(bannerViewHeight));
}

}  // namespace mochi
