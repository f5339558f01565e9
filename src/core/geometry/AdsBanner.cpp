#include "core/geometry/AdsBanner.h"

#include "host/core/Engine.h"

namespace mochi {

namespace {

/// A run without an advertising loader: no banner anywhere.
class NoBanner final : public AdsBanner {
 public:
  bool IsBannerTop() override { return top_; }
  void SetBannerTop(bool top) override { top_ = top; }
  int GetBannerHeightInPixels() override { return 0; }
  void ToggleBanner(bool) override {}
  void LoadBanner() override {}

 private:
  bool top_ = false;
};

/// The engine's slot: what was plugged in, and the stand-in.
struct AdsBannerSlot {
  std::function<AdsBanner&()> provider;
  NoBanner none;
};

}  // namespace

AdsBanner& AdsBanner::Of(host::Engine& engine) {
  AdsBannerSlot& slot = engine.Global<AdsBannerSlot>();
  return slot.provider ? slot.provider() : slot.none;
}

void AdsBanner::Use(host::Engine& engine, std::function<AdsBanner&()> provider) {
  engine.Global<AdsBannerSlot>().provider = std::move(provider);
}

}  // namespace mochi
