/*
 * Passes consent and the interstitial request on to AdsLoader, and routes the scene change through
 * the data manager's nextScene.
 */
#include "startup/StartupAds.h"

#include "ads/AdsLoader.h"
#include "core/DataManager.h"
#include "host/core/Engine.h"
#include "host/os/Log.h"

namespace mochi {

void TellAdNetworksOfConsent(bool consent) {
  AdsLoader::SetMediationConsent(host::Engine::Current(), consent);
}

void CacheSplashInterstitial(std::function<void()> onLoaded, std::function<void()> onFailed) {
  // Either callback may be empty, so each is tested before the call; the failure string is
  // dropped.
  AdsLoader::Get().CacheInterstitial(
      "Splash", false, [onLoaded = std::move(onLoaded)] { if (onLoaded) onLoaded(); },
      [onFailed = std::move(onFailed)](const std::string&) { if (onFailed) onFailed(); });
}

void LoadThroughAdsScene(host::Engine& engine, const std::string& nextScene) {
  // Stored before loading, so that AdsScene can find where to go next.
  DataManager::Manager().nextScene = nextScene;
  if (engine.Scenes().Has("AdsScene")) {
    engine.Scenes().LoadScene("AdsScene");
    return;
  }
  host::Log("No \"AdsScene\" registered: loading " + nextScene + " directly");
  engine.Scenes().LoadScene(nextScene);
}

}  // namespace mochi
