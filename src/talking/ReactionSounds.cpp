/*
 * Turns a short sound name into a clip from the engine's audio library: "pop" is loaded from
 * "Sounds/pop.wav".
 */
#include "talking/ReactionSounds.h"

#include "host/audio/AudioLibrary.h"
#include "host/core/Engine.h"

namespace mochi::ReactionSounds {

std::string Path(std::string_view name) {
  return "Sounds/" + std::string(name) + ".wav";
}

std::shared_ptr<host::AudioClip> Load(host::Engine& engine, std::string_view name) {
  return engine.Service<host::AudioLibrary>().Load(Path(name));
}

}  // namespace mochi::ReactionSounds
