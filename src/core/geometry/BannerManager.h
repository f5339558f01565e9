#pragma once
// The base of every scene controller: the screen resize at start, and the banner shown and
// hidden on the bus (SHOW_BANNER, HIDE_BANNER).

#include "core/geometry/UIScreenResizer.h"

namespace mochi {

class BannerManager : public UIScreenResizer {
 public:
  MOCHI_HANDLERS(host::On("ShowBanner", &BannerManager::ShowBanner),
                 host::On("HideBanner", &BannerManager::HideBanner))

  /// Resizes (the scene's own variant where it has one) and registers on the bus. Controllers
  /// call it at the beginning of their own Start.
  void Start() override;

  /// Logs ">ADS show banner" and shows the banner.
  void ShowBanner();
  /// Logs ">ADS hide banner" and hides the banner.
  void HideBanner();
};

}  // namespace mochi
