#pragma once
// Engine-internal (the engine and its backends; not the app). The render side of the audio engine:
// voices (one per audio channel) mixed through their mixer groups into the output.
//
// Hand-over between threads. The main thread never touches a voice or a group directly: it
// pushes AudioCommand records into a bounded lock-free queue, and the renderer applies them at
// the start of each Render call. The renderer reports back through atomics only: each voice's
// play position and the play number (generation) it finished, and the sequence number of the
// last command it applied. Render neither allocates nor locks: clips arrive as raw pointers that
// the main thread keeps alive until the renderer has applied a later command that lets go of
// them (AudioSystem::Retire), and group buffers are sized when the group is made.
//
// On the headless platform the engine calls Render on the main thread in step with the clock;
// on a desktop or phone the device's callback calls it on the device's thread.
//
// Groups whose effects lag (a pitch shift): a clip is known in full before it plays, so a voice
// that starts on such a group while the group is quiet is read ahead by the group's latency.
// Before the voice's first block the renderer runs the effects on the clip's first
// latency-worth of frames ("pre-roll", output dropped); from then on the effects' output is the
// clip at its play position, heard when it plays, with every parameter still applied live. A
// voice that joins a group already sounding is mixed at its play position and heard the
// latency late. Play positions, ends and the clock are those of what is heard.

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "host/audio/AudioEffect.h"
#include "host/thread/internal/SpscQueue.h"

namespace host {

class AudioClip;

/// The render side of a mixer group: its effects and its summing buffer.
struct AudioGroupCore {
  AudioGroupCore(int channels, int maxBlockFrames,
                 std::vector<std::unique_ptr<AudioEffect>> effectChain);
  std::vector<std::unique_ptr<AudioEffect>> effects;
  std::vector<float> bus;           // maxBlockFrames * channels
  std::atomic<float> volume{1.0f};  // linear, set by the main thread
  std::int64_t silentFrames = 0;    // frames since a voice last fed the group
  bool registered = false;
  /// Frames by which the effects' output lags their input (the sum of their latencies).
  int latency = 0;
  /// The effects hold nothing: never run, or reset after the group's tail.
  bool idle = true;
};

struct AudioCommand {
  enum class Type : std::uint8_t {
    Play,  // clip, group, value = volume, flag = loop, generation, time = start seconds,
           // frame = output frame to start at (one already rendered: at once)
    Pause,
    Resume,
    Stop,
    SetVolume,  // value
    SetLoop,    // flag
    SetGroup,   // group (may be null: straight to the output)
    SetTime,    // time in seconds
    AddGroup,   // group
    RemoveGroup
  };
  Type type = Type::Stop;
  int voice = -1;
  const AudioClip* clip = nullptr;
  AudioGroupCore* group = nullptr;
  float value = 0.0f;
  double time = 0.0;
  std::uint64_t frame = 0;
  bool flag = false;
  std::uint32_t generation = 0;
  std::uint64_t sequence = 0;
};

class AudioRenderer {
 public:
  static constexpr int kMaxVoices = 64;
  static constexpr int kMaxGroups = 16;
  /// Render works in blocks of at most this many frames.
  static constexpr int kBlockFrames = 1024;
  /// A group with effects keeps running them this long after its last voice stops (tails).
  static constexpr double kGroupTailSeconds = 1.0;

  AudioRenderer(int sampleRate, int channels);

  int SampleRate() const { return rate_; }
  int Channels() const { return channels_; }

  // Main side.
  /// False when the queue is full (the renderer has stopped pulling).
  bool Push(const AudioCommand& command) { return commands_.Push(command); }
  std::uint64_t AppliedSequence() const { return applied_.load(std::memory_order_acquire); }
  /// The play number whose end the voice reached last (a non-looping clip that ran out).
  std::uint32_t EndedGeneration(int voice) const {
    return published_[voice].ended.load(std::memory_order_acquire);
  }
  /// Play position in frames of the voice's clip.
  std::int64_t Position(int voice) const {
    return published_[voice].position.load(std::memory_order_acquire);
  }
  /// Output frames rendered so far; the next Render begins at this frame.
  std::uint64_t RenderedFrames() const { return rendered_.load(std::memory_order_acquire); }

  // Renderer side.
  /// Fills `out` with interleaved frames of the output.
  void Render(std::span<float> out);

 private:
  struct Voice {
    const AudioClip* clip = nullptr;
    AudioGroupCore* group = nullptr;
    double position = 0.0;         // clip frames
    std::uint64_t startFrame = 0;  // output frame of the first sample; past: at once
    float volume = 1.0f;
    bool loop = false;
    bool playing = false;
    bool paused = false;
    std::uint32_t generation = 0;
    /// Output frames the voice is read ahead of its play position (its group's latency).
    int lead = 0;
    /// Started on a group with latency and not yet rendered: decide on the pre-roll.
    bool starting = false;
  };
  struct Published {
    std::atomic<std::uint32_t> ended{0};
    std::atomic<std::int64_t> position{0};
  };

  void Apply(const AudioCommand& c);
  void RenderBlock(float* out, int frames, std::uint64_t firstFrame);
  void MixVoice(Voice& v, float* dest, int frames);
  /// Adds the voice's sound at clip frame `at` (wrapped when looping) to one output frame.
  void AddFrame(const Voice& v, double at, float* dest) const;
  /// Starts the effects of groups on which voices start this block (see the file comment).
  void PreRoll(std::uint64_t blockEnd);

  int rate_;
  int channels_;
  SpscQueue<AudioCommand> commands_;
  std::array<Voice, kMaxVoices> voices_{};
  std::array<Published, kMaxVoices> published_{};
  std::array<AudioGroupCore*, kMaxGroups> groups_{};
  std::atomic<std::uint64_t> applied_{0};
  std::atomic<std::uint64_t> rendered_{0};
};

}  // namespace host
