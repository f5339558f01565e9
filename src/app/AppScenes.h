#pragma once
// Every scene of the app, registered by name on an engine, and the start of a run.

#include <span>
#include <string>

#include "analytics/AnalyticsManager.h"
#include "host/core/fwd.h"

/// Registers the builders of all the app's scenes, in the order of the scene list
/// (src/app/CMakeLists.txt; the build makes this function from it).
void RegisterAppScenes(host::SceneManager& scenes);

/// A room of the game selector, as its folder's mochi_scene line declares it (ROOMS).
struct AppRoom {
  const char* scene;
  /// The selector button's picture in "Sprite/ui".
  const char* sprite;
};

/// The rooms of the scene list, in its order: the game selector's table (talking/) is made
/// from the same lines.
std::span<const AppRoom> AppRooms();

/// The analytics scenes the scene folders report under (their ANALYTICS), in list order.
std::span<const mochi::AnalyticsManager::Scene> AppAnalyticsScenes();

/// The scene the app opens with: the first of the start-up order that is registered, or empty.
const char* FirstAppScene(host::Engine& engine);

/// Tells the sprite library the draw scales of the current screen (the canvases' and the
/// fitted world camera's against the 1080 x 1920 reference), so sheets read ahead are resampled
/// for them on the worker. The app's start calls it; so do benchmarks that read sheets ahead.
void UseScreenDrawScales(host::Engine& engine);

/// Loads `scene` (empty: the first scene) as the run's first scene, with the analytics SDK
/// initialised once for the process whichever scene it is. False when there is no such scene.
bool LoadFirstScene(host::Engine& engine, const std::string& scene);
