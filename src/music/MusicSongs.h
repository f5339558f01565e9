#pragma once
// The music room's note table and its five built-in melodies.
//
// Index i of the table is one piano key everywhere: the note name `kChords[i]` that songs use,
// Mochi's trigger `kKeyAnimations[i]`, key number i + 1 on the piano, clip i, particle emitter i.
// Songs are (note, tick) pairs in tick order; two entries may share a tick (both play). A tick
// is 0.0013 s, 480 ticks one beat (0.624 s).

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "music/PianoKey.h"

namespace mochi::MusicSongs {

inline constexpr std::size_t kKeyCount = 8;
inline constexpr std::size_t kSongCount = 5;
inline constexpr float kSecondsPerTick = 0.0013f;

inline constexpr std::array<std::string_view, kKeyCount> kChords = {"c6", "d6", "e6", "f6",
                                                                    "g6", "a6", "b6", "c7"};
inline constexpr std::array<std::string_view, kKeyCount> kKeyAnimations = {
    "DO", "RE", "MI", "FA", "SOL", "LA", "SI", "DO 2"};

/// Song `number` (1 to 5), each entry a new PianoKey; empty for any other number.
std::vector<PianoKey> Song(int number);

/// The index of a note name in kChords; -1 for a name not in it.
int ChordIndex(std::string_view key);

}  // namespace mochi::MusicSongs
