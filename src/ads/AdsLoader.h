#pragma once
// The advertising loader: the one banner of the run and the paced interstitials, through the
// engine's advertising SDK (AdsSdk::Of). A process-wide object of the engine, reached through
// AdsLoader::Get(); main thread only.
//
// [SECTION] Threads — the SDK raises its events on a thread of its own; every handler attached
//           here (the loader's and the callers' extra ones) is posted to the main-thread queue
//           and runs there at the start of the next frame, in the order the SDK raised them.
//           The pacing timer runs on the timer thread and only sets `canShowInterstitial`.
// [SECTION] Placements — "Splash", "interstitial" and "banner" map to ad unit ids through the
//           data manager's `adsConfigParameters`. A placement without one makes no request: a
//           requester's failed handler runs at once, with one log line.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ads/AdsSdk.h"
#include "host/core/fwd.h"

namespace mochi {

class AdsLoader {
 private:
  std::shared_ptr<std::atomic<bool>> pacing_ = std::make_shared<std::atomic<bool>>(true);

 public:
  using Handler = std::function<void()>;
  using FailHandler = std::function<void(const std::string& message)>;

  /// The loader, created (and the SDK initialised) on the first call.
  static AdsLoader& Get();
  /// Tells both mediation adapters of the engine's SDK whether the user consents (before or
  /// after Get()).
  static void SetMediationConsent(host::Engine& engine, bool consent);

  /// Use Get().
  explicit AdsLoader(host::Engine& engine);
  AdsLoader(const AdsLoader&) = delete;
  AdsLoader& operator=(const AdsLoader&) = delete;

  void InitAds();
  /// Requests an interstitial for `adsTypekey` unless one is loaded and held; `loadAd` and
  /// `failAd` also hear this request's loaded and failed events.
  void CacheInterstitial(const std::string& adsTypekey, bool show, Handler loadAd = {},
                         FailHandler failAd = {});
  /// Shows the loaded interstitial when pacing allows; true when shown. `closeAd` and `failAd`
  /// also hear its closed and failed events.
  bool ShowInterstitial(Handler closeAd = {}, FailHandler failAd = {});
  /// A one-shot timer of `timeBetweenAds` seconds that sets `canShowInterstitial`.
  void StartInterstitialTimer();
  void LoadBanner();
  BannerView* GetBanner() const { return bannerView.get(); }
  void ToggleBanner(bool show);
  int GetBannerHeightInPixels();

  // [SECTION] SDK event handlers (main thread)
  void HandleOnAdLoaded();
  void HandleOnAdFailedToLoad(const std::string& message);
  void HandleOnAdOpened();
  void HandleOnAdClosed();
  void HandleOnAdLeavingApplication();
  void HandleOnAdLoadedBanner();
  void HandleOnAdFailedToLoadBanner(const std::string& message);
  void HandleOnAdOpenedBanner();
  void HandleOnAdClosedBanner();
  void HandleOnAdLeavingApplicationBanner();

  // [SECTION] State
  bool initialized = false;
  /// Placement of the interstitial requested last; cleared when one is shown.
  std::string placement;
  std::shared_ptr<InterstitialAd> interstitial;
  std::shared_ptr<BannerView> bannerView;
  /// Pixels, measured when the banner was requested.
  float bannerViewHeight = 0.0f;
  bool showInterstitial = false;
  /// Pacing: an interstitial may be shown now. Written by the pacing timer's thread.
  std::atomic<bool>& canShowInterstitial = *pacing_;
  bool isLoadedInterstitial = false;
  std::int32_t timesSceneChange = 0;
  bool isBannerTop = false;
  std::int32_t distanceFromTop = 0;

  host::Engine& GetEngine() const { return engine_; }

 private:
  /// The ad unit id of a placement, or empty (logged) when the configuration has none.
  std::string AdUnitId(const std::string& placementName) const;
  /// Runs `handler` on the main thread when the SDK's thread raises the event.
  Handler OnMain(Handler handler) const;
  std::function<void(const std::string&)> OnMain(FailHandler handler) const;

  host::Engine& engine_;
};

}  // namespace mochi
