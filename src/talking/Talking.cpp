/*
 * Runs a voice loop that listens to the microphone, records from the first loud frame until
 * silence, plays the voice back and listens again. Update drives it by comparing the input level
 * with a threshold, then calling StartRecording or StopRecording; EndTrack, scheduled for the
 * clip's length, leads back to StartVolumeListening. The flags isAudioListening, recording and
 * playing hold the phase. Voice is located inside the capture by time, so micRestartTimeSecs must
 * be stamped whenever a capture starts.
 */
#include "talking/Talking.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/DataManager.h"
#include "host/animation/Animator.h"
#include "host/audio/AudioClip.h"
#include "host/audio/AudioMixer.h"
#include "host/audio/AudioSource.h"
#include "host/audio/AudioSystem.h"
#include "host/core/Engine.h"
#include "host/core/NumberText.h"
#include "host/os/Log.h"

namespace mochi {

namespace {

const char* const kListeningStates[] = {"Sweet Dancing 0", "Listen_B", "Listen_Stay"};

/// The shortest text that reads back as the same float ("12.5", "3.0166667").
std::string FloatText(float v) {
  return host::ShortestText(v);
}

/// Overwrites the samples before the memory goes back to the allocator.
void WipeBuffer(std::vector<float>& buffer) {
  // Writes through a volatile pointer must be carried out; plain stores to memory about to be
  // released could be optimised away.
  volatile float* p = buffer.data();
  for (std::size_t i = 0; i < buffer.size(); ++i) p[i] = 0.0f;
  buffer.clear();
  buffer.shrink_to_fit();
}

}  // namespace

float Talking::Now() const {
  return GetEngine().Clock().Time();
}

void Talking::DestroyClip(std::shared_ptr<host::AudioClip>& clip) {
  GetEngine().Service<host::AudioSystem>().DestroyClip(clip);
}

// [SECTION] Start

void Talking::HasMicPermission() {
  hasMicPermission = GetEngine().Service<host::AudioSystem>().Mic().HasUserAuthorization(
      "android.permission.RECORD_AUDIO");
}

void Talking::Start() {
  HasMicPermission();
  if (DataManager::Manager().getSDKInt() > 23) {
    // LevelMax yields squared samples, so halving a threshold lowers the amplitude needed to about
    // 0.71 of what it was.
    minimumAudioLevel /= 2.0f;
    recordingAudioLevel /= 2.0f;
    if (talkingAudioMixer) {
      talkingAudioMixer->SetFloat("TalkVolume", 10.0f);
    } else {
      host::LogError("--->TALKING no talking mixer: \"TalkVolume\" not set");
    }
  }
  if (host::GameObject* c = character.Get()) {
    if (host::Animator* a = c->GetComponent<host::Animator>())
      characterAnimator = a->RefAs<host::Animator>();
  }
  if (!characterAnimator)
    host::LogError("--->TALKING the character has no animation state machine");
  if (!talkingAudioSource)
    host::LogError("--->TALKING no talking audio channel: nothing is played back");
  micRestartTimeSecs = Now();
  recording = false;
  playing = false;
  if (!hasMicPermission) return;

  host::Microphone& mic = GetEngine().Service<host::AudioSystem>().Mic();
  const std::vector<std::string> devices = mic.Devices();
  if (devices.empty()) {
    host::LogError("--->TALKING no capture device: the voice loop stays off");
    micAvailable_ = false;
    return;
  }
  int minFrequency = 0;
  int maxFrequency = 0;
  mic.GetDeviceCaps(devices.front(), minFrequency, maxFrequency);
  SampleRate = maxFrequency;
  // A reported maximum of 0 cannot size the playback clip in StopRecording, so the base rate
  // stands in.
  if (SampleRate == 0) SampleRate = SampleRateBase;
  InitMic();
}

void Talking::InitMic() {
  isAudioListening = true;
  host::Microphone& mic = GetEngine().Service<host::AudioSystem>().Mic();
  const std::vector<std::string> devices = mic.Devices();
  recordDevice = devices.empty() ? std::string() : devices.front();
  volumeClip = mic.Start(recordDevice, false, 999, SampleRate);
}

// [SECTION] Frame

void Talking::Update() {
  if (!hasMicPermission || !micAvailable_) return;
  // An effects sound ends the capture once; PauseRecording clears isAudioListening, so the
  // following frames stop at the next check instead.
  if (IsPlayingFxAudioSource() && isAudioListening) {
    PauseRecording();
    return;
  }
  if (IsPlayingFxAudioSource() || _debugMuteListening || playing) return;
  host::Animator* animator = characterAnimator.Get();
  // Without an animator the name is empty and matches no listening state, so nothing is recorded.
  const std::string& state = animator ? animator->CurrentStateName(0) : std::string();
  if (std::none_of(std::begin(kListeningStates), std::end(kListeningStates),
                   [&](const char* s) { return state == s; })) {
    return;
  }
  if (!isAudioListening) StartVolumeListening();

  // Starting and continuing a recording have separate thresholds.
  const float threshold = recording ? recordingAudioLevel : minimumAudioLevel;
  const float level = LevelMax(volumeClip);
  micVolume = level;
  const float now = Now();
  const float elapsedMs = now * 1000.0f - recordStartSecs * 1000.0f;
  const float minimumMs = static_cast<float>(minimumRecordTimeMs);

  if (level >= threshold) {
    if (!recording) {
      StartRecording();
    } else {
      // Every voiced frame refills the silence allowance.
      retryTimeSecs = elapsedMs > minimumMs ? volumeRetryTimeLongSecs : volumeRetryTimeShortSecs;
    }
    return;
  }
  if (!recording) return;

  const float window = elapsedMs > minimumMs ? volumeRetryTimeLongSecs : volumeRetryTimeShortSecs;
  // The silence allowance is taken off the elapsed time: 2500 ms elapsed with a 1 s window counts
  // as 1500 ms of voice.
  const float voicedMs = elapsedMs - window * 1000.0f;
  retryTimeSecs -= GetEngine().Clock().DeltaTime();
  // Loud frames have returned above, so the maximum length is tested on quiet frames only.
  if (voicedMs >= static_cast<float>(maximumRecordTimeMs)) {
    host::Log("--->TALKING success recording long track" + FloatText(now));
    StopRecording(true);
  } else if (retryTimeSecs > 0.0f) {
    // still inside the silence allowance
  } else if (voicedMs < minimumMs) {
    host::Log("--->TALKING failed recording " + FloatText(now));
    // Too short to count as speech: the capture is dropped and listening restarts without
    // playback.
    StopRecording(false);
  } else {
    host::Log("--->TALKING success recording " + FloatText(now));
    StopRecording(true);
  }
}

bool Talking::IsPlayingFxAudioSource() {
  host::AudioSource* fx = fxAudioSource.Get();
  if (fx && fx->IsPlaying()) {
    isPlayingFx = true;
    return true;
  }
  if (isPlayingFx) {
    isPlayingFx = false;
    // The first call after the sound ends sets a deadline, and the method keeps returning true
    // until then. A stop noticed at 20 s with a delay of 0.5 s holds until 20.5 s.
    stopPlayingFx = Now() + delayAfterStopPlaying;
  }
  return stopPlayingFx > Now();
}

float Talking::LevelMax(const std::shared_ptr<host::AudioClip>& clipRecord) {
  // Reads a window just behind the capture position: at position 1000 with a window of 128 it
  // starts at 871 and ends at 998. Early in a capture the start is negative and the level is 0.
  const int position =
      GetEngine().Service<host::AudioSystem>().Mic().GetPosition("") - (SampleWindow + 1);
  if (position < 0 || !clipRecord) return 0.0f;
  float window[SampleWindow];
  clipRecord->GetData(window, position);
  float levelMax = 0.0f;
  // Squaring makes the sign irrelevant: a sample of -0.1 counts as 0.01.
  for (float s : window) levelMax = std::max(levelMax, s * s);
  return levelMax;
}

// [SECTION] Recording and playback

void Talking::StartRecording() {
  host::Log("--->TALKING start recording " + FloatText(Now()));
  recording = true;
  recordStartSecs = Now();
  retryTimeSecs = volumeRetryTimeShortSecs;
  if (host::Animator* a = characterAnimator.Get()) {
    a->SetBool("IsTalking", true);
    a->SetTrigger("Listen");
  }
}

void Talking::StopRecording(bool play) {
  host::Animator* animator = characterAnimator.Get();
  if (!play) {
    if (animator) animator->SetTrigger("Listen_Stop");
    StartVolumeListening();
    return;
  }
  if (animator) {
    animator->SetTrigger("Talking");
    animator->SetBool("IsTalking", true);
  }
  // Keeps Update out of the loop until StartVolumeListening clears it after playback.
  playing = true;

  const float now = Now();
  const float dt = GetEngine().Clock().DeltaTime();
  // Below 35 frames per second the recording gets a tail of the single-precision 0.3 s.
  const double tail = (dt > 0.0f && 1.0f / dt < 35.0f) ? static_cast<double>(0.3f) : 0.0;
  // Length rounds up and offset rounds down to whole seconds. With the capture started at 10.0,
  // voice at 12.6 and now 15.0, no tail and 44100 Hz, it copies 3 s (132300 samples) from offset
  // 88200, which is clock time 12.0 to 15.0.
  const double wholeSeconds = std::ceil(now - recordStartSecs);
  const auto lengthSamples =
      static_cast<int>(std::ceil((wholeSeconds + tail) * static_cast<double>(SampleRate)));
  recordVoice = host::AudioClip::Create("mochivoice", lengthSamples, 1, SampleRate);
  const int offset = static_cast<int>(static_cast<float>(SampleRate) *
                                      std::floor(recordStartSecs - micRestartTimeSecs));

  if (recordVoice) {
    std::vector<float> samples(static_cast<std::size_t>(lengthSamples), 0.0f);
    if (volumeClip) volumeClip->GetData(samples, offset);
    recordVoice->SetData(samples, 0);
    WipeBuffer(samples);
  }
  // The capture ends only after its samples have been copied out; its clip is destroyed further
  // down.
  GetEngine().Service<host::AudioSystem>().Mic().End(recordDevice);

  if (host::AudioSource* source = talkingAudioSource.Get(); source && recordVoice) {
    source->SetClip(recordVoice);
    source->SetEnabled(true);
    source->Play();
  }
  DestroyClip(volumeClip);
  // With no clip the delay is 0, so EndTrack still runs and the loop returns to listening instead
  // of staying in playback.
  Invoke("EndTrack", recordVoice ? recordVoice->Length() : 0.0f);
}

void Talking::EndTrack() {
  if (host::AudioSource* source = talkingAudioSource.Get()) {
    source->Stop();
    // The source lets go of the clip before it is destroyed.
    source->SetClip(nullptr);
  }
  DestroyClip(recordVoice);
  if (host::Animator* a = characterAnimator.Get()) a->SetTrigger("StopTalking");
  StartVolumeListening();
}

void Talking::StartVolumeListening() {
  if (host::Animator* a = characterAnimator.Get()) a->SetBool("IsTalking", false);
  host::Log("--->TALKING start volume listening " + FloatText(Now()));
  // Stamped together with the new capture, because StopRecording measures its sample offset from
  // this time.
  micRestartTimeSecs = Now();
  // The clip of the capture that ends here is replaced; its samples are wiped, not kept.
  DestroyClip(volumeClip);
  InitMic();
  recording = false;
  playing = false;
}

void Talking::PauseRecording() {
  // A recording under way is abandoned with its flag still set; StartVolumeListening clears it
  // when Update resumes listening.
  isAudioListening = false;
  GetEngine().Service<host::AudioSystem>().Mic().End(recordDevice);
  DestroyClip(volumeClip);
  if (host::Animator* a = characterAnimator.Get()) a->SetBool("IsTalking", false);
}

// [SECTION] Pause and end

void Talking::OnApplicationPause(bool paused) {
  // Only entering the pause is handled. After the return, Update finds isAudioListening false and
  // starts a new capture once its other conditions allow.
  if (!paused || !hasMicPermission) return;
  isAudioListening = false;
  GetEngine().Service<host::AudioSystem>().Mic().End(recordDevice);
  DestroyClip(volumeClip);
  DataManager::Manager().fromPause = true;
}

void Talking::OnDestroy() {
  // The audio system may be absent at this point, so it is asked for with TryService and a null
  // ends the cleanup.
  host::AudioSystem* audio = GetEngine().TryService<host::AudioSystem>();
  if (!audio) return;
  if (isAudioListening) audio->Mic().End(recordDevice);
  if (host::AudioSource* source = talkingAudioSource.Get()) source->SetClip(nullptr);
  audio->DestroyClip(volumeClip);
  audio->DestroyClip(recordVoice);
}

}  // namespace mochi
