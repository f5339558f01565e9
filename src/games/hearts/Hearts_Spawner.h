#pragma once
// One lane's heart spawner: while on, it releases a heart of its colour at (its x, its y,
// `appearPosition`) after a random pause, and sends it toward `destroyPosition` at the speed of
// the difficulty.
//
//   difficulty  LEVEL  speed  pause between hearts of one lane
//   easy        1      1.5    3 to 5 s
//   normal      2      2.0    2 to 4 s
//   hard        3      2.3    1.5 to 3 s      (any other level: normal's speed, hard's pause)

#include "games/hearts/Hearts_Spawneable.h"
#include "host/core/Component.h"
#include "host/core/Engine.h"

namespace mochi {

class GameRandom;

struct HeartsDifficulty {
  float velocity;
  float minPause;
  float maxPause;
};

/// The speed and the pauses of a level.
HeartsDifficulty DifficultyOf(int level);

class Hearts_Spawner : public host::Component {
 public:
  MOCHI_HANDLERS(host::On("Level", &Hearts_Spawner::Level),
                 host::On("StartSpawner", &Hearts_Spawner::StartSpawner),
                 host::On("StopSpawner", &Hearts_Spawner::StopSpawner))

  /// The heart template (scene).
  host::Prefab spawneable;
  /// World z at which hearts appear and at which uncaught ones are removed (scene).
  float appearPosition = 10.0f;
  float destroyPosition = -2.0f;
  HeartMaterial color = HeartMaterial::RED;
  float velocity = 2.0f;
  bool isOn = false;
  /// Host time of the next heart.
  float nextSpawn = 0.0f;
  int level = 0;
  /// The scene's random source (scene).
  host::Ref<GameRandom> random;

  void Awake() override;
  void Update() override;

  void Level(int lev);
  void StartSpawner();
  void StopSpawner();
  void NextSpawn();
  /// Releases one heart now; null when the template is missing.
  Hearts_Spawneable* Spawn();
};

}  // namespace mochi
