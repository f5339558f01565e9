#include "ads/AdsTransition.h"

#include "ads/AdsLoader.h"
#include "ads/AdsLoaderBanner.h"
#include "core/DataManager.h"
#include "core/SceneNames.h"
#include "core/geometry/MainCamera.h"
#include "host/core/Engine.h"
#include "host/os/Log.h"
#include "host/world/Camera.h"

namespace mochi {

void AdsTransition::Start() {
  host::Ref<AdsTransition> self = RefAs<AdsTransition>();
  wasInterstitialLoaded = AdsLoader::Get().ShowInterstitial(
      [self] {
        if (self) self->HandleOnAdClosed();
      },
      [self](const std::string& message) {
        if (self) self->HandleOnAdFailedToLoad(message);
      });
  if (!wasInterstitialLoaded) GoToNextScene();
}

void AdsTransition::HandleOnAdClosed() {
  if (wasInterstitialLoaded) GoToNextScene();
}

void AdsTransition::HandleOnAdFailedToLoad(const std::string&) {
  if (wasInterstitialLoaded) GoToNextScene();
}

void AdsTransition::GoToNextScene() {
  // A closed and a failed event of one ad must not change the scene twice.
  if (leaving_) return;
  leaving_ = true;
  AdsLoader& loader = AdsLoader::Get();
  const std::int32_t n = loader.timesSceneChange;
  if (n == 1) loader.StartInterstitialTimer();
  if (n >= 2) loader.CacheInterstitial("interstitial", false);
  loader.timesSceneChange = n + 1;

  std::string next = DataManager::Manager().nextScene;
  host::Engine& engine = GetEngine();
  if (next.empty() || next == scenes::kAds || !engine.Scenes().Has(next)) {
    // Staying here would leave the child on an empty screen: go home instead.
    host::LogError("AdsScene: no scene '" + next + "' to go to; loading TalkingScene");
    next = scenes::kHome;
  }
  engine.Scenes().LoadScene(next);
}

void RegisterAdsScene(host::SceneManager& scenes) {
  UseAdsLoaderBanner(scenes.Owner());
  scenes.Register(scenes::kAds, [](host::Engine& e) {
    // Nothing of a world here: the screen is the curtain's colour while the ad or the load runs.
    BuildMainCamera(e, {0xD9 / 255.0f, 0x50 / 255.0f, 0x7A / 255.0f, 1.0f},
                    {.fitReferenceFrame = false});
    e.CreateObject("AdsTransition").AddComponent<AdsTransition>();
  });
}

}  // namespace mochi
