#pragma once
// The hearts game's scene "Game_Hearts": a stage seen in perspective (the camera low at the
// front, looking down the three lanes toward Mochi dancing on a podium between two loudspeakers
// under flickering beams), the lanes' spawners, plates and cones, the game's audio, and its UI
// (HeartsSceneUi.cpp).
//
// World layout (units): the floor is y = 0; the lanes run along z at x = -0.95 (red), 0 (blue)
// and 0.95 (green), hearts appear at z = 15 and go at z = -2; the plates and the cones stand at
// z = 0; the camera is at (0, 2.4, -4.5) looking 2.8 degrees down.

#include <cstdint>
#include <optional>

#include "host/core/fwd.h"

namespace mochi {

class Hearts_Game;

/// What a builder of the scene may set; the defaults are the app's.
struct HeartsSceneOptions {
  /// The seed of the scene's random source; the clock's when empty.
  std::optional<std::uint64_t> seed;
};

/// Where the stage's pieces stand (world units).
namespace hearts_stage {
inline constexpr float kLaneX[3] = {-0.95f, 0.0f, 0.95f};  // red, blue, green
inline constexpr float kHeartY = 0.45f;
inline constexpr float kAppearZ = 15.0f;
inline constexpr float kDestroyZ = -2.0f;
inline constexpr float kPlateZ = 0.0f;
}  // namespace hearts_stage

/// The hearts folder's entry: registers "Game_Hearts".
void RegisterHeartsScene(host::SceneManager& scenes);
/// Builds the scene's objects into the engine.
void BuildHeartsScene(host::Engine& engine, const HeartsSceneOptions& options = {});

/// The scene's UI under `canvas`, wired to the controller (HeartsSceneUi.cpp).
void BuildHeartsUi(host::Engine& engine, host::GameObject& canvas, Hearts_Game& game);

}  // namespace mochi
