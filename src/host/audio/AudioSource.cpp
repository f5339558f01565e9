/*
 * Main-thread side of a sound channel: it keeps the wanted clip, volume, loop and group, and turns
 * changes into commands for one voice of the audio system. Awake acquires the voice and OnDestroy
 * gives it back; with voice_ at -1 the setters only store their values, which the next Play
 * command carries in full. Playing and paused flags are kept here, while the end of a clip is
 * found by polling the renderer's ended generation whenever the state is asked for.
 */
#include "host/audio/AudioSource.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>

#include "host/audio/AudioClip.h"
#include "host/audio/AudioMixer.h"
#include "host/audio/AudioSystem.h"
#include "host/core/GameObject.h"
#include "host/os/Log.h"

namespace host {

AudioSystem* AudioSource::System() const {
  return GetEngine().TryService<AudioSystem>();
}

void AudioSource::Awake() {
  AudioSystem& audio = GetEngine().Service<AudioSystem>();
  voice_ = audio.AcquireVoice();
}

void AudioSource::OnEnable() {
  // The flag is set even when no clip was there, so a clip assigned after the first enable does
  // not start by itself.
  if (playOnAwake && !awokenOnce_ && clip_) Play();
  awokenOnce_ = true;
}

void AudioSource::OnDisable() {
  Stop();
}

void AudioSource::OnDestroy() {
  if (AudioSystem* audio = System()) {
    audio->ReleaseVoice(voice_);
    // The Play command carried a bare pointer to the clip, so ownership goes to the audio system
    // before this reference is dropped.
    if (clip_) audio->Retire(clip_);
  }
  voice_ = -1;
  clip_.reset();
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  if (clip == clip_) return;
  // Stopped before the swap, because Play sent the old clip's pointer. The new clip stays silent
  // until the next Play.
  if (playing_ || paused_) Stop();
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  volume_ = volume < 0.0f ? 0.0f : (volume > 1.0f ? 1.0f : volume);
  if (AudioSystem* audio = System(); audio && voice_ >= 0) {
    AudioCommand c;
    c.type = AudioCommand::Type::SetVolume;
    c.voice = voice_;
    c.value = volume_;
    audio->Send(c);
  }
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  if (AudioSystem* audio = System(); audio && voice_ >= 0) {
    AudioCommand c;
    c.type = AudioCommand::Type::SetLoop;
    c.voice = voice_;
    c.flag = loop;
    audio->Send(c);
  }
}

void AudioSource::SetOutput(AudioMixerGroup* group) {
  group_ = group;
  if (AudioSystem* audio = System(); audio && voice_ >= 0) {
    AudioCommand c;
    c.type = AudioCommand::Type::SetGroup;
    c.voice = voice_;
    c.group = group ? group->Core() : nullptr;
    audio->Send(c);
  }
}

void AudioSource::Play() {
  StartAt(std::nullopt);
}

void AudioSource::PlayAt(double unscaledSeconds) {
  StartAt(unscaledSeconds);
}

void AudioSource::StartAt(std::optional<double> at) {
  if (!IsActiveAndEnabled()) {
    Log("Audio channel on '" + Object().Name() + "' is disabled: Play ignored");
    return;
  }
  if (!clip_) {
    Log("Audio channel on '" + Object().Name() + "' has no clip: Play ignored");
    return;
  }
  AudioSystem* audio = System();
  if (!audio || voice_ < 0) return;
  // Noted before the command is sent, since the command holds only a raw pointer; Stop goes the
  // other way round, command first.
  audio->NoteVoiceClip(voice_, clip_);
  AudioCommand c;
  c.type = AudioCommand::Type::Play;
  c.voice = voice_;
  c.clip = clip_.get();
  c.group = group_ ? group_->Core() : nullptr;
  c.value = volume_;
  c.flag = loop_;
  // A fresh number for each start lets RefreshEnded tell this play's end from that of an earlier
  // one on the same voice.
  c.generation = generation_ = audio->NextGeneration(voice_);
  c.frame = at ? audio->OutputFrameAt(*at) : 0;
  audio->Send(c);
  playing_ = true;
  paused_ = false;
}

void AudioSource::Pause() {
  // Without this, a clip that has already ended would become paused, and UnPause would then report
  // it as playing.
  RefreshEnded();
  if (!playing_) return;
  playing_ = false;
  paused_ = true;
  if (AudioSystem* audio = System()) {
    AudioCommand c;
    c.type = AudioCommand::Type::Pause;
    c.voice = voice_;
    audio->Send(c);
  }
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  playing_ = true;
  if (AudioSystem* audio = System()) {
    AudioCommand c;
    c.type = AudioCommand::Type::Resume;
    c.voice = voice_;
    audio->Send(c);
  }
}

void AudioSource::Stop() {
  const bool was = playing_ || paused_;
  playing_ = false;
  paused_ = false;
  AudioSystem* audio = System();
  if (!audio || voice_ < 0 || !was) return;
  AudioCommand c;
  c.type = AudioCommand::Type::Stop;
  c.voice = voice_;
  audio->Send(c);
  audio->NoteVoiceClip(voice_, nullptr);
}

void AudioSource::RefreshEnded() const {
  if (!playing_) return;
  AudioSystem* audio = System();
  if (audio && voice_ >= 0 && audio->Renderer().EndedGeneration(voice_) == generation_) {
    playing_ = false;
  }
}

bool AudioSource::IsPlaying() const {
  RefreshEnded();
  return playing_;
}

float AudioSource::Time() const {
  AudioSystem* audio = System();
  // A paused channel still reports its position; a stopped or ended one gives 0.
  if (!audio || voice_ < 0 || !clip_ || !(IsPlaying() || paused_)) return 0.0f;
  return static_cast<float>(audio->Renderer().Position(voice_)) /
         static_cast<float>(clip_->Frequency());
}

float AudioSource::OutputLevel(float windowSeconds) const {
  AudioSystem* audio = System();
  if (!audio || voice_ < 0 || !clip_ || !IsPlaying() || clip_->Samples() <= 0) return 0.0f;
  const std::int64_t length = clip_->Samples();
  const std::int64_t end = std::min<std::int64_t>(audio->Renderer().Position(voice_), length);
  // At least one frame and at most the whole clip: 0.05 s at 44100 Hz is 2205 frames.
  const std::int64_t window = std::clamp<std::int64_t>(
      static_cast<std::int64_t>(windowSeconds * static_cast<float>(clip_->Frequency())), 1, length);
  // Before a whole window has played, a looping clip's window reaches back into its end.
  const std::int64_t start = loop_ ? end - window : std::max<std::int64_t>(0, end - window);
  // Nothing rendered yet on a non-looping clip; this also keeps the division below from being by
  // zero.
  if (end <= start) return 0.0f;
  const int channels = clip_->Channels();
  double sum = 0.0;
  std::array<float, 1024> chunk;
  auto add = [&](std::int64_t from, std::int64_t to) {  // frames of the clip
    // The fixed buffer avoids allocating: 512 stereo frames a pass, so 2205 frames take five.
    const std::int64_t perChunk = static_cast<std::int64_t>(chunk.size()) / channels;
    for (std::int64_t f = from; f < to; f += perChunk) {
      const std::int64_t frames = std::min(perChunk, to - f);
      std::span<float> values(chunk.data(), static_cast<std::size_t>(frames * channels));
      clip_->GetData(values, static_cast<int>(f));
      for (float v : values) sum += static_cast<double>(v) * v;
    }
  };
  // With end 1000 and window 2205, start is -1205: the clip's last 1205 frames are summed here,
  // then frames 0 to 1000 below.
  if (start < 0) add(length + start, length);
  add(std::max<std::int64_t>(start, 0), end);
  const double meanSquare = sum / static_cast<double>((end - start) * channels);
  return static_cast<float>(std::sqrt(meanSquare)) * volume_;
}

// Stores nothing and does not clamp to the clip's length; Time() keeps reading the renderer's
// position.
void AudioSource::SetTime(float seconds) {
  AudioSystem* audio = System();
  if (!audio || voice_ < 0) return;
  AudioCommand c;
  c.type = AudioCommand::Type::SetTime;
  c.voice = voice_;
  c.time = seconds;
  audio->Send(c);
}

}  // namespace host
