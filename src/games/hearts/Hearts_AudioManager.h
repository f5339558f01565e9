#pragma once
// The hearts game's audio: the song, which also times the game, on one channel, and the short
// sounds (the count-down, a perfect and a normal catch) on another, where a new sound cuts off
// the one playing.
//
// The game lasts `endTimer` seconds of host time from the start of the song (the song clip's
// length, read when the component is created), not the audio position: when that has passed the
// song stops and ENDGAME goes out on the bus.
//
// Manager() is the scene's instance: set when the component is created, cleared when the scene
// is left (Hearts_Game::Exit), and null outside the game; callers check it.

#include <cstdint>
#include <memory>

#include "host/core/Component.h"
#include "host/core/fwd.h"

namespace mochi {

class Hearts_AudioManager : public host::Component {
 public:
  enum class SoundsHearts : std::int32_t { COUNT = 0, PERFECT = 1, NORMAL = 2 };

  host::Ref<host::AudioSource> musicAudioSource;
  host::Ref<host::AudioSource> soundsAudioSource;
  std::shared_ptr<host::AudioClip> count;
  std::shared_ptr<host::AudioClip> perfect;
  std::shared_ptr<host::AudioClip> normal;
  /// Host time at which the song started.
  float initTimer = 0.0f;
  /// Seconds the game lasts: the song clip's length once the component is created.
  float endTimer = 10.0f;
  /// The song is being timed.
  bool isPlaying = false;

  /// The instance of the scene being played; null when there is none.
  static Hearts_AudioManager* Manager();
  /// Forgets the instance (the scene is being left).
  static void Clear();

  /// Becomes the instance and reads the song's length.
  void Awake() override;
  void Update() override;

  /// Starts the song and its timing, unless the song is playing already.
  void PlayMusic();
  /// Stops the song and its timing.
  void StopMusic();
  /// Puts the clip of `sound` into the sounds channel and plays it from its start; any other
  /// value replays the clip already there.
  void PlaySound(SoundsHearts sound);
  void StopSound();

 private:
  static host::Ref<Hearts_AudioManager> manager;
};

}  // namespace mochi
