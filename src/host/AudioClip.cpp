/*
 * Holds a clip's samples in one interleaved buffer and copies ranges in and out, turning frame
 * offsets into buffer indices by multiplying with the channel count.
 */
#include "host/AudioClip.h"

#include <algorithm>

#include "host/Log.h"

namespace host {

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels,
                                             int frequency) {
  if (lengthSamples <= 0 || channels <= 0 || frequency <= 0) {
    LogError("Audio clip '" + name + "' not created: length, channels and frequency must be > 0");
    return nullptr;
  }
  // The constructor is private, so std::make_shared can't reach it.
  return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), lengthSamples, channels,
                                                  frequency));
}

// The buffer size is multiplied as std::size_t, so a long clip with several channels doesn't
// overflow int.
AudioClip::AudioClip(std::string name, int lengthSamples, int channels, int frequency)
    : name_(std::move(name)),
      samples_(lengthSamples),
      channels_(channels),
      frequency_(frequency),
      data_(static_cast<std::size_t>(lengthSamples) * static_cast<std::size_t>(channels), 0.0f) {}

// With 100 stereo frames (200 values), offset 90 and room for 40 values, start is 180: 20 values
// are copied and the other 20 become 0.
bool AudioClip::GetData(std::span<float> out, int offsetSamples) const {
  if (offsetSamples < 0) return false;
  const std::size_t start = static_cast<std::size_t>(offsetSamples) * channels_;
  const std::size_t available = start < data_.size() ? data_.size() - start : 0;
  const std::size_t n = std::min(available, out.size());
  std::copy_n(data_.begin() + static_cast<std::ptrdiff_t>(start), n, out.begin());
  std::fill(out.begin() + static_cast<std::ptrdiff_t>(n), out.end(), 0.0f);
  return true;
}

bool AudioClip::SetData(std::span<const float> data, int offsetSamples) {
  if (offsetSamples < 0) return false;
  const std::size_t start = static_cast<std::size_t>(offsetSamples) * channels_;
  // Writing wholly past the end counts as success with nothing stored; returning here also keeps
  // the subtraction below from wrapping.
  if (start >= data_.size()) return true;
  const std::size_t n = std::min(data_.size() - start, data.size());
  std::copy_n(data.begin(), n, data_.begin() + static_cast<std::ptrdiff_t>(start));
  return true;
}

}  // namespace host
