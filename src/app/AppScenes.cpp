#include "app/AppScenes.h"

#include "ads/AdsTransition.h"
#include "host/core/Engine.h"
#include "talking/TalkingScene.h"

void RegisterAppScenes(host::Engine& engine) {
  // Each room registers its builder here as it is built.
  mochi::RegisterTalkingScene(engine);
  mochi::RegisterAdsScene(engine);
}

const char* FirstAppScene(host::Engine& engine) {
  for (const char* name : {"Splash", "TalkingScene"}) {
    if (engine.Scenes().Has(name)) return name;
  }
  return "";
}
