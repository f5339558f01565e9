#include "games/hearts/Hearts_AudioManager.h"

#include <string>

#include "core/EventManager.h"
#include "host/audio/AudioClip.h"
#include "host/audio/AudioSource.h"
#include "host/core/Engine.h"
#include "host/os/Log.h"

namespace mochi {

host::Ref<Hearts_AudioManager> Hearts_AudioManager::manager;

Hearts_AudioManager* Hearts_AudioManager::Manager() {
  return manager.Get();
}

void Hearts_AudioManager::Clear() {
  manager = {};
}

void Hearts_AudioManager::Awake() {
  manager = RefAs<Hearts_AudioManager>();
  const host::AudioSource* music = musicAudioSource.Get();
  if (music && music->Clip()) {
    endTimer = music->Clip()->Length();
  } else {
    host::LogError("Hearts game: no song; a game lasts " + std::to_string(endTimer) + " s");
  }
}

void Hearts_AudioManager::Update() {
  if (!isPlaying) return;
  if (GetEngine().Clock().Time() - initTimer > endTimer) {
    StopMusic();
    host::Log("Hearts game: the song is over");
    EventManager::Manager().Send(Evento::ENDGAME);
  }
}

void Hearts_AudioManager::PlayMusic() {
  host::AudioSource* music = musicAudioSource.Get();
  if (music && music->IsPlaying()) return;
  // The song's first sample is due at this frame's time, the game's zero: the song and the
  // game's clock then run together (a plain Play would take in the whole of this frame's sound
  // block and run a frame ahead of the game).
  if (music) music->PlayAt(GetEngine().Clock().UnscaledTimeDouble());
  isPlaying = true;
  initTimer = GetEngine().Clock().Time();
}

void Hearts_AudioManager::StopMusic() {
  if (host::AudioSource* music = musicAudioSource.Get()) music->Stop();
  isPlaying = false;
}

void Hearts_AudioManager::PlaySound(SoundsHearts sound) {
  host::AudioSource* sounds = soundsAudioSource.Get();
  if (!sounds) return;
  switch (sound) {
    case SoundsHearts::COUNT:
      sounds->SetClip(count);
      break;
    case SoundsHearts::PERFECT:
      sounds->SetClip(perfect);
      break;
    case SoundsHearts::NORMAL:
      sounds->SetClip(normal);
      break;
  }
  sounds->Play();
}

void Hearts_AudioManager::StopSound() {
  if (host::AudioSource* sounds = soundsAudioSource.Get()) sounds->Stop();
}

}  // namespace mochi
