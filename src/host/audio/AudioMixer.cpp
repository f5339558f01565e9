/*
 * Keeps a mixer's groups on the main side and links them to the renderer. Each group wraps a core
 * that the renderer learns of through an AddGroup command; after that, volume changes go straight
 * into an atomic of the core. Exposed parameters map a name to an effect and one of its own
 * parameters, so SetFloat and GetFloat reach the effect without knowing its group.
 */
#include "host/audio/AudioMixer.h"

#include "host/audio/AudioSystem.h"
#include "host/audio/internal/AudioRenderer.h"
#include "host/os/Log.h"

namespace host {

AudioMixerGroup::AudioMixerGroup(AudioMixer& mixer, std::string name,
                                 std::unique_ptr<AudioGroupCore> core)
    : mixer_(mixer), name_(std::move(name)), core_(std::move(core)) {}

// Defined here because the header only declares AudioGroupCore, and unique_ptr needs the full type
// to delete it.
AudioMixerGroup::~AudioMixerGroup() = default;

AudioEffect* AudioMixerGroup::Effect(std::size_t index) const {
  return index < core_->effects.size() ? core_->effects[index].get() : nullptr;
}

// Negative volumes become 0; there is no upper bound, so 2 doubles the output.
void AudioMixerGroup::SetVolume(float volume) {
  core_->volume.store(volume < 0.0f ? 0.0f : volume, std::memory_order_relaxed);
}

AudioMixer::AudioMixer(AudioSystem& system, std::string name)
    : system_(system), name_(std::move(name)) {}

AudioMixer::~AudioMixer() = default;

AudioMixerGroup& AudioMixer::AddGroup(std::string name,
                                      std::vector<std::unique_ptr<AudioEffect>> effects) {
  // The `effects` passed in are destroyed with the call in this case.
  if (AudioMixerGroup* existing = FindGroup(name)) return *existing;
  auto core = std::make_unique<AudioGroupCore>(system_.Channels(), AudioRenderer::kBlockFrames,
                                               std::move(effects));
  // Taken before the core moves into the group; the move changes the owner, not the address.
  AudioGroupCore* raw = core.get();
  // Groups are held by pointer, so references returned earlier stay valid when the vector grows.
  groups_.push_back(std::make_unique<AudioMixerGroup>(*this, std::move(name), std::move(core)));
  AudioCommand add;
  add.type = AudioCommand::Type::AddGroup;
  add.group = raw;
  system_.Send(add);
  return *groups_.back();
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) const {
  for (const auto& g : groups_) {
    if (g->Name() == name) return g.get();
  }
  return nullptr;
}

bool AudioMixer::ExposeParameter(std::string name, AudioMixerGroup& group, std::size_t effectIndex,
                                 std::string effectParameter) {
  AudioEffect* effect = group.Effect(effectIndex);
  // The value read is not used; the call only tells whether the effect knows the parameter.
  float probe = 0.0f;
  if (!effect || !effect->GetParameter(effectParameter, probe)) {
    LogError("Mixer '" + name_ + "': group '" + group.Name() + "' has no effect " +
             std::to_string(effectIndex) + " with parameter '" + effectParameter + "'");
    return false;
  }
  // Exposing a name again redirects it to the new target, which keeps names unique.
  for (Exposed& e : exposed_) {
    if (e.name == name) {
      e = {std::move(name), effect, std::move(effectParameter)};
      return true;
    }
  }
  exposed_.push_back({std::move(name), effect, std::move(effectParameter)});
  return true;
}

// The pointer leads into `exposed_` and is good only until the next ExposeParameter, which may
// move the entries.
const AudioMixer::Exposed* AudioMixer::FindExposed(std::string_view name) const {
  for (const Exposed& e : exposed_) {
    if (e.name == name) return &e;
  }
  return nullptr;
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
  const Exposed* e = FindExposed(name);
  if (!e) {
    LogError("Mixer '" + name_ + "' exposes no parameter '" + std::string(name) + "'");
    return false;
  }
  return e->effect->SetParameter(e->parameter, value);
}

// Unlike SetFloat, an unknown name is not logged, and `value` then stays as it was.
bool AudioMixer::GetFloat(std::string_view name, float& value) const {
  const Exposed* e = FindExposed(name);
  return e && e->effect->GetParameter(e->parameter, value);
}

}  // namespace host
