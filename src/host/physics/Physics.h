#pragma once
// 3D trigger volumes and ray casts. A box collider is a box in its object's space (centre and
// size, turned, scaled and moved with the object); a ray cast finds the nearest box it enters.

#include <cstdint>
#include <limits>

#include <glm/glm.hpp>

#include "host/core/Component.h"
#include "host/core/Engine.h"
#include "host/core/Ray.h"
#include "host/core/internal/HierarchyList.h"

namespace host {

class BoxCollider : public Component {
 public:
  glm::vec3 center{0.0f};
  glm::vec3 size{1.0f};
  /// Trigger volumes report overlaps instead of stopping bodies; ray casts hit both kinds.
  bool isTrigger = true;
  /// Layer number 0..31; ray casts test it against their layer mask.
  int layer = 0;
  void OnEnable() override;
  void OnDisable() override;
};

struct RaycastHit {
  BoxCollider* collider = nullptr;  // valid within the calling frame
  float distance = 0.0f;            // world units along the ray
  glm::vec3 point{0.0f};
};

/// The box colliders of the scene, registered while enabled and active; made by the engine at
/// start. Physics::Raycast asks it.
class Physics3D {
 public:
  explicit Physics3D(Engine& engine) : engine_(engine) {}
  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, std::uint32_t layerMask);
  void Add(BoxCollider& box) { boxes_.Add(box); }
  void Remove(BoxCollider& box) { boxes_.Remove(box); }

 private:
  Engine& engine_;
  HierarchyList<BoxCollider> boxes_;
};

namespace Physics {

/// Layers every ray cast tests unless told otherwise: all but layer 2 ("Ignore Raycast").
inline constexpr std::uint32_t kDefaultRaycastLayers = ~(1u << 2);

/// The nearest enabled box collider of an active object that `ray` enters within `maxDistance`
/// (a ray starting inside a box hits it at distance 0). False when nothing is hit.
bool Raycast(Engine& engine, const Ray& ray, RaycastHit& hit,
             float maxDistance = std::numeric_limits<float>::infinity(),
             std::uint32_t layerMask = kDefaultRaycastLayers);

}  // namespace Physics

}  // namespace host
