#pragma once
// The splash scene "Splash", the app's first scene: Mochi on the splash background, the title,
// the loading bar with its label and the legal notice, and over them the dimming background, the
// full-screen background button and the three pop-up panels (age gate, analytics consent, the
// shared version / no-connection message), each resting below the screen until it slides in.

#include <string>
#include <vector>

#include "host/core/fwd.h"

namespace mochi {

/// Registers the start-up's scene, "Splash".
void RegisterStartupScene(host::SceneManager& scenes);
/// Builds the splash scene's objects into the engine (the registered builder).
void BuildSplashScene(host::Engine& engine);
/// The sprite sheets the splash draws from, to be read ahead before it is built.
std::vector<std::string> SplashSheets();

}  // namespace mochi
