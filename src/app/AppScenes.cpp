#include "app/AppScenes.h"

#include "analytics/AnalyticsManager.h"
#include "host/core/Engine.h"
#include "host/os/Log.h"

const char* FirstAppScene(host::Engine& engine) {
  for (const char* name : {"Splash", "TalkingScene"}) {
    if (engine.Scenes().Has(name)) return name;
  }
  return "";
}

bool LoadFirstScene(host::Engine& engine, const std::string& scene) {
  const std::string first = scene.empty() ? std::string(FirstAppScene(engine)) : scene;
  if (first.empty()) {
    host::Log("No scene of the app is registered yet; running an empty frame loop");
    return false;
  }
  // The splash holds the analytics initialiser; a run that starts anywhere else (a test's
  // --scene) initialises the SDK here, before any scene can send an event.
  if (first != "Splash") mochi::AnalyticsManager::Manager().Initialize();
  return engine.Scenes().LoadScene(first);
}
