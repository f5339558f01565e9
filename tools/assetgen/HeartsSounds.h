#pragma once
// The hearts game's song and short sounds, synthesised as 16-bit mono WAV into the build's
// Sounds/.

#include <filesystem>

/// Writes hearts_song.wav (the game's song: 64 s at 120 beats a minute with a clear beat),
/// hearts_count.wav, hearts_perfect.wav and hearts_normal.wav into `folder`; false if one failed.
bool WriteHeartsSounds(const std::filesystem::path& folder);
