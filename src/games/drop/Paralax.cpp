/*
 * Moves three background layers against the player: Start stores each layer's resting x, and
 * Update places the layers from it.
 */
#include "games/drop/Paralax.h"

#include "host/core/Engine.h"

namespace mochi {

namespace {

float X(const host::Ref<host::GameObject>& layer) {
  host::GameObject* o = layer.Get();
  return o ? o->transform.localPosition.x : 0.0f;
}

void Shift(const host::Ref<host::GameObject>& layer, float x) {
  if (host::GameObject* o = layer.Get()) o->transform.localPosition.x = x;
}

}  // namespace

void Paralax::Start() {
  // Offsets are taken from these fixed positions, not added up frame by frame, so no drift builds
  // up.
  firstViewInitialPosition = X(firstView);
  secondViewInitialPosition = X(secondView);
  thirtViewInitialPosition = X(thirtView);
}

void Paralax::Update() {
  host::GameObject* mochi = player.Get();
  // With the player at x = 2 the layers sit 0.6, 0.2 and 0.1 left of their start; without a player
  // they rest there.
  const float x = mochi ? mochi->transform.localPosition.x : 0.0f;
  Shift(firstView, firstViewInitialPosition - x * firstViewVelocity);
  Shift(secondView, secondViewInitialPosition - x * secondViewVelocity);
  Shift(thirtView, thirtViewInitialPosition - x * thirtViewVelocity);
}

}  // namespace mochi
