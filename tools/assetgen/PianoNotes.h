#pragma once
// The music room's eight piano notes, synthesised by the asset generator at build time: a warm
// toy piano in equal temperament from C6 = 1046.50 Hz (A4 = 440 Hz). The app loads them as clips
// from its resources ("Sounds/piano/<name>.wav", the names of the room's note table).

#include <array>
#include <vector>

namespace assetgen {

struct PianoKeyNote {
  const char* name;
  double frequency;  // Hz
};

/// The keys DO to DO 2: c6 d6 e6 f6 g6 a6 b6 c7.
extern const std::array<PianoKeyNote, 8> kPianoNotes;

/// 1.6 s of one note at `rate` Hz, peaking at 0.45 (four notes at once stay below full scale).
std::vector<float> PianoNote(double frequency, int rate);

}  // namespace assetgen
