#include "ads/AdsLoaderBanner.h"

#include "ads/AdsLoader.h"
#include "core/geometry/AdsBanner.h"
#include "host/core/Engine.h"

namespace mochi {

namespace {

/// The loader's banner as core sees it; it asks AdsLoader::Get() at every call, as the loader
/// is created on first use.
class LoaderBanner final : public AdsBanner {
 public:
  bool IsBannerTop() override { return AdsLoader::Get().isBannerTop; }
  void SetBannerTop(bool top) override { AdsLoader::Get().isBannerTop = top; }
  int GetBannerHeightInPixels() override { return AdsLoader::Get().GetBannerHeightInPixels(); }
  void ToggleBanner(bool show) override { AdsLoader::Get().ToggleBanner(show); }
  void LoadBanner() override { AdsLoader::Get().LoadBanner(); }
};

}  // namespace

void UseAdsLoaderBanner(host::Engine& engine) {
  AdsBanner::Use(engine, [&engine]() -> AdsBanner& { return engine.Global<LoaderBanner>(); });
}

}  // namespace mochi
