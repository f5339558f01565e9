#pragma once
// The drop game's audio: the looping tune on one channel, the short sounds (a caught treat, a hit
// by an enemy, the count-down) on another, where a new sound cuts off the one playing.
//
// Manager() is the scene's instance: set when the component is created, cleared when the scene
// is left (Drop_Game::Exit), and null outside the game; callers check it.

#include <cstdint>
#include <memory>

#include "host/core/Component.h"
#include "host/core/fwd.h"

namespace mochi {

class Drop_AudioManager : public host::Component {
 public:
  enum class Sounds : std::int32_t { EATING = 0, CATAPLOF = 1, COUNT = 2 };

  host::Ref<host::AudioSource> musicAudioSource;
  host::Ref<host::AudioSource> soundsAudioSource;
  std::shared_ptr<host::AudioClip> eating;
  std::shared_ptr<host::AudioClip> cataplof;
  std::shared_ptr<host::AudioClip> count;
  /// The jingle at the end of a game, on the music channel once the tune has stopped.
  std::shared_ptr<host::AudioClip> ending;

  /// The instance of the scene being played; null when there is none.
  static Drop_AudioManager* Manager();
  /// Forgets the instance (the scene is being left).
  static void Clear();

  void Awake() override;

  /// Starts the tune unless it is playing, and makes it loop.
  void PlayMusic();
  void StopMusic();
  /// Plays `ending` once on the music channel.
  void PlayEnding();
  /// Puts the clip of `sound` into the sounds channel and plays it from its start; any other
  /// value replays the clip already there.
  void PlaySound(Sounds sound);
  void StopSound();

 private:
  static host::Ref<Drop_AudioManager> manager;
  std::shared_ptr<host::AudioClip> tune_;
};

}  // namespace mochi
