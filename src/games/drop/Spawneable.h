#pragma once
// The base of everything a Spawner releases: it travels along its direction (with its own small
// deviation), spins when it may, and goes away past its end coordinate, a short way after being
// caught, or on DESTROY_SPAWNEABLE; STOP_SPAWNEABLE freezes it where it is; TAKE_LIFE (treats and
// enemies) slows it to two thirds.

#include "games/drop/Spawner.h"
#include "host/core/Component.h"

namespace mochi {

class GameRandom;

class Spawneable : public host::Component {
 public:
  MOCHI_HANDLERS(host::On("DestroySpawneable", &Spawneable::DestroySpawneable),
                 host::On("StopSpawneable", &Spawneable::StopSpawneable),
                 host::On("TakeLife", &Spawneable::TakeLife))

  float endPosition = 0.0f;
  Spawner::Direction direction = Spawner::Direction::DOWN;
  /// Degrees per second per unit of speed.
  float rotationBaseVelocity = 20.0f;
  /// World units per second.
  float velocity = 0.0f;
  bool isMoving = false;
  /// How far a caught object still travels before it goes.
  float destroyModule = 0.6f;
  glm::vec3 collisionPoint{0.0f};
  bool destroySpawneable = false;
  bool isRotable = true;
  /// Whether this kind may spin at all (a rain cloud keeps upright whatever its spawner says).
  bool turns = true;
  /// Radians: this object's deviation from the straight path.
  float angle = 0.0f;
  /// The scene's random source, given by the spawner that released it.
  host::Ref<GameRandom> random;

  void Update() override;

  /// Starts the object on its way.
  void MoveTo(Spawner::Direction dir, float spreadDegrees, float to, float speed, bool rotable);
  void DestroySpawneable();
  void StopSpawneable();
  /// Treats and enemies register for it; the handler slows the object to two thirds.
  void TakeLife();

 protected:
  /// Registers the bus events every released object hears.
  void ListenCommon();
  GameRandom& Random();
  /// The object was caught at its present place.
  void Caught();
};

}  // namespace mochi
