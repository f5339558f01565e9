/*
 * Plays the drop game's audio through two sources, so short sounds leave the music running. The
 * tune and the ending jingle share the music source: PlayEnding saves the tune's clip in tune_,
 * and PlayMusic puts it back.
 */
#include "games/drop/Drop_AudioManager.h"

#include "host/audio/AudioSource.h"

namespace mochi {

host::Ref<Drop_AudioManager> Drop_AudioManager::manager;

Drop_AudioManager* Drop_AudioManager::Manager() {
  return manager.Get();
}

void Drop_AudioManager::Clear() {
  manager = {};
}

void Drop_AudioManager::Awake() {
  manager = RefAs<Drop_AudioManager>();
}

void Drop_AudioManager::PlayMusic() {
  host::AudioSource* music = musicAudioSource.Get();
  if (!music) return;
  // tune_ stays empty until the first PlayEnding, so a first round skips the swap.
  if (tune_ && music->Clip() != tune_) {
    music->Stop();
    music->SetClip(tune_);  // the ending jingle took the channel last
  }
  if (!music->IsPlaying()) music->Play();
  music->SetLoop(true);
}

void Drop_AudioManager::StopMusic() {
  if (host::AudioSource* music = musicAudioSource.Get()) music->Stop();
}

void Drop_AudioManager::PlayEnding() {
  host::AudioSource* music = musicAudioSource.Get();
  if (!music || !ending) return;
  // Saved before the jingle replaces it; PlayMusic must run before the next PlayEnding, or tune_
  // would take the jingle.
  tune_ = music->Clip();
  music->SetLoop(false);
  music->SetClip(ending);
  music->Play();
}

void Drop_AudioManager::PlaySound(Sounds sound) {
  host::AudioSource* sounds = soundsAudioSource.Get();
  if (!sounds) return;
  switch (sound) {
    case Sounds::EATING:
      sounds->SetClip(eating);
      break;
    case Sounds::CATAPLOF:
      sounds->SetClip(cataplof);
      break;
    case Sounds::COUNT:
      sounds->SetClip(count);
      break;
  }
  sounds->Play();
}

void Drop_AudioManager::StopSound() {
  if (host::AudioSource* sounds = soundsAudioSource.Get()) sounds->Stop();
}

}  // namespace mochi
