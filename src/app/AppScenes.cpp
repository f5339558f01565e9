#include "app/AppScenes.h"

#include <algorithm>
#include <cmath>

#include "analytics/AnalyticsManager.h"
#include "core/SceneNames.h"
#include "host/core/Engine.h"
#include "host/image/Sprite.h"
#include "host/os/Log.h"
#include "host/os/Platform.h"
#include "host/thread/FileWorker.h"
#include "startup/SplashScene.h"

const char* FirstAppScene(host::Engine& engine) {
  for (const char* name : {mochi::scenes::kSplash, mochi::scenes::kHome}) {
    if (engine.Scenes().Has(name)) return name;
  }
  return "";
}

void UseScreenDrawScales(host::Engine& engine) {
  const host::ScreenInfo screen = engine.Os().Screen();
  if (screen.width <= 0 || screen.height <= 0) return;
  const float w = static_cast<float>(screen.width) / 1080.0f;
  const float h = static_cast<float>(screen.height) / 1920.0f;
  // Canvases match the width and height halfway (a few the height); the world camera keeps
  // the reference frame covering the screen.
  engine.Service<host::SpriteLibrary>().SetDrawScales({std::sqrt(w * h), h, std::max(w, h)});
}

bool LoadFirstScene(host::Engine& engine, const std::string& scene) {
  const std::string first = scene.empty() ? std::string(FirstAppScene(engine)) : scene;
  if (first.empty()) {
    host::Log("No scene of the app is registered yet; running an empty frame loop");
    return false;
  }
  // The splash holds the analytics initialiser; a run that starts anywhere else (a test's
  // --scene) initialises the SDK here, before any scene can send an event.
  if (first != mochi::scenes::kSplash) mochi::AnalyticsManager::Manager().Initialize();
  if (first != mochi::scenes::kSplash) return engine.Scenes().LoadScene(first);
  // The app's own start: the splash's pictures are decoded on the file worker while the first
  // frames show the clear colour, so no start-up frame decodes a sheet on the main thread; then
  // every other sheet follows in the background while the splash's bar fills.
  UseScreenDrawScales(engine);
  auto& sprites = engine.Service<host::SpriteLibrary>();
  sprites.Preload(mochi::SplashSheets(), [&engine, &sprites] {
    engine.Scenes().LoadScene(mochi::scenes::kSplash);
    // The home scene opens next: its room first (the rest of what it draws is the splash's
    // too), then every other sheet.
    sprites.Preload({"Sprite/room"});
    sprites.Preload(sprites.SheetsIn("Sprite"));
    // On a simulated clock the read-ahead is waited for too: a sheet being read must never
    // hold back, for simulated seconds, a picture the app asks for (a banner, an icon).
    if (engine.Platform().SimulatedTime()) engine.FileWorker().WaitIdle();
  });
  // A simulated clock must not see the worker's wall-clock time: there the splash opens in the
  // first frame on every machine, and the decode is waited for before it.
  if (engine.Platform().SimulatedTime()) engine.FileWorker().WaitIdle();
  return true;
}
