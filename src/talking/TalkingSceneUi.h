#pragma once
// The home scene's UI under its canvas: the games and collection buttons, the dimmed background
// and the game selector with one button per room, the collection screen, and the curtain over
// everything; the home controller that links them.

#include "host/core/fwd.h"

namespace mochi {

class TalkingUiController;

/// A room of the game selector: its scene name and its button's picture in "Sprite/ui".
struct GameSelectorRoom {
  const char* scene;
  const char* sprite;
};

/// The rooms in the order the selector shows them, three to a row: the ROOMS of the scene
/// list's mochi_scene lines (src/app/CMakeLists.txt), in its order; the build writes the rows.
inline constexpr GameSelectorRoom kGameSelectorRooms[] = {
#include "talking/GameSelectorRooms.inc"
};

/// Builds the home UI under `canvas` (scene build time) and its controller on `controllerObject`.
TalkingUiController& BuildTalkingUi(host::Engine& engine, host::GameObject& canvas,
                                    host::GameObject& controllerObject, host::GameObject& mochi);

}  // namespace mochi
