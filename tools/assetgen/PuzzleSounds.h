#pragma once
// The puzzle room's short sounds, synthesised as 16-bit mono WAV under sounds/.

#include <filesystem>

/// Writes sounds/puzzle_{pick,correct,incorrect,finish}.wav under `assets`; false if one failed.
bool WritePuzzleSounds(const std::filesystem::path& assets);
