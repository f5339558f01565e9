#include "app/AppScenes.h"

#include "host/core/Engine.h"

const char* FirstAppScene(host::Engine& engine) {
  for (const char* name : {"Splash", "TalkingScene"}) {
    if (engine.Scenes().Has(name)) return name;
  }
  return "";
}
