/*
 * Draws one random index for both picture and value, then sends that value when the player touches
 * the treat.
 */
#include "games/drop/Candy.h"

#include "core/EventManager.h"
#include "games/common/GameRandom.h"
#include "host/world/SpriteRenderer.h"

namespace mochi {

void Candy::Start() {
  ListenCommon();
  EventManager::Manager().Listen(*this, Evento::TAKE_LIFE);
  if (candiesSprites.empty()) return;
  const int index = Random().Integer(0, static_cast<int>(candiesSprites.size()) - 1);
  // Index 2 on top of the default 10 gives 30.
  candyPoints += index * 10;
  if (host::SpriteRenderer* picture = candySprite.Get()) {
    picture->sprite = candiesSprites[static_cast<std::size_t>(index)];
  }
}

void Candy::OnTriggerEnter2D(const std::string& otherTag) {
  // Once destroySpawneable is set, further contacts send no points.
  if (otherTag != "Player" || destroySpawneable) return;
  Caught();
  EventManager::Manager().Send(Evento::ADD_POINTS, host::Value(candyPoints));
}

}  // namespace mochi
