#pragma once
// The drop game's scene "Game_Drop": the play field (camera, three parallax layers, the treat and
// decoration spawners, Mochi as the player), the game's audio, and its UI (DropSceneUi.cpp).
//
// Hierarchy order is part of the game: the falling objects' container comes before the player,
// so in a contact the falling object's side runs first (an enemy takes its life before the
// player tells the enemies it is recovering).

#include <cstdint>
#include <optional>

#include "host/core/fwd.h"

namespace mochi {

class Drop_Game;

/// What a builder of the scene may set; the defaults are the app's.
struct DropSceneOptions {
  /// The seed of the scene's random source; the clock's when empty.
  std::optional<std::uint64_t> seed;
};

/// The drop folder's entry: registers "Game_Drop".
void RegisterDropScene(host::SceneManager& scenes);
/// Builds the scene's objects into the engine.
void BuildDropScene(host::Engine& engine, const DropSceneOptions& options = {});

/// The scene's UI under `canvas`, wired to the controller (DropSceneUi.cpp).
void BuildDropUi(host::Engine& engine, host::GameObject& canvas, Drop_Game& game);

}  // namespace mochi
