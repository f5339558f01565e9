/*
 * Turns an enemy's first contact with a player who is not recovering into one TAKE_LIFE.
 */
#include "games/drop/Enemy.h"

#include "core/EventManager.h"

namespace mochi {

void Enemy::Start() {
  ListenCommon();
  EventManager& bus = EventManager::Manager();
  bus.Listen(*this, Evento::TAKE_LIFE);
  bus.Listen(*this, Evento::IS_RECOVERING);
}

void Enemy::OnTriggerEnter2D(const std::string& otherTag) {
  // Caught sets destroySpawneable, so the same enemy cannot cost a second life while it travels
  // its last stretch.
  if (otherTag != "Player" || isRecovering || destroySpawneable) return;
  Caught();
  EventManager::Manager().Send(Evento::TAKE_LIFE);
}

}  // namespace mochi
