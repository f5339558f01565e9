#pragma once
// The home scene's reaction and sleep sounds, synthesised when the scene is built (the app ships
// no recorded sound of its own for them): short chirps, boings, munches and a snore.

#include <memory>
#include <string_view>

namespace host {
class AudioClip;
}

namespace mochi::ReactionSounds {

/// A mono clip of the named sound at `rate` Hz; null (logged) for an unknown name. Names:
/// "boing", "boing_high", "giggle", "giggle_low", "wobble", "munch", "whee", "ouch", "pop",
/// "thump", "sleeping".
std::shared_ptr<host::AudioClip> Make(std::string_view name, int rate);

}  // namespace mochi::ReactionSounds
