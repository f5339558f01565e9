#pragma once
// The asset generator's WAV writer: 16-bit mono at a chosen rate.

#include <filesystem>
#include <vector>

namespace assetgen {

/// Writes `samples` (within ±1) to `file`, making its folder; false (said on stderr) when the
/// file cannot be written or there is nothing to write.
bool WriteMonoWav(const std::filesystem::path& file, const std::vector<float>& samples, int rate);

}  // namespace assetgen
