#pragma once
// The drop game's sounds, synthesised as 16-bit mono WAV at 22.05 kHz into the build's
// Sounds/drop/: a caught treat, a hit by an enemy, the count-down, the end of a game and the
// looping game tune. The tune is exactly eight bars long and loops sample for sample with no
// seam (WAV keeps every sample; no encoder padding).

#include <filesystem>
#include <vector>

namespace assetgen {

/// The tune's samples, one loop: notes that ring past the end are folded back onto its start.
std::vector<float> DropTune();

/// Writes drop/{eating,cataplof,count,ending,music}.wav under `folder`; false if one failed.
bool WriteDropSounds(const std::filesystem::path& folder);

}  // namespace assetgen
