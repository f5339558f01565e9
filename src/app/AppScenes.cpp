#include "app/AppScenes.h"

#include "host/Engine.h"

void RegisterAppScenes(host::Engine& /*engine*/) {
  // Each room registers its builder here as it is built.
}

const char* FirstAppScene(host::Engine& engine) {
  for (const char* name : {"Splash", "TalkingScene"}) {
    if (engine.Scenes().Has(name)) return name;
  }
  return "";
}
