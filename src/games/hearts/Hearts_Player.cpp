/*
 * Drives the dancer's animator from the bus. StartPlaying begins a dance at once, and Update
 * starts another each time `nextAnimation` has passed, until EndGame or InitGame returns the
 * dancer to idle. The animator and the list of triggers are filled in Start.
 */
#include "games/hearts/Hearts_Player.h"

#include "core/EventManager.h"
#include "games/common/GameRandom.h"
#include "host/animation/Animator.h"
#include "host/core/Engine.h"

namespace mochi {

void Hearts_Player::Awake() {
  EventManager& bus = EventManager::Manager();
  bus.Listen(*this, Evento::START_PLAYING);
  bus.Listen(*this, Evento::ENDGAME);
  bus.Listen(*this, Evento::INITGAME);
}

void Hearts_Player::Start() {
  if (host::Animator* own = GetComponent<host::Animator>()) animator = own->RefAs<host::Animator>();
  listaAnimaciones = {"Transition_Jumping_High",
                      "Transition_Dance_Pellorin",
                      "Transition_Jumping",
                      "Transition_Dancing_Kestmund",
                      "Transition_MilitarRobot",
                      "Transition_FootLateral",
                      "Transition_FootLateral_Short_B",
                      "Transition_FootMove_Salute",
                      "Transition_BreakFinger",
                      "Transition_Culete"};
}

void Hearts_Player::StartPlaying() {
  isPlaying = true;
  Dance();
}

void Hearts_Player::Dance() {
  // Set before the early return, so an empty list is looked at again after `timeAnimation` seconds
  // and not on every frame.
  nextAnimation = GetEngine().Clock().Time() + timeAnimation;
  if (listaAnimaciones.empty()) return;
  GameRandom* source = random.Get();
  if (!source) {
    source = &GameRandom::InScene(GetEngine());
    random = source->RefAs<GameRandom>();
  }
  // The upper bound is the last index, 9 for the ten dances, so the pick can be used as an index
  // directly.
  const int pick = source->Integer(0, static_cast<int>(listaAnimaciones.size()) - 1);
  lastDance = listaAnimaciones[static_cast<std::size_t>(pick)];
  if (host::Animator* a = animator.Get()) a->SetTrigger(lastDance);
}

void Hearts_Player::Update() {
  if (isPlaying && GetEngine().Clock().Time() > nextAnimation) Dance();
}

void Hearts_Player::EndGame() {
  isPlaying = false;
  if (host::Animator* a = animator.Get()) a->SetTrigger("Idle");
}

// A game left by the back button needs the same stop as one that ended: no new dances, and the
// idle trigger.
void Hearts_Player::InitGame() {
  EndGame();
}

}  // namespace mochi
