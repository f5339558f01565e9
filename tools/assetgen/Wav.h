#pragma once
// The asset generator's WAV writer: 16-bit mono at a chosen rate; and the scaling of a sound to
// a peak level before it is written.

#include <filesystem>
#include <vector>

namespace assetgen {

/// Writes `samples` (within ±1) to `file`, making its folder; false (said on stderr) when the
/// file cannot be written or there is nothing to write.
bool WriteMonoWav(const std::filesystem::path& file, const std::vector<float>& samples, int rate);

/// Peak levels of the games' sounds: well below full scale, with room for mixing. A short sound
/// over its game's music peaks at most at kEffectPeak + kMusicPeak = 0.9 (about -0.9 dBFS), so
/// the two together never clip.
inline constexpr float kEffectPeak = 0.5f;  // -6 dBFS
inline constexpr float kMusicPeak = 0.4f;   // -8 dBFS

/// `samples` scaled so that the loudest one is `level` (silence stays silent).
std::vector<float> Normalised(std::vector<float> samples, float level);

}  // namespace assetgen
