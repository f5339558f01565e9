/*
 * Passes the splash's consent answer and interstitial request to AdsLoader, dropping the failure
 * text and checking each callback so that an empty one is simply skipped.
 */
#include "startup/StartupAds.h"

#include "ads/AdsLoader.h"

namespace mochi {

void TellAdNetworksOfConsent(host::Engine& engine, bool consent) {
  AdsLoader::SetMediationConsent(engine, consent);
}

void CacheSplashInterstitial(std::function<void()> onLoaded, std::function<void()> onFailed) {
  AdsLoader::Get().CacheInterstitial(
      "Splash", false,
      [onLoaded = std::move(onLoaded)] {
        if (onLoaded) onLoaded();
      },
      [onFailed = std::move(onFailed)](const std::string&) {
        if (onFailed) onFailed();
      });
}

}  // namespace mochi
