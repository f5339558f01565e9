#pragma once
// A heart on its way along its lane toward decreasing world z. It carries three box trigger
// shapes as child objects — "NormalCollider" in front, "PerfectCollider" in the middle,
// "NormalColliderBack" behind — that a raised cone meets (Hearts_Cono decides the catch by the
// shape's name), a blob shadow under it, and an animation state machine whose catch states
// ("PerfectHeart", "NormalHeart" triggers) end with the heart's removal (Hearts_StateB).
//
// It goes away when it passes `endPosition` uncaught (silently), when its catch animation is
// left, or on DESTROY_SPAWNEABLE; STOP_SPAWNEABLE freezes it where it is.

#include <cstdint>
#include <vector>

#include "host/core/Component.h"
#include "host/core/fwd.h"
#include "host/image/Sprite.h"

namespace mochi {

enum class HeartMaterial : std::int32_t { RED = 0, BLUE = 1, GREEN = 2 };

class Hearts_Spawneable : public host::Component {
 public:
  MOCHI_HANDLERS(host::On("StopSpawneable", &Hearts_Spawneable::StopSpawneable),
                 host::On("DestroySpawneable", &Hearts_Spawneable::DestroySpawneable))

  host::Ref<host::Animator> animator;
  /// Its trigger shapes (scene).
  std::vector<host::Ref<host::BoxCollider>> listCollider;
  host::Ref<host::SpriteRenderer> mesh;
  host::SpriteRef materialRojo;
  host::SpriteRef materialAzul;
  host::SpriteRef materialVerde;
  host::Ref<host::BlobShadow> shadow;
  /// World z at which it is removed.
  float endPosition = 0.0f;
  float velocity = 0.0f;
  bool isMoving = false;
  /// The shadow is shrinking.
  bool hideShadow = false;

  /// Registers for STOP_SPAWNEABLE and DESTROY_SPAWNEABLE.
  void Start() override;
  void Update() override;

  void Material(HeartMaterial material);
  void MoveTo(float to, float speed);
  void HeartsPerfect();
  void HeartsNormal();
  void DisableColliders();
  void DestroySpawneable();
  void StopSpawneable();

 private:
  void Caught(const char* trigger);
};

}  // namespace mochi
