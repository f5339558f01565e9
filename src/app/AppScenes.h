#pragma once
// Every scene of the app, registered by name on an engine.

namespace host {
class Engine;
}

/// Registers the builders of all the app's scenes.
void RegisterAppScenes(host::Engine& engine);

/// The scene the app opens with: the first of the start-up order that is registered, or empty.
const char* FirstAppScene(host::Engine& engine);
