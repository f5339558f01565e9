#pragma once
// One note of a built-in piano song.

#include <cstdint>
#include <string>
#include <utility>

namespace mochi {

struct PianoKey {
  PianoKey(std::string key, std::int32_t time) : Time(time), Key(std::move(key)) {}

  /// Start of the note in ticks (MusicSongs::kSecondsPerTick each) from the start of the song.
  std::int32_t Time;
  /// Note name, one of MusicSongs::kChords.
  std::string Key;
};

}  // namespace mochi
