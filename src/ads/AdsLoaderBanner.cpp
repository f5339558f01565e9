#include "ads/AdsLoaderBanner.h"

#include "ads/AdsLoader.h"
#include "core/DataManager.h"
#include "core/geometry/AdsBanner.h"
#include "host/core/Engine.h"
#include "host/os/Log.h"

namespace mochi {

namespace {

/// The loader's banner as core sees it. The loader is created on first use, and it must not be
/// created before the advertising configuration it initialises from is held (the splash loads
/// it): until then there is no banner, and the banner's edge is kept here and handed over.
class LoaderBanner final : public AdsBanner {
 public:
  explicit LoaderBanner(host::Engine& engine) : engine_(engine) {}

  bool IsBannerTop() override {
    AdsLoader* loader = Loader();
    return loader ? loader->isBannerTop : top_;
  }
  void SetBannerTop(bool top) override {
    top_ = top;
    if (AdsLoader* loader = Loader()) loader->isBannerTop = top;
  }
  int GetBannerHeightInPixels() override {
    AdsLoader* loader = Loader();
    return loader ? loader->GetBannerHeightInPixels() : 0;
  }
  void ToggleBanner(bool show) override {
    if (AdsLoader* loader = Loader()) loader->ToggleBanner(show);
  }
  void LoadBanner() override {
    if (AdsLoader* loader = Loader()) {
      loader->LoadBanner();
    } else if (!toldNoConfiguration_) {
      toldNoConfiguration_ = true;
      host::Log("--->ADS no advertising configuration loaded yet: no banner");
    }
  }

 private:
  /// The loader when it exists or may be created now; null before the configuration is held.
  AdsLoader* Loader() {
    if (AdsLoader* existing = engine_.TryGlobal<AdsLoader>()) return existing;
    if (!DataManager::Manager().adsConfig) return nullptr;
    AdsLoader& loader = AdsLoader::Get();
    loader.isBannerTop = top_;
    return &loader;
  }

  host::Engine& engine_;
  bool top_ = false;
  bool toldNoConfiguration_ = false;
};

}  // namespace

void UseAdsLoaderBanner(host::Engine& engine) {
  auto banner = std::make_shared<LoaderBanner>(engine);
  AdsBanner::Use(engine, [banner]() -> AdsBanner& { return *banner; });
}

}  // namespace mochi
