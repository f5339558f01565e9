#pragma once
// The puzzle scene's sound player: on PUZZLE_SOUND it plays the clip of that event on its own
// source, cutting off whatever it was playing. An event without a clip plays nothing.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "host/core/Component.h"
#include "host/core/fwd.h"

namespace mochi {

class PuzzleAudioManager : public host::Component {
 public:
  MOCHI_HANDLERS(host::On("PuzzleSound", &PuzzleAudioManager::PuzzleSound))

  /// The number is the integer argument of the bus event PUZZLE_SOUND.
  enum class PuzzleEvents : std::int32_t {
    PuzzlePick = 0,
    PuzzleCorrect = 1,
    PuzzleIncorrect = 2,
    PuzzleFinish = 3,
  };
  struct PuzzleEventSound {
    PuzzleEvents puzzleEvent = PuzzleEvents::PuzzlePick;
    std::shared_ptr<host::AudioClip> sound;
  };

  /// Scene data: one clip per event; a later entry for an event already given is ignored.
  std::vector<PuzzleEventSound> puzzleSounds;
  /// Filled from `puzzleSounds` when the scene starts.
  std::map<PuzzleEvents, std::shared_ptr<host::AudioClip>> puzzeESDict;
  /// The source on the same object, found when the scene starts.
  host::AudioSource* _audioSource = nullptr;

  void Start() override;
  void PuzzleSound(int eventIdentifier);
};

/// Sends PUZZLE_SOUND with `event` on the bus.
void SendPuzzleSound(PuzzleAudioManager::PuzzleEvents event);

}  // namespace mochi
