#pragma once
// An audio clip: interleaved float samples with a channel count and a frequency.
// Lengths and offsets count sample frames (one value per channel), as the app computes them.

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

 private:
  AudioClip(std::string name, int lengthSamples, int channels, int frequency);

  std::string name_;
  int samples_;
  int channels_;
  int frequency_;
  std::vector<float> data_;
};

}  // namespace host
