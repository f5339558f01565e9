/*
 * Carries one released object from its start to its end. MoveTo sets the course and switches
 * motion on; from then each Update tests the end coordinate, steps, spins, and tests the distance
 * from the point where Caught was called. Before MoveTo and after StopSpawneable, Update does
 * nothing.
 */
#include "games/drop/Spawneable.h"

#include <cmath>

#include "core/EventManager.h"
#include "games/common/GameRandom.h"
#include "host/core/Engine.h"

namespace mochi {

namespace {
constexpr float kDegreesToRadians = 0.017453292f;
}

GameRandom& Spawneable::Random() {
  if (GameRandom* own = random.Get()) return *own;
  GameRandom& scene = GameRandom::InScene(GetEngine());
  random = scene.RefAs<GameRandom>();
  return scene;
}

void Spawneable::ListenCommon() {
  EventManager& bus = EventManager::Manager();
  bus.Listen(*this, Evento::DESTROY_SPAWNEABLE);
  bus.Listen(*this, Evento::STOP_SPAWNEABLE);
}

void Spawneable::MoveTo(Spawner::Direction dir, float spreadDegrees, float to, float speed,
                        bool rotable) {
  direction = dir;
  endPosition = to;
  velocity = speed;
  isRotable = rotable && turns;
  isMoving = true;
  // Drawn before the deviation and only for a spinning object; another order would change what a
  // given seed produces.
  if (isRotable) GetTransform().SetLocalAngleZ(static_cast<float>(Random().Integer(0, 359)));
  // A spread of 30 gives a deviation between -15 and 15 degrees, kept in radians for sin and cos.
  angle = Random().Range(-spreadDegrees / 2.0f, spreadDegrees / 2.0f) * kDegreesToRadians;
}

void Spawneable::Update() {
  if (!isMoving) return;
  host::Transform& t = GetTransform();
  glm::vec3& p = t.localPosition;
  // LEFT runs toward falling x, so it goes on while x is still above the end; RIGHT is the
  // reverse.
  const bool before = direction == Spawner::Direction::DOWN   ? p.y > endPosition
                      : direction == Spawner::Direction::LEFT ? p.x > endPosition
                                                              : p.x < endPosition;
  if (!before) {
    GetEngine().Destroy(Object());
    isMoving = false;
    return;
  }
  const float s = velocity * GetEngine().Clock().DeltaTime();
  switch (direction) {
    case Spawner::Direction::DOWN:
      p.x += s * std::sin(angle);
      p.y -= s * std::cos(angle);
      break;
    case Spawner::Direction::RIGHT:
      p.x += s * std::cos(angle);
      p.y += s * std::sin(angle);
      break;
    case Spawner::Direction::LEFT:
      p.x -= s * std::cos(angle);
      p.y += s * std::sin(angle);
      break;
  }
  if (isRotable) {
    t.SetLocalAngleZ(t.LocalAngleZ() +
                     rotationBaseVelocity * velocity * GetEngine().Clock().DeltaTime());
  }
  if (destroySpawneable && glm::length(Object().WorldPosition() - collisionPoint) > destroyModule) {
    GetEngine().Destroy(Object());
    isMoving = false;
  }
}

void Spawneable::Caught() {
  destroySpawneable = true;
  collisionPoint = Object().WorldPosition();
}

void Spawneable::DestroySpawneable() {
  GetEngine().Destroy(Object());
}

void Spawneable::StopSpawneable() {
  isMoving = false;
}

void Spawneable::TakeLife() {
  // A speed of 3 becomes 2. The spin slows with it, since Update multiplies the turn by velocity.
  velocity = (velocity + velocity) / 3.0f;
}

}  // namespace mochi
