#pragma once
// The asset generator's WAV writer: 16-bit mono at a chosen rate; and the scaling of a sound to
// a peak level before it is written.

#include <filesystem>
#include <vector>

namespace assetgen {

/// Writes `samples` (within ±1) to `file`, making its folder; false (said on stderr) when the
/// file cannot be written or there is nothing to write.
bool WriteMonoWav(const std::filesystem::path& file, const std::vector<float>& samples, int rate);

/// `samples` scaled so that the loudest one is `level` (silence stays silent).
std::vector<float> Normalised(std::vector<float> samples, float level);

}  // namespace assetgen
