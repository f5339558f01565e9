/*
 * Stores interleaved float samples in a table of blocks of 4096 frames each, where a null entry
 * stands for silence. Bulk reads and writes both go through WalkBlocks, which turns a frame offset
 * and a value count into runs that stay inside one block. Writing creates the blocks it touches,
 * while reading leaves the table as it is and yields zeros for null entries. The last block is
 * allocated shorter than the rest when the length is not a multiple of 4096, so each size
 * calculation here has to cap it in the same way.
 */
#include "host/audio/AudioClip.h"

#include <algorithm>

#include "host/os/Log.h"

namespace host {

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels,
                                             int frequency) {
  // Refusing zero here also protects later arithmetic: WalkBlocks divides by a block size derived
  // from the channel count, and Length() divides by the frequency.
  if (lengthSamples <= 0 || channels <= 0 || frequency <= 0) {
    LogError("Audio clip '" + name + "' not created: length, channels and frequency must be > 0");
    return nullptr;
  }
  return std::shared_ptr<AudioClip>(
      new AudioClip(std::move(name), lengthSamples, channels, frequency));
}

AudioClip::AudioClip(std::string name, int lengthSamples, int channels, int frequency)
    : name_(std::move(name)),
      samples_(lengthSamples),
      channels_(channels),
      frequency_(frequency),
      blockValues_(kBlockFrames * static_cast<std::size_t>(channels)),
      blocks_((static_cast<std::size_t>(lengthSamples) + kBlockFrames - 1) / kBlockFrames) {}

float* AudioClip::BlockFor(std::size_t block) {
  auto& slot = blocks_[block];
  if (!slot) {
    // The last block holds only what remains of the clip.
    const std::size_t firstFrame = block * kBlockFrames;
    const std::size_t frames =
        std::min(kBlockFrames, static_cast<std::size_t>(samples_) - firstFrame);
    // make_unique zeroes the array, so the part of a new block that a write does not cover still
    // reads as silence.
    slot = std::make_unique<float[]>(frames * static_cast<std::size_t>(channels_));
  }
  return slot.get();
}

// Walks the stored values from frame `offsetSamples` on, `count` values at the most, one run
// within a block at a time: visit(block, within, n, done) for each run of n values, done being
// the values visited before it. Answers the values visited (fewer past the clip's end).
template <class Visit>
std::size_t AudioClip::WalkBlocks(int offsetSamples, std::size_t count, Visit visit) const {
  const std::size_t total = static_cast<std::size_t>(samples_) * channels_;
  std::size_t value = static_cast<std::size_t>(offsetSamples) * channels_;
  std::size_t done = 0;
  while (done < count && value < total) {
    const std::size_t block = value / blockValues_;
    const std::size_t within = value % blockValues_;
    const std::size_t blockEnd = std::min(blockValues_, total - block * blockValues_);
    // A run ends at the block's end or at the requested count, whichever comes first. In a long
    // stereo clip, 400 values from frame 4000 start at value 8000 of 8192, giving a run of 192 and
    // then 208 in the next block.
    const std::size_t n = std::min(blockEnd - within, count - done);
    visit(block, within, n, done);
    done += n;
    value += n;
  }
  return done;
}

bool AudioClip::GetData(std::span<float> out, int offsetSamples) const {
  if (offsetSamples < 0) return false;
  const std::size_t written =
      WalkBlocks(offsetSamples, out.size(),
                 [&](std::size_t block, std::size_t within, std::size_t n, std::size_t done) {
                   const auto to = out.begin() + static_cast<std::ptrdiff_t>(done);
                   if (const float* data = blocks_[block].get()) {
                     std::copy_n(data + within, n, to);
                   } else {
                     std::fill_n(to, n, 0.0f);
                   }
                 });
  // The walk stops at the clip's end, so the rest of the caller's buffer is cleared here; an
  // offset past the end clears all of it and still returns true.
  std::fill(out.begin() + static_cast<std::ptrdiff_t>(written), out.end(), 0.0f);
  return true;
}

bool AudioClip::SetData(std::span<const float> data, int offsetSamples) {
  if (offsetSamples < 0) return false;
  WalkBlocks(offsetSamples, data.size(),
             [&](std::size_t block, std::size_t within, std::size_t n, std::size_t done) {
               std::copy_n(data.begin() + static_cast<std::ptrdiff_t>(done), n,
                           BlockFor(block) + within);
             });
  return true;
}

float AudioClip::Sample(std::size_t frame, int channel) const {
  if (frame >= static_cast<std::size_t>(samples_)) return 0.0f;
  const float* data = blocks_[frame / kBlockFrames].get();
  if (!data) return 0.0f;
  // Only the frame is checked above; the channel must be from 0 to Channels() - 1. Stereo frame
  // 5000, channel 1, is value 904 * 2 + 1 = 1809 of block 1.
  return data[(frame % kBlockFrames) * static_cast<std::size_t>(channels_) +
              static_cast<std::size_t>(channel)];
}

void AudioClip::Wipe() {
  const std::size_t total = static_cast<std::size_t>(samples_) * channels_;
  for (std::size_t b = 0; b < blocks_.size(); ++b) {
    if (!blocks_[b]) continue;
    // Must match the size BlockFor allocated, since a full block's count would run past a shorter
    // last block.
    const std::size_t n = std::min(blockValues_, total - b * blockValues_);
    // volatile stores so that the clearing is not dropped as a dead store before the free
    volatile float* p = blocks_[b].get();
    for (std::size_t i = 0; i < n; ++i) p[i] = 0.0f;
    blocks_[b].reset();
  }
}

std::size_t AudioClip::StorageBytes() const {
  const std::size_t total = static_cast<std::size_t>(samples_) * channels_;
  std::size_t bytes = blocks_.capacity() * sizeof(blocks_[0]);
  for (std::size_t b = 0; b < blocks_.size(); ++b) {
    if (blocks_[b]) bytes += std::min(blockValues_, total - b * blockValues_) * sizeof(float);
  }
  return bytes;
}

}  // namespace host
