#include "startup/StartupAds.h"

#include "core/DataManager.h"
#include "host/core/Engine.h"
#include "host/os/Log.h"

namespace mochi {

void TellAdNetworksOfConsent(bool) {
  // No advertising SDK in this build: there are no networks to tell.
}

void CacheSplashInterstitial(std::function<void()>, std::function<void()> onFailed) {
  host::Log("Splash interstitial not requested: no advertising loader in this build");
  if (onFailed) onFailed();
}

void LoadThroughAdsScene(host::Engine& engine, const std::string& nextScene) {
  DataManager::Manager().nextScene = nextScene;
  if (engine.Scenes().Has("AdsScene")) {
    engine.Scenes().LoadScene("AdsScene");
    return;
  }
  host::Log("No \"AdsScene\" registered: loading " + nextScene + " directly");
  engine.Scenes().LoadScene(nextScene);
}

}  // namespace mochi
