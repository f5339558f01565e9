/*
 * Keeps sound rendering in step with the engine's clock and keeps clips alive while the renderer
 * may still read them. Commands go out through Send, which numbers them; the renderer reports the
 * last number it applied, and Collect frees retired clips on that basis. Submit runs once a frame,
 * renders the elapsed time itself unless the device pulls on its own thread, then collects. Code
 * that takes a clip from a voice must send the command first and retire the clip after it, since
 * retiring stamps the latest number.
 */
#include "host/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "host/audio/AudioClip.h"
#include "host/os/AudioDevice.h"
#include "host/os/Log.h"

namespace host {

namespace {
constexpr int kDefaultRate = 44100;
constexpr int kDefaultChannels = 2;
}  // namespace

AudioSystem::AudioSystem(Engine& engine)
    : engine_(engine),
      output_(engine_.Platform().AudioOutput()),
      renderer_(std::make_unique<AudioRenderer>(output_ ? output_->SampleRate() : kDefaultRate,
                                                output_ ? output_->Channels() : kDefaultChannels)),
      mic_(std::make_unique<Microphone>(engine_, engine_.Platform().Microphones())),
      voiceUsed_(AudioRenderer::kMaxVoices, false),
      generations_(AudioRenderer::kMaxVoices, 0),
      voiceClips_(AudioRenderer::kMaxVoices) {
  // Sound of the time before the audio system existed is not rendered.
  renderedMain_ = static_cast<std::uint64_t>(
      std::llround(engine_.Clock().UnscaledTimeDouble() * renderer_->SampleRate()));
  firstClockFrame_ = renderedMain_;
  if (output_) output_->Open(*renderer_);
  inputHook_ = engine_.AddFrameHook(FramePhase::Input,
                                    [this] { mic_->Pump(engine_.Clock().UnscaledTimeDouble()); });
  submitHook_ = engine_.AddFrameHook(FramePhase::Submit, [this] { Submit(); });
}

AudioSystem::~AudioSystem() {
  // Both hooks capture this, so they go before anything they use is torn down.
  engine_.RemoveFrameHook(inputHook_);
  engine_.RemoveFrameHook(submitHook_);
  // A device with its own thread may call the renderer until it is closed, so this has to come
  // before the wiping below.
  if (output_) output_->Close();
  // The renderer no longer runs: everything retired can go, wiped as asked.
  for (Retired& r : retired_) {
    if (r.wipe) r.wipe->Wipe();
  }
  retired_.clear();
}

AudioMixer& AudioSystem::Mixer(const std::string& name) {
  auto it = mixers_.find(name);
  if (it == mixers_.end()) {
    it = mixers_.emplace(name, std::make_unique<AudioMixer>(*this, name)).first;
  }
  return *it->second;
}

AudioMixer* AudioSystem::FindMixer(const std::string& name) const {
  auto it = mixers_.find(name);
  return it == mixers_.end() ? nullptr : it->second.get();
}

// Takes the lowest free slot. The -1 of a full table can be passed on to ReleaseVoice,
// NoteVoiceClip and, in a command, to the renderer's Apply: they ignore voices out of range.
int AudioSystem::AcquireVoice() {
  for (int i = 0; i < AudioRenderer::kMaxVoices; ++i) {
    if (!voiceUsed_[i]) {
      voiceUsed_[i] = true;
      return i;
    }
  }
  LogError("No free audio voice: more than " + std::to_string(AudioRenderer::kMaxVoices) +
           " audio channels exist; this one stays silent");
  return -1;
}

void AudioSystem::ReleaseVoice(int voice) {
  if (voice < 0 || voice >= AudioRenderer::kMaxVoices) return;
  AudioCommand stop;
  stop.type = AudioCommand::Type::Stop;
  stop.voice = voice;
  // Stop goes out before the clip is noted as gone, so the retired clip carries the Stop's number
  // and outlives the voice's last read of it.
  Send(stop);
  NoteVoiceClip(voice, nullptr);
  voiceUsed_[voice] = false;
}

void AudioSystem::NoteVoiceClip(int voice, const std::shared_ptr<AudioClip>& clip) {
  if (voice < 0 || voice >= AudioRenderer::kMaxVoices) return;
  auto& slot = voiceClips_[voice];
  if (slot == clip) return;
  // The renderer may still read the old clip until it has applied what was sent so far.
  if (slot) Retire(slot);
  slot = clip;
}

void AudioSystem::Send(AudioCommand command) {
  command.sequence = ++sequence_;
  if (!renderer_->Push(command) && !warnedFull_) {
    warnedFull_ = true;
    LogError("Audio command queue full: the output device has stopped pulling sound");
  }
}

void AudioSystem::Retire(std::shared_ptr<const void> keep) {
  retired_.push_back({std::move(keep), nullptr, sequence_});
  Collect();
}

void AudioSystem::DestroyClip(std::shared_ptr<AudioClip>& clip) {
  if (!clip) return;
  for (int v = 0; v < AudioRenderer::kMaxVoices; ++v) {
    if (voiceClips_[v] != clip) continue;
    AudioCommand stop;
    stop.type = AudioCommand::Type::Stop;
    stop.voice = v;
    Send(stop);
    // Reset directly rather than through NoteVoiceClip, which would retire the clip once per
    // voice. The single entry below covers them all: with 40 commands sent and voices 3 and 7
    // playing the clip, the Stops get 41 and 42 and the entry waits for 42.
    voiceClips_[v].reset();
  }
  retired_.push_back({clip, clip.get(), sequence_});
  clip.reset();
  Collect();
}

void AudioSystem::Collect() {
  const std::uint64_t applied = renderer_->AppliedSequence();
  std::erase_if(retired_, [applied](Retired& r) {
    if (r.sequence > applied) return false;
    if (r.wipe) r.wipe->Wipe();
    return true;
  });
}

std::uint64_t AudioSystem::OutputFrameAt(double unscaledSeconds) const {
  const double rate = renderer_->SampleRate();
  if (!(output_ && output_->PullsOnOwnThread())) {
    // At 44100 Hz with firstClockFrame_ at 88200, 2.5 s is clock frame 110250 and so output frame
    // 22050; times at or before the first frame give 0, which starts at once.
    const auto clockFrame = std::llround(std::max(0.0, unscaledSeconds) * rate);
    return clockFrame > static_cast<long long>(firstClockFrame_)
               ? static_cast<std::uint64_t>(clockFrame) - firstClockFrame_
               : 0;
  }
  if (!tied_) return 0;  // not tied yet: at once
  const double frame = tiedFrame_ + (unscaledSeconds - tiedSeconds_) * rate;
  return frame > 0.0 ? static_cast<std::uint64_t>(std::llround(frame)) : 0;
}

void AudioSystem::TieClockToDevice() {
  const double now = engine_.Clock().UnscaledTimeDouble();
  const double rendered = static_cast<double>(renderer_->RenderedFrames());
  const double lead = AudioRenderer::kBlockFrames;
  const double predicted = tiedFrame_ + (now - tiedSeconds_) * renderer_->SampleRate();
  // Sounds due now must land after what the device has already taken, and not far after it.
  if (!tied_ || predicted < rendered || predicted > rendered + 4.0 * lead) {
    // With 50000 frames rendered, predictions from 50000 to 54096 keep the old tie; 49000 would
    // tie the present to frame 51024.
    tied_ = true;
    tiedSeconds_ = now;
    tiedFrame_ = rendered + lead;
  }
}

void AudioSystem::Submit() {
  // Rounded from the absolute time, so fractions don't add up: at 44100 Hz and 144 engine frames a
  // second, the steps are 306 with an occasional 307.
  const auto due = static_cast<std::uint64_t>(
      std::llround(engine_.Clock().UnscaledTimeDouble() * renderer_->SampleRate()));
  if (output_ && output_->PullsOnOwnThread()) {
    // The device renders; should it stop pulling (lost), the main side takes over from now on
    // rather than rendering all the time the device covered in one go.
    renderedMain_ = due;
    TieClockToDevice();
  } else {
    if (due > renderedMain_) {
      const std::size_t frames = due - renderedMain_;
      scratch_.resize(frames * static_cast<std::size_t>(renderer_->Channels()));
      renderer_->Render(scratch_);
      if (output_) output_->Write(scratch_);
      renderedMain_ = due;
    } else {
      renderer_->Render({});  // still take up commands (a stop in a zero-length frame)
    }
  }
  Collect();
}

}  // namespace host
