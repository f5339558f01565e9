/*
 * Releases hearts down one lane at random intervals. Level sets the speed, StartSpawner and
 * StopSpawner open and close the flow, and Update calls Spawn each time the drawn moment has
 * passed. Spawn makes the heart, colours it and sends it off.
 */
#include "games/hearts/Hearts_Spawner.h"

#include "core/EventManager.h"
#include "games/common/GameRandom.h"
#include "host/core/Engine.h"
#include "host/os/Log.h"

namespace mochi {

HeartsDifficulty DifficultyOf(int level) {
  switch (level) {
    case 1:
      return {1.5f, 3.0f, 5.0f};
    case 2:
      return {2.0f, 2.0f, 4.0f};
    case 3:
      return {2.3f, 1.5f, 3.0f};
    // Any level outside 1 to 3 gets the first value of level 2 with the pauses of level 3.
    default:
      return {2.0f, 1.5f, 3.0f};
  }
}

void Hearts_Spawner::Awake() {
  EventManager& bus = EventManager::Manager();
  bus.Listen(*this, Evento::LEVEL);
  bus.Listen(*this, Evento::START_SPAWNER);
  bus.Listen(*this, Evento::STOP_SPAWNER);
}

void Hearts_Spawner::Level(int lev) {
  level = lev;
  velocity = DifficultyOf(lev).velocity;
}

// Draws a pause first, so no heart appears at the very moment the spawner starts.
void Hearts_Spawner::StartSpawner() {
  isOn = true;
  NextSpawn();
}

void Hearts_Spawner::StopSpawner() {
  isOn = false;
}

void Hearts_Spawner::NextSpawn() {
  const HeartsDifficulty d = DifficultyOf(level);
  GameRandom* source = random.Get();
  if (!source) {
    source = &GameRandom::InScene(GetEngine());
    random = source->RefAs<GameRandom>();
  }
  nextSpawn = GetEngine().Clock().Time() + source->Range(d.minPause, d.maxPause);
}

void Hearts_Spawner::Update() {
  if (!isOn || !(nextSpawn < GetEngine().Clock().Time())) return;
  // The next time is drawn before the release, so a spawner whose Spawn fails tries again, and
  // logs again, only after a pause and not on every frame.
  NextSpawn();
  Spawn();
}

Hearts_Spawneable* Hearts_Spawner::Spawn() {
  if (!spawneable) {
    host::LogError("Hearts spawner '" + Object().Name() + "' has no heart to release");
    return nullptr;
  }
  host::Engine& engine = GetEngine();
  host::GameObject& heart = engine.Instantiate(spawneable, &Object());
  const glm::vec3 at = Object().WorldPosition();
  // The heart takes x and y from the spawner, which fixes its lane, while its depth comes from
  // `appearPosition`.
  heart.SetWorldPosition({at.x, at.y, appearPosition});
  Hearts_Spawneable* s = heart.GetComponent<Hearts_Spawneable>();
  if (!s) {
    host::LogError("Hearts spawner '" + Object().Name() + "': its template is not a heart");
    return nullptr;
  }
  s->Material(color);
  s->MoveTo(destroyPosition, velocity);
  return s;
}

}  // namespace mochi
