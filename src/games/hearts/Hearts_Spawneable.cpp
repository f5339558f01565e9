/*
 * Carries one heart along its lane and through its ending. MoveTo sets it off and Update advances
 * it by frame time until it reaches the end of the lane and is destroyed. A catch, perfect or
 * normal, goes through Caught instead: it stops the travel, triggers the animation, switches the
 * shapes off and leaves Update to shrink the shadow.
 */
#include "games/hearts/Hearts_Spawneable.h"

#include <algorithm>

#include "core/EventManager.h"
#include "host/animation/Animator.h"
#include "host/core/Engine.h"
#include "host/physics/Physics.h"
#include "host/world/BlobShadow.h"
#include "host/world/SpriteRenderer.h"

namespace mochi {

namespace {
/// The shadow's reach once it has shrunk away.
constexpr float kHiddenShadowReach = 0.15f;
}  // namespace

void Hearts_Spawneable::Start() {
  EventManager& bus = EventManager::Manager();
  bus.Listen(*this, Evento::STOP_SPAWNEABLE);
  bus.Listen(*this, Evento::DESTROY_SPAWNEABLE);
}

void Hearts_Spawneable::Update() {
  host::Engine& engine = GetEngine();
  const float dt = engine.Clock().DeltaTime();
  if (isMoving) {
    const glm::vec3 at = Object().WorldPosition();
    if (at.z > endPosition) {
      // Scaling by frame time keeps the speed independent of the frame rate: at velocity 2, a
      // frame of 0.02 s moves the heart 0.04.
      Object().SetWorldPosition({at.x, at.y, at.z - velocity * dt});
    } else {
      isMoving = false;
      engine.Destroy(Object());
    }
  }
  if (hideShadow) {
    host::BlobShadow* blob = shadow.Get();
    if (blob && blob->farClipPlane > kHiddenShadowReach) {
      // The reach shrinks at the heart's own speed: from 1.0 at velocity 2 it takes (1.0 - 0.15) /
      // 2 = 0.425 s. The clamp lands exactly on the limit, so the next frame clears `hideShadow`.
      blob->farClipPlane = std::max(blob->farClipPlane - dt * velocity, kHiddenShadowReach);
    } else {
      hideShadow = false;
    }
  }
}

void Hearts_Spawneable::Material(HeartMaterial material) {
  host::SpriteRenderer* look = mesh.Get();
  if (!look) return;
  switch (material) {
    case HeartMaterial::RED:
      look->sprite = materialRojo;
      break;
    case HeartMaterial::BLUE:
      look->sprite = materialAzul;
      break;
    case HeartMaterial::GREEN:
      look->sprite = materialVerde;
      break;
  }
}

void Hearts_Spawneable::MoveTo(float to, float speed) {
  endPosition = to;
  velocity = speed;
  isMoving = true;
}

void Hearts_Spawneable::Caught(const char* trigger) {
  isMoving = false;
  if (host::Animator* a = animator.Get()) a->SetTrigger(trigger);
  // The heart has several trigger shapes; left on, another of them could still meet the raised
  // cone after the catch.
  DisableColliders();
  hideShadow = true;
}

void Hearts_Spawneable::HeartsPerfect() {
  Caught("PerfectHeart");
}

void Hearts_Spawneable::HeartsNormal() {
  Caught("NormalHeart");
}

void Hearts_Spawneable::DisableColliders() {
  for (const host::Ref<host::BoxCollider>& shape : listCollider) {
    if (host::BoxCollider* box = shape.Get()) box->SetEnabled(false);
  }
}

void Hearts_Spawneable::DestroySpawneable() {
  GetEngine().Destroy(Object());
}

// Only the travel stops; a shadow that is already shrinking goes on doing so in Update.
void Hearts_Spawneable::StopSpawneable() {
  isMoving = false;
}

}  // namespace mochi
