#pragma once
// The home scene's reaction and sleep sounds, synthesised by the asset generator at build time
// (the app ships no recorded sound of its own for them): short chirps, boings, munches and a
// snore. The app loads them as clips from its resources ("Sounds/<name>.wav").

#include <string_view>
#include <vector>

namespace assetgen {

/// Every sound's name: "boing", "boing_high", "giggle", "giggle_low", "wobble", "munch", "whee",
/// "ouch", "pop", "thump", "sleeping".
extern const std::vector<std::string_view> kReactionSounds;

/// The mono samples of the named sound at `rate` Hz, within ±1; empty for an unknown name.
std::vector<float> ReactionSound(std::string_view name, int rate);

}  // namespace assetgen
