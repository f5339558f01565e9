/*
 * Flickers a light beam while a game plays and holds it lit otherwise. StartPlaying sets the time
 * of the first switch, Update toggles the beam whenever that time has passed, and EndGame and
 * InitGame stop the flicker with the beam on.
 */
#include "games/hearts/Hearts_Light.h"

#include "core/EventManager.h"
#include "games/common/GameRandom.h"
#include "host/core/Engine.h"

namespace mochi {

void Hearts_Light::Start() {
  EventManager& bus = EventManager::Manager();
  bus.Listen(*this, Evento::START_PLAYING);
  bus.Listen(*this, Evento::ENDGAME);
  bus.Listen(*this, Evento::INITGAME);
}

float Hearts_Light::Draw(float max) {
  GameRandom* source = random.Get();
  if (!source) {
    source = &GameRandom::InScene(GetEngine());
    random = source->RefAs<GameRandom>();
  }
  return source->Range(randomMin, max);
}

void Hearts_Light::StartPlaying() {
  isPlaying = true;
  nextSwitch = GetEngine().Clock().Time() + Draw(randomMaxOn);
}

void Hearts_Light::Update() {
  if (!isPlaying) return;
  const float now = GetEngine().Clock().Time();
  if (!(now > nextSwitch)) return;
  if (isOn) {
    // The pause is drawn for the state being entered: with the default limits, a beam going off at
    // 12.0 s that draws 0.3 comes back after 12.3 s.
    nextSwitch = now + Draw(randomMaxOff);
    Switch(false);
  } else {
    nextSwitch = now + Draw(randomMaxOn);
    Switch(true);
  }
}

void Hearts_Light::EndGame() {
  isPlaying = false;
  Switch(true);
}

void Hearts_Light::InitGame() {
  isPlaying = false;
  Switch(true);
}

void Hearts_Light::Switch(bool on) {
  isOn = on;
  if (host::GameObject* beam = conoLuz.Get()) beam->SetActive(on);
}

}  // namespace mochi
