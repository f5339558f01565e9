/*
 * Switches the loudspeaker's animation through events from the bus. StartPlaying only notes a
 * time, Update waits for it, and EndGame and InitGame put the speaker to rest.
 */
#include "games/hearts/Hearts_Altavoz.h"

#include "core/EventManager.h"
#include "host/animation/Animator.h"
#include "host/core/Engine.h"

namespace mochi {

void Hearts_Altavoz::Start() {
  EventManager& bus = EventManager::Manager();
  bus.Listen(*this, Evento::START_PLAYING);
  bus.Listen(*this, Evento::ENDGAME);
  bus.Listen(*this, Evento::INITGAME);
}

void Hearts_Altavoz::StartPlaying() {
  isPlaying = true;
  startTime = GetEngine().Clock().Time() + startAfter;
}

void Hearts_Altavoz::Update() {
  // With a start at 20 and a delay of 0.5, the first frame after 20.5 passes; the flag then drops,
  // so this happens once a game.
  if (!isPlaying || !(GetEngine().Clock().Time() > startTime)) return;
  isPlaying = false;
  if (host::Animator* a = animator.Get()) a->SetBool("isWorking", true);
}

void Hearts_Altavoz::EndGame() {
  // Also cancels a start that is still waiting.
  isPlaying = false;
  if (host::Animator* a = animator.Get()) a->SetBool("isWorking", false);
}

void Hearts_Altavoz::InitGame() {
  EndGame();
}

}  // namespace mochi
