#pragma once
// The music room "Mochi_Music": the room seen through the main camera, Mochi (BuildMochi) behind
// a toy piano of eight coloured keys with a note emitter per key (Activa_Notas), the canvas with
// the top block (back button, five song buttons; moved under the banner) and the bottom block
// (the piano), the four players (two for touched keys, two for song notes), the controller and
// the curtain over it all.

#include "host/core/fwd.h"

namespace mochi {

/// The music folder's entry: registers "Mochi_Music".
void RegisterMusicScene(host::SceneManager& scenes);
/// Builds the music room's objects into the engine (the registered builder).
void BuildMusicScene(host::Engine& engine);

}  // namespace mochi
