#pragma once
// The home scene's reaction and sleep sounds: short chirps, boings, munches and a snore that the
// asset generator synthesises at build time (tools/assetgen) into the resources, loaded as
// clips shared by every load of the scene.

#include <memory>
#include <string>
#include <string_view>

#include "host/core/fwd.h"

namespace mochi::ReactionSounds {

/// The resource path of a sound: "Sounds/<name>.wav".
std::string Path(std::string_view name);

/// The clip of the named sound; null (logged) when the build's resources lack it. Names:
/// "boing", "boing_high", "giggle", "giggle_low", "wobble", "munch", "whee", "ouch", "pop",
/// "thump", "sleeping".
std::shared_ptr<host::AudioClip> Load(host::Engine& engine, std::string_view name);

}  // namespace mochi::ReactionSounds
