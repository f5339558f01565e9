#pragma once
// The voice loop of the home scene: listens to the microphone, records what the child says and
// plays it back in Mochi's voice through the talking mixer while the character talks.
//
// States (from isAudioListening, recording, playing): inert without permission; listening;
// recording; playing (capture ended, the clip plays, EndTrack comes after its length); paused
// while the effects channel plays and for delayAfterStopPlaying after it.
//
// Privacy: the child's voice exists only in memory (the capture clip, the copy buffer and the
// played clip). The copy buffer is wiped at once; both clips are wiped and freed when playback
// ends, when capture pauses and when the component goes. Nothing is written to disk.

#include <cstdint>
#include <memory>
#include <string>

#include "host/core/Component.h"
#include "host/core/Ref.h"
#include "host/core/fwd.h"

namespace mochi {

class Talking : public host::Component {
 public:
  MOCHI_HANDLERS(host::On("EndTrack", &Talking::EndTrack))

  // Scene data.
  std::int32_t minimumRecordTimeMs = 300;
  std::int32_t maximumRecordTimeMs = 10000;
  float volumeRetryTimeShortSecs = 0.4f;
  float volumeRetryTimeLongSecs = 0.8f;
  float minimumAudioLevel = 0.006f;
  float recordingAudioLevel = 0.002f;

  // Scene links. The mixer is an asset of the audio system and outlives the scene.
  host::Ref<host::AudioSource> talkingAudioSource;
  host::AudioMixer* talkingAudioMixer = nullptr;
  host::Ref<host::AudioSource> fxAudioSource;
  host::Ref<host::GameObject> character;

  // State.
  std::shared_ptr<host::AudioClip> volumeClip;
  std::shared_ptr<host::AudioClip> recordVoice;
  std::string recordDevice;
  float micVolume = 0.0f;
  bool recording = false;
  bool playing = false;
  float recordStartSecs = 0.0f;
  float retryTimeSecs = 0.0f;
  float micRestartTimeSecs = 0.0f;
  host::Ref<host::Animator> characterAnimator;
  std::int32_t SampleRate = 44100;
  std::int32_t SampleRateBase = 44100;
  bool isPlayingFx = false;
  float delayAfterStopPlaying = 0.5f;
  float stopPlayingFx = 0.0f;
  bool isAudioListening = false;
  bool hasMicPermission = true;
  /// Debug mute switch: while set the loop does not listen.
  bool _debugMuteListening = false;
  static constexpr int SampleWindow = 128;

  void HasMicPermission();
  void InitMic();
  bool IsPlayingFxAudioSource();
  float LevelMax(const std::shared_ptr<host::AudioClip>& clipRecord);
  void StartVolumeListening();
  void PauseRecording();
  void StartRecording();
  void StopRecording(bool play);
  void EndTrack();

  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  float Now() const;
  void DestroyClip(std::shared_ptr<host::AudioClip>& clip);
  bool micAvailable_ = true;  // permission granted but no capture device: inert as well
};

}  // namespace mochi
