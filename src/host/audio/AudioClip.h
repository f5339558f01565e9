#pragma once
// An audio clip: interleaved float samples with a channel count and a frequency.
// Lengths and offsets count sample frames (one value per channel), as the app computes them.
//
// Storage grows with what is written: a clip is a table of fixed-size blocks that are allocated
// on their first write, so a 999-second capture clip costs its block table (about 86 KB at
// 44100 Hz mono) until the microphone has filled it. Blocks never written read as silence.
//
// Threads: a clip is written and created on the main thread. A clip handed to a playing audio
// channel is read by the audio renderer and must not be written until the channel lets go of it
// (AudioSystem::DestroyClip waits for that).

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace host {

class AudioClip {
 public:
  /// A silent clip of `lengthSamples` frames. Null (logged) for a non-positive size or rate.
  static std::shared_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels,
                                           int frequency);

  const std::string& Name() const { return name_; }
  int Channels() const { return channels_; }
  int Frequency() const { return frequency_; }
  /// Length in sample frames.
  int Samples() const { return samples_; }
  /// Length in seconds.
  float Length() const { return static_cast<float>(samples_) / static_cast<float>(frequency_); }

  /// Fills `out` (interleaved) from frame `offsetSamples` on; what lies beyond the clip's end
  /// reads as silence. Returns false for a negative offset.
  bool GetData(std::span<float> out, int offsetSamples) const;
  /// Writes interleaved `data` at frame `offsetSamples`; what would pass the end is dropped.
  bool SetData(std::span<const float> data, int offsetSamples);

  /// One interleaved value (frame, channel); 0 beyond the end or in a block never written.
  /// Safe on the audio renderer's thread for a clip that is not being written.
  float Sample(std::size_t frame, int channel) const;
  /// Overwrites every sample with zero and frees the storage; the clip reads as silence after.
  void Wipe();
  /// Bytes held for samples and the block table.
  std::size_t StorageBytes() const;

  /// Frames per storage block.
  static constexpr std::size_t kBlockFrames = 4096;

 private:
  AudioClip(std::string name, int lengthSamples, int channels, int frequency);
  float* BlockFor(std::size_t block);
  template <class Visit>
  std::size_t WalkBlocks(int offsetSamples, std::size_t count, Visit visit) const;

  std::string name_;
  int samples_;
  int channels_;
  int frequency_;
  std::size_t blockValues_;  // kBlockFrames * channels
  std::vector<std::unique_ptr<float[]>> blocks_;
};

}  // namespace host
