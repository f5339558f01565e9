#pragma once
// A stream of falling (or drifting) objects: it releases copies of its templates at random
// places across its direction of travel and at random pauses, faster and denser as the points
// rise, and freezes what it released a moment after it stops.
//
// Difficulty d = puntos − puntosAcumulados: the points since the spawner last started, less the
// discount a lost life leaves (TakeLife sets the discount so that d falls to the points less half
// of the d before). With the values at creation:
//   pause between spawns   from minTimeRangeToSpawn to an upper end that falls from 1.2 s at
//                          d = 0 to just above 0.70 s below d = 2000, and is 0.2 s from d = 2000
//   speed                  spawnedBaseVelocity + d ÷ 400 + a random part up to spawnedBaseVelocity
// Random draws come from the scene's GameRandom, in this order per spawn: position, speed,
// template (then the copy's own turn and path deviation).

#include <cstdint>
#include <vector>

#include "host/core/Component.h"
#include "host/core/Engine.h"
#include "host/core/fwd.h"

namespace mochi {

class GameRandom;

class Spawner : public host::Component {
 public:
  enum class Direction : std::int32_t { DOWN = 0, LEFT = 1, RIGHT = 2 };

  MOCHI_HANDLERS(host::On("AddPoints", &Spawner::AddPoints),
                 host::On("TakeLife", &Spawner::TakeLife),
                 host::On("StartSpawner", &Spawner::StartSpawner),
                 host::On("StopSpawner", &Spawner::StopSpawner))

  // Scene links and data.
  host::Ref<host::Camera> gameCamera;
  /// The templates; each spawn builds one of them at random. Copies are made under `container`
  /// (the scene's top level when it is empty).
  std::vector<host::Prefab> spawneables;
  host::Ref<host::GameObject> container;
  host::Ref<GameRandom> random;
  bool increaseVelocity = true;
  float spawnedBaseVelocity = 3.0f;
  float maxTimeRangeToSpawn = 1.0f;
  float minTimeRangeToSpawn = 0.1f;
  Direction direction = Direction::DOWN;
  /// Degrees: the full spread of a path's deviation from the straight line.
  float angle = 0.0f;
  bool isRotable = true;
  bool withScreenLimits = true;
  /// The range of the spawn coordinate across the direction of travel (x for DOWN, y for LEFT
  /// and RIGHT); computed at scene start when withScreenLimits, else scene data.
  float minPointToAppear = 0.0f;
  float maxPointToAppear = 0.0f;

  // Fixed values and state.
  /// The coordinate along the direction of travel where released objects end (scene start).
  float to = 0.0f;
  float separationFromLimits = 0.2f;
  float nextSpawn = 0.0f;
  float limitPointsToAcelerateSpawn = 4000.0f;
  float limitPointsToIncreaseSpeed = 400.0f;
  bool isOn = false;
  bool isStopped = false;
  float stopSpawnTime = 0.0f;
  int puntos = 0;
  int puntosAcumulados = 0;

  void Awake() override;
  void Start() override;
  void Update() override;

  void AddPoints(int puntosAsumar);
  void TakeLife();
  void StartSpawner();
  void StopSpawner();

  /// d = puntos − puntosAcumulados.
  int Difficulty() const { return puntos - puntosAcumulados; }
  /// The upper end of the pause before the next spawn at the present difficulty.
  float PauseUpperBound() const;
  /// The lowest speed a copy gets at the present difficulty (the draw adds up to
  /// spawnedBaseVelocity when increaseVelocity).
  float SpeedLowerBound() const;
  /// Schedules the next spawn.
  void NextSpawn();
  /// Releases one copy now (what Update does when one is due); null without templates.
  host::GameObject* Spawn();

  /// Copies released and not yet gone.
  std::size_t Released() const;

 private:
  GameRandom& Random();
  std::vector<host::Ref<host::GameObject>> released_;
};

}  // namespace mochi
