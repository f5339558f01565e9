/*
 * Carries puzzle sounds over the bus as plain numbers: SendPuzzleSound turns the event into an
 * integer, and PuzzleSound turns it back and looks up the clip in the map that Start filled.
 */
#include "games/puzzle/PuzzleAudioManager.h"

#include "core/EventManager.h"
#include "host/audio/AudioSource.h"
#include "host/os/Log.h"

namespace mochi {

void PuzzleAudioManager::Start() {
  _audioSource = GetComponent<host::AudioSource>();
  if (!_audioSource)
    host::LogError("PuzzleAudioManager on '" + Object().Name() + "' has no sound source");
  EventManager::Manager().Listen(*this, Evento::PUZZLE_SOUND);
  for (const PuzzleEventSound& entry : puzzleSounds)
    puzzeESDict.try_emplace(entry.puzzleEvent, entry.sound);
}

void PuzzleAudioManager::PuzzleSound(int eventIdentifier) {
  auto it = puzzeESDict.find(static_cast<PuzzleEvents>(eventIdentifier));
  // A number outside the enum is still a valid value of its 32-bit type, so it is just not found.
  if (it == puzzeESDict.end() || !it->second || !_audioSource) return;
  _audioSource->Stop();
  _audioSource->SetClip(it->second);
  _audioSource->Play();
}

void SendPuzzleSound(PuzzleAudioManager::PuzzleEvents event) {
  EventManager::Manager().Send(Evento::PUZZLE_SOUND, static_cast<int>(event));
}

}  // namespace mochi
