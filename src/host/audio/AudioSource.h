#pragma once
// An audio channel on a scene object: plays one clip at a time, optionally looping, at a volume,
// into a mixer group (or straight to the output). Main thread only.
//
// Playing state follows the clock: a non-looping clip stops playing when its end has been
// rendered, which on the headless platform is the frame in which the clock passes it.

#include <memory>
#include <optional>

#include "host/core/Component.h"

namespace host {

class AudioClip;
class AudioMixerGroup;
class AudioSystem;

class AudioSource : public Component {
 public:
  /// Start playing when the component is first enabled.
  bool playOnAwake = false;

  void SetClip(std::shared_ptr<AudioClip> clip);
  const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
  void SetVolume(float volume);
  float Volume() const { return volume_; }
  void SetLoop(bool loop);
  bool Loop() const { return loop_; }
  /// Routes the channel into a mixer group; null sends it straight to the output.
  void SetOutput(AudioMixerGroup* group);
  AudioMixerGroup* Output() const { return group_; }

  /// Plays the clip from its start. Logged and ignored on a disabled channel or without a clip.
  void Play();
  /// Plays the clip from its start so that its first sample sounds at `unscaledSeconds` of the
  /// engine's clock (AudioSystem::OutputFrameAt), to the sample, when that time lies in the sound
  /// not yet rendered; a time already rendered starts it at once, as Play does. For sounds whose
  /// rhythm matters more than the frame that found them due (a song's notes).
  void PlayAt(double unscaledSeconds);
  void Pause();
  void UnPause();
  void Stop();
  /// True from Play until Stop or the end of a non-looping clip; false while paused.
  bool IsPlaying() const;
  /// Play position in seconds of the clip.
  float Time() const;
  /// How loud the channel plays right now: the root mean square of the clip's samples over the
  /// `windowSeconds` before the play position (all channels), times the channel's volume; 0..1,
  /// 0 while stopped or paused. Reads the clip on the main thread; the audio thread is only asked
  /// for its published play position (as Time() does).
  float OutputLevel(float windowSeconds = 0.05f) const;
  void SetTime(float seconds);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  AudioSystem* System() const;
  void StartAt(std::optional<double> at);
  void RefreshEnded() const;

  std::shared_ptr<AudioClip> clip_;
  AudioMixerGroup* group_ = nullptr;
  float volume_ = 1.0f;
  bool loop_ = false;
  int voice_ = -1;
  std::uint32_t generation_ = 0;
  mutable bool playing_ = false;
  bool paused_ = false;
  bool awokenOnce_ = false;
};

}  // namespace host
