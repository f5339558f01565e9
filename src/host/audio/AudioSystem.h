#pragma once
// The audio engine's main side: mixers, the voices of audio channels, the microphone, and the
// frame hooks that feed the output. One per engine, created on first use:
//   host::AudioSystem& audio = engine.Service<host::AudioSystem>();
//
// Every frame, in the engine's Submit phase, the sound of the time the clock has advanced is
// rendered and handed to the output device (for devices that do not pull on their own thread).
// The microphone's captured samples are written into its capture clip in the Input phase.
// Threads and the command hand-over to the renderer: see AudioRenderer.h.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/audio/AudioMixer.h"
#include "host/audio/Microphone.h"
#include "host/audio/internal/AudioRenderer.h"
#include "host/core/Engine.h"

namespace host {

class AudioClip;
class AudioOutputDevice;

class AudioSystem {
 public:
  /// Made on first use by Engine::Service<AudioSystem>().
  explicit AudioSystem(Engine& engine);
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  int SampleRate() const { return renderer_->SampleRate(); }
  int Channels() const { return renderer_->Channels(); }

  /// The mixer of that name, made empty on first use; it lives as long as the engine.
  AudioMixer& Mixer(const std::string& name);
  AudioMixer* FindMixer(const std::string& name) const;
  Microphone& Mic() { return *mic_; }

  /// Wipes and frees the clip's samples as soon as no channel can be reading them: channels
  /// still playing it are stopped, and the wipe waits for the renderer to have let go (on the
  /// headless platform: by the end of this frame). The caller's pointer is reset.
  void DestroyClip(std::shared_ptr<AudioClip>& clip);
  /// Keeps `keep` alive until the renderer has applied every command sent so far.
  void Retire(std::shared_ptr<const void> keep);

  // Used by AudioSource and AudioMixer.
  int AcquireVoice();
  void ReleaseVoice(int voice);
  /// Stamps the command with the next sequence number and queues it for the renderer.
  void Send(AudioCommand command);
  std::uint32_t NextGeneration(int voice) { return ++generations_[voice]; }
  /// Which clip a voice was last told to play (main side's view).
  void NoteVoiceClip(int voice, const std::shared_ptr<AudioClip>& clip);
  const AudioRenderer& Renderer() const { return *renderer_; }
  /// Frames rendered for the output since the engine started.
  std::uint64_t RenderedFrames() const { return renderer_->RenderedFrames(); }
  /// The output frame (of the renderer's count) that sounds at `unscaledSeconds` of the engine's
  /// clock, for sounds started at a time of their own (AudioSource::PlayAt). Rendering in step
  /// with the clock (headless) the match is exact. A device that pulls on its own thread renders
  /// ahead of the clock by its buffer: the clock is tied to the device's frames with a lead of one
  /// render block, and tied again when the device runs ahead of it or falls back (drift, a stall),
  /// so that sounds keep their spacing and none is scheduled in what is already rendered.
  std::uint64_t OutputFrameAt(double unscaledSeconds) const;

 private:
  struct Retired {
    std::shared_ptr<const void> keep;
    AudioClip* wipe;  // non-null: wipe this clip before letting go
    std::uint64_t sequence;
  };
  void Submit();
  void Collect();
  void TieClockToDevice();

  Engine& engine_;
  AudioOutputDevice* output_;
  std::unique_ptr<AudioRenderer> renderer_;
  std::unique_ptr<Microphone> mic_;
  std::map<std::string, std::unique_ptr<AudioMixer>, std::less<>> mixers_;
  std::vector<bool> voiceUsed_;
  std::vector<std::uint32_t> generations_;
  std::vector<std::shared_ptr<AudioClip>> voiceClips_;
  std::vector<Retired> retired_;
  std::vector<float> scratch_;
  std::uint64_t sequence_ = 0;
  std::uint64_t renderedMain_ = 0;
  /// The clock's frame (seconds × rate) at which the renderer's frame 0 sounded (headless).
  std::uint64_t firstClockFrame_ = 0;
  /// Pulling devices: renderer frame `tiedFrame_` sounds at clock time `tiedSeconds_`.
  bool tied_ = false;
  double tiedSeconds_ = 0.0;
  double tiedFrame_ = 0.0;
  HookId submitHook_ = 0;
  HookId inputHook_ = 0;
  bool warnedFull_ = false;
};

}  // namespace host
