#pragma once
// The puzzle room's short sounds, synthesised as 16-bit mono WAV into the build's Sounds/.

#include <filesystem>

/// Writes puzzle_{pick,correct,incorrect,finish}.wav into `folder`; false if one failed.
bool WritePuzzleSounds(const std::filesystem::path& folder);
