#pragma once
// The transition scene "AdsScene", through which every scene change passes: it shows an
// interstitial when one is loaded and pacing allows, and then (or at once) loads the data
// manager's `nextScene`.

#include <string>

#include "host/core/Component.h"
#include "host/core/fwd.h"

namespace mochi {

class AdsTransition : public host::Component {
 public:
  /// An interstitial was shown on entering the scene.
  bool wasInterstitialLoaded = false;

  void Start() override;
  void GoToNextScene();
  void HandleOnAdClosed();
  void HandleOnAdFailedToLoad(const std::string& message);

 private:
  bool leaving_ = false;
};

/// Registers "AdsScene": a screen in the curtain's colour under the ads, with its AdsTransition;
/// also plugs the advertising loader's banner into core's banner seam (UseAdsLoaderBanner).
void RegisterAdsScene(host::SceneManager& scenes);

}  // namespace mochi
