#pragma once
// Audio mixers: named groups that sum the channels routed to them, run their effects and go to
// the output, and exposed float parameters that set an effect's parameter by name.
// Mixers are assets: the audio system owns them for the life of the engine (AudioSystem::Mixer).

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/audio/AudioEffect.h"

namespace host {

class AudioMixer;
class AudioSystem;
struct AudioGroupCore;

class AudioMixerGroup {
 public:
  AudioMixerGroup(AudioMixer& mixer, std::string name, std::unique_ptr<AudioGroupCore> core);
  ~AudioMixerGroup();
  const std::string& Name() const { return name_; }
  AudioMixer& Mixer() const { return mixer_; }
  /// The group's effect at `index`, or null.
  AudioEffect* Effect(std::size_t index) const;
  /// Linear volume of the group's output.
  void SetVolume(float volume);
  AudioGroupCore* Core() const { return core_.get(); }

 private:
  AudioMixer& mixer_;
  std::string name_;
  std::unique_ptr<AudioGroupCore> core_;
};

class AudioMixer {
 public:
  AudioMixer(AudioSystem& system, std::string name);
  ~AudioMixer();
  const std::string& Name() const { return name_; }

  /// Adds a group running `effects` in order; the renderer takes it up with the next block.
  /// A second group of the same name replaces nothing: the existing group is answered.
  AudioMixerGroup& AddGroup(std::string name, std::vector<std::unique_ptr<AudioEffect>> effects);
  AudioMixerGroup* FindGroup(std::string_view name) const;

  /// Makes parameter `effectParameter` of the group's effect `effectIndex` settable as `name`.
  /// False (logged) when the group has no such effect or the effect no such parameter.
  bool ExposeParameter(std::string name, AudioMixerGroup& group, std::size_t effectIndex,
                       std::string effectParameter);
  /// Sets an exposed parameter; false (logged) for a name the mixer does not expose.
  bool SetFloat(std::string_view name, float value);
  bool GetFloat(std::string_view name, float& value) const;

 private:
  struct Exposed {
    std::string name;
    AudioEffect* effect;
    std::string parameter;
  };
  const Exposed* FindExposed(std::string_view name) const;

  AudioSystem& system_;
  std::string name_;
  std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
  std::vector<Exposed> exposed_;
};

}  // namespace host
