/*
 * Mixes voices into interleaved output, straight or through group buses with effects. Render first
 * applies the queued commands, then works block by block: PreRoll readies lagging groups, MixVoice
 * adds voices to their bus or the output, and the effects of groups that still sound run before
 * their bus is added at the group's volume. Voices are plain data for the rendering side;
 * positions, ends and counts are published through atomics. Clips and groups are held as raw
 * pointers, so their owner must keep them alive until the command that drops them is applied.
 */
#include "host/audio/internal/AudioRenderer.h"

#include <algorithm>
#include <cmath>

#include "host/audio/AudioClip.h"

namespace host {

AudioGroupCore::AudioGroupCore(int channels, int maxBlockFrames,
                               std::vector<std::unique_ptr<AudioEffect>> effectChain)
    : effects(std::move(effectChain)),
      bus(static_cast<std::size_t>(channels) * static_cast<std::size_t>(maxBlockFrames), 0.0f) {
  // The effects run in series, so their delays add up: 512 and 256 frames make 768.
  for (const auto& effect : effects) latency += effect->LatencyFrames();
}

AudioRenderer::AudioRenderer(int sampleRate, int channels)
    : rate_(sampleRate), channels_(channels), commands_(4096) {}

void AudioRenderer::Apply(const AudioCommand& c) {
  using T = AudioCommand::Type;
  if (c.type == T::AddGroup || c.type == T::RemoveGroup) {
    for (auto& slot : groups_) {
      if (c.type == T::AddGroup && slot == nullptr) {
        slot = c.group;
        break;
      }
      if (c.type == T::RemoveGroup && slot == c.group) slot = nullptr;
    }
    if (c.type == T::RemoveGroup) {
      // Voices still on the group are sent straight to the output, so none keeps a pointer to a
      // group its owner may now free.
      for (Voice& v : voices_) {
        if (v.group == c.group) v.group = nullptr;
      }
    }
    return;
  }
  if (c.voice < 0 || c.voice >= kMaxVoices) return;
  Voice& v = voices_[static_cast<std::size_t>(c.voice)];
  switch (c.type) {
    case T::Play:
      v.clip = c.clip;
      v.group = c.group;
      v.volume = c.value;
      v.loop = c.flag;
      v.generation = c.generation;
      // Seconds become frames of the clip, not of the output: 0.5 s of a 22050 Hz clip is frame
      // 11025.
      v.position = c.clip ? std::max(0.0, c.time) * c.clip->Frequency() : 0.0;
      v.playing = c.clip != nullptr;
      v.paused = false;
      v.lead = 0;
      v.starting = v.playing && v.group && v.group->latency > 0;
      v.startFrame = c.frame;
      break;
    case T::Pause:
      v.paused = true;
      break;
    case T::Resume:
      v.paused = false;
      break;
    case T::Stop:
      v.playing = false;
      v.paused = false;
      v.clip = nullptr;
      v.position = 0.0;
      v.lead = 0;
      v.starting = false;
      break;
    case T::SetVolume:
      v.volume = c.value;
      break;
    case T::SetLoop:
      v.loop = c.flag;
      break;
    case T::SetGroup:
      // The lead was measured for the old group's latency, and the new group was not pre-rolled
      // for this voice.
      if (v.group != c.group) v.lead = 0;
      v.group = c.group;
      break;
    case T::SetTime:
      if (v.clip) v.position = std::max(0.0, c.time) * v.clip->Frequency();
      break;
    default:
      break;
  }
  published_[static_cast<std::size_t>(c.voice)].position.store(
      static_cast<std::int64_t>(v.position), std::memory_order_release);
}

void AudioRenderer::Render(std::span<float> out) {
  AudioCommand c;
  std::uint64_t last = applied_.load(std::memory_order_relaxed);
  while (commands_.Pop(c)) {
    Apply(c);
    last = c.sequence;
  }
  // Stored only after the commands took effect: a reader that sees the number knows the voices
  // have let go of what those commands dropped.
  applied_.store(last, std::memory_order_release);

  const std::size_t total = out.size() / static_cast<std::size_t>(channels_);
  const std::uint64_t first = rendered_.load(std::memory_order_relaxed);
  std::size_t done = 0;
  while (done < total) {
    const int n = static_cast<int>(std::min<std::size_t>(kBlockFrames, total - done));
    RenderBlock(out.data() + done * channels_, n, first + done);
    done += static_cast<std::size_t>(n);
  }
  rendered_.fetch_add(total, std::memory_order_acq_rel);
  for (std::size_t i = 0; i < voices_.size(); ++i) {
    published_[i].position.store(static_cast<std::int64_t>(voices_[i].position),
                                 std::memory_order_release);
  }
}

void AudioRenderer::AddFrame(const Voice& v, double at, float* dest) const {
  const AudioClip& clip = *v.clip;
  const double length = clip.Samples();
  if (at >= length) {
    if (!v.loop || length <= 0) return;
    at = std::fmod(at, length);
  }
  // Linear interpolation between neighbouring frames (the next one wraps when looping).
  const std::size_t i0 = static_cast<std::size_t>(at);
  const float frac = static_cast<float>(at - static_cast<double>(i0));
  std::size_t i1 = i0 + 1;
  if (v.loop && i1 >= static_cast<std::size_t>(length)) i1 = 0;
  const int clipChannels = clip.Channels();
  for (int ch = 0; ch < channels_; ++ch) {
    // A mono clip feeds all outputs; otherwise outputs beyond the clip's channels repeat its last
    // one.
    const int src = clipChannels == 1 ? 0 : std::min(ch, clipChannels - 1);
    const float a = clip.Sample(i0, src);
    const float b = clip.Sample(i1, src);
    dest[ch] += (a + (b - a) * frac) * v.volume;
  }
}

void AudioRenderer::MixVoice(Voice& v, float* dest, int frames) {
  const AudioClip& clip = *v.clip;
  // Clip frames per output frame: a 22050 Hz clip at 44100 Hz output moves 0.5 per frame, which
  // AddFrame interpolates.
  const double step = static_cast<double>(clip.Frequency()) / rate_;
  const double length = clip.Samples();
  // Only the reading point is moved ahead; v.position stays at what is heard. Near the end of a
  // non-looping clip AddFrame then adds silence while the effects give out what they still hold.
  const double ahead = v.lead * step;
  for (int f = 0; f < frames; ++f) {
    if (v.position >= length) {
      if (v.loop && length > 0) {
        v.position = std::fmod(v.position, length);
      } else {
        v.playing = false;
        v.clip = nullptr;
        // The index comes from the voice's place in voices_, so v must be an element of that
        // array. Publishing the generation lets the main side tell this end from that of an
        // earlier play.
        published_[static_cast<std::size_t>(&v - voices_.data())].ended.store(
            v.generation, std::memory_order_release);
        return;
      }
    }
    AddFrame(v, v.position + ahead, dest + static_cast<std::ptrdiff_t>(f) * channels_);
    v.position += step;
  }
}

void AudioRenderer::PreRoll(std::uint64_t blockEnd) {
  // A voice told to start after this block waits: it is pre-rolled in the block it starts in.
  auto starts = [blockEnd](const Voice& v) { return v.starting && v.startFrame < blockEnd; };
  for (AudioGroupCore* g : groups_) {
    if (!g || g->latency <= 0) continue;
    bool any = false;
    for (const Voice& v : voices_) any = any || (starts(v) && v.group == g);
    if (!any) continue;
    // Only a quiet group can be started afresh; a sounding one would lose what it holds.
    const bool quiet = g->idle || g->silentFrames >= g->latency;
    if (quiet) {
      if (!g->idle) {
        for (auto& effect : g->effects) effect->Reset();
      }
      // Latency may exceed the bus, so it is run in pieces: 2500 frames with a 1024-frame bus go
      // as 1024, 1024 and 452.
      const int block = static_cast<int>(g->bus.size()) / channels_;
      for (int done = 0; done < g->latency;) {
        const int n = std::min(block, g->latency - done);
        std::fill_n(g->bus.data(), static_cast<std::size_t>(n) * channels_, 0.0f);
        for (const Voice& v : voices_) {
          if (!starts(v) || v.group != g || v.paused || !v.clip) continue;
          const double step = static_cast<double>(v.clip->Frequency()) / rate_;
          for (int f = 0; f < n; ++f) {
            AddFrame(v, v.position + (done + f) * step,
                     g->bus.data() + static_cast<std::ptrdiff_t>(f) * channels_);
          }
        }
        for (auto& effect : g->effects) effect->Process(g->bus.data(), n);
        done += n;
      }
      g->idle = false;
      g->silentFrames = 0;
    }
    for (Voice& v : voices_) {
      if (!starts(v) || v.group != g) continue;
      v.lead = quiet ? g->latency : 0;
      v.starting = false;
    }
  }
}

void AudioRenderer::RenderBlock(float* out, int frames, std::uint64_t firstFrame) {
  const std::size_t values = static_cast<std::size_t>(frames) * channels_;
  std::fill_n(out, values, 0.0f);
  // Runs before the buses are cleared, because it uses them as scratch space and leaves dropped
  // output in them.
  PreRoll(firstFrame + static_cast<std::uint64_t>(frames));
  for (AudioGroupCore* g : groups_) {
    if (g) std::fill_n(g->bus.data(), values, 0.0f);
  }
  for (Voice& v : voices_) {
    if (!v.playing || v.paused || !v.clip) continue;
    // A voice told to start later stays silent until its frame, then starts within the block.
    int skip = 0;
    if (v.startFrame > firstFrame) {
      if (v.startFrame >= firstFrame + static_cast<std::uint64_t>(frames)) continue;
      // With a block from frame 10240 and a start at 10500, the first 260 frames stay silent.
      skip = static_cast<int>(v.startFrame - firstFrame);
    }
    v.startFrame = 0;
    AudioGroupCore* g = v.group;
    if (g) g->silentFrames = 0;
    MixVoice(v, (g ? g->bus.data() : out) + static_cast<std::size_t>(skip) * channels_,
             frames - skip);
  }
  const auto tail = static_cast<std::int64_t>(kGroupTailSeconds * rate_);
  for (AudioGroupCore* g : groups_) {
    if (!g) continue;
    if (g->silentFrames > tail) continue;  // quiet: nothing to run, effects already reset
    for (auto& effect : g->effects) effect->Process(g->bus.data(), frames);
    g->idle = false;
    g->silentFrames += frames;
    // True just in the block that crosses the tail; later blocks skip the group above until a
    // voice feeds it and zeroes the count.
    if (g->silentFrames > tail) {
      for (auto& effect : g->effects) effect->Reset();
      g->idle = true;
    }
    const float volume = g->volume.load(std::memory_order_relaxed);
    for (std::size_t i = 0; i < values; ++i) out[i] += g->bus[i] * volume;
  }
  // Clamped after all sums, so voices and groups may exceed full scale on the way.
  for (std::size_t i = 0; i < values; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace host
