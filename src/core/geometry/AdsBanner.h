#pragma once
// The advertising banner as the screen layout, the scene curtain and the scene controllers reach
// it. The advertising loader is built on core, so core cannot name it; it plugs itself in here
// (Use) and core code asks AdsBanner::Of(engine). Until something is plugged in there is no
// banner: bottom edge, height 0, toggles and loads do nothing.
//
// Main thread only.

#include <functional>

#include "host/core/fwd.h"

namespace mochi {

class AdsBanner {
 public:
  virtual ~AdsBanner() = default;

  /// The banner's edge: true for the top, false for the bottom.
  virtual bool IsBannerTop() = 0;
  virtual void SetBannerTop(bool top) = 0;
  /// The banner's height in screen pixels as measured when it was requested.
  virtual int GetBannerHeightInPixels() = 0;
  /// Positions and shows, or hides, the banner.
  virtual void ToggleBanner(bool show) = 0;
  /// Creates and requests the banner, once per process.
  virtual void LoadBanner() = 0;

  /// The engine's banner: the one `Use` plugged in (asked for at every call, so a provider may
  /// create its loader on first use), else the no-banner stand-in.
  static AdsBanner& Of(host::Engine& engine);
  /// Plugs the banner in for `engine`; an empty provider unplugs it.
  static void Use(host::Engine& engine, std::function<AdsBanner&()> provider);
};

}  // namespace mochi
